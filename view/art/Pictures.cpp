#include "Pictures.h"

#include "Pixels.h"

#include <QFont>
#include <QFontMetricsF>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QTransform>

#include <array>
#include <cmath>
#include <functional>

using namespace Pixels;

namespace {

constexpr QRgb FieldGreen = qRgb(0, 104, 0);

// First and last pixel of each rod of the lattice.
constexpr std::array<std::array<int, 2>, 11> VerticalRods = {{
    {20, 28}, {65, 73}, {110, 118}, {155, 163}, {199, 207}, {244, 252},
    {289, 297}, {334, 342}, {379, 387}, {423, 431}, {468, 476}}};
constexpr std::array<std::array<int, 2>, 11> HorizontalRods = {{
    {16, 24}, {61, 68}, {105, 113}, {150, 158}, {195, 203}, {240, 248},
    {285, 292}, {329, 337}, {374, 382}, {419, 427}, {464, 472}}};

// How lit a pixel across a rod of the given width is: 1 in the middle,
// near 0 at the edges, as on a cylinder.
double RodLight(int offset, int width)
{
    const double t = (offset + 0.5) / width;
    return std::pow(std::sin(M_PI * t), 1.4);
}

using Rods = std::array<std::array<int, 2>, 11>;

// The rods' first and last device pixels at a scale.
Rods RodsAt(const Rods& rods, double scale)
{
    Rods device{};
    for (size_t k = 0; k < rods.size(); ++k)
        device[k] = {Device(rods[k][0], scale), Device(rods[k][1] + 1, scale) - 1};
    return device;
}

double LightAt(int pos, const Rods& rods)
{
    for (const auto& r : rods)
        if (pos >= r[0] && pos <= r[1])
            return RodLight(pos - r[0], r[1] - r[0] + 1);
    return -1;
}

struct PlayerBall {
    Rgb body, light;
};

// Body and lit spot of each player's ball, index = player.
const std::array<PlayerBall, 6> Balls = {{
    {{0, 0, 0}, {0, 0, 0}},
    {{8, 8, 168}, {96, 96, 248}},
    {{168, 16, 8}, {248, 96, 96}},
    {{168, 8, 168}, {248, 96, 248}},
    {{8, 168, 16}, {96, 248, 104}},
    {{168, 160, 8}, {248, 240, 88}},
}};

BallColours ColoursOf(const PlayerBall& b)
{
    return {Mix({0, 0, 0}, b.body, 0.28), b.body, b.light};
}

BallColours ColoursOf(int player) { return ColoursOf(Balls[size_t(player)]); }

QImage Blank(int w, int h, QRgb fill, QImage::Format format = QImage::Format_RGB32)
{
    QImage img(w, h, format);
    img.fill(fill);
    return img;
}

QImage ScaledBlank(double logicalW, double logicalH, double scale, QRgb fill,
             QImage::Format format = QImage::Format_RGB32)
{
    return Blank(Device(logicalW, scale), Device(logicalH, scale), fill, format);
}

// Draws a 35 x 35 frame or cell: the ball of a player, narrowed to squeeze
// of its width while it turns over.
QImage BallFrame(const BallColours& c, const Grid& grid, double squeeze = 1, double radius = 16, double brighten = 0)
{
    const double scale = grid.scale;
    QImage img = Blank(grid.X(35), grid.Y(35), FieldGreen);
    ShadeBall(img, 17 * scale + grid.dx, 17 * scale + grid.dy, radius * squeeze * scale, radius * scale, c, 0.594,
              -0.469, brighten);
    Quantize16(img);
    return img;
}

// White shapes get a black outline, one logical pixel wide, on the
// transparent pixels that touch them (side by side only, or also across
// corners). Wider than a device pixel, the outline without corners keeps
// within a diamond, so that it turns round the shape's corners.
void Outline(QImage& img, bool corners, double scale = 1)
{
    const QImage src = img;
    const QRgb white = qRgba(255, 255, 255, 255);
    const int width = Device(1, scale);
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x) {
            if (qAlpha(src.pixel(x, y)) != 0)
                continue;
            bool touch = false;
            for (int dy = -width; dy <= width && !touch; ++dy)
                for (int dx = -width; dx <= width && !touch; ++dx) {
                    if ((dx == 0 && dy == 0) || (!corners && std::abs(dx) + std::abs(dy) > width))
                        continue;
                    const QPoint p(x + dx, y + dy);
                    touch = src.rect().contains(p) && src.pixel(p) == white;
                }
            if (touch)
                img.setPixel(x, y, qRgba(0, 0, 0, 255));
        }
}

QImage Sign(int w, int h, const std::vector<const char*>& white, double scale)
{
    QImage img = ScaledBlank(w, h, scale, 0, QImage::Format_ARGB32);
    Stamp(img, 0, 0, white, {{'o', qRgba(255, 255, 255, 255)}}, scale);
    Outline(img, true, scale);
    return img;
}

