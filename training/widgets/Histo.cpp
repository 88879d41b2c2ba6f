// SPDX-License-Identifier: GPL-3.0-or-later
#include "Histo.h"

#include "Conversions.h"
#include "Random.h"

#include <QPainter>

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
// and bottom ones; an empty one draws nothing.
void FillSpan(QPainter& Painter, int Left, int Right, int Top, int Bottom, const QColor& Colour)
{
    if (Right > Left && Bottom > Top)
        Painter.fillRect(QRect(Left, Top, Right - Left, Bottom - Top), Colour);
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
    QPainter Painter(&FBitmap);
    for (int i = 1; i <= BinCount; ++i) {
        const int x = RoundHalfEven((i - 1) * s) + 12;
        FillSpan(Painter, x, x + b, BarTop(Base, Height, C.FTeachBins[i], C.FTeachTotal), Base, FHistoColor1);
        FillSpan(Painter, x + b, x + 2 * b, BarTop(Base, Height, C.FTestBins[i], C.FTestTotal), Base, FHistoColor2);
    }
    // Both out-of-range bars are measured against the training total, also
    // for test errors.
    FillSpan(Painter, 40 - b, 40, BarTop(Base, Height, C.FBelowRange, C.FTeachTotal), Base, OutOfRangeColor);
    FillSpan(Painter, W - 39, W - 39 + b, BarTop(Base, Height, C.FAboveRange, C.FTeachTotal), Base, OutOfRangeColor);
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
    {
        // Three connected lines, each without its end point, as a pen drawing
        // from point to point leaves them: up the left, along the baseline,
        // up the right.
        QPainter Painter(&FBitmap);
        FillSpan(Painter, 10, 11, 25, H - 25, FAxisColor);
        FillSpan(Painter, 10, W - 10, H - 25, H - 24, FAxisColor);
        FillSpan(Painter, W - 10, W - 9, 26, H - 24, FAxisColor);
    }
    DrawBars();
    if (FBorderStyle == bsSingle) {
        QPainter Painter(&FBitmap);
        Painter.setPen(palette().color(QPalette::Mid));
        Painter.drawRect(QRect(0, 0, W - 1, H - 1));
    }
    QPainter(this).drawImage(rect(), FBitmap);
}
