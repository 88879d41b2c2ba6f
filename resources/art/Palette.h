// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The colours of every picture the program draws (the page pictures, the
// splash picture and the icons) and the ground they share.

#include <QColor>
#include <QPainter>
#include <QPointF>

inline const QColor Ink(232, 240, 255);
inline const QColor Accent(255, 196, 64);
inline const QColor Soft(120, 160, 220);
inline const QColor Green(90, 200, 170);
// The night-blue ground, from its top to its bottom.
inline const QColor GroundTop(18, 40, 86);
inline const QColor GroundBottom(6, 14, 36);

// The faint grid of dots on the ground.
inline void DotGrid(QPainter& p, int Width, int Height)
{
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 18));
    for (int y = 10; y < Height; y += 20)
        for (int x = 10; x < Width; x += 20)
            p.drawEllipse(QPointF(x, y), 1.2, 1.2);
}
