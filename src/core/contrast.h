// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// How well a text colour reads on its background, measured as the WCAG
// contrast ratio. Colours are 0xRRGGBB (a QRgb; its alpha byte is ignored),
// so the window code passes QColor::rgb() and the tests plain numbers.

// Normal text reads when its contrast on its background is at least this
// (the WCAG AA level).
constexpr double rMinTextContrast = 4.5;

// The relative luminance of an sRGB colour: 0 for black, 1 for white.
double RelativeLuminance(unsigned int rgb);

// (L1 + 0.05) / (L2 + 0.05) with L1 the lighter of the two luminances: from 1
// (the same colour) to 21 (black on white); the order of the two does not
// matter.
double ContrastRatio(unsigned int rgb1, unsigned int rgb2);
