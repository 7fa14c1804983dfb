#pragma once
// Which pixels a new picture changes: what is sent to the screen is only
// their bounding box, not the whole picture.

#include <QImage>
#include <QRect>

#include <algorithm>
#include <climits>
#include <cmath>

// The box, in after's device pixels, of the pixels of after that differ from
// before's pixels under them when after is laid at `at` in before. Both
// images are of one 32-bit format; pixels of after outside before count as
// changed.
inline QRect ChangedRect(const QImage& before, const QImage& after, QPoint at = {})
{
    const int width = after.width(), height = after.height();
    const int beforeWidth = before.width(), beforeHeight = before.height();
    int left = INT_MAX, right = -1, top = INT_MAX, bottom = -1;
    for (int y = 0; y < height; ++y) {
        const auto* now = reinterpret_cast<const QRgb*>(after.constScanLine(y));
        const int by = y + at.y();
        if (by < 0 || by >= beforeHeight) {
            left = 0;
            right = width - 1;
            top = std::min(top, y);
            bottom = y;
            continue;
        }
        const auto* was = reinterpret_cast<const QRgb*>(before.constScanLine(by));
        for (int x = 0; x < width; ++x) {
            const int bx = x + at.x();
            if (bx >= 0 && bx < beforeWidth && was[bx] == now[x])
                continue;
            left = std::min(left, x);
            right = std::max(right, x);
            top = std::min(top, y);
            bottom = y;
        }
    }
    return right < 0 ? QRect() : QRect(QPoint(left, top), QPoint(right, bottom));
}

// A box of device pixels in logical pixels, grown to whole logical pixels.
inline QRect LogicalRect(const QRect& device, qreal ratio)
{
    if (device.isEmpty())
        return {};
    const int left = int(device.left() / ratio), top = int(device.top() / ratio);
    const int right = int(std::ceil((device.right() + 1) / ratio)), bottom = int(std::ceil((device.bottom() + 1) / ratio));
    return QRect(left, top, right - left, bottom - top);
}
