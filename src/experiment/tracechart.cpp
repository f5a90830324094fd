// SPDX-License-Identifier: GPL-3.0-or-later
#include "experiment/tracechart.h"

#include "core/numbers.h"
#include "core/scales.h"
#include "core/units.h"
#include "core/modelid.h"
#include "experiment/activation.h"
#include "experiment/muscle.h"
#include "graph/canvas.h"
#include "graph/graph.h"

#include <QCoreApplication>
#include <array>
#include <cmath>

namespace {

// Twelve colours, so that a series of up to twelve loads has no two in one
// colour: blue, red, green, dark orange, purple, dark cyan, saddle brown,
// magenta, olive, dodger blue, deep pink and rosy brown. Any two differ by
// at least 39 in CIE L*a*b* (ΔE*ab), and none is black, the axes' colour.
const std::array<QColor, 12> Colours = {QColor(0x0000FF), QColor(0xD00000), QColor(0x008000), QColor(0xFF8C00),
                                        QColor(0x800080), QColor(0x008B8B), QColor(0x8B4513), QColor(0xFF00FF),
                                        QColor(0x808000), QColor(0x1E90FF), QColor(0xFF1493), QColor(0xBC8F8F)};

struct TPanel {
    int left, right, top, bottom; // the plot area, y down
    double yMax;
    int X(double t, double tMax) const { return left + MapToPixel(t, tMax, right - left); }
    int Y(double v) const
    {
        // A trace beyond its panel (noise, a force above the axis) stops just
        // outside it rather than running over the other panel.
        const int h = std::max(bottom - top, 0);
        return bottom - std::clamp(MapToPixel(v, yMax, h), -10, h + 10);
    }
};

void DrawVerticalAxis(TCanvas& canvas, const TPanel& p, const QString& title, const QLocale& locale)
{
    canvas.SetPenColor(Qt::black);
    canvas.SetPenWidth(1);
    canvas.Line(p.left, p.top - 10, p.left, p.bottom);
    canvas.Line(p.left, p.bottom, p.right, p.bottom);
    const double step = NiceTickStep(p.yMax);
    const int decimals = TickDecimals(step);
    canvas.SetFontColor(Qt::black);
    for (int k = 0; k * step <= p.yMax * (1 + 1e-9); ++k) {
        const int y = p.Y(k * step);
        canvas.Line(p.left - 5, y, p.left, y);
        const QString label = FormatFixed(k * step, decimals, locale);
        canvas.TextOut(p.left - 10 - 8 * int(label.size()), y - 8, label);
    }
    canvas.TextOut(8, p.top - 30, title);
}

void DrawTimeTicks(TCanvas& canvas, const TPanel& p, double tMax, bool labels, const QLocale& locale)
{
    const double step = NiceTickStep(tMax);
    for (int k = 0; k * step <= tMax * (1 + 1e-9); ++k) {
        const int x = p.X(k * step, tMax);
        canvas.Line(x, p.bottom, x, p.bottom + 5);
        if (labels) {
            const QString label = FormatFixed(k * step, TickDecimals(step), locale);
            canvas.TextOut(x - 4 * int(label.size()), p.bottom + 8, label);
        }
    }
}

// One trace, with consecutive samples that land on the same unit left out:
// a few thousand samples become at most a few points per column.
void DrawTrace(TCanvas& canvas, const TPanel& p, double tMax, const TValues& t, const TValues& v)
{
    int lastX = 0, lastY = 0;
    bool started = false;
    for (size_t i = 0; i < t.size() && i < v.size(); ++i) {
        if (t[i] > tMax)
            break;
        const int x = p.X(t[i], tMax);
        const int y = p.Y(v[i]);
        if (!started) {
            canvas.MoveTo(x, y);
            started = true;
        } else if (x != lastX || y != lastY) {
            canvas.LineTo(x, y);
        }
        lastX = x;
        lastY = y;
    }
}

} // namespace

