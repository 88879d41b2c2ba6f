// SPDX-License-Identifier: GPL-3.0-or-later
#include "Histo.h"

#include "Conversions.h"
#include "PixelRound.h"
#include "Random.h"

#include <QImage>

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <ostream>
#include <vector>

namespace {

// Tests the error histogram by its counts and by its drawn pixels, and checks the inline pixel
// rounding against the library-style one. A newly built THisto already holds preview counts drawn
// from the process-wide random generator, so tests that count or draw their own errors call Clear
// first. The counting tests read bins and totals back; the drawing tests grab the widget into an
// image and compare exact colours, which is why they share one fixed colour set.
const QColor Lime(0, 255, 0);
const QColor Red(255, 0, 0);
const QColor White(255, 255, 255);
const QColor Black(0, 0, 0);

// Bins are numbered from 1, and errors outside the range are not part of this sum.
std::int32_t BinSum(const THisto& Histo, bool Teach)
{
    std::int32_t Sum = 0;
    for (int k = 1; k <= THisto::BinCount; ++k)
        Sum += Teach ? Histo.TeachBin(k) : Histo.TestBin(k);
    return Sum;
}

struct TBinCase {
    double E;
    int Bin; // 0: below the range, -1: above it
};

// GoogleTest finds this by argument type and uses it to show a failing case by its error instead
// of as raw bytes.
void PrintTo(const TBinCase& Case, std::ostream* Out)
{
    *Out << "E=" << Case.E;
}

class HistoBins : public testing::TestWithParam<TBinCase> {};

// Each error lands in exactly one place and raises only its own series' total.
TEST_P(HistoBins, CountsOneErrorInOnePlace)
{
    const TBinCase Case = GetParam();
    for (const bool Teach : {true, false}) {
        THisto Histo;
        Histo.Clear();
        if (Teach)
            Histo.AddTeachError(Case.E);
        else
            Histo.AddTestError(Case.E);
        EXPECT_EQ(Histo.TeachTotal(), Teach ? 1 : 0);
        EXPECT_EQ(Histo.TestTotal(), Teach ? 0 : 1);
        EXPECT_EQ(Histo.BelowRange(), Case.Bin == 0 ? 1 : 0);
        EXPECT_EQ(Histo.AboveRange(), Case.Bin == -1 ? 1 : 0);
        EXPECT_EQ(BinSum(Histo, !Teach), 0);
        // A sum of 1 here and a count of 1 in the expected bin below together prove that no other
        // bin was raised.
        EXPECT_EQ(BinSum(Histo, Teach), Case.Bin > 0 ? 1 : 0);
        if (Case.Bin > 0) {
            EXPECT_EQ(Teach ? Histo.TeachBin(Case.Bin) : Histo.TestBin(Case.Bin), 1) << Case.E;
        }
    }
}

// The expected bins fit E * 50 rounded half to even, plus one, held at 50: 0.25 gives 12.5, then
// 12, so bin 13, while 0.75 gives 37.5, then 38, so bin 39. 0.995 would give 51 and stays in 50;
// 1.0 already counts as above the range.
INSTANTIATE_TEST_SUITE_P(Errors, HistoBins,
                         testing::Values(TBinCase{0.0, 1}, TBinCase{0.25, 13}, TBinCase{0.5, 26}, TBinCase{0.75, 39},
                                         TBinCase{0.98, 50}, TBinCase{0.995, 50}, TBinCase{1.0, -1}, TBinCase{7.5, -1},
                                         TBinCase{-0.001, 0}));

// The histogram and the panel round without a library call: ties, their
// neighbours one bit away and ordinary values go where RoundHalfEven sends them.
TEST(PixelRound, AgreesWithRoundHalfEven)
{
    std::vector<double> Values;
    // Quarter steps from -100 to 100 include every tie in that span. At 0.5 the tie goes to 0,
    // while the next double above it must go to 1.
    for (int i = -400; i <= 400; ++i) {
        const double v = i / 4.0;
        Values.insert(Values.end(), {v, std::nextafter(v, -1e9), std::nextafter(v, 1e9)});
    }
    SetRandSeed(3);
    for (int i = 0; i < 10000; ++i)
        Values.push_back((RandomReal() - 0.5) * 2e6);
    for (const double v : Values)
        EXPECT_EQ(RoundHalfEvenSmall(v), RoundHalfEven(v)) << v;
}

TEST(Histo, PreviewIsDrawnFromTheProcessGenerator)
{
    // The generator is shared by the whole process, so its state is put back after the draws.
    const std::uint64_t Saved = RandSeed();
    SetRandSeed(12345);
    THisto Histo;
    THisto Expected;
    Expected.Clear();
    // Building Expected drew numbers too, so the seed is set again to replay the sequence Histo
    // consumed. Training and test errors must alternate in the same order as in the preview.
    SetRandSeed(12345);
    for (int i = 0; i < 50; ++i) {
        Expected.AddTeachError(RandomReal());
        Expected.AddTestError(RandomReal());
    }
    SetRandSeed(Saved);

    EXPECT_EQ(Histo.TeachTotal(), 50);
    EXPECT_EQ(Histo.TestTotal(), 50);
    for (int k = 1; k <= THisto::BinCount; ++k) {
        EXPECT_EQ(Histo.TeachBin(k), Expected.TeachBin(k)) << k;
        EXPECT_EQ(Histo.TestBin(k), Expected.TestBin(k)) << k;
    }
}

// The caller owns the widget. Background, axes and the two series get four different colours, so a
// pixel's colour tells what was drawn there.
THisto* WizardHisto(int W, int H)
{
    auto* Histo = new THisto;
    Histo->SetColor(Black);
    Histo->SetHistoColor1(Lime);
    Histo->SetHistoColor2(Red);
    Histo->SetAxisColor(White);
    Histo->resize(W, H);
    return Histo;
}

QColor PixelAt(const QImage& Image, int x, int y)
{
    return Image.pixelColor(x, y);
}

TEST(Histo, DrawsBarsAxesAndOutOfRangeBarsAtTheirPixels)
{
    std::unique_ptr<THisto> Histo(WizardHisto(394, 195));
    // After the preview is dropped, each series receives two errors, so every bar below stands for
    // one count out of two.
    Histo->Clear();
    Histo->AddTeachError(0);   // bin 1, half of the training series
    Histo->AddTeachError(1.5); // above the range
    Histo->AddTestError(0);    // bin 1, half of the test series
    Histo->AddTestError(-1);   // below the range, scaled by the training total
    const QImage Image = Histo->grab().toImage();
    ASSERT_EQ(Image.size(), QSize(394, 195));

    // Half of the full height 145 above the baseline 170: 97.5 rounds to 98.
    struct {
        // Bars are 3 pixels wide and end at row 169, just above the axis: bin 1 has lime in
        // columns 12 to 14 and red in 15 to 17. Samples sit on opposite corners and just outside
        // the edges, so a shift by one pixel fails.
        int x, y;
        QColor Colour;
    } const Pixels[] = {
        {10, 100, White}, {9, 100, Black},  {200, 170, White}, {200, 171, Black}, {384, 100, White}, {385, 100, Black},
        {12, 98, Lime},   {14, 169, Lime},  {12, 97, Black},   {11, 150, Black},  {15, 98, Red},     {17, 169, Red},
        {15, 97, Black},  {18, 150, Black}, {37, 98, Red},     {39, 169, Red},    {36, 150, Black},  {40, 150, Black},
        {37, 97, Black},  {355, 98, Red},   {357, 169, Red},   {354, 150, Black}, {358, 150, Black},
    };
    for (const auto& P : Pixels)
        EXPECT_EQ(PixelAt(Image, P.x, P.y), P.Colour) << P.x << ", " << P.y;
}

bool HasColour(const QImage& Image, const QColor& Colour)
{
    for (int y = 0; y < Image.height(); ++y)
        for (int x = 0; x < Image.width(); ++x)
            if (Image.pixelColor(x, y) == Colour)
                return true;
    return false;
}

TEST(Histo, BarsNeedWidth)
{
    // The bars must be missing up to width 173 and present from 180 on.
    struct {
        int W;
        bool Bars;
    } const Cases[] = {{122, false}, {150, false}, {173, false}, {180, true}, {394, true}};
    for (const auto& Case : Cases) {
        std::unique_ptr<THisto> Histo(WizardHisto(Case.W, 195));
        Histo->Clear();
        Histo->AddTeachError(0.5);
        EXPECT_EQ(HasColour(Histo->grab().toImage(), Lime), Case.Bars) << Case.W;
    }
}

TEST(Histo, ClearedShowsOnlyBackgroundAndAxes)
{
    std::unique_ptr<THisto> Histo(WizardHisto(394, 195));
    // Both totals are now zero, so drawing has to cope with series that have nothing to scale by.
    Histo->Clear();
    const QImage Image = Histo->grab().toImage();
    EXPECT_FALSE(HasColour(Image, Lime));
    EXPECT_FALSE(HasColour(Image, Red));
    EXPECT_TRUE(HasColour(Image, White));
}

} // namespace
