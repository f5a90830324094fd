// SPDX-License-Identifier: GPL-3.0-or-later
#include "crossbridge/bridgechart.h"

#include "core/errors.h"
#include "core/modelid.h"
#include "core/numbers.h"
#include "core/scales.h"
#include "core/units.h"
#include "graph/canvas.h"
#include "graph/graph.h"

#include <QCoreApplication>
#include <QPolygon>
#include <QPolygonF>
#include <algorithm>
#include <cmath>

namespace {

QString Tr(const char* text)
{
    return QCoreApplication::translate("CrossBridge", text);
}

const QColor clAttached(0x0000FF);
const QColor clIsometric(0xA0A0A0);
const QColor clAttach(0x008000);
const QColor clDetach(0xD00000);
const QColor clEnergy(0xD00000);
const QColor clWork(0x0000FF);
const QColor clEfficiency(0x008000);
const QColor clMarker(0x808080);

// The right end of the x axis of the bond distribution, in h.
constexpr double rXiRight = 1.5;

// A plot area with a horizontal axis from x0 to x1 and two vertical ones,
// each from 0 to its top; y down on the page.
struct TBridgePlot {
    int left, right, top, bottom;
    double x0, x1;
    double leftTop, rightTop;

    int X(double x) const { return left + MapToPixel(x - x0, x1 - x0, right - left); }
    double ExactX(double x) const { return left + (x - x0) / (x1 - x0) * (right - left); }
    int Y(double v, double axisTop) const
    {
        // Beyond its axis a curve stops just outside the plot.
        const int height = bottom - top;
        return bottom - std::clamp(MapToPixel(v, axisTop, height), -10, height + 10);
    }
    double ExactY(double v, double axisTop) const
    {
        return bottom - std::clamp(v / axisTop * (bottom - top), -10.0, bottom - top + 10.0);
    }
};

// Text of n characters is about 8 units wide in the chart's font.
int TextWidth(const QString& text)
{
    return 8 * int(text.size());
}

void DrawAxes(TCanvas& canvas, const TBridgePlot& p, double xStep, const QString& xTitle, const QString& leftTitle,
              const QColor& leftColour, const QString& rightTitle, const QLocale& locale)
{
    canvas.SetPenColor(Qt::black);
    canvas.SetPenWidth(1);
    canvas.Line(p.left, p.bottom, p.right, p.bottom);
    canvas.Line(p.left, p.top - 10, p.left, p.bottom);
    canvas.Line(p.right, p.top - 10, p.right, p.bottom);
    canvas.SetFontColor(Qt::black);
    const int xDecimals = TickDecimals(xStep);
    const int first = int(std::ceil(p.x0 / xStep - 1e-9));
    for (int k = first; k * xStep <= p.x1 + 1e-9; ++k) {
        const int x = p.X(k * xStep);
        canvas.Line(x, p.bottom, x, p.bottom + 5);
        const QString label = FormatFixed(k * xStep, xDecimals, locale);
        canvas.TextOut(x - TextWidth(label) / 2, p.bottom + 8, label);
    }
    canvas.TextOut(p.right - TextWidth(xTitle), p.bottom + 28, xTitle);

    const double leftStep = NiceTickStep(p.leftTop);
    canvas.SetFontColor(leftColour);
    for (int k = 0; k * leftStep <= p.leftTop * (1 + 1e-9); ++k) {
        const int y = p.Y(k * leftStep, p.leftTop);
        canvas.Line(p.left - 5, y, p.left, y);
        const QString label = FormatFixed(k * leftStep, TickDecimals(leftStep), locale);
        canvas.TextOut(p.left - 10 - TextWidth(label), y - 8, label);
    }
    canvas.TextOut(p.left - 40, p.top - 32, leftTitle);

    const double rightStep = NiceTickStep(p.rightTop);
    canvas.SetFontColor(Qt::black);
    for (int k = 0; k * rightStep <= p.rightTop * (1 + 1e-9); ++k) {
        const int y = p.Y(k * rightStep, p.rightTop);
        canvas.Line(p.right, y, p.right + 5, y);
        canvas.TextOut(p.right + 10, y - 8, FormatFixed(k * rightStep, TickDecimals(rightStep), locale));
    }
    canvas.TextOut(p.right + 10 - TextWidth(rightTitle) / 2, p.top - 32, rightTitle);
}

// A curve through (x, v) pairs on one of the plot's vertical axes.
void DrawCurve(TCanvas& canvas, const TBridgePlot& p, const std::vector<QPointF>& points, double axisTop)
{
    QPolygon pixels;
    QPolygonF exact;
    pixels.reserve(qsizetype(points.size()));
    exact.reserve(qsizetype(points.size()));
    for (const QPointF& point : points) {
        pixels << QPoint(p.X(point.x()), p.Y(point.y(), axisTop));
        exact << QPointF(p.ExactX(point.x()), p.ExactY(point.y(), axisTop));
    }
    canvas.Polyline(pixels, exact);
}

// The curves' names in their colours, side by side above a plot, on as
// many lines as its width needs.
void DrawLegend(TCanvas& canvas, int left, int right, int top, const std::vector<std::pair<QColor, QString>>& items)
{
    int x = left;
    int y = top;
    for (const auto& [colour, text] : items) {
        const int width = TextWidth(text);
        if (x > left && x + width > right) {
            x = left;
            y += 18;
        }
        canvas.SetFontColor(colour);
        canvas.TextOut(x, y, text);
        x += width + 24;
    }
}

void DrawBonds(TCanvas& canvas, const TBridgeChart& chart, const TBridgePlot& p, const QLocale& locale)
{
    DrawAxes(canvas, p, 0.5, QStringLiteral("x/h"), QStringLiteral("n(x)"), clAttached,
             Tr(QT_TRANSLATE_NOOP("CrossBridge", "f, g [s\u207B\u00B9]")), locale);
    const double fraction = chart.shape.rFOverG / (chart.shape.rFOverG + 1);

    canvas.SetPenWidth(1);
    canvas.SetPenColor(clIsometric);
    DrawCurve(canvas, p, {{p.x0, 0}, {0, 0}, {0, fraction}, {1, fraction}, {1, 0}, {p.x1, 0}}, p.leftTop);
    canvas.SetPenColor(clAttach);
    DrawCurve(canvas, p, {{p.x0, 0}, {0, 0}, {1, chart.f1}, {1, 0}, {p.x1, 0}}, p.rightTop);
    canvas.SetPenColor(clDetach);
    DrawCurve(canvas, p, {{p.x0, chart.g2}, {0, chart.g2}, {0, 0}, {p.x1, chart.g1 * p.x1}}, p.rightTop);

    // n(x) at every unit across, and exactly at 0 and h, where it bends.
    std::vector<QPointF> attached;
    const int columns = std::max(p.right - p.left, 2);
    for (int k = 0; k <= columns; ++k) {
        const double xi = p.x0 + (p.x1 - p.x0) * k / columns;
        if (!attached.empty() && attached.back().x() < 0 && xi > 0)
            attached.emplace_back(0.0, HuxleyAttached(0.0, chart.rU, chart.shape));
        if (!attached.empty() && attached.back().x() < 1 && xi > 1)
            attached.emplace_back(1.0, HuxleyAttached(1.0, chart.rU, chart.shape));
        attached.emplace_back(xi, HuxleyAttached(xi, chart.rU, chart.shape));
    }
    canvas.SetPenWidth(2);
    canvas.SetPenColor(clAttached);
    DrawCurve(canvas, p, attached, p.leftTop);
    canvas.SetPenWidth(1);

    DrawLegend(canvas, p.left - 40, p.right + 40, 30,
               {{clAttached, Tr(QT_TRANSLATE_NOOP("CrossBridge", "n(x), attached"))},
                {clIsometric, Tr(QT_TRANSLATE_NOOP("CrossBridge", "n(x), isometric"))},
                {clAttach, Tr(QT_TRANSLATE_NOOP("CrossBridge", "f(x), attachment"))},
                {clDetach, Tr(QT_TRANSLATE_NOOP("CrossBridge", "g(x), detachment"))}});
}

void DrawEnergy(TCanvas& canvas, const TBridgeChart& chart, const TBridgePlot& p, const QLocale& locale)
{
    DrawAxes(canvas, p, 0.2, QStringLiteral("F\u2032"), QStringLiteral("E\u2032"), clEnergy,
             Tr(QT_TRANSLATE_NOOP("CrossBridge", "of largest")), locale);
    auto along = [&](const TValues& values) {
        std::vector<QPointF> points;
        points.reserve(chart.aF.size() + 1);
        for (size_t i = 0; i < chart.aF.size() && i < values.size(); ++i)
            points.emplace_back(chart.aF[i], values[i]);
        return points;
    };
    // Isometric at F' = 1: the energy rate 1, no work, no efficiency.
    std::vector<QPointF> energy = along(chart.aE);
    energy.emplace_back(1.0, 1.0);
    std::vector<QPointF> work = along(chart.aWork);
    work.emplace_back(1.0, 0.0);
    std::vector<QPointF> efficiency = along(chart.aEfficiency);
    efficiency.emplace_back(1.0, 0.0);

    canvas.SetPenWidth(1);
    canvas.SetPenColor(clMarker);
    const int x = p.X(chart.rLoad);
    canvas.Line(x, p.top, x, p.bottom);
    canvas.SetPenWidth(2);
    canvas.SetPenColor(clEnergy);
    DrawCurve(canvas, p, energy, p.leftTop);
    canvas.SetPenColor(clWork);
    DrawCurve(canvas, p, work, p.rightTop);
    canvas.SetPenColor(clEfficiency);
    DrawCurve(canvas, p, efficiency, p.rightTop);
    canvas.SetPenWidth(1);
    // The values at the load, as small squares on the curves.
    const std::pair<QColor, int> marks[] = {{clEnergy, p.Y(chart.rE, p.leftTop)},
                                            {clWork, p.Y(chart.rWork, p.rightTop)},
                                            {clEfficiency, p.Y(chart.rEfficiency, p.rightTop)}};
    for (const auto& [colour, y] : marks) {
        canvas.SetPenColor(colour);
        canvas.SetBrushColor(colour);
        canvas.Rectangle(x - 3, y - 3, x + 4, y + 4);
    }
    canvas.SetBrushColor(Qt::white);

    DrawLegend(canvas, p.left - 40, p.right + 40, 30,
               {{clEnergy, Tr(QT_TRANSLATE_NOOP("CrossBridge", "E\u2032, energy rate (isometric = 1)"))},
                {clWork, Tr(QT_TRANSLATE_NOOP("CrossBridge", "work rate"))},
                {clEfficiency, Tr(QT_TRANSLATE_NOOP("CrossBridge", "efficiency"))}});
}

} // namespace

