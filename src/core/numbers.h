#pragma once

#include <QString>

// Numbers as the user types and reads them, under the regional settings of
// QLocale() (the system's unless a default was set).

// Converts typed text to a finite double. Blanks around the number are
// ignored; only the regional decimal separator is accepted and a thousands
// separator makes the text invalid. Throws TConversionError with the message
// "<text>" is an invalid float for anything else, "inf", "nan" and values
// out of the double range included.
double StrToFloat(const QString& text);

// Fixed-point with the given number of decimals, the regional decimal
// separator and no digit grouping; a value that rounds to zero never shows a
// minus sign.
QString FormatFixed(double value, int decimals);

// The display of every result field: three decimals.
QString FormatResult(double value);
