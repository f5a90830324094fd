// SPDX-License-Identifier: GPL-3.0-or-later
#include "experiment/slope.h"

#include <cmath>

std::optional<TLineFit> FitLine(std::span<const double> x, std::span<const double> y)
{
    const size_t n = std::min(x.size(), y.size());
    if (n < 3)
        return std::nullopt;
    // About the means, so a trace far from the origin loses no digits.
    double mx = 0, my = 0;
    for (size_t i = 0; i < n; ++i) {
        mx += x[i];
        my += y[i];
    }
    mx /= double(n);
    my /= double(n);
    double sxx = 0, sxy = 0;
    for (size_t i = 0; i < n; ++i) {
        sxx += (x[i] - mx) * (x[i] - mx);
        sxy += (x[i] - mx) * (y[i] - my);
    }
    if (!(sxx > 0))
        return std::nullopt;
    const double slope = sxy / sxx;
    double rss = 0;
    for (size_t i = 0; i < n; ++i) {
        const double r = (y[i] - my) - slope * (x[i] - mx);
        rss += r * r;
    }
    TLineFit fit;
    fit.rSlope = slope;
    fit.rSE = std::sqrt(rss / double(n - 2) / sxx);
    fit.iN = int(n);
    return fit;
}
