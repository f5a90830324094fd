// SPDX-License-Identifier: GPL-3.0-or-later
// libFuzzer target for the number reader: any bytes, read as UTF-8 text under
// one of several regional settings (the first byte picks it), must either give
// a finite double or throw TConversionError with the program's message. A
// value that was read must show as a plain three-decimal number with its sign
// only when it is not shown as zero, and the display must read back.
#include "core/errors.h"
#include "core/numbers.h"

#include <QLocale>
#include <QString>

#include <cerrno>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

namespace {

// Decimal comma, spaces and apostrophes as group separators, non-ASCII digits
// and minus signs: the regional formats that catch a reader out.
const QLocale::Language languages[] = {QLocale::C,      QLocale::German, QLocale::English, QLocale::French,
                                       QLocale::Arabic, QLocale::German, QLocale::Swedish, QLocale::Hindi};
const QLocale::Territory territories[]
    = {QLocale::AnyTerritory, QLocale::Germany,     QLocale::UnitedStates, QLocale::France,
       QLocale::Egypt,        QLocale::Switzerland, QLocale::Sweden,       QLocale::India};

[[noreturn]] void Fail(const char* what, const QString& text)
{
    fprintf(stderr, "fuzz_number: %s for the text \"%s\" under %s\n", what, text.toUtf8().constData(),
            QLocale().name().toUtf8().constData());
    abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size == 0)
        return 0;
    const int which = data[0] % 8;
    const QLocale locale(languages[which], territories[which]);
    QLocale::setDefault(locale);
    const QString text = QString::fromUtf8(reinterpret_cast<const char*>(data + 1), static_cast<qsizetype>(size - 1));

    double value = 0;
    try {
        value = StrToFloat(text);
    } catch (const TConversionError& error) {
        if (error.Message() != QLatin1Char('"') + text + QLatin1String("\" is an invalid float"))
            Fail("the conversion message is wrong", text);
        return 0;
    }
    if (!std::isfinite(value))
        Fail("a non-finite value was read", text);
    bool digit = false;
    for (const QChar c : text)
        digit = digit || c.isDigit();
    if (!digit)
        Fail("a text without a digit was read as a number", text);

    // In the C locale, ASCII text that the reader takes must mean the same to
    // the C library's correctly rounded reader.
    if (which == 0 && text.toLatin1() == text.toUtf8()) {
        const std::string trimmed = text.trimmed().toStdString();
        char* end = nullptr;
        errno = 0;
        const double expected = std::strtod(trimmed.c_str(), &end);
        if (end != trimmed.c_str() + trimmed.size() || expected != value)
            Fail("the value differs from strtod's", text);
    }

    // The display: plain digits, the regional decimal separator, three
    // decimals, no grouping, no exponent.
    const QString shown = FormatResult(value);
    const QString lower = shown.toLower();
    if (lower.contains(QLatin1String("inf")) || lower.contains(QLatin1String("nan")) || lower.contains('e'))
        Fail("the display is not a plain number", text);
    if (shown.contains(locale.groupSeparator()))
        Fail("the display groups its digits", text);
    const qsizetype point = shown.indexOf(locale.decimalPoint());
    if (point < 1 || shown.size() - point - locale.decimalPoint().size() != 3)
        Fail("the display has not three decimals", text);

    // A negative value shows as the minus sign before the display of its
    // magnitude, or as a plain zero when that rounds to zero.
    const QString zero = FormatResult(0.0);
    const QString magnitude = FormatResult(std::fabs(value));
    if (std::signbit(value) ? shown != (magnitude == zero ? zero : locale.negativeSign() + magnitude)
                            : shown != magnitude)
        Fail("the sign is shown wrongly", text);

    // The display of the magnitude reads back to within half its last
    // decimal, and shows the same again. (Qt's reader does not take every
    // locale's own minus sign, so the signed display is not read back.)
    double back = 0;
    try {
        back = StrToFloat(magnitude);
    } catch (const TConversionError&) {
        Fail("the display does not read back", text);
    }
    if (std::fabs(back - std::fabs(value)) > 0.0005 * (1 + 1e-9) + std::fabs(value) * 1e-15)
        Fail("the display reads back to another value", text);
    if (FormatResult(back) != magnitude)
        Fail("the display changes when read back and shown again", text);
    return 0;
}
