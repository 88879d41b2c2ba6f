// SPDX-License-Identifier: GPL-3.0-or-later
// Draws the seven page pictures of the wizard (1.bmp ... 7.bmp, 150 x 300)
// into the folder named by the first argument. Each shows the theme of its
// page on the same night-blue ground: the sample table, the field roles, the
// layers of the network, the training settings, the report, the falling error
// curve and the network at work.
#include "Palette.h"

#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include <cmath>
#include <functional>
#include <vector>

namespace {

// Paints each picture in three passes on a fresh image: the ground, one theme, then the step
// marker on top. main keeps the themes as functions in a list, and a theme's place there gives
// both its file name and its step number. All passes share one QPainter and leave their pen and
// brush behind, so a shape must set what it needs before it draws. Coordinates are pixels fixed
// for this size; the themes end above y 239, where the dots around the step ring begin.
constexpr int Width = 150;
constexpr int Height = 300;

void Background(QPainter& p)
{
    QLinearGradient ground(0, 0, 0, Height);
    ground.setColorAt(0, GroundTop);
    ground.setColorAt(1, GroundBottom);
    p.fillRect(0, 0, Width, Height, ground);
    // Leaves no pen and a nearly transparent white brush set for the theme that follows.
    DotGrid(p, Width, Height);
}

// A disc with an outline over a glow that fades out at 2.2 times its radius, so a radius of 6
// needs 13.2 pixels free on every side. Changes the pen and the brush.
void Node(QPainter& p, QPointF Centre, double Radius, const QColor& Colour)
{
    QRadialGradient glow(Centre, Radius * 2.2);
    QColor halo = Colour;
    halo.setAlpha(70);
    glow.setColorAt(0, halo);
    glow.setColorAt(1, Qt::transparent);
    p.setPen(Qt::NoPen);
    p.setBrush(glow);
    p.drawEllipse(Centre, Radius * 2.2, Radius * 2.2);
    p.setBrush(Colour);
    p.setPen(QPen(Ink, 1));
    p.drawEllipse(Centre, Radius, Radius);
}

// The step number in a ring at the bottom of every picture.
void Step(QPainter& p, int Number)
{
    const QPointF centre(Width / 2.0, Height - 34);
    p.setPen(QPen(Accent, 2));
    // Keeps the ring hollow; the brush left by the theme would fill it otherwise.
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(centre, 16, 16);
    for (int i = 0; i < 7; ++i) {
        // Starts at the top and runs clockwise, since y grows downwards: picture 3 has the top dot
        // and the next two to its right lit.
        const double angle = -M_PI / 2 + i * 2 * M_PI / 7;
        const QPointF dot(centre.x() + 24 * std::cos(angle), centre.y() + 24 * std::sin(angle));
        p.setPen(Qt::NoPen);
        p.setBrush(i < Number ? Accent : QColor(255, 255, 255, 50));
        p.drawEllipse(dot, 2.5, 2.5);
    }
    // The number drawn as dots inside the ring keeps the pictures free of text.
    p.setBrush(Ink);
    for (int i = 0; i < Number; ++i) {
        const double angle = -M_PI / 2 + i * 2 * M_PI / Number;
        // A single dot sits in the centre; two or more stand on a circle of radius 8, within the
        // ring's 16.
        const double r = Number == 1 ? 0 : 8;
        p.drawEllipse(QPointF(centre.x() + r * std::cos(angle), centre.y() + r * std::sin(angle)), 2, 2);
    }
}

void SampleTable(QPainter& p)
{
    const QRectF sheet(25, 50, 100, 150);
    p.setPen(QPen(Ink, 1.5));
    p.setBrush(QColor(255, 255, 255, 30));
    p.drawRoundedRect(sheet, 4, 4);
    p.fillRect(QRectF(sheet.left() + 1, sheet.top() + 1, sheet.width() - 2, 18), QColor(255, 196, 64, 150));
    p.setPen(QPen(QColor(255, 255, 255, 90), 1));
    // Lines fall at y 69, 83 and so on to 195; the rows of dashes below start at 76, midway
    // between two of them.
    for (double y = sheet.top() + 19; y < sheet.bottom(); y += 14)
        p.drawLine(QPointF(sheet.left(), y), QPointF(sheet.right(), y));
    for (double x = sheet.left() + 33; x < sheet.right(); x += 33)
        p.drawLine(QPointF(x, sheet.top()), QPointF(x, sheet.bottom()));
    p.setPen(QPen(Soft, 3, Qt::SolidLine, Qt::RoundCap));
    for (int row = 0; row < 9; ++row)
        for (int col = 0; col < 3; ++col) {
            const double x = sheet.left() + 6 + col * 33;
            const double y = sheet.top() + 26 + row * 14;
            // The remainder varies the lengths from 10 to 21 pixels, the same in every run, and
            // keeps a dash inside its column of 33.
            p.drawLine(QPointF(x, y), QPointF(x + 10 + ((row * 7 + col * 5) % 12), y));
        }
}

void FieldRoles(QPainter& p)
{
    const QColor colours[] = {Soft, Accent, QColor(130, 130, 140)};
    // Indexes into colours; role 1 also gets a thicker line and role 2 a dimmed one.
    const int roles[] = {0, 0, 1, 2, 0, 1};
    for (int i = 0; i < 6; ++i) {
        const double y = 45 + i * 30;
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(255, 255, 255, 28));
        p.drawRoundedRect(QRectF(20, y, 110, 22), 5, 5);
        p.setBrush(colours[roles[i]]);
        p.drawRoundedRect(QRectF(24, y + 4, 14, 14), 3, 3);
        p.setPen(
            QPen(roles[i] == 2 ? QColor(150, 150, 160) : Ink, roles[i] == 1 ? 4 : 2.5, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(46, y + 11), QPointF(90 + (i * 13) % 30, y + 11));
    }
}

// Spreads the layers evenly from x 25 to 125 and joins each node to every node of the next layer:
// sizes 4, 5, 3, 1 give 20 + 15 + 3 = 38 lines. Sizes needs at least two entries, as the spacing
// divides by their number less one.
void Layers(QPainter& p, const std::vector<int>& Sizes, double Top, double Bottom, bool Lit)
{
    std::vector<std::vector<QPointF>> nodes;
    for (std::size_t l = 0; l < Sizes.size(); ++l) {
        const double x = 25 + l * (100.0 / (Sizes.size() - 1));
        std::vector<QPointF> layer;
        layer.reserve(Sizes[l]);
        for (int i = 0; i < Sizes[l]; ++i)
            layer.push_back({x, Top + (Bottom - Top) * (i + 0.5) / Sizes[l]});
        nodes.push_back(layer);
    }
    // The lines come before the nodes, so that the discs cover their ends.
    for (std::size_t l = 0; l + 1 < nodes.size(); ++l)
        for (const QPointF& a : nodes[l])
            for (const QPointF& b : nodes[l + 1]) {
                p.setPen(QPen(QColor(150, 190, 255, Lit ? 110 : 70), 1));
                p.drawLine(a, b);
            }
    for (std::size_t l = 0; l < nodes.size(); ++l)
        for (const QPointF& a : nodes[l])
            Node(p, a, 6, l == 0 ? Soft : l + 1 == nodes.size() ? Accent : Green);
}

void Settings(QPainter& p)
{
    const double positions[] = {0.3, 0.8, 0.55, 0.2, 0.65};
    for (int i = 0; i < 5; ++i) {
        const double y = 55 + i * 34;
        // Set anew for each slider, because Node changes the pen.
        p.setPen(QPen(QColor(255, 255, 255, 80), 4, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(25, y), QPointF(125, y));
        const double x = 25 + 100 * positions[i];
        p.setPen(QPen(Accent, 4, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(25, y), QPointF(x, y));
        Node(p, QPointF(x, y), 6, Accent);
    }
}

void Report(QPainter& p)
{
    const QRectF page(28, 40, 94, 165);
    p.setPen(QPen(Ink, 1.5));
    p.setBrush(QColor(255, 255, 255, 36));
    p.drawRoundedRect(page, 3, 3);
    // Line lengths in pixels, where 0 leaves a gap. The longest, 74, keeps a margin of 10 on both
    // sides of the page.
    const double lengths[] = {70, 50, 0, 60, 74, 40, 0, 66, 30, 56, 0, 48};
    for (int i = 0; i < 12; ++i) {
        if (lengths[i] == 0)
            continue;
        p.setPen(QPen(i % 4 == 0 ? Accent : Soft, 3, Qt::SolidLine, Qt::RoundCap));
        const double y = page.top() + 14 + i * 12.5;
        p.drawLine(QPointF(page.left() + 10, y), QPointF(page.left() + 10 + lengths[i], y));
    }
}

void ErrorCurve(QPainter& p)
{
    const QRectF box(20, 45, 110, 150);
    p.setPen(QPen(QColor(255, 255, 255, 90), 1));
    p.drawLine(box.bottomLeft(), box.bottomRight());
    p.drawLine(box.bottomLeft(), box.topLeft());
    for (int i = 0; i < 10; ++i) {
        // The added 6 keeps the late bars visible: heights fall from 136 to about 12.
        const double h = 130 * std::exp(-i * 0.35) + 6;
        p.fillRect(QRectF(box.left() + 4 + i * 10.5, box.bottom() - h, 7, h), QColor(60, 200, 90, 150));
    }
    QPainterPath curve;
    for (int i = 0; i <= 100; ++i) {
        const double x = box.left() + i * 1.1;
        const double y = box.bottom() - 8 - 125 * std::exp(-i * 0.045);
        // The first point must move, or the path would begin with a line from the origin.
        i == 0 ? curve.moveTo(x, y) : curve.lineTo(x, y);
    }
    p.setPen(QPen(QColor(255, 80, 70), 2.5));
    // Without this the brush left by DotGrid would fill the path as a closed shape.
    p.setBrush(Qt::NoBrush);
    p.drawPath(curve);
}

void Prediction(QPainter& p)
{
    Layers(p, {3, 4, 2}, 60, 190, true);
    p.setPen(QPen(Accent, 2.5, Qt::SolidLine, Qt::RoundCap));
    // The arrows start at x 132, just clear of the last layer, whose discs reach 131.
    for (double y : {108.0, 152.0}) {
        p.drawLine(QPointF(132, y), QPointF(145, y));
        p.drawLine(QPointF(140, y - 4), QPointF(145, y));
        p.drawLine(QPointF(140, y + 4), QPointF(145, y));
    }
}

} // namespace

int main(int argc, char** argv)
{
    QGuiApplication application(argc, argv);
    const QString folder = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral(".");
    const std::vector<std::function<void(QPainter&)>> themes = {
        SampleTable, FieldRoles, [](QPainter& p) { Layers(p, {4, 5, 3, 1}, 50, 200, false); }, Settings, Report,
        ErrorCurve,  Prediction,
    };
    for (std::size_t i = 0; i < themes.size(); ++i) {
        // The pixels start out undefined; Background covers them all.
        QImage image(Width, Height, QImage::Format_RGB32);
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        Background(painter);
        themes[i](painter);
        Step(painter, static_cast<int>(i) + 1);
        // Ends painting before the image is read, as the painter is still in scope.
        painter.end();
        // A failed save, as into a folder that does not exist, ends the run with code 1; pictures
        // already written stay.
        if (!image.convertToFormat(QImage::Format_RGB888)
                 .save(folder + u'/' + QString::number(i + 1) + QStringLiteral(".bmp"), "BMP"))
            return 1;
    }
    return 0;
}
