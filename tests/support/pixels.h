// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QImage>
#include <QRect>

#include <cmath>

// Reading a graph bitmap pixel by pixel.

inline QRgb Rgb(const QImage& image, int x, int y)
{
    return image.pixel(x, y) & 0xFFFFFF;
}

inline QRgb Rgb(const QColor& colour)
{
    return colour.rgb() & 0xFFFFFF;
}

// Half to even, the rounding the graph promises.
inline int Round(double x)
{
    return static_cast<int>(std::nearbyint(x));
}

// The bounding box of the pixels of one colour inside `area`; empty if none.
inline QRect Ink(const QImage& image, const QRect& area, QRgb colour)
{
    QRect box;
    const QRect r = area & image.rect();
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            if (Rgb(image, x, y) == colour)
                box |= QRect(x, y, 1, 1);
    return box;
}
