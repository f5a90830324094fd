// SPDX-License-Identifier: GPL-3.0-or-later
#include "experiment/isometricchart.h"

#include "core/errors.h"
#include "core/numbers.h"
#include "core/scales.h"
#include "core/units.h"
#include "export/savefile.h"
#include "export/vectorfile.h"
#include "experiment/activation.h"
#include "experiment/muscle.h"
#include "experiment/sarcomere.h"
#include "experiment/tracechart.h"
#include "experiment/traceexport.h"
#include "graph/canvas.h"
#include "graph/graph.h"

#include <QCoreApplication>
#include <QDir>
#include <QPainter>
#include <cmath>

namespace {

QString IsoTr(const char* text)
{
    return QCoreApplication::translate("Experiment", text);
}

struct TArea {
    int left, right, top, bottom;
    const TPlotPanel* panel;
    int X(double x) const
    {
        const double span = panel->rXMax - panel->rXMin;
        return left + MapToPixel(x - panel->rXMin, span, right - left);
    }
    int Y(double y) const
    {
        const int h = std::max(bottom - top, 0);
        return bottom - std::clamp(MapToPixel(y, panel->rYMax, h), -10, h + 10);
    }
};

void DrawPanel(TCanvas& canvas, const TArea& a, const QLocale& locale)
{
    const TPlotPanel& p = *a.panel;
    canvas.SetPenColor(Qt::black);
    canvas.SetPenWidth(1);
    canvas.SetFontColor(Qt::black);
    canvas.Line(a.left, a.top - 10, a.left, a.bottom);
    canvas.Line(a.left, a.bottom, a.right, a.bottom);
    const double yStep = NiceTickStep(p.rYMax);
    for (int k = 0; k * yStep <= p.rYMax * (1 + 1e-9); ++k) {
        const int y = a.Y(k * yStep);
        canvas.Line(a.left - 5, y, a.left, y);
        const QString label = FormatFixed(k * yStep, TickDecimals(yStep), locale);
        canvas.TextOut(a.left - 10 - 8 * int(label.size()), y - 8, label);
    }
    const double xStep = NiceTickStep(p.rXMax - p.rXMin);
    const double first = std::ceil(p.rXMin / xStep - 1e-9) * xStep;
    for (double x = first; x <= p.rXMax * (1 + 1e-9); x += xStep) {
        const int px = a.X(x);
        canvas.Line(px, a.bottom, px, a.bottom + 5);
        const QString label = FormatFixed(x, TickDecimals(xStep), locale);
        canvas.TextOut(px - 4 * int(label.size()), a.bottom + 8, label);
    }
    canvas.TextOut(a.left - 40, a.top - 34, p.sYTitle);
    canvas.TextOut(a.right - 8 * int(p.sXTitle.size()), a.bottom + 26, p.sXTitle);
    for (const auto& [x, text] : p.notes) {
        canvas.SetFontColor(QColor(0x606060));
        canvas.TextOut(a.X(x) - 4 * int(text.size()), a.top - 12, text);
    }
    for (const TPlotSeries& s : p.series) {
        canvas.SetPenColor(s.colour);
        if (s.bLine) {
            int lastX = 0, lastY = 0;
            for (size_t i = 0; i < s.x.size() && i < s.y.size(); ++i) {
                const int x = a.X(s.x[i]), y = a.Y(s.y[i]);
                if (i == 0)
                    canvas.MoveTo(x, y);
                else if (x != lastX || y != lastY)
                    canvas.LineTo(x, y);
                lastX = x;
                lastY = y;
            }
        }
        if (s.bMarkers) {
            canvas.SetBrushColor(s.colour);
            for (size_t i = 0; i < s.x.size() && i < s.y.size(); ++i)
                canvas.Rectangle(a.X(s.x[i]) - 3, a.Y(s.y[i]) - 3, a.X(s.x[i]) + 3, a.Y(s.y[i]) + 3);
            canvas.SetBrushColor(Qt::white);
        }
    }
    // The legend in the series' colours, in the panel's top right.
    int line = 0;
    for (const TPlotSeries& s : p.series) {
        if (s.sName.isEmpty() || !s.bMarkers)
            continue;
        canvas.SetFontColor(s.colour);
        canvas.TextOut(a.right - 8 * int(s.sName.size()) - 4, a.top + 2 + 18 * line++, s.sName);
    }
    canvas.SetFontColor(Qt::black);
    canvas.SetPenColor(Qt::black);
}

QString ForceTitle(bool normalized)
{
    return normalized ? QStringLiteral("F/Fmax") : AxisTitle(TQuantity::Load);
}

TVectorPicture ChartPicture(const TIsometricChart& chart, const QLocale& locale)
{
    return CanvasPicture(QSize(chart.iWidth, chart.iHeight), IsoTr(QT_TRANSLATE_NOOP("Experiment", "Tensigraph experiment")),
                         [&chart, &locale](TCanvas& canvas) { DrawIsometricChart(canvas, chart, locale); });
}

} // namespace

