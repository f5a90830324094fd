// SPDX-License-Identifier: GPL-3.0-or-later
// libFuzzer target for the measured-data reader: any bytes, read as a CSV
// file, must either give finite points or throw TDataError with a message
// that names a line of the input (or says there are no points). Points that
// were read must survive a save and a second reading bit for bit, and a fit
// of them must give a curve with a > 0, b > 0 and c > a b or say why not.
#include "core/errors.h"
#include "data/csv.h"
#include "data/dataerror.h"
#include "data/fit.h"

#include <QByteArray>
#include <QRegularExpression>
#include <QString>

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {

[[noreturn]] void Fail(const char* what, const QString& detail = QString())
{
    fprintf(stderr, "fuzz_csv: %s %s\n", what, detail.toUtf8().constData());
    abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    TMeasuredPoints points;
    try {
        points = ParseMeasuredCsv(bytes);
    } catch (const TDataError& error) {
        static const QRegularExpression line(QStringLiteral("^Line (\\d+) is not a load and a velocity: \""));
        // A file in UTF-16 or UTF-32 is refused whole, by its encoding.
        static const QRegularExpression wide(QStringLiteral("^The file is in UTF-(16|32); save it as UTF-8\\.$"));
        const QRegularExpressionMatch match = line.match(error.Message());
        if (match.hasMatch()) {
            const qsizetype lines = bytes.count('\n') + bytes.count('\r') + 1;
            if (match.captured(1).toLongLong() < 1 || match.captured(1).toLongLong() > lines)
                Fail("a bad line number:", error.Message());
        } else if (error.Message() != QStringLiteral("There are no loads and velocities to read.")
                   && !wide.match(error.Message()).hasMatch()) {
            Fail("an unknown message:", error.Message());
        }
        return 0;
    }
    if (points.aF.empty() || points.aF.size() != points.aV.size())
        Fail("points without pairs");
    for (size_t i = 0; i < points.aF.size(); ++i)
        if (!std::isfinite(points.aF[i]) || !std::isfinite(points.aV[i]))
            Fail("a point that is not finite");

    const TMeasuredPoints again = ParseMeasuredCsv(MeasuredCsvBytes(points));
    if (again.aF != points.aF || again.aV != points.aV)
        Fail("the saved points read back differently");

    if (points.aF.size() <= 64) {
        try {
            const THillFit fit = FitHill(points);
            if (!(fit.a > 0 && fit.b > 0 && fit.c > fit.a * fit.b && std::isfinite(fit.c)))
                Fail("a fit outside a > 0, b > 0, c > ab");
        } catch (const TDataError&) {
        }
    }
    return 0;
}
