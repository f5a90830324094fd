// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Where things belong on the graph, from the design's own numbers rather
// than from the program's mapping, so that a wrong mapping in the program
// moves the picture but not the expectation.

#include <cmath>

// The graph's frame on a bitmap of width × height pixels: margins of 65 px
// on the left, 100 on the right, 65 at the top and 35 at the bottom.
struct TDesignFrame {
    int left;
    int right;
    int top;
    int bottom;

    int Width() const { return right - left; }
    int Height() const { return bottom - top; }
};

inline TDesignFrame DesignFrame(int width, int height)
{
    return {65, width - 100, 65, height - 35};
}

// The pixel offset of `value` on an axis of `span` pixels whose end stands
// for `axisMax`: value / axisMax × span, rounded to the nearest whole pixel
// (halves to even).
inline int DesignOffset(double value, double axisMax, int span)
{
    return static_cast<int>(std::nearbyint(value / axisMax * span));
}

// The column of a load on the load axis and the row of a value on a
// vertical axis.
inline int DesignColumn(const TDesignFrame& f, double load, double axisMax)
{
    return f.left + DesignOffset(load, axisMax, f.Width());
}

inline int DesignRow(const TDesignFrame& f, double value, double axisMax)
{
    return f.bottom - DesignOffset(value, axisMax, f.Height());
}