TIsometricChart LengthTensionChartOf(const std::vector<TLengthTensionPoint>& points, const TModelParams& params,
                                     int width, int height, const QLocale& locale)
{
    const TMuscle muscle(params);
    const bool normalized = muscle.Normalized();
    const double fmax = muscle.FMax();
    TIsometricChart chart;
    chart.iWidth = width;
    chart.iHeight = height;
    chart.traces.sXTitle = TimeAxisTitle();
    chart.traces.sYTitle = ForceTitle(normalized);
    chart.relation.sXTitle = QStringLiteral("l [\u00B5m]");
    chart.relation.sYTitle = ForceTitle(normalized);
    chart.relation.rXMin = 1.2;
    chart.relation.rXMax = 3.8;
    double top = fmax;
    for (size_t i = 0; i < points.size(); ++i) {
        const TLengthTensionPoint& p = points[i];
        TPlotSeries trace;
        trace.sName = FormatFixed(p.rLength, 2, locale) + QStringLiteral(" \u00B5m");
        trace.colour = TraceColour(i);
        trace.x = p.aTime;
        trace.y = p.aForce;
        if (!p.aTime.empty())
            chart.traces.rXMax = std::max(chart.traces.rXMax, p.aTime.back());
        chart.traces.series.push_back(std::move(trace));
        top = std::max(top, p.Total());
        const QString unit = normalized ? QString() : QLatin1Char(' ') + UnitOf(TQuantity::Load);
        chart.summary << IsoTr(QT_TRANSLATE_NOOP("Experiment", "l = %1 \u00B5m: active %2, passive %3, total %4"))
                             .arg(FormatFixed(p.rLength, 3, locale), FormatFixed(p.rActive, 3, locale) + unit,
                                  FormatFixed(p.rPassive, 3, locale) + unit, FormatFixed(p.Total(), 3, locale) + unit);
    }
    chart.traces.rYMax = top * 1.1;
    chart.relation.rYMax = top * 1.1;
    // The curves of the muscle, thin, and the measured points on them, in
    // the order of length.
    TPlotSeries activeCurve{QString(), QColor(0xA0A0FF), {}, {}, true, false};
    TPlotSeries passiveCurve{QString(), QColor(0x90C090), {}, {}, true, false};
    for (int i = 0; i <= 260; ++i) {
        const double l = 1.2 + 0.01 * i;
        activeCurve.x.push_back(l);
        activeCurve.y.push_back(fmax * ForceLength(l));
        passiveCurve.x.push_back(l);
        passiveCurve.y.push_back(std::min(fmax * PassiveForce(l), top * 1.2));
    }
    std::vector<size_t> order(points.size());
    for (size_t i = 0; i < order.size(); ++i)
        order[i] = i;
    std::sort(order.begin(), order.end(), [&](size_t a, size_t b) { return points[a].rLength < points[b].rLength; });
    TPlotSeries active{IsoTr(QT_TRANSLATE_NOOP("Experiment", "active")), QColor(0x0000FF), {}, {}, false, true};
    TPlotSeries passive{IsoTr(QT_TRANSLATE_NOOP("Experiment", "passive")), QColor(0x008000), {}, {}, false, true};
    TPlotSeries total{IsoTr(QT_TRANSLATE_NOOP("Experiment", "total")), QColor(0xD00000), {}, {}, true, true};
    for (size_t i : order) {
        active.x.push_back(points[i].rLength);
        active.y.push_back(points[i].rActive);
        passive.x.push_back(points[i].rLength);
        passive.y.push_back(points[i].rPassive);
        total.x.push_back(points[i].rLength);
        total.y.push_back(points[i].Total());
    }
    chart.relation.series = {activeCurve, passiveCurve, active, passive, total};
    // Where the filaments stand: the thick filaments meet the Z lines, full
    // overlap, no overlap.
    chart.relation.notes = {{rSteepBreak, IsoTr(QT_TRANSLATE_NOOP("Experiment", "Z lines"))},
                            {(rPlateauShortEnd + rPlateauLongEnd) / 2,
                             IsoTr(QT_TRANSLATE_NOOP("Experiment", "full overlap"))},
                            {rZeroLong, IsoTr(QT_TRANSLATE_NOOP("Experiment", "no overlap"))}};
    return chart;
}

