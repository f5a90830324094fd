// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/contrast.h"

#include <algorithm>
#include <cmath>

namespace {

// One 8-bit sRGB channel as linear light.
double LinearChannel(unsigned int channel)
{
    const double c = channel / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

} // namespace

double RelativeLuminance(unsigned int rgb)
{
    return 0.2126 * LinearChannel((rgb >> 16) & 0xFF) + 0.7152 * LinearChannel((rgb >> 8) & 0xFF)
        + 0.0722 * LinearChannel(rgb & 0xFF);
}

double ContrastRatio(unsigned int rgb1, unsigned int rgb2)
{
    const double l1 = RelativeLuminance(rgb1);
    const double l2 = RelativeLuminance(rgb2);
    return (std::max(l1, l2) + 0.05) / (std::min(l1, l2) + 0.05);
}