QImage Hand(double scale)
{
    // The white of the hand; X marks the lines between the fingers. The
    // outline is added around it.
    static const std::vector<const char*> rows = {
        "......................",
        "......ooo.............",
        "......ooo.............",
        "......ooo.............",
        "......ooo.............",
        "......ooo.............",
        "......ooo.............",
        "......oooXooo.........",
        "......oooXoooXooo.....",
        "......oooXoooXooo.....",
        "......oooXoooXoooXoo..",
        "......oooXoooXoooXoo..",
        "..oo..oooXoooXoooXoo..",
        ".oooo.oooXoooXoooXoo..",
        ".ooooXoooXoooXoooXoo..",
        "..oooXoooooooooooooo..",
        "...ooooooooooooooooo..",
        "...ooooooooooooooooo..",
        "....oooooooooooooooo..",
        "....oooooooooooooooo..",
        ".....ooooooooooooooo..",
        ".....ooooooooooooooo..",
        "......oooooooooooooo..",
        "......ooooooooooooo...",
        ".......oooooooooooo...",
        ".......oooooooooooo...",
        ".......XXXXXXXXXXXX...",
        ".......oooooooooooo...",
        ".......oooooooooooo...",
        ".......oooooooooooo...",
        "......................",
    };
    QImage img = ScaledBlank(32, 32, scale, 0, QImage::Format_ARGB32);
    Stamp(img, 0, 0, rows, {{'o', qRgba(255, 255, 255, 255)}, {'X', qRgba(0, 0, 0, 255)}}, scale);
    Outline(img, false, scale);
    return img;
}

void Overlay(QImage& dst, const QImage& src, int left, int top)
{
    for (int y = 0; y < src.height(); ++y)
        for (int x = 0; x < src.width(); ++x)
            if (qAlpha(src.pixel(x, y)) != 0 && dst.rect().contains(left + x, top + y))
                dst.setPixel(left + x, top + y, src.pixel(x, y));
}

// A pixel font for the two words of the "nobody" picture.
const std::vector<const char*> CapitalEn = {
    "XX...XX", "XX...XX", "XX...XX", "XXXXXXX", "XXXXXXX", "XX...XX", "XX...XX", "XX...XX"};
const std::vector<const char*> CapitalIe = {
    "XXXXXX", "XX....", "XX....", "XXXXX.", "XXXXX.", "XX....", "XX....", "XXXXXX"};
const std::vector<const char*> CapitalTe = {
    "XXXXXX", "XXXXXX", "..XX..", "..XX..", "..XX..", "..XX..", "..XX..", "..XX.."};
const std::vector<const char*> SmallI = {"X..X", "X..X", "X.XX", "XX.X", "X..X"};
const std::vector<const char*> SmallGe = {"XXXX", "X...", "X...", "X...", "X..."};
const std::vector<const char*> SmallEr = {"XXX.", "X..X", "X..X", "X..X", "XXX.", "X...", "X..."};
const std::vector<const char*> SmallO = {".XX.", "X..X", "X..X", "X..X", ".XX."};
const std::vector<const char*> SmallKa = {"X..X", "X.X.", "XX..", "X.X.", "X..X"};
const std::vector<const char*> SmallA = {".XX.", "...X", ".XXX", "X..X", ".XXX"};

int Word(QImage& img, int left, int top, const std::vector<std::vector<const char*>>& letters,
         QRgb colour, QRgb shadow, double scale)
{
    int x = left;
    for (const auto& l : letters) {
        Stamp(img, x + 1, top + 1, l, {{'X', shadow}}, scale);
        x += int(std::strlen(l[0])) + 1;
    }
    x = left;
    for (const auto& l : letters) {
        Stamp(img, x, top, l, {{'X', colour}}, scale);
        x += int(std::strlen(l[0])) + 1;
    }
    return x - left - 1;
}

int WordWidth(const std::vector<std::vector<const char*>>& letters)
{
    int w = -1;
    for (const auto& l : letters)
        w += int(std::strlen(l[0])) + 1;
    return w;
}

// Painted shapes are given in logical pixels.
void ScalePainter(QPainter& p, double scale)
{
    if (scale != 1)
        p.scale(scale, scale);
}

