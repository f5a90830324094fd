// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QtGlobal>

// Runs on the offscreen platform with the designed 120-dpi screen, so the
// graph bitmap is 1165 × 600, unless the caller chose a platform itself.
// Call before the application object is made.
inline void UseDesignedScreen()
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" TENSI_OFFSCREEN_120);
}
