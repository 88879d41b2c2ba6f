// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "GraphPoint.h"

#include <QColor>
#include <QImage>
#include <QWidget>

#include <cstdint>
#include <vector>

// A black square with a 10 x 10 grid and the rising diagonal, on which a fixed
// number of points with values in 0 ... 1 are plotted. The training page puts
// one point per record: the target horizontally, the network's output
// vertically, so a perfect network puts every point on the diagonal. Setting a
// point is a plain store; drawing happens in paintEvent, into an off-screen
// image of the widget's size that is copied in one operation.
class TGraphPanel : public QWidget {
    Q_OBJECT
    Q_PROPERTY(std::int32_t PountsCount READ PountsCount WRITE SetPountsCount)
    Q_PROPERTY(QColor Color READ Color WRITE SetColor)

public:
    explicit TGraphPanel(QWidget* Owner = nullptr);

    std::int32_t PountsCount() const { return FPountsCount; }
    // Keeps the first points, adds points at (0, 0), drops the tail.
    void SetPountsCount(std::int32_t Value);

    // Index must lie in 0 ... PountsCount - 1; the caller guarantees it.
    void SetPointX(std::int32_t Index, double Value) { FPoints[Index].X = Value; }
    void SetPointY(std::int32_t Index, double Value) { FPoints[Index].Y = Value; }
    const TGraphPoint& Point(std::int32_t Index) const { return FPoints[Index]; }
    // Takes all points at once, giving the old ones back in exchange: a run
    // fills one set while the panel shows the other.
    void SetPoints(std::vector<TGraphPoint>& Points);

    // The colour of the points; the background is always black.
    QColor Color() const { return FColor; }
    void SetColor(const QColor& Value) { FColor = Value; }

protected:
    void paintEvent(QPaintEvent* Event) override;

private:
    void DrawBackground();
    void DrawPoints();

    std::vector<TGraphPoint> FPoints;
    std::int32_t FPountsCount = 0;
    QColor FColor{Qt::black};
    QImage FBackground;
    QImage FBitmap;
};
