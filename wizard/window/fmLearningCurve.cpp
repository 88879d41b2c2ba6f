// SPDX-License-Identifier: GPL-3.0-or-later
#include "fmLearningCurve.h"

#include "AtomicFile.h"
#include "EpochCsv.h"
#include "EpochHistory.h"
#include "Modal.h"

#include <QBuffer>
#include <QChart>
#include <QChartView>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineSeries>
#include <QLogValueAxis>
#include <QPushButton>
#include <QScatterSeries>
#include <QVBoxLayout>
#include <QValueAxis>

#include <algorithm>
#include <cmath>

namespace {

// At most this often, and drawing at most a hundredth of the time (a chart
// takes some milliseconds to lay out and draw, whatever its points).
constexpr int MinRefreshMs = 50;
constexpr int MaxRefreshMs = 1000;
constexpr qint64 DrawShareInverse = 100;
// The columns of a plot not laid out yet.
constexpr qsizetype MinColumns = 500;

// A logarithmic axis has no place for an error of 0 (a part without records,
// or a network that reproduces every target exactly).
bool Plotted(double Error)
{
    return Error > 0 && std::isfinite(Error);
}

// The repaint of the chart is the larger part of what a refresh costs; it is
// timed where it happens and added to DrawNs.
class TCurveView : public QChartView {
public:
    TCurveView(QChart* Chart, QWidget* Owner, qint64& DrawNs) : QChartView(Chart, Owner), FDrawNs(DrawNs) {}

protected:
    void paintEvent(QPaintEvent* Event) override
    {
        QElapsedTimer clock;
        clock.start();
        QChartView::paintEvent(Event);
        FDrawNs += clock.nsecsElapsed();
    }

private:
    qint64& FDrawNs;
};

// A curve of more points than the plot has pixel columns costs time without
// showing more (the charts lay out and draw some microseconds a point):
// beyond Budget points, every run of epochs that falls on one pair of columns
// keeps its lowest and its highest point, in their order, which draws the
// same line.
QList<QPointF> Thinned(const QList<QPointF>& Points, qsizetype Budget)
{
    if (Points.size() <= Budget)
        return Points;
    const qsizetype columns = Budget / 2;
    QList<QPointF> thinned;
    thinned.reserve(Budget);
    for (qsizetype c = 0; c < columns; ++c) {
        const qsizetype begin = Points.size() * c / columns;
        const qsizetype end = Points.size() * (c + 1) / columns;
        qsizetype low = begin;
        qsizetype high = begin;
        for (qsizetype i = begin + 1; i < end; ++i) {
            if (Points[i].y() < Points[low].y())
                low = i;
            if (Points[i].y() > Points[high].y())
                high = i;
        }
        thinned.append(Points[std::min(low, high)]);
        if (low != high)
            thinned.append(Points[std::max(low, high)]);
    }
    return thinned;
}

} // namespace