QImage Computer(double scale)
{
    QImage img = ScaledBlank(60, 50, scale, qRgb(128, 128, 128));
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    ScalePainter(p, scale);
    const QColor beige(228, 216, 184), beigeDark(168, 156, 124), edge(88, 80, 64);

    // System case, standing on the right behind the keyboard.
    QLinearGradient caseFill(40, 0, 58, 0);
    caseFill.setColorAt(0, QColor(240, 230, 200));
    caseFill.setColorAt(1, beigeDark);
    p.setPen(QPen(edge, 1));
    p.setBrush(caseFill);
    p.drawRoundedRect(QRectF(41.5, 4.5, 15, 36), 1.5, 1.5);
    p.setPen(QPen(QColor(96, 88, 72), 1));
    p.drawLine(QPointF(44, 10.5), QPointF(54, 10.5));
    p.drawLine(QPointF(44, 15.5), QPointF(54, 15.5));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(60, 56, 48));
    p.drawRect(QRectF(47, 10, 5, 1));
    p.drawRect(QRectF(47, 15, 5, 1));
    p.setBrush(QColor(0, 200, 0));
    p.drawEllipse(QPointF(45.5, 35.5), 1.2, 1.2);
    p.setBrush(QColor(150, 140, 110));
    p.drawEllipse(QPointF(51.5, 35.5), 1.8, 1.8);

    // Monitor with its stand.
    p.setPen(QPen(edge, 1));
    p.setBrush(beigeDark);
    p.drawPolygon(QPolygonF({QPointF(15, 32), QPointF(25, 32), QPointF(28, 37.5), QPointF(12, 37.5)}));
    QLinearGradient monitorFill(0, 2, 38, 34);
    monitorFill.setColorAt(0, QColor(244, 236, 208));
    monitorFill.setColorAt(1, beigeDark);
    p.setBrush(monitorFill);
    p.drawRoundedRect(QRectF(2.5, 2.5, 35, 30), 2.5, 2.5);
    p.setBrush(QColor(72, 68, 56));
    p.setPen(Qt::NoPen);
    p.drawRoundedRect(QRectF(6, 6, 28, 22), 1.5, 1.5);
    QLinearGradient screen(7, 7, 33, 27);
    screen.setColorAt(0, QColor(40, 184, 176));
    screen.setColorAt(1, QColor(0, 88, 112));
    p.setBrush(screen);
    p.drawRoundedRect(QRectF(7, 7, 26, 20), 2, 2);
    p.setPen(QPen(QColor(170, 240, 232), 1));
    for (int i = 0; i < 4; ++i)
        p.drawLine(QPointF(10, 10.5 + 3 * i), QPointF(i % 2 ? 22 : 27, 10.5 + 3 * i));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 70));
    p.drawPolygon(QPolygonF({QPointF(22, 7), QPointF(33, 7), QPointF(33, 12), QPointF(14, 27), QPointF(9, 27)}));
    p.setBrush(QColor(0, 200, 0));
    p.drawEllipse(QPointF(33, 30.5), 0.9, 0.9);

    // Keyboard in front.
    p.setPen(QPen(edge, 1));
    QLinearGradient keys(0, 39, 0, 49);
    keys.setColorAt(0, QColor(236, 226, 196));
    keys.setColorAt(1, beigeDark);
    p.setBrush(keys);
    p.drawPolygon(QPolygonF({QPointF(6.5, 39.5), QPointF(44.5, 39.5), QPointF(48.5, 48.5), QPointF(2.5, 48.5)}));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(120, 112, 92));
    for (int row = 0; row < 3; ++row) {
        const double y = 41.2 + row * 2.3;
        const double inset = (48.5 - y) * 0.45;
        for (double x = 3.5 + inset + 1.5; x < 47.5 - inset - 1.5; x += 2.6)
            p.drawRect(QRectF(x, y, 1.6, 1.2));
    }
    p.end();
    Quantize16(img);
    return img;
}

QImage Torso(double scale)
{
    QImage img = ScaledBlank(60, 50, scale, qRgb(128, 128, 128));
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    ScalePainter(p, scale);
    const QColor line(150, 86, 58), outline(112, 62, 40);

    QPainterPath body;
    body.moveTo(24, 4);                        // neck, left
    body.cubicTo(24, 8, 20, 9, 13, 10.5);      // trapezius down to the shoulder
    body.cubicTo(8, 11.5, 5, 14, 4.5, 18);     // over the deltoid
    body.lineTo(5, 27);                        // where the arm was cut
    body.cubicTo(8, 28, 10, 27, 12, 26);       // armpit
    body.cubicTo(13, 33, 16, 40, 17, 49.5);    // flank down to the waist
    body.lineTo(43, 49.5);
    body.cubicTo(44, 40, 47, 33, 48, 26);
    body.cubicTo(50, 27, 52, 28, 55, 27);
    body.lineTo(55.5, 18);
    body.cubicTo(55, 14, 52, 11.5, 47, 10.5);
    body.cubicTo(40, 9, 36, 8, 36, 4);
    body.closeSubpath();

    QRadialGradient skin(QPointF(40, 14), 40, QPointF(42, 12));
    skin.setColorAt(0, QColor(248, 204, 168));
    skin.setColorAt(0.55, QColor(224, 164, 124));
    skin.setColorAt(1, QColor(168, 104, 72));
    p.setPen(QPen(outline, 1));
    p.setBrush(skin);
    p.drawPath(body);

    // Cut surfaces of the neck and the arms.
    p.setBrush(QColor(200, 96, 88));
    p.setPen(QPen(outline, 0.8));
    p.drawEllipse(QPointF(30, 4.2), 6, 1.8);
    p.drawEllipse(QPointF(4.8, 22.5), 1.6, 4.6);
    p.drawEllipse(QPointF(55.2, 22.5), 1.6, 4.6);

    // Muscles: collar bones, pectorals, the breastbone and the belly.
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(line, 1));
    QPainterPath m;
    m.moveTo(17, 12.5); m.quadTo(23, 12, 28, 14);
    m.moveTo(43, 12.5); m.quadTo(37, 12, 32, 14);
    m.moveTo(13, 18); m.cubicTo(14, 26, 22, 28, 29.5, 26);
    m.moveTo(47, 18); m.cubicTo(46, 26, 38, 28, 30.5, 26);
    m.moveTo(30, 15); m.lineTo(30, 45);
    m.moveTo(10, 15); m.quadTo(12, 19, 12, 24);
    m.moveTo(50, 15); m.quadTo(48, 19, 48, 24);
    for (double y : {31.0, 36.0, 41.0}) {
        m.moveTo(24, y); m.quadTo(27, y + 1, 30, y);
        m.moveTo(36, y); m.quadTo(33, y + 1, 30, y);
    }
    m.moveTo(23.5, 29); m.quadTo(22, 38, 24, 46);
    m.moveTo(36.5, 29); m.quadTo(38, 38, 36, 46);
    p.drawPath(m);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(168, 92, 72));
    p.drawEllipse(QPointF(21, 23), 1.1, 1.1);
    p.drawEllipse(QPointF(39, 23), 1.1, 1.1);
    p.setBrush(QColor(255, 232, 200, 90));
    p.drawEllipse(QPointF(39, 19), 5, 3);
    p.drawEllipse(QPointF(49, 15.5), 3, 2);
    p.end();
    Quantize16(img);
    return img;
}

