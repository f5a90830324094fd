// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/numbers.h"

#include "core/errors.h"

#include <QCoreApplication>
#include <QLocale>
#include <cmath>

double StrToFloat(const QString& text, const QLocale& regional)
{
    QLocale locale = regional;
    locale.setNumberOptions(locale.numberOptions() | QLocale::RejectGroupSeparator);
    bool ok = false;
    const double value = locale.toDouble(text, &ok);
    // Qt reads "inf" and "nan" as valid numbers; no parameter may be either.
    if (!ok || !std::isfinite(value))
        throw TConversionError(QCoreApplication::translate("Numbers", "\"%1\" is an invalid float").arg(text));
    return value;
}

QString FormatFixed(double value, int decimals, const QLocale& regional)
{
    QLocale locale = regional;
    locale.setNumberOptions(locale.numberOptions() | QLocale::OmitGroupSeparator);
    QString text = locale.toString(value, 'f', decimals);
    // Qt keeps the sign of a small negative value that rounds to zero
    // ("-0.000"); a zero is shown without one. The magnitude is compared as
    // text: reading the text back fails in locales whose minus sign Qt's
    // reader does not take (ar_EG), and would turn -3 into 0.000.
    const QString zero = locale.toString(0.0, 'f', decimals);
    if (std::signbit(value) && locale.toString(-value, 'f', decimals) == zero)
        text = zero;
    return text;
}

QString FormatResult(double value, const QLocale& locale)
{
    return FormatFixed(value, 3, locale);
}

QString FormatInteger(qlonglong value, const QLocale& regional)
{
    QLocale locale = regional;
    locale.setNumberOptions(locale.numberOptions() | QLocale::OmitGroupSeparator);
    return locale.toString(value);
}
