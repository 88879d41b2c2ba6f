// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QElapsedTimer>
#include <QList>
#include <QPointF>
#include <QTimer>
#include <QWidget>

#include <array>
#include <cstddef>
#include <cstdint>

class QChart;
class QChartView;
class QLabel;
class QLineSeries;
class QLogValueAxis;
class QPushButton;
class QScatterSeries;
class QValueAxis;
class TEpochHistory;

// The learning curve: the mean and the largest error of the training and the
// test part of every epoch the network has finished, on a logarithmic error
// axis, with the epoch of the lowest mean test error marked. A window of its
// own beside the wizard, neither modal nor of fixed size. It follows the
// history while it is shown, also during a run (its timer fires when the run
// lets the window process its messages), and exports the figures as CSV and
// the picture as PNG.
class TfrmLearningCurve : public QWidget {
    Q_OBJECT

public:
    TfrmLearningCurve(const TEpochHistory& History, QWidget* Owner);

    // Brings the curve up to date at once (the timer does it while shown).
    void Refresh();

protected:
    void showEvent(QShowEvent* Event) override;
    void hideEvent(QHideEvent* Event) override;
    void resizeEvent(QResizeEvent* Event) override;

private:
    enum { TeachMean, TeachMax, TestMean, TestMax, CurveCount };

    void StartOver();
    void FitAxes();
    void ShowBest();
    void btnSaveCsvClick();
    void btnSavePngClick();

    const TEpochHistory& FHistory;
    QChart* FChart;
    QChartView* chvCurve;
    std::array<QLineSeries*, CurveCount> FCurves{};
    QScatterSeries* FBest;
    QValueAxis* FEpochAxis;
    QLogValueAxis* FErrorAxis;
    QLabel* lblBest;
    QPushButton* btnSaveCsv;
    QPushButton* btnSavePng;

    // The points shown so far, which the next refresh extends.
    std::array<QList<QPointF>, CurveCount> FPoints;
    std::size_t FShownEpochs = 0;
    bool FStale = true; // drawn for no history yet
    std::uint64_t FShownGeneration = 0;
    double FLowest = 0; // the positive errors shown span FLowest ... FHighest
    double FHighest = 0;

    // Redrawing a long curve costs more than a short one: the refresh waits
    // long enough that drawing stays a small share of a run's time.
    QTimer FRefreshTimer;
    qint64 FDrawNs = 0; // the last refresh and repaint together
};
