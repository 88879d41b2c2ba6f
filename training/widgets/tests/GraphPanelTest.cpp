// SPDX-License-Identifier: GPL-3.0-or-later
#include "GraphPanel.h"

#include <QImage>

#include <gtest/gtest.h>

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

} // namespace
