// SPDX-License-Identifier: GPL-3.0-or-later
#include "GraphPanel.h"

#include "Conversions.h"
#include "PixelRound.h"

#include <QPainter>

#include <cstring>

namespace {
const QColor GridColor(128, 128, 128);
const QColor DiagonalColor(0, 255, 255);
} // namespace

TGraphPanel::TGraphPanel(QWidget* Owner) : QWidget(Owner)
{
    // Every pixel is painted from the off-screen image, so Qt need not clear first.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void TGraphPanel::SetPountsCount(std::int32_t Value)
{
    FPountsCount = Value;
    FPoints.resize(Value > 0 ? Value : 0);
}

void TGraphPanel::SetPoints(std::vector<TGraphPoint>& Points)
{
    FPoints.swap(Points);
    FPountsCount = static_cast<std::int32_t>(FPoints.size());
}

// A dot is the outline of an ellipse in a 2 x 2 box: all four pixels of the
// box, with (px, py) as its lower right one. Thousands of them are drawn at
// every paint, so they are written straight into the image's pixels, clipped
// to the image, rather than filled one rectangle at a time.
void TGraphPanel::DrawPoints()
{
    const int W = FBitmap.width();
    const int H = FBitmap.height();
    const double w = W - 10;
    const double h = H - 10;
    const QRgb Colour = FColor.rgb();
    uchar* const Bits = FBitmap.bits();
    const qsizetype Stride = FBitmap.bytesPerLine();
    const auto Put = [&](int x, int y) {
        if (x >= 0 && x < W && y >= 0 && y < H)
            reinterpret_cast<QRgb*>(Bits + y * Stride)[x] = Colour;
    };
    for (const TGraphPoint& Point : FPoints) {
        const double fx = Point.X * w + 5;
        const double fy = Point.Y * h + 5;
        // Points far outside the square cannot reach the image.
        if (!(fx > -2 && fx < W + 2 && fy > -2 && fy < H + 2))
            continue;
        const int px = RoundHalfEvenSmall(fx);
        const int py = H - RoundHalfEvenSmall(fy);
        Put(px - 1, py - 1);
        Put(px, py - 1);
        Put(px - 1, py);
        Put(px, py);
    }
}

// The black square with its grid and diagonal, which depend on the size alone.
void TGraphPanel::DrawBackground()
{
    const int W = width();
    const int H = height();
    const double w = W - 10;
    const double h = H - 10;
    // The image holds one pixel per logical pixel of the widget, so the
    // geometry below is exact; a high-density screen scales the copy as a whole.
    FBackground = QImage(size(), QImage::Format_RGB32);
    FBackground.setDevicePixelRatio(1);
    FBackground.fill(Qt::black);
    QPainter Painter(&FBackground);
    // Lines from point to point without their end points.
    for (int i = 0; i <= 10; ++i) {
        const int x = RoundHalfEven(i * w / 10 + 5);
        const int y = RoundHalfEven(i * h / 10 + 5);
        if (H > 10)
            Painter.fillRect(QRect(x, 5, 1, H - 10), GridColor);
        if (W > 10)
            Painter.fillRect(QRect(5, y, W - 10, 1), GridColor);
    }
    // The diagonal likewise: a flat cap leaves out its end point, which
    // stays the grid's corner.
    QPen Diagonal(DiagonalColor, 0);
    Diagonal.setCapStyle(Qt::FlatCap);
    Painter.setPen(Diagonal);
    Painter.drawLine(QPoint(5, H - 5), QPoint(W - 5, 5));
}

void TGraphPanel::paintEvent(QPaintEvent*)
{
    // A run paints the panel some 25 times a second: the background is drawn
    // once for its size and copied into the image before the points.
    if (FBackground.size() != size())
        DrawBackground();
    if (FBitmap.size() != size()) {
        FBitmap = QImage(size(), QImage::Format_RGB32);
        FBitmap.setDevicePixelRatio(1);
    }
    std::memcpy(FBitmap.bits(), FBackground.constBits(), static_cast<std::size_t>(FBitmap.sizeInBytes()));
    DrawPoints();
    QPainter(this).drawImage(rect(), FBitmap);
}