TfrmLearningCurve::TfrmLearningCurve(const TEpochHistory& History, QWidget* Owner)
    : QWidget(Owner, Qt::Window), FHistory(History), FShownGeneration(History.Generation())
{
    setObjectName(QStringLiteral("frmLearningCurve"));
    setWindowTitle(tr("Кривая обучения"));
    resize(640, 440);

    FChart = new QChart;
    FChart->legend()->setAlignment(Qt::AlignBottom);
    FChart->setMargins(QMargins(4, 4, 4, 4));
    struct TCurveLook {
        const char* Name;
        QColor Color;
        Qt::PenStyle Style;
    };
    // The colours of the histogram: green training, red test; the largest
    // errors dashed.
    const TCurveLook looks[CurveCount] = {
        {QT_TR_NOOP("Обучение, средняя"), QColor(0, 150, 0), Qt::SolidLine},
        {QT_TR_NOOP("Обучение, наибольшая"), QColor(0, 150, 0), Qt::DashLine},
        {QT_TR_NOOP("Тест, средняя"), QColor(210, 0, 0), Qt::SolidLine},
        {QT_TR_NOOP("Тест, наибольшая"), QColor(210, 0, 0), Qt::DashLine},
    };
    for (int i = 0; i < CurveCount; ++i) {
        auto* curve = new QLineSeries;
        curve->setName(tr(looks[i].Name));
        QPen pen(looks[i].Color, 1.5, looks[i].Style);
        curve->setPen(pen);
        FChart->addSeries(curve);
        FCurves[i] = curve;
    }
    FBest = new QScatterSeries;
    FBest->setName(tr("Лучшая эпоха теста"));
    FBest->setMarkerShape(QScatterSeries::MarkerShapeCircle);
    FBest->setMarkerSize(10);
    FBest->setColor(Qt::white);
    FBest->setBorderColor(QColor(210, 0, 0));
    FChart->addSeries(FBest);

    FEpochAxis = new QValueAxis;
    FEpochAxis->setTitleText(tr("Эпоха"));
    FEpochAxis->setLabelFormat(QStringLiteral("%d"));
    // Ticks at every fifth of the range, which grows in whole steps.
    FEpochAxis->setTickCount(6);
    FErrorAxis = new QLogValueAxis;
    FErrorAxis->setTitleText(tr("Ошибка"));
    FErrorAxis->setBase(10);
    FErrorAxis->setLabelFormat(QStringLiteral("%g"));
    FErrorAxis->setMinorTickCount(-1); // 2 ... 9 of every decade
    FErrorAxis->setMinorGridLineColor(QColor(235, 235, 235));
    FChart->addAxis(FEpochAxis, Qt::AlignBottom);
    FChart->addAxis(FErrorAxis, Qt::AlignLeft);
    for (QLineSeries* curve : FCurves) {
        curve->attachAxis(FEpochAxis);
        curve->attachAxis(FErrorAxis);
    }
    FBest->attachAxis(FEpochAxis);
    FBest->attachAxis(FErrorAxis);

    chvCurve = new TCurveView(FChart, this, FDrawNs);
    chvCurve->setObjectName(QStringLiteral("chvCurve"));
    chvCurve->setRenderHint(QPainter::Antialiasing);

    lblBest = new QLabel(this);
    lblBest->setObjectName(QStringLiteral("lblBest"));
    // Its text changes with every epoch; the layout around it need not.
    lblBest->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    btnSaveCsv = new QPushButton(tr("Сохранить CSV…"), this);
    btnSaveCsv->setObjectName(QStringLiteral("btnSaveCsv"));
    btnSaveCsv->setToolTip(tr("Сохранение показателей каждой эпохи в файл CSV"));
    btnSavePng = new QPushButton(tr("Сохранить PNG…"), this);
    btnSavePng->setObjectName(QStringLiteral("btnSavePng"));
    btnSavePng->setToolTip(tr("Сохранение графика в файл PNG"));
    connect(btnSaveCsv, &QPushButton::clicked, this, &TfrmLearningCurve::btnSaveCsvClick);
    connect(btnSavePng, &QPushButton::clicked, this, &TfrmLearningCurve::btnSavePngClick);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(lblBest, 1);
    buttons->addWidget(btnSaveCsv);
    buttons->addWidget(btnSavePng);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(6, 6, 6, 6);
    layout->addWidget(chvCurve, 1);
    layout->addLayout(buttons);

    FRefreshTimer.setInterval(MinRefreshMs);
    connect(&FRefreshTimer, &QTimer::timeout, this, &TfrmLearningCurve::Refresh);
    Refresh();
}

void TfrmLearningCurve::showEvent(QShowEvent* Event)
{
    Refresh();
    FRefreshTimer.start();
    QWidget::showEvent(Event);
}

void TfrmLearningCurve::resizeEvent(QResizeEvent* Event)
{
    // The plot's width decides how many points it shows.
    FStale = true;
    QWidget::resizeEvent(Event);
}

void TfrmLearningCurve::hideEvent(QHideEvent* Event)
{
    FRefreshTimer.stop();
    QWidget::hideEvent(Event);
}

void TfrmLearningCurve::StartOver()
{
    for (int i = 0; i < CurveCount; ++i) {
        FPoints[i].clear();
        FCurves[i]->clear();
    }
    FBest->clear();
    FShownEpochs = 0;
    FStale = true;
    FLowest = FHighest = 0;
    FShownGeneration = FHistory.Generation();
}

