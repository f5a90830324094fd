// SPDX-License-Identifier: GPL-3.0-or-later
#include "data/csv.h"

#include "core/errors.h"
#include "core/files.h"
#include "core/numbers.h"
#include "core/outsidetext.h"
#include "data/dataerror.h"
#include "export/savefile.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <optional>
#include <vector>

namespace {

// A line is shown in a message up to this many characters.
constexpr qsizetype iShownLine = 80;

[[noreturn]] void ThrowBadLine(int number, QStringView line)
{
    QString shown = ShownText(line.left(iShownLine));
    if (line.size() > iShownLine)
        shown += QStringLiteral("\u2026");
    QString message = QStringLiteral("Line %1 is not a load and a velocity: \"%2\"").arg(number).arg(shown);
    // Bytes that were not UTF-8 come as U+DC80..U+DCFF (DecodeOutsideBytes).
    if (std::any_of(line.begin(), line.end(),
                    [](QChar ch) { return ch.unicode() >= 0xDC80 && ch.unicode() <= 0xDCFF; }))
        message += QStringLiteral(". The file is not in UTF-8; save it as UTF-8");
    throw TDataError(message);
}

// Splits one line at the separator. A field in double quotes may hold the
// separator, and "" inside it stands for one quote. Trailing empty fields
// (spreadsheets write "1;2;") are dropped. Returns false for a quote left
// open. The fields are views of the line, or of `unquoted` for quoted ones.
bool SplitFields(QStringView line, QChar separator, std::vector<QStringView>& fields, std::vector<QString>& unquoted)
{
    fields.clear();
    unquoted.clear();
    if (!line.contains(QLatin1Char('"'))) {
        qsizetype start = 0;
        for (;;) {
            const qsizetype stop = line.indexOf(separator, start);
            if (stop < 0) {
                fields.push_back(line.sliced(start));
                break;
            }
            fields.push_back(line.sliced(start, stop - start));
            start = stop + 1;
        }
    } else {
        unquoted.reserve(size_t(line.count(separator)) + 1); // views into it stay valid
        QString field;
        bool quoted = false;
        for (qsizetype i = 0; i < line.size(); ++i) {
            const QChar ch = line[i];
            if (quoted) {
                if (ch == QLatin1Char('"')) {
                    if (i + 1 < line.size() && line[i + 1] == QLatin1Char('"')) {
                        field += ch;
                        ++i;
                    } else {
                        quoted = false;
                    }
                } else {
                    field += ch;
                }
            } else if (ch == QLatin1Char('"') && field.trimmed().isEmpty()) {
                field.clear();
                quoted = true;
            } else if (ch == separator) {
                unquoted.push_back(field);
                fields.push_back(unquoted.back());
                field.clear();
            } else {
                field += ch;
            }
        }
        if (quoted)
            return false;
        unquoted.push_back(field);
        fields.push_back(unquoted.back());
    }
    while (!fields.empty() && fields.back().trimmed().isEmpty())
        fields.pop_back();
    return true;
}

// The lines of a text with their numbers (1-based), for LF, CR LF and lone
// CR line ends.
std::vector<QStringView> SplitLines(QStringView text)
{
    const QChar end = text.contains(QLatin1Char('\n')) ? QLatin1Char('\n') : QLatin1Char('\r');
    std::vector<QStringView> lines;
    qsizetype start = 0;
    while (start <= text.size()) {
        qsizetype stop = text.indexOf(end, start);
        if (stop < 0)
            stop = text.size();
        QStringView line = text.sliced(start, stop - start);
        if (line.endsWith(QLatin1Char('\r')))
            line.chop(1);
        lines.push_back(line);
        start = stop + 1;
    }
    return lines;
}

// Reads the lines of a table of two numbers. `read` turns one field into a
// number or nothing. The first non-blank line may be a header.
template <class ReadNumber> TMeasuredPoints ParseLines(QStringView text, QChar separator, ReadNumber read, bool* header)
{
    TMeasuredPoints points;
    std::vector<QStringView> fields;
    std::vector<QString> unquoted;
    bool first = true;
    const std::vector<QStringView> lines = SplitLines(text);
    for (size_t i = 0; i < lines.size(); ++i) {
        const QStringView line = lines[i];
        if (line.trimmed().isEmpty())
            continue;
        const int number = int(i) + 1;
        std::optional<double> f, v;
        const bool split = SplitFields(line, separator, fields, unquoted);
        if (split && fields.size() == 2) {
            f = read(fields[0]);
            v = read(fields[1]);
        }
        if (!f || !v) {
            // Only the first line may name the columns, and only with names:
            // a line holding any number is a data line that went wrong.
            const bool names = split && fields.size() <= 2
                && std::none_of(fields.begin(), fields.end(), [&](QStringView s) { return read(s).has_value(); });
            if (first && names) {
                first = false;
                if (header)
                    *header = true;
                continue;
            }
            ThrowBadLine(number, line);
        }
        first = false;
        points.aF.push_back(*f);
        points.aV.push_back(*v);
    }
    if (points.aF.empty())
        throw TDataError(QStringLiteral("There are no loads and velocities to read."));
    return points;
}

// A number as a file writes it: digits, one decimal mark, an optional sign
// and exponent; read correctly rounded, whatever the regional settings.
std::optional<double> ReadCNumber(QStringView field, QChar decimal)
{
    field = field.trimmed();
    if (field.startsWith(QLatin1Char('+'))) {
        field = field.sliced(1);
        if (field.startsWith(QLatin1Char('-')))
            return std::nullopt;
    }
    char text[64];
    if (field.isEmpty() || field.size() >= qsizetype(sizeof text))
        return std::nullopt;
    for (qsizetype i = 0; i < field.size(); ++i) {
        const char16_t ch = field[i].unicode();
        const bool allowed = (ch >= u'0' && ch <= u'9') || ch == u'-' || ch == u'+' || ch == u'e' || ch == u'E'
            || ch == decimal.unicode();
        if (!allowed)
            return std::nullopt; // also a point in a decimal-comma file: a thousands separator there
        text[i] = ch == decimal.unicode() ? '.' : char(ch);
    }
    double value = 0.0;
    const char* end = text + field.size();
    const auto [stop, error] = std::from_chars(text, end, value, std::chars_format::general);
    if (error != std::errc() || stop != end || !std::isfinite(value))
        return std::nullopt;
    return value;
}

QChar DetectSeparator(QStringView text)
{
    for (QStringView line : SplitLines(text)) {
        if (line.trimmed().isEmpty())
            continue;
        if (line.contains(QLatin1Char('\t')))
            return QLatin1Char('\t');
        if (line.contains(QLatin1Char(';')))
            return QLatin1Char(';');
        break;
    }
    return QLatin1Char(',');
}

} // namespace

