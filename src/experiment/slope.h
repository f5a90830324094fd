// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <span>

// The least-squares straight line y = a + b x through points: its slope b
// and the slope's standard error sqrt(s² / Sxx), s² = RSS / (n - 2).
struct TLineFit {
    double rSlope = 0.0;
    double rSE = 0.0;
    int iN = 0;
};

// Nothing for fewer than three points or when all x are equal.
std::optional<TLineFit> FitLine(std::span<const double> x, std::span<const double> y);
