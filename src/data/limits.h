// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QCoreApplication>
#include <QString>

// The most measured points the program reads, pastes or fits. A laboratory
// measures dozens or hundreds; this leaves room, and keeps an import and a
// fit within a second or two and a few tens of megabytes.
inline constexpr int iMaxMeasuredPoints = 100000;

// The message for data beyond that limit.
inline QString TooManyPointsMessage()
{
    return QCoreApplication::translate("MeasuredData",
                                       "There are more than 100,000 loads and velocities; at most 100,000 points can "
                                       "be read or fitted.");
}