TMeasuredPoints ParseMeasuredCsv(const QByteArray& bytes, TCsvDialect* dialect)
{
    const QString wide = WideEncodingOf(bytes);
    if (!wide.isEmpty())
        throw TDataError(QStringLiteral("The file is in %1; save it as UTF-8.").arg(wide));
    // Bytes that are not UTF-8 are kept, to be shown as they are in a message.
    QString text = DecodeOutsideBytes(bytes);
    if (text.startsWith(QChar(0xFEFF)))
        text.remove(0, 1);
    TCsvDialect found;
    found.separator = DetectSeparator(text);
    if (found.separator != QLatin1Char(',')) {
        // A comma in a header does not make the numbers decimal-comma ones.
        const std::vector<QStringView> lines = SplitLines(text);
        for (size_t i = 0; i < lines.size() && found.decimal != QLatin1Char(','); ++i) {
            if (!lines[i].contains(QLatin1Char(',')))
                continue;
            std::vector<QStringView> fields;
            std::vector<QString> unquoted;
            SplitFields(lines[i], found.separator, fields, unquoted);
            for (QStringView field : fields) {
                if (ReadCNumber(field.toString().replace(QLatin1Char(','), QLatin1Char('.')), QLatin1Char('.')))
                    found.decimal = QLatin1Char(',');
            }
        }
    }
    const QChar decimal = found.decimal;
    TMeasuredPoints points = ParseLines(
        text, found.separator, [decimal](QStringView field) { return ReadCNumber(field, decimal); }, &found.bHeader);
    if (dialect)
        *dialect = found;
    return points;
}

TMeasuredPoints ParsePastedTable(const QString& text, const QLocale& locale)
{
    const QChar separator = text.contains(QLatin1Char('\t')) ? QLatin1Char('\t') : QLatin1Char(';');
    auto read = [&locale](QStringView field) -> std::optional<double> {
        try {
            return StrToFloat(field.toString(), locale);
        } catch (const TConversionError&) {
            return std::nullopt;
        }
    };
    return ParseLines(text, separator, read, nullptr);
}

TMeasuredPoints ReadMeasuredFile(const QString& fileName)
{
    const QByteArray bytes = ReadRegularFile(fileName, iMaxDataFileBytes);
    try {
        return ParseMeasuredCsv(bytes);
    } catch (const TDataError& error) {
        throw TDataError(
            QStringLiteral("Unable to import file \"%1\": %2").arg(ShownFileName(fileName), error.Message()));
    }
}

QByteArray MeasuredCsvBytes(const TMeasuredPoints& points)
{
    QByteArray bytes("F [g],V [cm/s]\n");
    bytes.reserve(bytes.size() + qsizetype(points.aF.size()) * 40);
    for (size_t i = 0; i < points.aF.size() && i < points.aV.size(); ++i) {
        bytes += QByteArray::number(points.aF[i], 'g', 17);
        bytes += ',';
        bytes += QByteArray::number(points.aV[i], 'g', 17);
        bytes += '\n';
    }
    return bytes;
}

void SaveMeasuredFile(const QString& fileName, const TMeasuredPoints& points)
{
    const QByteArray bytes = MeasuredCsvBytes(points);
    WriteFileSafely(
        fileName, [&](QIODevice& device) { device.write(bytes); }, QLatin1String("save"));
}
