// SPDX-License-Identifier: GPL-3.0-or-later
#include "GraphPanel.h"

#include "Conversions.h"
#include "Random.h"

#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <vector>

namespace {

const QColor Grey(128, 128, 128);
const QColor Aqua(0, 255, 255);
const QColor Black(0, 0, 0);
const QColor Red(255, 0, 0);

std::unique_ptr<TGraphPanel> Panel97()
{
    auto Panel = std::make_unique<TGraphPanel>();
    Panel->resize(97, 97);
    Panel->SetColor(Red);
    return Panel;
}

TEST(GraphPanel, GridAndDiagonalOfAnEmptyPanel)
{
    auto Panel = Panel97();
    const QImage Image = Panel->grab().toImage();
    ASSERT_EQ(Image.size(), QSize(97, 97));
    const std::vector<int> Lines{5, 14, 22, 31, 40, 48, 57, 66, 75, 83, 92};

    // Row 10 and column 10 cross every line of the other direction and meet
    // the diagonal away from the grid.
    std::vector<int> Columns, Rows;
    for (int i = 0; i < 97; ++i) {
        if (Image.pixelColor(i, 10) == Grey)
            Columns.push_back(i);
        if (Image.pixelColor(10, i) == Grey)
            Rows.push_back(i);
    }
    EXPECT_EQ(Columns, Lines);
    EXPECT_EQ(Rows, Lines);
    for (const int x : {5, 6, 20, 70, 91})
        EXPECT_EQ(Image.pixelColor(x, 97 - 5 - (x - 5)), Aqua) << x;
    // The diagonal is drawn from (5, 92) up to (92, 5), without its end point.
    EXPECT_EQ(Image.pixelColor(92, 5), Grey);
    EXPECT_EQ(Image.pixelColor(2, 2), Black);
    EXPECT_EQ(Image.pixelColor(95, 95), Black);
}

TEST(GraphPanel, PointsFallOnTheFrame)
{
    auto Panel = Panel97();
    Panel->SetPountsCount(3);
    const TGraphPoint Points[] = {{0.5, 0.5}, {0, 0}, {1, 1}};
    // A dot covers the 2 x 2 pixels up and left of its position.
    const QPoint At[] = {{48, 49}, {5, 92}, {92, 5}};
    for (int i = 0; i < 3; ++i) {
        Panel->SetPointX(i, Points[i].X);
        Panel->SetPointY(i, Points[i].Y);
    }
    const QImage Image = Panel->grab().toImage();
    for (const QPoint& P : At) {
        for (const QPoint& D : {QPoint(0, 0), QPoint(-1, 0), QPoint(0, -1), QPoint(-1, -1)})
            EXPECT_EQ(Image.pixelColor(P + D), Red) << P.x() << ", " << P.y();
        EXPECT_NE(Image.pixelColor(P + QPoint(1, 1)), Red) << P.x() << ", " << P.y();
    }
    // Only the points take the colour; the background stays black.
    EXPECT_EQ(Image.pixelColor(2, 2), Black);
}

TEST(GraphPanel, ResizingThePointsKeepsTheHeadAndAddsZeros)
{
    TGraphPanel Panel;
    Panel.SetPountsCount(2);
    Panel.SetPointX(1, 0.7);
    Panel.SetPointY(1, 0.3);
    Panel.SetPountsCount(4);
    EXPECT_EQ(Panel.Point(1).X, 0.7);
    EXPECT_EQ(Panel.Point(1).Y, 0.3);
    EXPECT_EQ(Panel.Point(3).X, 0);
    EXPECT_EQ(Panel.Point(3).Y, 0);
    Panel.SetPountsCount(1);
    EXPECT_EQ(Panel.PountsCount(), 1);
    Panel.SetPountsCount(2);
    EXPECT_EQ(Panel.Point(1).X, 0);
}

// The panel's picture drawn shape by shape with QPainter, as the panel drew
// it before it wrote its dots straight into the image: the pixels every
// faster way of drawing must reproduce.
QImage ReferencePicture(const std::vector<TGraphPoint>& Points, int W, int H, const QColor& Colour)
{
    const double w = W - 10;
    const double h = H - 10;
    QImage Image(W, H, QImage::Format_RGB32);
    Image.fill(Qt::black);
    QPainter Painter(&Image);
    for (int i = 0; i <= 10; ++i) {
        const int x = RoundHalfEven(i * w / 10 + 5);
        const int y = RoundHalfEven(i * h / 10 + 5);
        if (H > 10)
            Painter.fillRect(QRect(x, 5, 1, H - 10), Grey);
        if (W > 10)
            Painter.fillRect(QRect(5, y, W - 10, 1), Grey);
    }
    QPen Diagonal(Aqua, 0);
    Diagonal.setCapStyle(Qt::FlatCap);
    Painter.setPen(Diagonal);
    Painter.drawLine(QPoint(5, H - 5), QPoint(W - 5, 5));
    for (const TGraphPoint& Point : Points) {
        const double fx = Point.X * w + 5;
        const double fy = Point.Y * h + 5;
        if (!(fx > -2 && fx < W + 2 && fy > -2 && fy < H + 2))
            continue;
        Painter.fillRect(QRect(RoundHalfEven(fx) - 1, H - RoundHalfEven(fy) - 1, 2, 2), Colour);
    }
    return Image;
}

// Points all over the square and beyond it: on its edges, half a pixel from
// a rounding tie, just inside and just outside the image, and values that
// are no numbers at all.
std::vector<TGraphPoint> AwkwardPoints(int W, int H, int Count)
{
    const double w = W - 10;
    const double h = H - 10;
    const double Inf = std::numeric_limits<double>::infinity();
    std::vector<TGraphPoint> Points{{0, 0},
                                    {1, 1},
                                    {0, 1},
                                    {1, 0},
                                    {0.5, 0.5},
                                    {-5.5 / w, -5.5 / h},
                                    {-6.5 / w, -6.5 / h},
                                    {-7 / w, 0.5},
                                    {0.5, -7 / h},
                                    {(W - 3.5) / w, (H - 3.5) / h},
                                    {(W - 4.5) / w, (H - 5.5) / h},
                                    {(W - 2.5) / w, 0.25},
                                    {1e300, 0.5},
                                    {0.5, -1e300},
                                    {std::nan(""), 0.5},
                                    {0.5, std::nan("")},
                                    {Inf, -Inf}};
    for (int i = 0; i < 40; ++i)
        Points.push_back({(i + 0.5) / w, (i + 0.5) / h}); // ties of the rounding
    while (static_cast<int>(Points.size()) < Count)
        Points.push_back({RandomReal() * 1.2 - 0.1, RandomReal() * 1.2 - 0.1});
    return Points;
}

class GraphPanelPicture : public testing::TestWithParam<QSize> {};

// Every pixel of the panel equals the picture drawn shape by shape.
TEST_P(GraphPanelPicture, EqualsThePictureDrawnShapeByShape)
{
    const QSize Size = GetParam();
    SetRandSeed(7);
    for (const QColor& Colour : {Red, QColor(0, 255, 0), QColor(1, 2, 3)}) {
        const std::vector<TGraphPoint> Points = AwkwardPoints(Size.width(), Size.height(), 3000);
        TGraphPanel Panel;
        Panel.resize(Size);
        Panel.SetColor(Colour);
        Panel.SetPountsCount(static_cast<std::int32_t>(Points.size()));
        for (std::size_t i = 0; i < Points.size(); ++i) {
            Panel.SetPointX(static_cast<std::int32_t>(i), Points[i].X);
            Panel.SetPointY(static_cast<std::int32_t>(i), Points[i].Y);
        }
        const QImage Image = Panel.grab().toImage().convertToFormat(QImage::Format_RGB32);
        const QImage Expected = ReferencePicture(Points, Size.width(), Size.height(), Colour);
        ASSERT_EQ(Image.size(), Expected.size());
        int Differences = 0;
        for (int y = 0; y < Size.height(); ++y)
            for (int x = 0; x < Size.width(); ++x)
                if (Image.pixel(x, y) != Expected.pixel(x, y) && ++Differences <= 5)
                    ADD_FAILURE() << "pixel " << x << ", " << y << ": " << std::hex << Image.pixel(x, y)
                                  << " instead of " << Expected.pixel(x, y);
        EXPECT_EQ(Differences, 0);
    }
}

INSTANTIATE_TEST_SUITE_P(Sizes, GraphPanelPicture,
                         testing::Values(QSize(97, 97), QSize(1, 1), QSize(4, 30), QSize(12, 12), QSize(160, 61),
                                         QSize(301, 300)));

} // namespace
