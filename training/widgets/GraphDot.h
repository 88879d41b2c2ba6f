// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "GraphPanel.h"
#include "PixelRound.h"

#include <QSize>

#include <cstdint>

// Where a point panel draws a point, in four bytes instead of the point's
// sixteen: the column of its dot's right pixels and the row, counted up from
// the panel's bottom edge, of its lower ones, rounded as the panel rounds
// them. A position that puts the dot wholly outside the image (and one that
// is no number) is kept as one just outside it, so that every point fits.
struct TGraphDot {
    std::int16_t X = 0;
    std::int16_t Y = 0;
};

// The dots of a panel of one size, from 11 to 32,765 pixels each way (with no
// room inside the margins, every point would fall on one column or row, and no
// dot could tell which point it was). A point made back from a dot is drawn
// by the panel at that dot, pixel for pixel as the point the dot came from.
class TGraphDotScale {
public:
    explicit TGraphDotScale(QSize PanelSize)
        : Fw(PanelSize.width() - 10), Fh(PanelSize.height() - 10), FReachX(PanelSize.width() + 2),
          FReachY(PanelSize.height() + 2)
    {}

    TGraphDot Dot(double X, double Y) const { return {Place(X * Fw + 5, FReachX), Place(Y * Fh + 5, FReachY)}; }
    TGraphPoint Point(TGraphDot Dot) const { return {(Dot.X - 5) / Fw, (Dot.Y - 5) / Fh}; }

private:
    // A dot at -2 or at the size + 2 (Reach) covers no pixel of the image;
    // the lower bound takes a position that is no number too. Written as two
    // plain comparisons, the bounds compile to the processor's maximum and
    // minimum instructions, without a branch.
    static std::int16_t Place(double Position, double Reach)
    {
        double Kept = Position > -2 ? Position : -2;
        Kept = Kept < Reach ? Kept : Reach;
        return static_cast<std::int16_t>(RoundHalfEvenSmall(Kept));
    }

    double Fw;
    double Fh;
    double FReachX;
    double FReachY;
};
