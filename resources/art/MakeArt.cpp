// SPDX-License-Identifier: GPL-3.0-or-later
// Draws the program's pictures: the splash picture (Splash.bmp, 399 x 299),
// the eight frames of the turning window icon (Icons.png, 16 x 16 each, and
// Icons32.png, the same frames at 32 x 32 for task bars), the About box's
// emblem (About.png, 33 x 33) into the folder of the first argument, and the
// desktop's application and project-file icons (korvalis-N.png and
// application-x-korvalis-project-N.png, N pixels square) into the folder of
// the second. Given a third argument, an English catalogue, the splash picture
// is drawn again with its texts in English (Splash_en.bmp). Everything is
// drawn in the colours of the page pictures.
#include "About.h"
#include "Palette.h"

#include <QCoreApplication>
#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QTranslator>

#include <array>
#include <cmath>
#include <vector>

namespace {

// The emblem turns by a third of a circle over the eight frames, after which
// it looks as at the start, so the animation runs on without a jump.
constexpr int FrameCount = 8;
constexpr double FrameTurn = 120.0 / FrameCount;

QPointF Polar(QPointF Centre, double Radius, double Degrees)
{
    const double a = Degrees * M_PI / 180;
    return {Centre.x() + Radius * std::cos(a), Centre.y() + Radius * std::sin(a)};
}

void Glow(QPainter& p, QPointF Centre, double Radius, QColor Colour, int Alpha)
{
    QRadialGradient glow(Centre, Radius);
    Colour.setAlpha(Alpha);
    glow.setColorAt(0, Colour);
    glow.setColorAt(1, Qt::transparent);
    p.setPen(Qt::NoPen);
    p.setBrush(glow);
    p.drawEllipse(Centre, Radius, Radius);
}

// The emblem: a night-blue disc in a gold ring holding three gold nodes round
// a light centre, each joined to the centre and to its neighbours. Turn is the
// angle of the first node, in degrees from the top.
void Emblem(QPainter& p, const QRectF& Box, double Turn)
{
    const QPointF c = Box.center();
    const double r = Box.width() / 2;
    // Small sizes get thicker strokes, so that every part keeps a pixel.
    const double ring = std::max(1.0, r * 0.08);
    const double line = std::max(1.0, r * 0.07);
    const bool large = r >= 12;

    QRadialGradient disc(QPointF(c.x(), c.y() - r * 0.4), r * 1.4);
    disc.setColorAt(0, QColor(40, 82, 150));
    disc.setColorAt(1, GroundBottom);
    p.setPen(Qt::NoPen);
    p.setBrush(disc);
    p.drawEllipse(c, r - 0.5, r - 0.5);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(Accent, ring));
    p.drawEllipse(c, r - ring / 2 - 0.5, r - ring / 2 - 0.5);
    if (large) {
        // A dial of faint dots, as round the step numbers of the page pictures.
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(255, 255, 255, 60));
        for (int k = 0; k < 12; ++k)
            p.drawEllipse(Polar(c, r * 0.76, k * 30), r * 0.035, r * 0.035);
    }

    const double orbit = r * 0.5;
    QPointF nodes[3];
    for (int k = 0; k < 3; ++k)
        nodes[k] = Polar(c, orbit, -90 + Turn + k * 120);
    // At icon sizes the sides of the triangle would blur the spokes.
    if (large) {
        p.setPen(QPen(QColor(170, 200, 255, 150), line * 0.8));
        for (int k = 0; k < 3; ++k)
            p.drawLine(nodes[k], nodes[(k + 1) % 3]);
    }
    p.setPen(QPen(Ink, line));
    for (const QPointF& n : nodes)
        p.drawLine(c, n);
    if (large)
        for (const QPointF& n : nodes)
            Glow(p, n, r * 0.34, Accent, 110);
    p.setPen(Qt::NoPen);
    p.setBrush(Accent);
    const double node = large ? r * 0.17 : r * 0.21;
    for (const QPointF& n : nodes)
        p.drawEllipse(n, node, node);
    p.setBrush(Ink);
    p.drawEllipse(c, r * 0.15, r * 0.15);
}