TBridgeChart BridgeChartOf(const TComputation& huxley, double load, int width, int height)
{
    TBridgeChart chart;
    chart.iWidth = width;
    chart.iHeight = height;
    if (huxley.model != TModel::Huxley || !huxley.huxley || huxley.params.size() != 4)
        return chart;
    chart.f1 = huxley.params[0].rValue;
    chart.g1 = huxley.params[1].rValue;
    chart.g2 = huxley.params[2].rValue;
    chart.h = huxley.params[3].rValue;
    chart.shape = HuxleyShapeOf(chart.f1, chart.g1, chart.g2);
    chart.rVMax = huxley.huxley->rVMax;
    chart.rPowerMax = huxley.huxley->rPowerMax;
    chart.rEfficiencyMax = HuxleyEfficiencyMax(chart.shape).rP;
    const TForceVelocity& curve = huxley.curve;
    chart.aF = curve.aF;
    chart.aE = huxley.huxley->aE;
    chart.aWork.resize(chart.aF.size());
    chart.aEfficiency.resize(chart.aF.size());
    for (size_t i = 0; i < chart.aF.size(); ++i) {
        chart.aWork[i] = huxley.power.aP[i] / chart.rPowerMax;
        chart.aEfficiency[i] = HuxleyEfficiencyAt(curve.aV[i] * chart.shape.rUMax, chart.shape) / chart.rEfficiencyMax;
    }
    SetBridgeLoad(chart, load);
    return chart;
}

