// libFuzzer target for the whole path from typed texts to the graph bitmap:
// the texts of the parameter fields go through ComputeModel and, when the
// model accepts them, the curves are drawn with DrawAxes and DrawCurves onto a
// 1165 × 600 bitmap, as Compute and Draw do in the window.
//
// Input: one control byte, then text lines. Bits 0-1 of the control byte pick
// the model, bits 2-3 the curve kind (V, P, VP, VP), bit 4 the multiple-curve
// graph and bits 5-7 the curve's place in it. Lines 1 to 7 are the fields a,
// b, c, K, fApp or c12, c23 and k; lines 8 to 14 are the fields of the first
// curve of the same graph, drawn first when the curve is a later one.
#include "core/compute.h"
#include "core/errors.h"
#include "core/numbers.h"
#include "graph/canvas.h"
#include "graph/graph.h"

#include <QGuiApplication>
#include <QImage>
#include <QLocale>
#include <QRegularExpression>
#include <QStringList>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>

namespace {

const QString sModels[]
    = {QStringLiteral("Hill1"), QStringLiteral("Hill2"), QStringLiteral("Kinetics1"), QStringLiteral("Kinetics2")};
const QString sKinds[] = {QStringLiteral("V"), QStringLiteral("P"), QStringLiteral("VP"), QStringLiteral("VP")};

[[noreturn]] void Fail(const char* what)
{
    fprintf(stderr, "fuzz_compute_draw: %s\n", what);
    abort();
}

TParamTexts TextsFrom(const QStringList& lines, qsizetype first)
{
    auto line = [&](qsizetype i) { return first + i < lines.size() ? lines[first + i] : QString(); };
    return {line(0), line(1), line(2), line(3), line(4), line(5), line(6)};
}

// What Compute does with the texts: a computation, or nothing when a
// parameter is invalid or an error ends the command.
std::optional<TComputation> Compute(const QString& sModel, const TParamTexts& texts)
{
    TParamFailure failure;
    std::optional<TComputation> result;
    try {
        result = ComputeModel(sModel, texts, failure);
    } catch (const TAppError& error) {
        if (error.Message().isEmpty())
            Fail("an error without a message");
        return std::nullopt;
    }
    if (failure.Failed() != !result)
        Fail("a result and a failure at once, or neither");
    if (failure.Failed()) {
        if (failure.field == TParamField::None)
            Fail("a failure without its field");
        return std::nullopt;
    }

    // What the result fields would show, and what Draw relies on.
    static const QRegularExpression resultFormat(QStringLiteral("^-?\\d+\\.\\d{3}$"));
    const TComputation& r = *result;
    for (double shown : {r.curve.rFMax, r.curve.rVMax, r.power.rPMax, r.rK})
        if (!resultFormat.match(FormatResult(shown)).hasMatch())
            Fail("a result shows as something other than a three-decimal number");
    if (r.curve.aF.size() != 1000 || r.curve.aV.size() != 1000 || r.power.aP.size() != 1000)
        Fail("a curve without 1000 points");
    if (!(r.curve.rFMax > 0) || !(r.curve.rVMax > 0) || !(r.power.rPMax > 0))
        Fail("a maximum that is not positive");
    for (const TValues* values : {&r.curve.aF, &r.curve.aV, &r.power.aP})
        for (double v : *values)
            if (!std::isfinite(v))
                Fail("a point that is not finite");
    if (*std::max_element(r.power.aP.begin(), r.power.aP.end()) != r.power.rPMax)
        Fail("Pmax is not the largest power");
    return result;
}

void Draw(TCanvas& canvas, const TGraphFrame& frame, const TComputation& r, const QString& sKind, const QString& sKText,
          int iCurve, bool bMultCurves, TAxisMax& axisMax)
{
    const bool both = sKind == QLatin1String("VP");
    DrawAxes(canvas, sKind, frame, QStringLiteral("F [g]"),
             sKind == QLatin1String("P") ? QStringLiteral("P (cm\u00B7g/s)") : QStringLiteral("V [cm/s]"),
             both ? QStringLiteral("P (cm\u00B7g/s)") : QString());
    TPlot plot;
    plot.sKind = sKind;
    plot.sKText = sKText;
    plot.rFMax = r.curve.rFMax;
    plot.rVMax = r.curve.rVMax;
    plot.rFAtPMax = r.power.rFAtPMax;
    plot.rVAtPMax = r.power.rVAtPMax;
    plot.rPMax = r.power.rPMax;
    plot.iCurve = iCurve;
    plot.aF = &r.curve.aF;
    plot.aV = &r.curve.aV;
    plot.aP = &r.power.aP;
    plot.bMultCurves = bMultCurves;
    DrawCurves(canvas, frame, plot, axisMax);
}

// The K text that Draw takes from the window: the user's own for "Hill2".
QString KText(const TParamTexts& texts, const TComputation& r)
{
    return r.bShowK ? FormatResult(r.rK) : texts.sParamK;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    // The graph's text needs fonts, and fonts need a GUI application; no
    // window is ever shown.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argc = 1;
    static char name[] = "fuzz_compute_draw";
    static char* argv[] = {name, nullptr};
    new QGuiApplication(argc, argv);
    QLocale::setDefault(QLocale::c());
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size == 0)
        return 0;
    const uint8_t control = data[0];
    const QString& sModel = sModels[control & 3];
    const QString& sKind = sKinds[(control >> 2) & 3];
    // As in the window: "Velocity and power" switches the multiple-curve graph off.
    const bool bMultCurves = ((control >> 4) & 1) && sKind != QLatin1String("VP");
    int iCurve = bMultCurves ? 1 + (control >> 5) % 5 : 0;
    const QStringList lines
        = QString::fromUtf8(reinterpret_cast<const char*>(data + 1), static_cast<qsizetype>(size - 1))
              .split(QLatin1Char('\n'));

    const TParamTexts texts = TextsFrom(lines, 0);
    const std::optional<TComputation> result = Compute(sModel, texts);
    if (!result)
        return 0;

    static QImage image(1165, 600, QImage::Format_RGB32);
    const QSize size0 = image.size();
    const TGraphFrame frame = FrameForImage(image.width(), image.height());
    TAxisMax axisMax;
    {
        TCanvas canvas(&image);
        ClearGraph(canvas, image.width(), image.height());
        // A later curve of a multiple-curve graph is drawn on the scale that
        // the graph's first curve fixed.
        if (iCurve >= 2) {
            const TParamTexts firstTexts = TextsFrom(lines, 7);
            if (const std::optional<TComputation> first = Compute(sModel, firstTexts))
                Draw(canvas, frame, *first, sKind, KText(firstTexts, *first), 1, bMultCurves, axisMax);
            else
                iCurve = 1;
        }
        Draw(canvas, frame, *result, sKind, KText(texts, *result), iCurve, bMultCurves, axisMax);
    }
    if (image.size() != size0 || image.format() != QImage::Format_RGB32)
        Fail("drawing changed the bitmap");
    // The graph is framed in black whatever was drawn; the first curve's
    // scale covers all of it.
    if (iCurve <= 1 && (image.pixel(0, 0) & 0xFFFFFF) != 0)
        Fail("the frame's corner is not black");
    return 0;
}