QImage Transparent(int Width, int Height)
{
    QImage image(Width, Height, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    return image;
}

// The frames side by side, each Size pixels square.
QImage IconStrip(int Size)
{
    QImage strip = Transparent(Size * FrameCount, Size);
    QPainter p(&strip);
    p.setRenderHint(QPainter::Antialiasing);
    for (int k = 0; k < FrameCount; ++k)
        Emblem(p, QRectF(k * Size, 0, Size, Size), k * FrameTurn);
    return strip;
}

QImage EmblemImage(int Size)
{
    QImage image = Transparent(Size, Size);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    Emblem(p, QRectF(0, 0, Size, Size), 0);
    return image;
}

// A project file: a sheet with a folded corner, lines of text and the emblem.
QImage ProjectIcon(int Size)
{
    QImage image = Transparent(Size, Size);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const double s = Size;
    const double fold = s * 0.25;
    const QRectF sheet(s * 0.14, s * 0.04, s * 0.72, s * 0.92);
    QPainterPath outline;
    outline.moveTo(sheet.topLeft());
    outline.lineTo(sheet.right() - fold, sheet.top());
    outline.lineTo(sheet.right(), sheet.top() + fold);
    outline.lineTo(sheet.bottomRight());
    outline.lineTo(sheet.bottomLeft());
    outline.closeSubpath();
    p.setPen(QPen(QColor(70, 90, 130), std::max(1.0, s / 32)));
    p.setBrush(QColor(246, 248, 252));
    p.drawPath(outline);
    QPainterPath corner;
    corner.moveTo(sheet.right() - fold, sheet.top());
    corner.lineTo(sheet.right() - fold, sheet.top() + fold);
    corner.lineTo(sheet.right(), sheet.top() + fold);
    corner.closeSubpath();
    p.setBrush(QColor(200, 210, 228));
    p.drawPath(corner);
    if (Size >= 32) {
        p.setPen(QPen(Soft, s / 24, Qt::SolidLine, Qt::RoundCap));
        for (int i = 0; i < 3; ++i) {
            const double y = sheet.top() + s * (0.16 + 0.1 * i);
            p.drawLine(QPointF(sheet.left() + s * 0.08, y), QPointF(sheet.right() - fold - s * (0.02 + 0.06 * i), y));
        }
    }
    const double e = s * 0.5;
    Emblem(p, QRectF(sheet.right() - e - s * 0.04, sheet.bottom() - e - s * 0.04, e, e), 0);
    return image;
}

void Ground(QPainter& p, int Width, int Height)
{
    QLinearGradient ground(0, 0, Width * 0.3, Height);
    ground.setColorAt(0, GroundTop);
    ground.setColorAt(1, GroundBottom);
    p.fillRect(0, 0, Width, Height, ground);
    DotGrid(p, Width, Height);
}

// A network of four layers that lights up from its inputs to its output.
void Network(QPainter& p, const QRectF& Box)
{
    const std::vector<int> sizes = {3, 5, 4, 1};
    const QColor colours[] = {Soft, Green, Green, Accent};
    // The node of each layer through which the lit signal passes.
    const std::array<std::size_t, 4> active = {1, 2, 1, 0};
    std::vector<std::vector<QPointF>> layers;
    for (std::size_t l = 0; l < sizes.size(); ++l) {
        const double x = Box.left() + Box.width() * l / (sizes.size() - 1);
        std::vector<QPointF> layer;
        layer.reserve(sizes[l]);
        for (int i = 0; i < sizes[l]; ++i)
            layer.push_back({x, Box.top() + Box.height() * (i + 0.5) / sizes[l]});
        layers.push_back(layer);
    }
    for (std::size_t l = 0; l + 1 < layers.size(); ++l)
        for (std::size_t i = 0; i < layers[l].size(); ++i)
            for (std::size_t j = 0; j < layers[l + 1].size(); ++j) {
                const bool lit = i == active[l] && (j == active[l + 1] || l + 2 == layers.size() || j % 2 == 0);
                p.setPen(QPen(lit ? QColor(255, 210, 110, 150) : QColor(150, 190, 255, 60), lit ? 1.4 : 1));
                p.drawLine(layers[l][i], layers[l + 1][j]);
            }
    for (std::size_t l = 0; l < layers.size(); ++l)
        for (const QPointF& n : layers[l]) {
            const double radius = l + 1 == layers.size() ? 9 : 6.5;
            Glow(p, n, radius * 2.6, colours[l], 80);
            p.setBrush(colours[l]);
            p.setPen(QPen(Ink, 1));
            p.drawEllipse(n, radius, radius);
        }
}

QString Translated(const char* Context, const char* Text)
{
    return QCoreApplication::translate(Context, Text);
}

QImage Splash()
{
    constexpr int Width = 399;
    constexpr int Height = 299;
    QImage image(Width, Height, QImage::Format_RGB32);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    Ground(p, Width, Height);

    Network(p, QRectF(262, 44, 110, 186));
    Emblem(p, QRectF(32, 40, 72, 72), 0);

    QFont title(QStringLiteral("DejaVu Sans"));
    title.setPixelSize(40);
    title.setBold(true);
    p.setFont(title);
    p.setPen(Ink);
    p.drawText(QPointF(30, 164), QString::fromLatin1(About::ProgramName));
    p.fillRect(QRectF(32, 176, 150, 2), Accent);

    QFont text(QStringLiteral("DejaVu Sans"));
    text.setPixelSize(12);
    p.setFont(text);
    p.setPen(QColor(190, 210, 240));
    p.drawText(QPointF(32, 200), Translated("TfrmSplash", About::Tagline));
    p.setPen(Accent);
    p.drawText(QPointF(32, 222),
               Translated("TfrmAbout", About::VersionLine) + u' ' + QString::fromLatin1(About::Version));

    QFont small(QStringLiteral("DejaVu Sans"));
    small.setPixelSize(10);
    p.setFont(small);
    p.setPen(QColor(150, 170, 205));
    p.drawText(QPointF(32, Height - 18), Translated("TfrmAbout", About::Notice));
    p.end();
    return image.convertToFormat(QImage::Format_RGB888);
}

bool Save(const QImage& Image, const QString& Folder, const QString& Name, const char* Format)
{
    return Image.save(Folder + u'/' + Name, Format);
}

} // namespace