// Type in the outlines of a real font, fitted to a box of logical pixels:
// the ink from its left to its right, and from the top of its capitals (or
// of its small letters) down to the baseline. Outlines are filled at the
// device size, so the letters are as sharp as the screen allows and do
// not depend on a font engine's hinting.
QPainterPath Type(const QString& text, const QRectF& box, bool smallLetters)
{
    QFont font(QStringLiteral("Liberation Sans"));
    font.setBold(true);
    font.setPixelSize(100);
    QPainterPath path;
    path.addText(0, 0, font, text);
    const QFontMetricsF metrics(font);
    const QRectF ink = path.boundingRect();
    const double height = smallLetters ? metrics.xHeight() : metrics.capHeight();
    if (ink.isEmpty() || !(height > 0))
        return {};  // no font with these letters: no type rather than a fault
    QTransform fit;
    fit.translate(box.left(), box.bottom());
    fit.scale(box.width() / ink.width(), box.height() / height);
    fit.translate(-ink.left(), 0);
    return fit.map(path);
}

QImage Nobody(double scale)
{
    QImage img = ScaledBlank(60, 50, scale, qRgb(128, 128, 128));
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    ScalePainter(p, scale);
    p.setPen(QPen(QColor(96, 0, 0), 1));
    p.setBrush(QColor(160, 0, 0));
    p.drawPolygon(QPolygonF({QPointF(1.5, 1.5), QPointF(58.5, 1.5), QPointF(30, 48.5)}));
    const QRgb green = qRgb(0, 176, 0), shadow = qRgb(64, 0, 0);
    const std::vector<std::vector<const char*>> no = {CapitalEn, CapitalIe, CapitalTe};
    const std::vector<std::vector<const char*>> player = {SmallI, SmallGe, SmallEr, SmallO, SmallKa, SmallA};
    const int noLeft = 30 - (WordWidth(no) + 1) / 2, playerLeft = 30 - (WordWidth(player) + 1) / 2;
    if (scale != 1) {
        // Type in the boxes of the pixel letters: capitals 8 pixels high,
        // small letters 5, each with its shadow a pixel lower right.
        const QPainterPath words = Type(QStringLiteral("НЕТ"), QRectF(noLeft, 5, WordWidth(no), 8), false)
                                   + Type(QStringLiteral("игрока"), QRectF(playerLeft, 17, WordWidth(player), 5), true);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(shadow));
        p.drawPath(words.translated(1, 1));
        p.setBrush(QColor(green));
        p.drawPath(words);
        p.end();
        Quantize16(img);
        return img;
    }
    p.end();
    // Hard pixels for the letters, after the smooth triangle.
    Word(img, noLeft, 5, no, green, shadow, scale);
    Word(img, playerLeft, 17, player, green, shadow, scale);
    Quantize16(img);
    return img;
}

// Normal glyph on the left half; the disabled one on the right maps each
// colour of the normal glyph through the given table.
QImage Glyph(const QImage& normal, const std::vector<std::pair<QRgb, QRgb>>& disabled, bool whiteBelow,
             double scale)
{
    const QRgb olive = qRgb(128, 128, 0), white = qRgb(255, 255, 255);
    QImage img = ScaledBlank(32, 16, scale, olive);
    const int n = normal.width(), shift = Device(1, scale);
    for (int y = 0; y < n; ++y)
        for (int x = 0; x < n; ++x)
            img.setPixel(x, y, normal.pixel(x, y));
    if (whiteBelow)  // the engraved look of a disabled button: a white copy one pixel lower right
        for (int y = 0; y < n - shift; ++y)
            for (int x = 0; x < n - shift; ++x)
                if (normal.pixel(x, y) != olive)
                    img.setPixel(n + x + shift, y + shift, white);
    for (int y = 0; y < n; ++y)
        for (int x = 0; x < n; ++x)
            for (const auto& [from, to] : disabled)
                if (normal.pixel(x, y) == from)
                    img.setPixel(n + x, y, to);
    return img;
}