std::optional<double> TwitchToTetanus(const std::vector<TFrequencyResponse>& responses, double tetanicForce)
{
    for (const TFrequencyResponse& r : responses) {
        if (IsSinglePulse(r.rFrequency) && tetanicForce > 0)
            return r.rPeak / tetanicForce;
    }
    return std::nullopt;
}

std::optional<double> FusionFrequency(const std::vector<TFrequencyResponse>& responses)
{
    std::optional<double> fused;
    for (const TFrequencyResponse& r : responses) {
        if (IsSinglePulse(r.rFrequency))
            continue;
        // After the force has reached 90 % of its peak, until the stimulus
        // ends, it never falls by more than 1 % of the peak below its
        // highest so far.
        const TContraction& c = r.contraction;
        bool risen = false, ripples = false;
        double highest = 0.0;
        for (size_t i = 0; i < c.aTime.size() && c.aTime[i] <= c.rTetanus; ++i) {
            highest = std::max(highest, c.aForce[i]);
            risen = risen || c.aForce[i] >= 0.9 * r.rPeak;
            if (risen && c.aForce[i] < highest - 0.01 * r.rPeak)
                ripples = true;
        }
        if (!ripples && (!fused || r.rFrequency < *fused))
            fused = r.rFrequency;
    }
    return fused;
}