TTraceChart TraceChartOf(const std::vector<TContraction>& contractions, const TModelParams& params,
                         const TExperimentSetup& setup, int width, int height)
{
    const TMuscle muscle(params);
    TTraceChart chart;
    chart.iWidth = width;
    chart.iHeight = height;
    chart.bNormalized = muscle.Normalized();
    chart.rFMax = muscle.FMax();
    chart.rTravel = setup.rMaxShortening * MuscleLengthOf(muscle, setup);
    // A single pulse is drawn as a short mark, not as the tetanus it replaces.
    chart.rTetanus = IsSinglePulse(setup.rFrequency) ? std::min(1.0, setup.rTetanus) : setup.rTetanus;
    chart.rDuration = setup.rTetanus + setup.rRecordAfter;
    for (const TContraction& c : contractions) {
        if (!c.aTime.empty())
            chart.rDuration = std::max(chart.rDuration, c.aTime.back());
    }
    chart.contractions = contractions;
    return chart;
}

QColor TraceColour(size_t index)
{
    return Colours[index % Colours.size()];
}

QString ForceAxisTitle(bool normalized)
{
    if (normalized)
        return QStringLiteral("F/Fmax");
    return AxisTitle(TQuantity::Load);
}

QString ShorteningAxisTitle(bool normalized)
{
    if (normalized)
        return QStringLiteral("\u0394L/L0");
    return QStringLiteral("\u0394L [cm]");
}

QString TimeAxisTitle()
{
    return QStringLiteral("t [ms]");
}

void DrawTraceChart(TCanvas& canvas, const TTraceChart& chart, const QLocale& locale)
{
    ClearGraph(canvas, chart.iWidth, chart.iHeight);
    const int left = 80, right = chart.iWidth - 150;
    const int plotTop = 50, plotBottom = chart.iHeight - 45;
    const int gap = 50;
    const int middle = (plotTop + plotBottom - gap) / 2;
    const TPanel force{left, right, plotTop, middle, chart.rFMax * 1.1};
    const TPanel shortening{left, right, middle + gap, plotBottom, chart.rTravel * 1.1};
    const double tMax = chart.rDuration;

    DrawVerticalAxis(canvas, force, ForceAxisTitle(chart.bNormalized), locale);
    DrawVerticalAxis(canvas, shortening, ShorteningAxisTitle(chart.bNormalized), locale);
    canvas.SetPenColor(Qt::black);
    DrawTimeTicks(canvas, force, tMax, false, locale);
    DrawTimeTicks(canvas, shortening, tMax, true, locale);
    canvas.SetFontColor(Qt::black);
    canvas.TextOut(right + 30, plotBottom + 8, TimeAxisTitle()); // clear of the last label

    // The stimulus as a bar above the force panel.
    if (chart.rTetanus > 0) {
        canvas.SetPenColor(Qt::black);
        canvas.SetPenWidth(3);
        const int y = plotTop - 20;
        canvas.Line(force.X(0, tMax), y, force.X(std::min(chart.rTetanus, tMax), tMax), y);
        canvas.SetPenWidth(1);
        canvas.TextOut(force.X(std::min(chart.rTetanus, tMax), tMax) + 6, y - 9,
                       QCoreApplication::translate("Experiment", "stimulus"));
    }

    canvas.SetPenWidth(1);
    for (size_t i = 0; i < chart.contractions.size(); ++i) {
        const TContraction& c = chart.contractions[i];
        canvas.SetPenColor(TraceColour(i));
        DrawTrace(canvas, force, tMax, c.aTime, c.aForce);
        DrawTrace(canvas, shortening, tMax, c.aTime, c.aShortening);
    }

    // The loads in their colours beside the force panel; the latest
    // contractions when there are more than fit.
    const int lineHeight = 18;
    const size_t fit = size_t(std::max(1, (chart.iHeight - plotTop) / lineHeight));
    const size_t from = chart.contractions.size() > fit ? chart.contractions.size() - fit : 0;
    const QString unit = chart.bNormalized ? QString() : QLatin1Char(' ') + UnitOf(TQuantity::Load);
    for (size_t i = from; i < chart.contractions.size(); ++i) {
        canvas.SetFontColor(TraceColour(i));
        canvas.TextOut(right + 12, plotTop + int(i - from) * lineHeight,
                       QStringLiteral("F = ") + FormatFixed(chart.contractions[i].rLoad, 3, locale) + unit);
    }
    canvas.SetFontColor(Qt::black);
    canvas.SetPenColor(Qt::black);
}

QImage RenderTraceChart(const TTraceChart& chart, int unit, const QLocale& locale)
{
    return RenderOnBitmap(QSize(chart.iWidth, chart.iHeight), unit,
                          [&](TCanvas& canvas) { DrawTraceChart(canvas, chart, locale); });
}