void TfrmLearningCurve::Refresh()
{
    QElapsedTimer clock;
    clock.start();
    if (FHistory.Generation() != FShownGeneration)
        StartOver();
    const std::vector<TEpochStats>& epochs = FHistory.Epochs();
    if (!FStale && epochs.size() == FShownEpochs)
        return;
    FStale = false;
    for (std::size_t e = FShownEpochs; e < epochs.size(); ++e) {
        const TEpochStats& stats = epochs[e];
        const double errors[CurveCount] = {stats.MeanTeachErr, stats.MaxTeachErr, stats.MeanTestErr, stats.MaxTestErr};
        const bool parts[CurveCount] = {stats.TeachCount > 0, stats.TeachCount > 0, stats.TestCount > 0,
                                        stats.TestCount > 0};
        for (int i = 0; i < CurveCount; ++i) {
            if (!parts[i] || !Plotted(errors[i]))
                continue;
            FPoints[i].append(QPointF(stats.Epoch, errors[i]));
            FLowest = FLowest > 0 ? std::min(FLowest, errors[i]) : errors[i];
            FHighest = std::max(FHighest, errors[i]);
        }
    }
    FShownEpochs = epochs.size();
    // One replacement a curve: adding points one by one would lay out the
    // whole curve again for each of them.
    const qsizetype width = static_cast<qsizetype>(FChart->plotArea().width());
    const qsizetype budget = std::max<qsizetype>(width, MinColumns);
    for (int i = 0; i < CurveCount; ++i)
        FCurves[i]->replace(Thinned(FPoints[i], budget));
    FitAxes();
    ShowBest();

    // The next refresh waits until this one and the repaint it causes are a
    // small share of the time between them.
    FDrawNs += clock.nsecsElapsed();
    const qint64 wait = FDrawNs * DrawShareInverse / 1000000;
    FRefreshTimer.setInterval(static_cast<int>(std::clamp<qint64>(wait, MinRefreshMs, MaxRefreshMs)));
    FDrawNs = 0;
}

void TfrmLearningCurve::FitAxes()
{
    const std::vector<TEpochStats>& epochs = FHistory.Epochs();
    const double first = epochs.empty() ? 0 : epochs.front().Epoch;
    const double last = epochs.empty() ? 1 : epochs.back().Epoch;
    // The epoch axis grows in steps of 1, 2 or 5 times a power of ten: laying
    // out an axis costs more than drawing the curves, so it changes seldom.
    const double start = first - 1;
    double end = 10;
    while (end < last - start) {
        const double decade = std::pow(10.0, std::floor(std::log10(end)));
        end = end < 2 * decade ? 2 * decade : end < 5 * decade ? 5 * decade : 10 * decade;
    }
    if (FEpochAxis->min() != start || FEpochAxis->max() != start + end)
        FEpochAxis->setRange(start, start + end);
    // Whole decades around the errors shown.
    double low = 1e-3;
    double high = 1;
    if (FLowest > 0) {
        low = std::pow(10.0, std::floor(std::log10(FLowest)));
        high = std::pow(10.0, std::ceil(std::log10(FHighest)));
        if (high <= low)
            high = low * 10;
    }
    // A hair wider, so that both ends keep their labels.
    if (FErrorAxis->min() != low * 0.999 || FErrorAxis->max() != high * 1.001)
        FErrorAxis->setRange(low * 0.999, high * 1.001);
}

void TfrmLearningCurve::ShowBest()
{
    const std::int64_t best = FHistory.BestTestEpoch();
    if (best < 0) {
        FBest->clear();
        lblBest->setText(FHistory.Epochs().empty() ? tr("Эпох ещё нет") : tr("Тестовой выборки нет"));
        return;
    }
    const TEpochStats& stats = FHistory.Epochs()[static_cast<std::size_t>(best)];
    if (Plotted(stats.MeanTestErr))
        FBest->replace({QPointF(stats.Epoch, stats.MeanTestErr)});
    else
        FBest->clear();
    lblBest->setText(tr("Наименьшая средняя ошибка теста: %1 в эпохе %2")
                         .arg(QString::number(stats.MeanTestErr, 'g', 5))
                         .arg(stats.Epoch));
}

void TfrmLearningCurve::btnSaveCsvClick()
{
    const QString file = TModal::Current().SaveFileName(this, tr("Файлы CSV (*.csv)"), QStringLiteral("csv"),
                                                        QStringLiteral("learning-curve"));
    if (file.isEmpty())
        return;
    ReplaceFileAtomically(file.toStdString(), EpochCsvText(FHistory.Epochs()));
}

void TfrmLearningCurve::btnSavePngClick()
{
    const QString file = TModal::Current().SaveFileName(this, tr("Изображения PNG (*.png)"), QStringLiteral("png"),
                                                        QStringLiteral("learning-curve"));
    if (file.isEmpty())
        return;
    Refresh();
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    chvCurve->grab().save(&buffer, "PNG");
    ReplaceFileAtomically(file.toStdString(),
                          std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
}
