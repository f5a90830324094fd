// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLocale>
#include <QString>
#include <vector>

// Reads an afterload as typed, under the regional settings: a finite number
// of 0 or more. Throws TConversionError for text that is not a number and
// TAppError for an empty field or a negative load, with the message the
// window shows.
double ReadLoad(const QString& text, const QLocale& locale = QLocale());

// Reads a list of loads separated by semicolons or blanks ("10; 20; 30" or
// "10 20 30"), each as ReadLoad does; at least one and at most iMaxSeriesLoads.
inline constexpr int iMaxSeriesLoads = 100;
std::vector<double> ReadLoadList(const QString& text, const QLocale& locale = QLocale());