double SegmentDistance(double px, double py, double ax, double ay, double bx, double by, double* side)
{
    const double dx = bx - ax, dy = by - ay;
    const double t = Clamp01(((px - ax) * dx + (py - ay) * dy) / (dx * dx + dy * dy));
    const double qx = ax + t * dx, qy = ay + t * dy;
    if (side)
        *side = (px - ax) * dy - (py - ay) * dx;
    return std::hypot(px - qx, py - qy);
}

} // namespace

namespace Pictures {

QString ScaledName(const QString& name, double scale)
{
    if (scale == 1)
        return name;
    const int dot = name.lastIndexOf(QLatin1Char('.'));
    return name.left(dot) + QStringLiteral("@%1x").arg(scale) + name.mid(dot);
}

QImage Board(double scale)
{
    QImage img = ScaledBlank(500, 500, scale, FieldGreen);
    const Rods VerticalRods = RodsAt(::VerticalRods, scale), HorizontalRods = RodsAt(::HorizontalRods, scale);
    const Rgb dark{127, 91, 25}, light{207, 157, 64};
    const int top = HorizontalRods.front()[0], bottom = HorizontalRods.back()[1];
    const int left = VerticalRods.front()[0], right = VerticalRods.back()[1];
    // The light of each device column and row, once: a board drawn at run
    // time for the screen's ratio must not keep the first paint waiting.
    std::vector<double> columnLight(size_t(right - left + 1)), rowLight(size_t(bottom - top + 1));
    for (int x = left; x <= right; ++x)
        columnLight[size_t(x - left)] = LightAt(x, VerticalRods);
    for (int y = top; y <= bottom; ++y)
        rowLight[size_t(y - top)] = LightAt(y, HorizontalRods);
    for (int y = top; y <= bottom; ++y) {
        auto* line = reinterpret_cast<QRgb*>(img.scanLine(y));
        for (int x = left; x <= right; ++x) {
            // Where rods cross they join: the brighter of the two shows.
            const double s = std::max(columnLight[size_t(x - left)], rowLight[size_t(y - top)]);
            if (s >= 0)
                line[x] = ToRgb(Mix(dark, light, s));
        }
    }
    // Brass balls on the four corners of the lattice.
    const BallColours brass{{92, 62, 14}, {196, 150, 52}, {255, 240, 168}};
    const double s = scale;
    ShadeBall(img, 24.0 * s, 19.5 * s, 8.0 * s, 8.5 * s, brass);
    ShadeBall(img, 473.5 * s, 19.5 * s, 8.5 * s, 8.5 * s, brass);
    ShadeBall(img, 24.0 * s, 469.0 * s, 8.0 * s, 8.0 * s, brass);
    ShadeBall(img, 473.5 * s, 469.0 * s, 8.5 * s, 8.0 * s, brass);
    // The balls' rims must not reach into the corner openings.
    for (int row : {1, 10})
        for (int col : {1, 10})
            for (int y = HorizontalRods[size_t(row - 1)][1] + 1; y < HorizontalRods[size_t(row)][0]; ++y)
                for (int x = VerticalRods[size_t(col - 1)][1] + 1; x < VerticalRods[size_t(col)][0]; ++x)
                    img.setPixel(x, y, FieldGreen);
    return img;
}

QImage Cell(int value, double scale, QPointF offset)
{
    const Grid grid(scale, offset.x(), offset.y());
    if (value == 0) {
        QImage img = Blank(grid.X(35), grid.Y(35), FieldGreen);
        const QRgb frame = qRgb(0, 96, 0), corner = qRgb(0, 112, 0);
        for (int i = 1; i <= 33; ++i) {
            FillPixel(img, i, 1, frame, grid);
            FillPixel(img, i, 33, frame, grid);
            FillPixel(img, 1, i, frame, grid);
            FillPixel(img, 33, i, frame, grid);
        }
        for (QPoint c : {QPoint(0, 0), QPoint(34, 0), QPoint(0, 34), QPoint(34, 34)})
            FillPixel(img, c.x(), c.y(), corner, grid);
        return img;
    }
    return BallFrame(ColoursOf(value), grid);
}

QImage Kind(int kind, double scale)
{
    switch (kind) {
    case 0: return Computer(scale);
    case 1: return Torso(scale);
    default: return Nobody(scale);
    }
}

QImage GlyphNewGame(double scale)
{
    const QRgb olive = qRgb(128, 128, 0), red = qRgb(255, 0, 0), black = qRgb(0, 0, 0);
    QImage normal = ScaledBlank(16, 16, scale, olive);
    // A tick: a short stroke down to the corner, a long one up to the right,
    // each device pixel by its middle in logical pixels.
    for (int y = 0; y < normal.height(); ++y)
        for (int x = 0; x < normal.width(); ++x) {
            const double px = (x + 0.5) / scale, py = (y + 0.5) / scale;
            double s1 = 0, s2 = 0;
            const double d1 = SegmentDistance(px, py, 2.5, 8.0, 6.0, 12.0, &s1);
            const double d2 = SegmentDistance(px, py, 6.0, 12.0, 14.0, 2.5, &s2);
            const double d = std::min(d1, d2);
            if (d <= 1.3)
                normal.setPixel(x, y, red);
            else if (d <= 2.3 && py > 7.5 && ((d1 < d2 && s1 < 0) || (d2 <= d1 && s2 < 0)))
                normal.setPixel(x, y, black);
        }
    return Glyph(normal, {{red, qRgb(128, 128, 128)}, {black, qRgb(255, 255, 255)}}, false, scale);
}

QImage GlyphContinue(double scale)
{
    const QRgb olive = qRgb(128, 128, 0);
    QImage normal = ScaledBlank(16, 16, scale, olive);
    Stamp(normal, 2, 0,
          {"KKKKKKKKKKK",
           "KMMMMMMMMMK",
           "KMKKKKKKKMK",
           "KMKCCCCCKMK",
           "KMKCCCCCKMK",
           "KMKCCCCCKMK",
           "KMKKKKKKKMK",
           "KMMMMMMMMMK",
           "KMMMMMMMMMK",
           "KMMMMMMMYYK",
           "KMMMMMMMYYK",
           "KMMMMMMMMMK",
           "KMMMMMMMMMK",
           "KMMMMMMMMMK",
           "KMMMMMMMMMK",
           "KKKKKKKKKKK"},
          {{'K', qRgb(0, 0, 0)}, {'M', qRgb(128, 0, 0)}, {'C', qRgb(0, 255, 255)}, {'Y', qRgb(255, 255, 0)}},
          scale);
    // Disabled: only the outlines stay, gray with a white edge.
    QImage outline = ScaledBlank(16, 16, scale, olive);
    for (int y = 0; y < normal.height(); ++y)
        for (int x = 0; x < normal.width(); ++x)
            if (normal.pixel(x, y) == qRgb(0, 0, 0))
                outline.setPixel(x, y, qRgb(0, 0, 0));
    QImage img = Glyph(outline, {{qRgb(0, 0, 0), qRgb(128, 128, 128)}}, true, scale);
    for (int y = 0; y < normal.height(); ++y)
        for (int x = 0; x < normal.width(); ++x)
            img.setPixel(x, y, normal.pixel(x, y));
    return img;
}

QImage Cursor(int slot, double scale)
{
    QImage img = Hand(scale);
    auto put = [&](const QImage& sign, int left, int top) { Overlay(img, sign, Device(left, scale), Device(top, scale)); };
    switch (slot) {
    case 2:
        put(Sign(10, 10, {"..........", "....oo....", "....oo....", "....oo....", ".oooooooo.",
                          ".oooooooo.", "....oo....", "....oo....", "....oo....", ".........."}, scale),
            21, 0);
        break;
    case 3:
        put(Sign(10, 4, {"..........", ".oooooooo.", ".oooooooo.", ".........."}, scale), 21, 3);
        break;
    case 4:
        put(Sign(8, 10, {"........", "..oooo..", ".oo..oo.", ".....oo.", "....oo..",
                         "...oo...", "...oo...", "........", "...oo...", "........"}, scale),
            22, 0);
        break;
    case 5: {
        QImage no = ScaledBlank(14, 12, scale, 0, QImage::Format_ARGB32);
        for (int y = 0; y < no.height(); ++y)
            for (int x = 0; x < no.width(); ++x) {
                const double u = ((x + 0.5) / scale - 7) / 6.0, v = ((y + 0.5) / scale - 6) / 5.0;
                const double r = std::hypot(u, v);
                const double bar = std::abs(u - v) / std::sqrt(2.0) * 5.5;  // upper left to lower right
                if (r <= 1 && (r >= 0.62 || bar < 1.1))
                    no.setPixel(x, y, qRgba(255, 255, 255, 255));
            }
        Outline(no, true, scale);
        put(no, 18, 0);
        break;
    }
    default:
        break;
    }
    return img;
}

QImage MessageIcon(int kind, double scale)
{
    QImage img = ScaledBlank(32, 32, scale, 0, QImage::Format_ARGB32);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    ScalePainter(p, scale);
    switch (kind) {
    case 1: {
        // Warning: a black exclamation mark on a yellow triangle.
        QPainterPath triangle;
        triangle.addPolygon(QPolygonF({QPointF(16, 2), QPointF(30.5, 28.5), QPointF(1.5, 28.5)}));
        triangle.closeSubpath();
        p.setPen(QPen(QColor(120, 88, 0), 1, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.setBrush(QColor(255, 208, 0));
        p.drawPath(triangle);
        p.setPen(Qt::NoPen);
        p.setBrush(Qt::black);
        p.drawPath(Type(QStringLiteral("!"), QRectF(14, 10, 4, 15), false));
        break;
    }
    case 2: {
        // Error: a white cross on a red disc.
        p.setPen(QPen(QColor(112, 0, 0), 1));
        p.setBrush(QColor(208, 24, 24));
        p.drawEllipse(QPointF(16, 16), 14.5, 14.5);
        p.setPen(QPen(Qt::white, 3.5, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(10.5, 10.5), QPointF(21.5, 21.5));
        p.drawLine(QPointF(21.5, 10.5), QPointF(10.5, 21.5));
        break;
    }
    default:
        // Question: a white question mark on a blue disc.
        p.setPen(QPen(QColor(16, 48, 128), 1));
        p.setBrush(QColor(40, 104, 216));
        p.drawEllipse(QPointF(16, 16), 14.5, 14.5);
        p.setPen(Qt::NoPen);
        p.setBrush(Qt::white);
        p.drawPath(Type(QStringLiteral("?"), QRectF(11, 7, 10, 17), false));
        break;
    }
    p.end();
    return img;
}

namespace {
// Every picture drawn for a scale, by its file name under the resources.
struct NamedPicture {
    QString name;
    std::function<QImage(double)> draw;
};

const std::vector<NamedPicture>& AllPictures()
{
    static const std::vector<NamedPicture> all = [] {
        std::vector<NamedPicture> list;
        list.push_back({QStringLiteral("images/board.png"), [](double s) { return Board(s); }});
        for (int i = 0; i <= 5; ++i)
            list.push_back({QStringLiteral("images/cell%1.png").arg(i), [i](double s) { return Cell(i, s); }});
        for (int i = 0; i < 3; ++i)
            list.push_back({QStringLiteral("images/kind%1.png").arg(i), [i](double s) { return Kind(i, s); }});
        list.push_back({QStringLiteral("images/glyph_newgame.png"), [](double s) { return GlyphNewGame(s); }});
        list.push_back({QStringLiteral("images/glyph_continue.png"), [](double s) { return GlyphContinue(s); }});
        const char* boxes[] = {"question", "warning", "critical"};
        for (int i = 0; i < 3; ++i)
            list.push_back({QStringLiteral("images/box_%1.png").arg(QLatin1String(boxes[i])),
                            [i](double s) { return MessageIcon(i, s); }});
        const char* cursors[] = {"CURSIMPL", "CURPLUS", "CURMINUS", "CURQEST", "CURNO"};
        for (int i = 0; i < 5; ++i)
            list.push_back({QStringLiteral("cursors/%1.png").arg(QLatin1String(cursors[i])),
                            [i](double s) { return Cursor(i + 1, s); }});
        return list;
    }();
    return all;
}
} // namespace

QStringList Names()
{
    QStringList names;
    for (const NamedPicture& picture : AllPictures())
        names << picture.name;
    return names;
}

QImage Draw(const QString& name, double scale)
{
    for (const NamedPicture& picture : AllPictures())
        if (picture.name == name)
            return picture.draw(scale);
    return {};
}

QImage Icon(int size)
{
    // Drawn on a 32-unit grid. Up to 32 pixels each size keeps to hard
    // pixels of the sixteen classic colours, with outlines one pixel wide
    // and a disc dithered at its own pixels; larger forms are smooth.
    const bool pixelArt = size <= 32;
    const double pixel = 32.0 / size;  // one pixel in grid units
    QImage img = Blank(size, size, 0, QImage::Format_ARGB32);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing, !pixelArt);
    p.scale(size / 32.0, size / 32.0);

    const QColor navy(0, 0, 128), blue(0, 0, 255), gray(128, 128, 128), white(255, 255, 255),
        red(255, 0, 0), yellow(255, 255, 0), black(0, 0, 0);
    if (pixelArt) {
        p.end();
        for (int y = 0; y < size; ++y)
            for (int x = 0; x < size; ++x) {
                const double dx = (x + 0.5) * pixel - 16, dy = (y + 0.5) * pixel - 16;
                if (dx * dx + dy * dy > 15.2 * 15.2)
                    continue;
                // Lighter toward the upper right: more blue pixels in the pattern.
                static const int bayer[4][4] = {{0, 8, 2, 10}, {12, 4, 14, 6}, {3, 11, 1, 9}, {15, 7, 13, 5}};
                const double t = Clamp01(0.5 + (dx - dy) / 40.0);
                const bool light = (bayer[y % 4][x % 4] + 0.5) / 16.0 < t;
                img.setPixel(x, y, (light ? blue : navy).rgb());
            }
        p.begin(&img);
        p.scale(size / 32.0, size / 32.0);
    } else {
        QRadialGradient disc(QPointF(21, 11), 22);
        disc.setColorAt(0, QColor(40, 40, 255));
        disc.setColorAt(1, QColor(0, 0, 112));
        p.setPen(Qt::NoPen);
        p.setBrush(disc);
        p.drawEllipse(QPointF(16, 16), 15.2, 15.2);
    }

    // The handle, from the lower left up to the torch's head.
    QPolygonF handle({QPointF(4, 26), QPointF(7, 29), QPointF(20.5, 15.5), QPointF(17.5, 12.5)});
    p.setPen(pixelArt ? QPen(black, pixel) : QPen(QColor(40, 40, 40), 0.6));
    p.setBrush(gray);
    p.drawPolygon(handle);
    // A handle two pixels across has no room for its gleam.
    if (size >= 22) {
        p.setPen(QPen(white, pixelArt ? pixel : 1.1));
        p.drawLine(QPointF(5.5, 26), QPointF(18, 13.5));
    }
    // Its head: a darker cup holding the flame.
    p.setPen(pixelArt ? QPen(black, pixel) : QPen(QColor(40, 40, 40), 0.6));
    p.setBrush(pixelArt ? QColor(192, 192, 192) : QColor(176, 176, 176));
    p.drawPolygon(QPolygonF({QPointF(16, 12), QPointF(21, 17), QPointF(23.5, 14.5), QPointF(18.5, 9.5)}));

    // The flame, leaning up to the right.
    QPainterPath flame;
    flame.moveTo(17.5, 10.5);
    flame.cubicTo(15, 6, 20, 5, 20.5, 1.5);
    flame.cubicTo(23, 4, 24, 3, 27, 2);
    flame.cubicTo(26, 5, 29, 7, 29.5, 9);
    flame.cubicTo(28, 12, 27, 14, 22.5, 15.5);
    flame.closeSubpath();
    p.setPen(pixelArt ? QPen(QColor(128, 0, 0), pixel) : QPen(QColor(160, 0, 0), 0.6));
    p.setBrush(red);
    p.drawPath(flame);
    QPainterPath core;
    core.moveTo(19.5, 11);
    core.cubicTo(19, 8, 22, 7.5, 22.5, 5);
    core.cubicTo(24, 7, 26, 7, 26.5, 8);
    core.cubicTo(25.5, 10, 25, 12, 22, 13.5);
    core.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(yellow);
    p.drawPath(core);
    if (!pixelArt) {
        p.setBrush(QColor(255, 255, 224));
        p.drawEllipse(QPointF(22.3, 10.3), 1.3, 1.6);
    }
    p.end();
    return img;
}

std::vector<QImage> ConversionFrames(double scale)
{
    // Each pair of colours: frames s..s+6 turn A over into B, s+6..s+12
    // turn it back. A piece turns like a disc: it narrows to its edge, shows
    // the other colour on the far side and widens again.
    static const std::array<std::array<int, 2>, 10> pairs = {{
        {2, 1}, {2, 5}, {2, 4}, {2, 3}, {1, 5}, {1, 4}, {1, 3}, {5, 4}, {5, 3}, {4, 3}}};
    std::vector<QImage> frames;
    for (const auto& [a, b] : pairs)
        for (int k = 0; k <= 12; ++k) {
            const int from = k <= 6 ? a : b, to = k <= 6 ? b : a;
            const int j = k <= 6 ? k : k - 6;
            const double c = std::cos(M_PI * j / 6);
            BallColours colours = ColoursOf(c > 1e-9 ? from : to);
            if (std::abs(c) <= 1e-9) {  // edge on: half of each
                const PlayerBall mixed{Mix(Balls[size_t(from)].body, Balls[size_t(to)].body, 0.5),
                                       Mix(Balls[size_t(from)].light, Balls[size_t(to)].light, 0.5)};
                colours = ColoursOf(mixed);
            }
            frames.push_back(BallFrame(colours, scale, std::max(std::abs(c), 0.14)));
        }
    return frames;
}

std::vector<QImage> SelectionFrames(double scale)
{
    // Seven frames of a calm pulse: a bright rim glows up around the
    // selected ball and settles again, never quite going out.
    static const std::array<int, 5> order = {1, 2, 5, 4, 3};
    std::vector<QImage> frames;
    for (int player : order)
        for (int j = 0; j < 7; ++j) {
            const double pulse = (1 - std::cos(2 * M_PI * j / 7)) / 2;
            const BallColours c = ColoursOf(player);
            QImage img = ScaledBlank(35, 35, scale, FieldGreen);
            ShadeBall(img, 17 * scale, 17 * scale, 16 * scale, 16 * scale, c, 0.594, -0.469, 0.25 * pulse);
            const Rgb glow = Mix(c.light, {255, 255, 255}, 0.5);
            const double strength = 0.45 + 0.55 * pulse;
            for (int y = 0; y < img.height(); ++y)
                for (int x = 0; x < img.width(); ++x) {
                    const double d = std::hypot((x + 0.5) / scale - 17, (y + 0.5) / scale - 17);
                    // Strongest a pixel inside the edge, fading inward.
                    const double ring = Clamp01(1 - std::abs(d - 14.6) / 1.6) * strength;
                    if (ring <= 0 || d > 16)
                        continue;
                    const QRgb under = img.pixel(x, y);
                    img.setPixel(x, y, ToRgb(Mix({double(qRed(under)), double(qGreen(under)), double(qBlue(under))},
                                                 glow, ring)));
                }
            Quantize16(img);
            frames.push_back(img);
        }
    return frames;
}

} // namespace Pictures