int main(int argc, char** argv)
{
    QGuiApplication application(argc, argv);
    if (argc != 3 && argc != 4)
        return 2;
    const QString data = QString::fromLocal8Bit(argv[1]);
    const QString icons = QString::fromLocal8Bit(argv[2]);
    bool saved = Save(Splash(), data, QStringLiteral("Splash.bmp"), "BMP") &&
        Save(IconStrip(16), data, QStringLiteral("Icons.png"), "PNG") &&
        Save(IconStrip(32), data, QStringLiteral("Icons32.png"), "PNG") &&
        Save(EmblemImage(33), data, QStringLiteral("About.png"), "PNG");
    for (const int size : {16, 24, 32, 48, 64, 128, 256}) {
        const QString suffix = u'-' + QString::number(size) + QStringLiteral(".png");
        saved = saved && Save(EmblemImage(size), icons, QStringLiteral("korvalis") + suffix, "PNG") &&
            Save(ProjectIcon(size), icons, QStringLiteral("application-x-korvalis-project") + suffix, "PNG");
    }
    if (argc == 4) {
        QTranslator english;
        saved = saved && english.load(QString::fromLocal8Bit(argv[3])) &&
            QCoreApplication::installTranslator(&english) &&
            Save(Splash(), data, QStringLiteral("Splash_en.bmp"), "BMP");
    }
    return saved ? 0 : 1;
}