TIsometricChart FrequencyChartOf(const std::vector<TFrequencyResponse>& responses, double tetanicForce,
                                 const TModelParams& params, int width, int height, const QLocale& locale)
{
    const TMuscle muscle(params);
    const bool normalized = muscle.Normalized();
    TIsometricChart chart;
    chart.iWidth = width;
    chart.iHeight = height;
    chart.traces.sXTitle = TimeAxisTitle();
    chart.traces.sYTitle = ForceTitle(normalized);
    chart.relation.sXTitle = QStringLiteral("f [Hz]");
    chart.relation.sYTitle = QStringLiteral("F/F0");
    chart.relation.rYMax = 1.1;
    double top = tetanicForce;
    TPlotSeries peaks{IsoTr(QT_TRANSLATE_NOOP("Experiment", "peak")), QColor(0xD00000), {}, {}, true, true};
    std::vector<size_t> order(responses.size());
    for (size_t i = 0; i < order.size(); ++i)
        order[i] = i;
    std::sort(order.begin(), order.end(),
              [&](size_t a, size_t b) { return responses[a].rFrequency < responses[b].rFrequency; });
    for (size_t i = 0; i < responses.size(); ++i) {
        const TFrequencyResponse& r = responses[i];
        TPlotSeries trace;
        trace.sName = IsSinglePulse(r.rFrequency) ? IsoTr(QT_TRANSLATE_NOOP("Experiment", "twitch"))
                                                  : FormatFixed(r.rFrequency, 0, locale) + QStringLiteral(" Hz");
        trace.colour = TraceColour(i);
        trace.x = r.contraction.aTime;
        trace.y = r.contraction.aForce;
        if (!trace.x.empty())
            chart.traces.rXMax = std::max(chart.traces.rXMax, trace.x.back());
        chart.traces.series.push_back(std::move(trace));
        top = std::max(top, r.rPeak);
        chart.summary << IsoTr(QT_TRANSLATE_NOOP("Experiment", "%1: peak %2 of the tetanic force"))
                             .arg(chart.traces.series.back().sName, FormatFixed(r.rPeak / tetanicForce, 3, locale));
    }
    for (size_t i : order) {
        peaks.x.push_back(responses[i].rFrequency);
        peaks.y.push_back(responses[i].rPeak / tetanicForce);
        chart.relation.rXMax = std::max(chart.relation.rXMax, responses[i].rFrequency * 1.05);
    }
    chart.relation.series = {peaks};
    chart.traces.rYMax = top * 1.1;
    if (const std::optional<double> ratio = TwitchToTetanus(responses, tetanicForce))
        chart.summary << IsoTr(QT_TRANSLATE_NOOP("Experiment", "Twitch-to-tetanus ratio: %1"))
                             .arg(FormatFixed(*ratio, 3, locale));
    if (const std::optional<double> fused = FusionFrequency(responses))
        chart.summary << IsoTr(QT_TRANSLATE_NOOP("Experiment", "Fused from %1 Hz on"))
                             .arg(FormatFixed(*fused, 0, locale));
    else if (!responses.empty())
        chart.summary << IsoTr(QT_TRANSLATE_NOOP("Experiment", "No frequency of the series gives a fused tetanus"));
    return chart;
}

void DrawIsometricChart(TCanvas& canvas, const TIsometricChart& chart, const QLocale& locale)
{
    ClearGraph(canvas, chart.iWidth, chart.iHeight);
    const int gap = 90;
    const int middle = chart.iWidth / 2;
    const int top = 60, bottom = chart.iHeight - 50;
    DrawPanel(canvas, TArea{80, middle - gap / 2, top, bottom, &chart.traces}, locale);
    DrawPanel(canvas, TArea{middle + gap / 2 + 20, chart.iWidth - 30, top, bottom, &chart.relation}, locale);
}

QImage RenderIsometricChart(const TIsometricChart& chart, int unit, const QLocale& locale)
{
    return RenderOnBitmap(QSize(chart.iWidth, chart.iHeight), unit,
                          [&](TCanvas& canvas) { DrawIsometricChart(canvas, chart, locale); });
}

QByteArray IsometricCsv(const TIsometricChart& chart)
{
    QString text = QStringLiteral("series,") + chart.relation.sXTitle + QLatin1Char(',') + chart.relation.sYTitle
        + QLatin1String("\r\n");
    for (const TPlotSeries& s : chart.relation.series) {
        if (s.sName.isEmpty())
            continue;
        for (size_t i = 0; i < s.x.size() && i < s.y.size(); ++i)
            text += s.sName + QLatin1Char(',') + QString::number(s.x[i], 'g', 17) + QLatin1Char(',')
                + QString::number(s.y[i], 'g', 17) + QLatin1String("\r\n");
    }
    return text.toUtf8();
}

void WriteIsometricChart(const QString& fileName, const TIsometricChart& chart, const QImage& bitmap,
                         const QLocale& locale)
{
    WriteChartFile(
        fileName, bitmap, [&] { return ChartPicture(chart, locale); },
        [&](QIODevice& device) { device.write(IsometricCsv(chart)); });
}

void PrintIsometricPage(QPagedPaintDevice& device, const TIsometricChart& chart, const QLocale& locale)
{
    TChartPage page(device, QSize(chart.iWidth, chart.iHeight),
                    [&](TCanvas& canvas) { DrawIsometricChart(canvas, chart, locale); });
    for (const QString& text : chart.summary) {
        if (!page.WriteLine(text))
            break;
    }
}
