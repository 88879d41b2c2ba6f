// SPDX-License-Identifier: GPL-3.0-or-later
#include "Histo.h"

#include "Conversions.h"
#include "Random.h"

#include <QPainter>

#include <algorithm>

namespace {
// The out-of-range bars always use this colour, whatever the series colours.
const QColor OutOfRangeColor(255, 0, 0);
} // namespace

THisto::THisto(QWidget* Owner) : QWidget(Owner), FColor(palette().color(QPalette::Button))
{
    // Every pixel is painted from the off-screen image, so Qt need not clear first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    // The preview is drawn before the generator is seeded, so a new window
    // shows the same picture at every start.
    for (int i = 0; i < BinCount; ++i) {
        AddTeachError(RandomReal());
        AddTestError(RandomReal());
    }
}

void THisto::SetBorderStyle(TBorderStyle Value)
{
    FBorderStyle = Value;
    update();
}

namespace {

// Top of a bar of Count errors out of Total, over a baseline at Base with the
// full height Height; a series without errors has no bars.
int BarTop(int Base, int Height, std::int32_t Count, std::int32_t Total)
{
    if (Total <= 0)
        return Base;
    return RoundHalfEven(Base - static_cast<double>(std::int64_t{Height} * Count) / Total);
}

// Filled rectangles include their left and top edges and exclude the right
// and bottom ones; an empty one draws nothing. The histogram is painted some
// 25 times a second during a run, so its rectangles are written straight into
// the image's pixels, clipped to the image, the same pixels a painter fills.
void FillSpan(QImage& Image, int Left, int Right, int Top, int Bottom, const QColor& Colour)
{
    Left = std::max(Left, 0);
    Top = std::max(Top, 0);
    Right = std::min(Right, Image.width());
    Bottom = std::min(Bottom, Image.height());
    if (Right <= Left || Bottom <= Top)
        return;
    const QRgb Pixel = Colour.rgb();
    for (int y = Top; y < Bottom; ++y) {
        QRgb* const Row = reinterpret_cast<QRgb*>(Image.scanLine(y));
        std::fill(Row + Left, Row + Right, Pixel);
    }
}

} // namespace

void THisto::DrawBars()
{
    const int W = width();
    const int H = height();
    const double s = (W - 20) / 51.0;
    if (s <= 2)
        return;
    const int b = RoundHalfEven((s - 2) / 2);
    const int Base = H - 25;
    const int Height = H - 50;

    const THistoCounts& C = FCounts;
    for (int i = 1; i <= BinCount; ++i) {
        const int x = RoundHalfEven((i - 1) * s) + 12;
        FillSpan(FBitmap, x, x + b, BarTop(Base, Height, C.FTeachBins[i], C.FTeachTotal), Base, FHistoColor1);
        FillSpan(FBitmap, x + b, x + 2 * b, BarTop(Base, Height, C.FTestBins[i], C.FTestTotal), Base, FHistoColor2);
    }
    // Both out-of-range bars are measured against the training total, also
    // for test errors.
    FillSpan(FBitmap, 40 - b, 40, BarTop(Base, Height, C.FBelowRange, C.FTeachTotal), Base, OutOfRangeColor);
    FillSpan(FBitmap, W - 39, W - 39 + b, BarTop(Base, Height, C.FAboveRange, C.FTeachTotal), Base, OutOfRangeColor);
}

void THisto::paintEvent(QPaintEvent*)
{
    const int W = width();
    const int H = height();
    // The image holds one pixel per logical pixel of the widget, so the
    // geometry below is exact; a high-density screen scales the copy as a whole.
    if (FBitmap.size() != size()) {
        FBitmap = QImage(size(), QImage::Format_RGB32);
        FBitmap.setDevicePixelRatio(1);
    }
    FBitmap.fill(FColor);
    // Three connected lines, each without its end point, as a pen drawing
    // from point to point leaves them: up the left, along the baseline, up
    // the right.
    FillSpan(FBitmap, 10, 11, 25, H - 25, FAxisColor);
    FillSpan(FBitmap, 10, W - 10, H - 25, H - 24, FAxisColor);
    FillSpan(FBitmap, W - 10, W - 9, 26, H - 24, FAxisColor);
    DrawBars();
    if (FBorderStyle == bsSingle) {
        // The outline of the whole image, one pixel wide.
        const QColor Border = palette().color(QPalette::Mid);
        FillSpan(FBitmap, 0, W, 0, 1, Border);
        FillSpan(FBitmap, 0, W, H - 1, H, Border);
        FillSpan(FBitmap, 0, 1, 0, H, Border);
        FillSpan(FBitmap, W - 1, W, 0, H, Border);
    }
    QPainter(this).drawImage(rect(), FBitmap);
}