void SetBridgeLoad(TBridgeChart& chart, double load)
{
    chart.rLoad = std::clamp(load, 0.0, 1.0);
    if (chart.IsEmpty())
        return;
    chart.rU = HuxleyUAtForce(chart.rLoad, chart.shape);
    chart.rV = chart.rU / chart.shape.rUMax;
    chart.rE = HuxleyEnergyAt(chart.rU, chart.shape.rFOverG);
    chart.rWork = chart.rLoad * chart.rV / chart.rPowerMax;
    chart.rEfficiency = HuxleyEfficiencyAt(chart.rU, chart.shape) / chart.rEfficiencyMax;
}

TMeasuredPoints BridgeTenPoints(const TComputation& huxley)
{
    TMeasuredPoints points;
    for (size_t i = 0; i < 10 && 100 * i < huxley.curve.aF.size(); ++i) {
        points.aF.push_back(huxley.curve.aF[100 * i]);
        points.aV.push_back(huxley.curve.aV[100 * i]);
    }
    return points;
}

QString BridgeReadout(const TBridgeChart& chart, const QLocale& locale)
{
    if (chart.IsEmpty())
        return QString();
    return Tr(QT_TRANSLATE_NOOP("CrossBridge",
                                "At F\u2032 = %1: V\u2032 = %2 (%3 \u00B5m/s), E\u2032 = %4; work rate "
                                "%5 and efficiency %6 of their largest"))
        .arg(FormatFixed(chart.rLoad, 3, locale), FormatFixed(chart.rV, 3, locale),
             FormatFixed(chart.rV * chart.rVMax, 3, locale), FormatFixed(chart.rE, 2, locale),
             FormatFixed(chart.rWork, 2, locale), FormatFixed(chart.rEfficiency, 2, locale));
}

