// SPDX-License-Identifier: GPL-3.0-or-later
// libFuzzer target for the session reader: any bytes must either give a
// state whose curves are computed and whose graph follows the drawing rules,
// or throw TSessionError with a message. A state that was read must be
// written and read again to the same bytes. The experiment may hold 20 000
// samples to simulate, not the program's ten million: each input stays
// within the time libFuzzer gives it, and every path of the reader, its
// refusal of too many samples included, is still reached.
#include "core/modelid.h"
#include "graph/drawrules.h"
#include "session/sessionfile.h"

#include <QByteArray>
#include <QLocale>
#include <QString>

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {

const TSessionLimits limits{2e4};

[[noreturn]] void Fail(const char* what, const QString& detail = QString())
{
    fprintf(stderr, "fuzz_session: %s %s\n", what, detail.toUtf8().constData());
    abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    TDocumentState state;
    try {
        state = ReadSession(bytes, QLocale::c(), limits);
    } catch (const TSessionError& error) {
        if (error.Message().isEmpty())
            Fail("a refusal without a message");
        return 0;
    }
    if (state.graph.curves.size() > size_t(iMaxCurves))
        Fail("more than five curves");
    if (state.graph.curves.size() > 1 && !state.graph.bMultCurves)
        Fail("several curves on a single-curve graph");
    for (const TCurveRecord& curve : state.graph.curves) {
        if (curve.computation.curve.aV.size() != size_t(iCurvePoints))
            Fail("a curve that was not computed");
        if (!(curve.computation.curve.rVMax > 0 && std::isfinite(curve.computation.curve.rVMax)))
            Fail("a curve without a positive maximum velocity");
    }
    const QByteArray written = WriteSession(state);
    TDocumentState again;
    try {
        again = ReadSession(written, QLocale::c(), limits);
    } catch (const TSessionError& error) {
        Fail("a written session was refused:", error.Message());
    }
    if (WriteSession(again) != written)
        Fail("a written session read back differently");
    return 0;
}
