// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A record's point on the training page's distribution panels: X from its
// targets, Y from the network's outputs, both (v + 1) / 2 averaged over the
// outputs, so a perfect network puts it on the diagonal. The run writes them
// and the panels draw them, so both use this one type.
struct TGraphPoint {
    double X = 0;
    double Y = 0;
};
