// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The device pixel ratio of the screen the test runs on: CMake's
// tensi_add_test(... RATIO r) puts the test on an offscreen screen of ratio r
// and passes r in TENSI_SCREEN_RATIO; 1 without it.

#include <QtGlobal>

inline double ScreenRatio()
{
    bool ok = false;
    const double ratio = qEnvironmentVariable("TENSI_SCREEN_RATIO").toDouble(&ok);
    return ok && ratio > 0 ? ratio : 1.0;
}
