#pragma once
// Small drawing helpers shared by the pictures.

#include <QColor>
#include <QImage>

#include <algorithm>
#include <cmath>
#include <vector>

namespace Pixels {

// The device pixel on which a logical edge falls at a scale: the nearest
// one, halves up, as the board places its cells.
inline int Device(double logical, double scale) { return int(std::floor(logical * scale + 0.5)); }

// Where the logical pixels of a picture fall on device pixels: at a scale,
// with the picture's corner lying dx, dy device pixels off the device pixel
// it starts on (each in -0.5..0.5). A cell of the board at 1.25x starts a
// quarter pixel into its first device pixel, and its edges inside must fall
// where the board's own do.
struct Grid {
    Grid(double scale = 1, double dx = 0, double dy = 0) : scale(scale), dx(dx), dy(dy) {}
    double scale, dx, dy;
    int X(double logical) const { return int(std::floor(logical * scale + dx + 0.5)); }
    int Y(double logical) const { return int(std::floor(logical * scale + dy + 0.5)); }
};

// The device pixels of the logical pixels left..right, top..bottom.
inline QRect DeviceRect(int left, int top, int right, int bottom, const Grid& grid)
{
    return QRect(QPoint(grid.X(left), grid.Y(top)), QPoint(grid.X(right + 1) - 1, grid.Y(bottom + 1) - 1));
}

inline double Clamp01(double v) { return std::clamp(v, 0.0, 1.0); }

struct Rgb {
    double r = 0, g = 0, b = 0;
};

inline Rgb Mix(const Rgb& a, const Rgb& b, double t)
{
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t};
}

inline Rgb FromColor(const QColor& c) { return {double(c.red()), double(c.green()), double(c.blue())}; }

inline QRgb ToRgb(const Rgb& c)
{
    auto q = [](double v) { return int(std::lround(std::clamp(v, 0.0, 255.0))); };
    return qRgb(q(c.r), q(c.g), q(c.b));
}

// 16-bit colour keeps five bits of each component.
inline QRgb To16(QRgb c)
{
    return qRgba(qRed(c) & 0xF8, qGreen(c) & 0xF8, qBlue(c) & 0xF8, qAlpha(c));
}

inline void Quantize16(QImage& img)
{
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            img.setPixel(x, y, To16(img.pixel(x, y)));
}

// The colours of a shaded sphere: shadow side, body and the lit spot.
struct BallColours {
    Rgb dark, body, light;
};

// Paints an ellipse-shaped sphere lit from the upper right and in front,
// with its edges smoothed by 4 x 4 samples per pixel. rx/ry give the half
// axes, in pixels; squeeze < 1 narrows the ball from the sides as it turns.
inline void ShadeBall(QImage& img, double cx, double cy, double rx, double ry,
                      const BallColours& c, double lightX = 0.594, double lightY = -0.469,
                      double brighten = 0)
{
    const double lz = std::sqrt(std::max(0.0, 1 - lightX * lightX - lightY * lightY));
    const int x0 = std::max(0, int(std::floor(cx - rx)));
    const int x1 = std::min(img.width() - 1, int(std::ceil(cx + rx)));
    const int y0 = std::max(0, int(std::floor(cy - ry)));
    const int y1 = std::min(img.height() - 1, int(std::ceil(cy + ry)));
    constexpr int N = 4;
    for (int py = y0; py <= y1; ++py)
        for (int px = x0; px <= x1; ++px) {
            Rgb sum;
            int covered = 0;
            for (int sy = 0; sy < N; ++sy)
                for (int sx = 0; sx < N; ++sx) {
                    const double u = (px + (sx + 0.5) / N - cx) / rx;
                    const double v = (py + (sy + 0.5) / N - cy) / ry;
                    const double rr = u * u + v * v;
                    if (rr > 1)
                        continue;
                    const double nz = std::sqrt(1 - rr);
                    const double d = u * lightX + v * lightY + nz * lz;  // -1..1
                    Rgb col;
                    if (d < 0.55)
                        col = Mix(c.dark, c.body, Clamp01((d + 0.65) / 1.2));
                    else
                        col = Mix(c.body, c.light, std::pow(Clamp01((d - 0.55) / 0.45), 1.6));
                    // A little light thrown back from the board at the lower left rim
                    // (none on the lit half, where the power is not worth its time).
                    const double away = Clamp01(-(u * lightX + v * lightY));
                    const double rim = away > 0 ? std::pow(Clamp01(1 - nz), 3) * away : 0;
                    col = Mix(col, c.body, 0.35 * rim);
                    if (brighten > 0)
                        col = Mix(col, c.light, brighten * (0.4 + 0.6 * Clamp01(d)));
                    sum.r += col.r;
                    sum.g += col.g;
                    sum.b += col.b;
                    ++covered;
                }
            if (!covered)
                continue;
            const Rgb mean{sum.r / covered, sum.g / covered, sum.b / covered};
            const QRgb under = img.pixel(px, py);
            const Rgb back{double(qRed(under)), double(qGreen(under)), double(qBlue(under))};
            const Rgb out = Mix(back, mean, double(covered) / (N * N));
            img.setPixel(px, py, ToRgb(out));
        }
}

// Fills the device pixels of a logical pixel, clipped to the image.
inline void FillPixel(QImage& img, int x, int y, QRgb colour, const Grid& grid)
{
    const QRect r = DeviceRect(x, y, x, y, grid).intersected(img.rect());
    for (int dy = r.top(); dy <= r.bottom(); ++dy)
        for (int dx = r.left(); dx <= r.right(); ++dx)
            img.setPixel(dx, dy, colour);
}

// Pixel art on the logical grid: each character of a row picks a colour
// from the legend; '.' leaves the pixel as it is. At a scale each logical
// pixel covers the device pixels between its edges.
struct Legend {
    char key;
    QRgb colour;
};

inline void Stamp(QImage& img, int left, int top, const std::vector<const char*>& rows,
                  const std::vector<Legend>& legend, const Grid& grid = {})
{
    for (size_t y = 0; y < rows.size(); ++y)
        for (int x = 0; rows[y][x]; ++x) {
            const char ch = rows[y][x];
            for (const Legend& l : legend)
                if (l.key == ch)
                    FillPixel(img, left + x, top + int(y), l.colour, grid);
        }
}

} // namespace Pixels
