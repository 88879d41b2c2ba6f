// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QImage>
#include <QWidget>

#include <array>
#include <cstdint>

// The error histogram of the training page: the record errors of the last
// epoch, training and test side by side, over 0 ... 1 in 50 bins, each series
// scaled to its own number of records, with two extra bars for errors outside
// the range. Counting only touches memory; drawing happens in paintEvent, into
// an off-screen image of the widget's size that is copied in one operation.
class THisto : public QWidget {
    Q_OBJECT
    Q_PROPERTY(QColor Color READ Color WRITE SetColor)
    Q_PROPERTY(QColor HistoColor1 READ HistoColor1 WRITE SetHistoColor1)
    Q_PROPERTY(QColor HistoColor2 READ HistoColor2 WRITE SetHistoColor2)
    Q_PROPERTY(QColor AxisColor READ AxisColor WRITE SetAxisColor)
    Q_PROPERTY(TBorderStyle BorderStyle READ BorderStyle WRITE SetBorderStyle)

public:
    enum TBorderStyle { bsNone, bsSingle };
    Q_ENUM(TBorderStyle)

    static constexpr int BinCount = 50;

    // Fills the histogram with a preview of 50 random training and 50 random
    // test errors, drawn from the process-wide generator.
    explicit THisto(QWidget* Owner = nullptr);

    void Clear();
    void AddTeachError(double E);
    void AddTestError(double E);

    // Counters, for the callers that report them and for checks.
    std::int32_t TeachBin(int k) const { return FTeachBins[k]; }
    std::int32_t TestBin(int k) const { return FTestBins[k]; }
    std::int32_t TeachTotal() const { return FTeachTotal; }
    std::int32_t TestTotal() const { return FTestTotal; }
    std::int32_t BelowRange() const { return FBelowRange; }
    std::int32_t AboveRange() const { return FAboveRange; }

    // The bin (1 ... 50) of an error in 0 <= E < 1.
    static int BinOf(double E);

    QColor Color() const { return FColor; }
    void SetColor(const QColor& Value) { FColor = Value; }
    QColor HistoColor1() const { return FHistoColor1; }
    void SetHistoColor1(const QColor& Value) { FHistoColor1 = Value; }
    QColor HistoColor2() const { return FHistoColor2; }
    void SetHistoColor2(const QColor& Value) { FHistoColor2 = Value; }
    QColor AxisColor() const { return FAxisColor; }
    void SetAxisColor(const QColor& Value) { FAxisColor = Value; }
    TBorderStyle BorderStyle() const { return FBorderStyle; }
    void SetBorderStyle(TBorderStyle Value);

protected:
    void paintEvent(QPaintEvent* Event) override;

private:
    void AddError(double E, std::array<std::int32_t, BinCount + 1>& Bins, std::int32_t& Total);
    void DrawBars();

    QImage FBitmap;
    // Index 0 is unused, so that the bins keep their numbers 1 ... 50.
    std::array<std::int32_t, BinCount + 1> FTeachBins{};
    std::array<std::int32_t, BinCount + 1> FTestBins{};
    std::int32_t FTeachTotal = 0;
    std::int32_t FTestTotal = 0;
    std::int32_t FBelowRange = 0;
    std::int32_t FAboveRange = 0;
    QColor FColor{Qt::black};
    QColor FHistoColor1{Qt::black};
    QColor FHistoColor2{Qt::black};
    QColor FAxisColor{Qt::black};
    TBorderStyle FBorderStyle = bsNone;
};