void DrawBridgeChart(TCanvas& canvas, const TBridgeChart& chart, const QLocale& locale)
{
    ClearGraph(canvas, chart.iWidth, chart.iHeight);
    if (chart.IsEmpty())
        return;
    const int half = chart.iWidth / 2;
    const int top = 105, bottom = chart.iHeight - 75;
    // The bonds from where n has fallen to a few per cent at the fastest
    // sliding (three lengths g2 / v there) to beyond h, in halves of h.
    const double decay = chart.shape.rLambda * chart.shape.rUMax / 2;
    const double xiLeft = -std::clamp(std::ceil(3 * decay * 2) / 2, 1.0, 4.0);
    const double rateTop = std::max({chart.f1, chart.g1 * rXiRight, chart.g2});
    const double rateStep = NiceTickStep(rateTop);
    const TBridgePlot bonds{70,     half - 70, top, bottom,
                            xiLeft, rXiRight,  1.0, std::ceil(rateTop / rateStep * (1 + 1e-12)) * rateStep};
    double energyTop = 1;
    for (double e : chart.aE)
        energyTop = std::max(energyTop, e);
    const double energyStep = NiceTickStep(energyTop);
    const TBridgePlot energy{
        half + 70, chart.iWidth - 70, top, bottom, 0.0, 1.0, std::ceil(energyTop / energyStep - 1e-9) * energyStep,
        1.0};

    canvas.SetFontBold(true);
    canvas.SetFontColor(Qt::black);
    canvas.TextOutBefore(
        bonds.left - 40, 8,
        Tr(QT_TRANSLATE_NOOP("CrossBridge", "Attached bridges against the distance x from their sites")), half - 10);
    canvas.TextOutBefore(energy.left - 40, 8,
                         Tr(QT_TRANSLATE_NOOP("CrossBridge", "Energy use, work and efficiency against the load")),
                         chart.iWidth - 10);
    canvas.SetFontBold(false);
    DrawBonds(canvas, chart, bonds, locale);
    DrawEnergy(canvas, chart, energy, locale);
    canvas.SetFontColor(Qt::black);
    canvas.TextOutBefore(20, chart.iHeight - 26, BridgeReadout(chart, locale), chart.iWidth - 10);
    canvas.SetPenColor(Qt::black);
}

QImage RenderBridgeChart(const TBridgeChart& chart, int unit, const QLocale& locale)
{
    return RenderOnBitmap(QSize(chart.iWidth, chart.iHeight), unit,
                          [&](TCanvas& canvas) { DrawBridgeChart(canvas, chart, locale); });
}
