// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "graph/record.h"

// Six points on Hill's curve a = 15, b = 1.2, c = 90, at loads 0 to 50 g:
// Fmax = c / b - a = 60 g, Vmax = c / a - b = 4.8 cm/s, K = a / Fmax = 0.25.
inline TMeasuredPoints HillPoints()
{
    TMeasuredPoints points;
    for (double f : {0, 10, 20, 30, 40, 50}) {
        points.aF.push_back(f);
        points.aV.push_back(90 / (f + 15) - 1.2);
    }
    return points;
}
