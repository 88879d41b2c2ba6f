// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "PixelRound.h"

#include <QColor>
#include <QImage>
#include <QWidget>

#include <array>
#include <cstdint>

// The counters of a histogram: one error per record, training and test
// apart, in 50 bins over 0 ... 1 and two counts outside the range. Plain data,
// so that a run can count an epoch in one while the histogram shows another.
struct THistoCounts {
    static constexpr int BinCount = 50;

    void Clear() { *this = THistoCounts(); }
    void AddTeachError(double E) { Add(E, FTeachBins, FTeachTotal); }
    void AddTestError(double E) { Add(E, FTestBins, FTestTotal); }
    // The bin (1 ... 50) of an error in 0 <= E < 1. 50 * E rounds to 50 for
    // 0.99 <= E < 1; such an error still belongs to the range, so it is
    // counted in the last bin rather than lost.
    static int BinOf(double E)
    {
        const int k = RoundHalfEvenSmall(BinCount * E) + 1;
        return k > BinCount ? BinCount : k;
    }

    // Index 0 is unused, so that the bins keep their numbers 1 ... 50.
    std::array<std::int32_t, BinCount + 1> FTeachBins{};
    std::array<std::int32_t, BinCount + 1> FTestBins{};
    std::int32_t FTeachTotal = 0;
    std::int32_t FTestTotal = 0;
    std::int32_t FBelowRange = 0;
    std::int32_t FAboveRange = 0;

private:
    void Add(double E, std::array<std::int32_t, BinCount + 1>& Bins, std::int32_t& Total)
    {
        ++Total;
        if (E >= 0 && E < 1)
            ++Bins[BinOf(E)];
        else if (E < 0)
            ++FBelowRange;
        else if (E >= 1)
            ++FAboveRange;
    }
};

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

    static constexpr int BinCount = THistoCounts::BinCount;

    // Fills the histogram with a preview of 50 random training and 50 random
    // test errors, drawn from the process-wide generator.
    explicit THisto(QWidget* Owner = nullptr);

    void Clear() { FCounts.Clear(); }
    void AddTeachError(double E) { FCounts.AddTeachError(E); }
    void AddTestError(double E) { FCounts.AddTestError(E); }
    // Takes all counters at once, as they were counted elsewhere. Like the
    // calls above, it does not repaint.
    void SetCounts(const THistoCounts& Counts) { FCounts = Counts; }
    const THistoCounts& Counts() const { return FCounts; }

    // Counters, for the callers that report them and for checks.
    std::int32_t TeachBin(int k) const { return FCounts.FTeachBins[k]; }
    std::int32_t TestBin(int k) const { return FCounts.FTestBins[k]; }
    std::int32_t TeachTotal() const { return FCounts.FTeachTotal; }
    std::int32_t TestTotal() const { return FCounts.FTestTotal; }
    std::int32_t BelowRange() const { return FCounts.FBelowRange; }
    std::int32_t AboveRange() const { return FCounts.FAboveRange; }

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
    void DrawBars();

    QImage FBitmap;
    THistoCounts FCounts;
    QColor FColor{Qt::black};
    QColor FHistoColor1{Qt::black};
    QColor FHistoColor2{Qt::black};
    QColor FAxisColor{Qt::black};
    TBorderStyle FBorderStyle = bsNone;
};
