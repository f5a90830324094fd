// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "graph/record.h"

#include <QByteArray>
#include <QChar>
#include <QLocale>
#include <QString>

// Measured loads and velocities as text: CSV files and blocks pasted from a
// spreadsheet. Every reader is all or nothing: a line that is not a load and
// a velocity throws TDataError naming its line number and its text, and no
// point is returned.

// The largest measured-data file the program reads (a million rows of two
// numbers with 17 digits take about 40 MB).
inline constexpr qint64 iMaxDataFileBytes = 64LL * 1024 * 1024;

// How a CSV text was written.
struct TCsvDialect {
    QChar separator = QLatin1Char(','); // ',', ';' or '\t'
    QChar decimal = QLatin1Char('.');   // ',' only where the separator is not a comma
    bool bHeader = false;               // the first non-blank line names the columns
};

// Reads a CSV file's bytes: UTF-8 with or without a byte-order mark, LF or
// CR LF line ends. The separator is a tab if the first non-blank line holds
// one, else a semicolon if it holds one, else a comma. With a semicolon or a
// tab the decimal mark is a comma when any number has one, so "1,5" and
// "1.5" are never mixed in one file (a point there would be a thousands
// separator). The first non-blank line is a header when it is not two
// numbers. Blank lines are skipped; a field may be enclosed in double quotes.
// Numbers do not depend on the regional settings: a file means the same on
// every computer. Throws TDataError for a bad line or a file without points;
// a file in UTF-16 or UTF-32 is refused as such ("The file is in UTF-16;
// save it as UTF-8."), and a bad line is shown with its control characters
// and bytes that are not UTF-8 escaped ("\x1b", "\xe9"), the latter with a
// note that the file is not in UTF-8.
TMeasuredPoints ParseMeasuredCsv(const QByteArray& bytes, TCsvDialect* dialect = nullptr);

// Reads a block copied from a spreadsheet: tab-separated, or
// semicolon-separated when no line holds a tab; numbers in the given
// regional settings; an optional header line. Throws TDataError as above.
TMeasuredPoints ParsePastedTable(const QString& text, const QLocale& locale = QLocale());

// Reads a measured-data file with ReadRegularFile (refusing anything but an
// ordinary file of at most iMaxDataFileBytes) and ParseMeasuredCsv. Throws
// TFileError or TDataError; the message names the file.
TMeasuredPoints ReadMeasuredFile(const QString& fileName);

// The points as a CSV file: a header line "F [g],V [cm/s]", then one line per
// point, comma-separated, every number written so that it reads back to the
// same double; UTF-8, LF line ends.
QByteArray MeasuredCsvBytes(const TMeasuredPoints& points);

// Writes MeasuredCsvBytes through WriteFileSafely, so a failed save leaves
// the earlier file (or none) and nothing half-written. Throws TFileError
// "Unable to save file "<name>": <reason>".
void SaveMeasuredFile(const QString& fileName, const TMeasuredPoints& points);
