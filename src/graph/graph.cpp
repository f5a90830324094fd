// SPDX-License-Identifier: GPL-3.0-or-later
#include "graph/graph.h"

#include "core/modelid.h"
#include "core/units.h"
#include "graph/presentation.h"

#include <algorithm>
#include <array>
#include <optional>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace {

const QColor clBlack(0x00, 0x00, 0x00);
const QColor clBlue(0x00, 0x00, 0xFF);
const QColor clRed(0xFF, 0x00, 0x00);

const std::array<QColor, 6> VelocityColours
    = {QColor(0x0000FF), QColor(0x008000), QColor(0x32CD32), QColor(0x0000FF), QColor(0x800080), QColor(0xFF00FF)};
const std::array<QColor, 6> PowerColours
    = {QColor(0xFF0000), QColor(0xFF8C00), QColor(0xFF69B4), QColor(0xFF0000), QColor(0xD2691E), QColor(0x800000)};

int ColourIndex(int iCurve)
{
    return std::clamp(iCurve, 0, 5);
}

} // namespace

TGraphFrame FrameForImage(int width, int height)
{
    return {65, width - 100, 65, height - 35};
}

void ClearGraph(TCanvas& canvas, int width, int height)
{
    canvas.SetPenWidth(1);
    canvas.SetPenColor(clBlack);
    canvas.SetBrushColor(Qt::white);
    canvas.Rectangle(0, 0, width, height);
}

void DrawAxes(TCanvas& canvas, TCurveKind kind, const TGraphFrame& f, const QString& sAxisX, const QString& sAxisY1,
              const QString& sAxisY2)
{
    canvas.SetPenColor(clBlack);
    canvas.SetPenWidth(1);
    canvas.Line(f.iXLeft - 35, f.iYBottom, f.iXRight + 60, f.iYBottom);
    canvas.Line(f.iXLeft, f.iYTop - 35, f.iXLeft, f.iYBottom + 25);
    const bool both = kind == TCurveKind::VP;
    if (both)
        canvas.Line(f.iXRight + 20, f.iYTop - 35, f.iXRight + 20, f.iYBottom + 25);
    canvas.SetFontColor(clBlack);
    canvas.TextOut(f.iXRight + 26, f.iYBottom + 8, sAxisX);
    canvas.SetFontColor(kind == TCurveKind::P ? clRed : clBlue);
    canvas.TextOut(6, 6, sAxisY1);
    if (both) {
        canvas.SetFontColor(clRed);
        canvas.TextOut(f.iXRight + 26, 6, sAxisY2);
    }
}

QColor VelocityColour(int iCurve)
{
    return VelocityColours[ColourIndex(iCurve)];
}

QColor PowerColour(int iCurve)
{
    return PowerColours[ColourIndex(iCurve)];
}

namespace {

// Where a tick set stands and how its labels sit beside the ticks.
struct TTickPlacement {
    bool bVertical; // true: a load tick crossing the horizontal axis
    int iAxis;      // the row of the load axis, or the column of a vertical axis
    int iOrigin;    // the pixel of the value 0 along the axis
    int iLabelDx;   // label corner relative to the tick column, or the label column
    int iLabelDy;   // label corner relative to the tick row, or the label row
    QColor labelColour;
};

void DrawTickSet(TCanvas& canvas, const TTickSet& set, const TTickPlacement& at)
{
    for (const TTick& tick : set.ticks) {
        canvas.SetPenColor(clBlack);
        canvas.SetFontColor(at.labelColour);
        if (at.bVertical) {
            const int x = at.iOrigin + tick.iOffset;
            canvas.Line(x, at.iAxis - 5, x, at.iAxis + 5);
            canvas.TextOut(x + at.iLabelDx, at.iLabelDy, tick.sLabel);
        } else {
            const int y = at.iOrigin - tick.iOffset;
            canvas.Line(at.iAxis - 5, y, at.iAxis + 5, y);
            canvas.TextOut(at.iLabelDx, y + at.iLabelDy, tick.sLabel);
        }
    }
}

// Connects the points (column of aF[i], row of values[i]) in index order:
// on a bitmap through the rounded pixels, on a vector device through the
// points as computed. Returns the row of the last point whose value equals
// `marked`, if any; the row may lie above the bitmap and so be negative.
std::optional<int> DrawCurve(TCanvas& canvas, const TGraphFrame& f, std::span<const double> aF,
                             std::span<const double> values, double rAxisMax, int span, double axisFMax, double marked)
{
    std::optional<int> markedRow;
    const int W = f.iXRight - f.iXLeft;
    const size_t n = std::min(aF.size(), values.size());
    QPolygon pixels;
    QPolygonF exact;
    pixels.reserve(qsizetype(n));
    if (canvas.Precise())
        exact.reserve(qsizetype(n));
    for (size_t i = 0; i < n; ++i) {
        const int x = f.iXLeft + MapToPixel(aF[i], axisFMax, W);
        const int y = f.iYBottom - MapToPixel(values[i], rAxisMax, span);
        pixels << QPoint(x, y);
        if (canvas.Precise())
            exact << QPointF(f.iXLeft + aF[i] / axisFMax * W, f.iYBottom - values[i] / rAxisMax * span);
        if (values[i] == marked)
            markedRow = y;
    }
    canvas.Polyline(pixels, exact);
    return markedRow;
}

// The last column of the bitmap a frame was made for, its border.
int BorderColumn(const TGraphFrame& f)
{
    return f.iXRight + 100 - 1;
}

} // namespace

int DrawCurves(TCanvas& canvas, const TGraphFrame& f, const TPlot& plot, TAxisMax& axisMax, const QLocale& locale)
{
    const std::span<const double> aF = plot.aF;
    const std::span<const double> aV = plot.aV;
    const std::span<const double> aP = plot.aP;
    const bool first = plot.iCurve == 0 || plot.iCurve == 1;
    // Scales fitted to all curves of a graph are decimal only when every
    // curve is normalized.
    const bool normalized = plot.rFMax == 1.0 && (!plot.bAxesGiven || axisMax.rFAxisMax == 1.0);
    const bool velocity = plot.kind != TCurveKind::P;
    const bool power = plot.kind != TCurveKind::V;
    const bool both = plot.kind == TCurveKind::VP;
    const int W = f.iXRight - f.iXLeft;
    const int H = f.iYBottom - f.iYTop;

    if (first && !plot.bAxesGiven)
        axisMax = AxisScales(plot.rFMax, plot.rVMax, plot.rPMax);

    canvas.SetPenWidth(2);
    // The power of "VP" spans from the load axis to the row number of the
    // velocity at maximum power; the full height when that row is not found.
    int span = H;
    if (velocity) {
        canvas.SetPenColor(VelocityColour(plot.iCurve));
        const std::optional<int> pmaxRow
            = DrawCurve(canvas, f, aF, aV, axisMax.rVAxisMax, H, axisMax.rFAxisMax, plot.rVAtPMax);
        if (both && pmaxRow)
            span = *pmaxRow;
    }
    if (power) {
        canvas.SetPenColor(PowerColour(plot.iCurve));
        DrawCurve(canvas, f, aF, aP, axisMax.rPAxisMax, span, axisMax.rFAxisMax, plot.rPMax);
    }
    if (both) {
        canvas.SetPenColor(clRed);
        canvas.SetPenWidth(1);
        const int xm = MapToPixel(plot.rFAtPMax, axisMax.rFAxisMax, W);
        const int ym = f.iYBottom - MapToPixel(plot.rPMax, axisMax.rPAxisMax, span);
        canvas.Line(f.iXLeft, ym, f.iXLeft + xm, ym);
        canvas.Line(f.iXLeft + xm, f.iYBottom, f.iXLeft + xm, ym);
        canvas.SetFontColor(clRed);
        canvas.TextOut(f.iXLeft + xm - 2, ym - 30, QStringLiteral("\u2193"));
        canvas.TextOut(f.iXLeft + xm - 15, ym - 50, QStringLiteral("Pmax"));
    }
    canvas.SetPenColor(clBlack);
    canvas.SetPenWidth(1);

    if (first) {
        const int loadDx = normalized ? -11 : -10;
        DrawTickSet(canvas, Ticks(TTickAxis::Load, normalized, axisMax, W, locale),
                    {true, f.iYBottom, f.iXLeft, loadDx, f.iYBottom + 8, clBlack});
        if (velocity) {
            DrawTickSet(canvas, Ticks(TTickAxis::Velocity, normalized, axisMax, H, locale),
                        {false, f.iXLeft, f.iYBottom, f.iXLeft - (normalized ? 35 : 25), -11, clBlue});
        } else {
            DrawTickSet(canvas, Ticks(TTickAxis::Power, normalized, axisMax, span, locale),
                        {false, f.iXLeft, f.iYBottom, f.iXLeft - 35, normalized ? -11 : -10, clRed});
        }
        if (both) {
            DrawTickSet(canvas, Ticks(TTickAxis::Power, normalized, axisMax, span, locale),
                        {false, f.iXRight + 20, f.iYBottom, f.iXRight + 35, -11, clRed});
        }
    }

    if (plot.bMultCurves) {
        canvas.SetFontBold(true);
        canvas.SetFontColor(plot.kind == TCurveKind::V ? VelocityColour(plot.iCurve) : PowerColour(plot.iCurve));
        const int row = f.iYTop - 35 + 20 * (plot.iCurve - 1);
        if (plot.legend == TLegend::Params)
            canvas.TextOutEndingAt(f.iXLeft + 6, row, plot.sParamsText, BorderColumn(f) - 5);
        else
            canvas.TextOutBefore(f.iXRight, row, QStringLiteral("K = ") + plot.sKText, BorderColumn(f));
        canvas.SetFontBold(false);
    }
    return span;
}

namespace {

// Each measured point as a small white square outlined in the colour of the
// curve it was fitted with, over the velocity curve, the power curve (at F × V)
// or both; the velocity marker of a point first, then its power marker.
//
// The squares go to the device as a few paths rather than one rectangle each
// (100,000 points made an SVG of 100,000 elements), with the pixels the
// squares drawn one by one would leave: a square drawn again later at the same
// place is drawn only then, and squares are gathered into one path per colour
// until the next one would touch a square already gathered; then the gathered
// ones are drawn and a new gathering begins.
void DrawMeasuredPoints(TCanvas& canvas, const TGraphFrame& f, const TGraphRecord& record, const TCurveRecord& curve)
{
    const TMeasuredPoints& points = curve.measured;
    if (points.aF.empty())
        return;
    const int W = f.iXRight - f.iXLeft;
    const int H = f.iYBottom - f.iYTop;
    const bool velocity = record.kind != TCurveKind::P;
    const bool power = record.kind != TCurveKind::V;
    // The axes are scaled to the graph's first curve: a point beyond them
    // (a load past the load axis, a velocity or power above its axis) has no
    // place on the graph and is left out rather than drawn over the margins.
    auto onAxis = [](double value, double axisMax) { return value >= 0.0 && value <= axisMax; };
    struct TMarker {
        int x, y;
        int kind; // 0 velocity, 1 power
    };
    std::vector<TMarker> markers;
    for (size_t i = 0; i < points.aF.size() && i < points.aV.size(); ++i) {
        if (!onAxis(points.aF[i], record.axisMax.rFAxisMax))
            continue;
        const int x = f.iXLeft + MapToPixel(points.aF[i], record.axisMax.rFAxisMax, W);
        auto mark = [&](double value, double axisMax, int span, int kind) {
            if (onAxis(value, axisMax))
                markers.push_back({x, f.iYBottom - MapToPixel(value, axisMax, span), kind});
        };
        if (velocity)
            mark(points.aV[i], record.axisMax.rVAxisMax, H, 0);
        if (power)
            mark(points.aF[i] * points.aV[i], record.axisMax.rPAxisMax, record.iPowerSpan, 1);
    }
    auto key = [](qint64 a, qint64 b, qint64 c) { return quint64((a & 0x3FFFFFF) << 27 | (b & 0x3FFFFFF) << 1 | c); };
    // Only the last of equal squares counts.
    std::vector<TMarker> last;
    {
        std::unordered_set<quint64> seen;
        for (auto m = markers.rbegin(); m != markers.rend(); ++m) {
            if (seen.insert(key(m->x, m->y, m->kind)).second)
                last.push_back(*m);
        }
        std::reverse(last.begin(), last.end());
    }
    const QColor colours[2] = {VelocityColour(curve.iCurve), PowerColour(curve.iCurve)};
    // A square covers the columns x - 4 to x + 3 and the same rows about y
    // (a pen of width 2 about the edges x - 3 and x + 3); squares further
    // apart than that, with a margin, share no pixel. Gathered squares are
    // found by cells of 16 units.
    constexpr int iApart = 10;
    constexpr int iCell = 16;
    QList<QRect> gathered[2];
    std::unordered_map<quint64, std::vector<QPoint>> cells;
    auto cellOf = [](int v) { return v >= 0 ? v / iCell : (v + 1) / iCell - 1; };
    auto touches = [&](int x, int y) {
        const int cx = cellOf(x);
        const int cy = cellOf(y);
        for (int dx = -1; dx <= 1; ++dx) {
            for (int dy = -1; dy <= 1; ++dy) {
                const auto at = cells.find(key(cx + dx, cy + dy, 0));
                if (at == cells.end())
                    continue;
                for (const QPoint& p : at->second) {
                    if (std::abs(p.x() - x) < iApart && std::abs(p.y() - y) < iApart)
                        return true;
                }
            }
        }
        return false;
    };
    canvas.SetPenWidth(2);
    canvas.SetBrushColor(Qt::white);
    auto drawGathered = [&] {
        for (int kind = 0; kind < 2; ++kind) {
            if (gathered[kind].isEmpty())
                continue;
            canvas.SetPenColor(colours[kind]);
            canvas.Rectangles(gathered[kind]);
            gathered[kind].clear();
        }
        cells.clear();
    };
    for (const TMarker& m : last) {
        if (touches(m.x, m.y))
            drawGathered();
        gathered[m.kind].append(QRect(m.x - 3, m.y - 3, 7, 7));
        cells[key(cellOf(m.x), cellOf(m.y), 0)].push_back(QPoint(m.x, m.y));
    }
    drawGathered();
    canvas.SetPenColor(clBlack);
    canvas.SetPenWidth(1);
}

} // namespace

TAxisTitles AxisTitlesOf(TCurveKind kind, bool normalized)
{
    const QString load = normalized ? RelativeAxisTitle(TQuantity::Load) : AxisTitle(TQuantity::Load);
    const QString velocity = normalized ? RelativeAxisTitle(TQuantity::Velocity) : AxisTitle(TQuantity::Velocity);
    const QString power = normalized ? RelativeAxisTitle(TQuantity::Power) : AxisTitle(TQuantity::Power);
    switch (kind) {
    case TCurveKind::V:
        return {load, velocity, QString()};
    case TCurveKind::P:
        return {load, power, QString()};
    case TCurveKind::VP:
        break;
    }
    return {load, velocity, power};
}

QString LegendLine(const TGraphRecord& record, const TCurveRecord& curve)
{
    return record.legend == TLegend::Params ? CurveLegend(curve) : QStringLiteral("K = ") + curve.sKText;
}

void TGraphRecord::Clear()
{
    curves.clear();
    bAxesHoldAll = false;
    axisMax = {};
    iPowerSpan = 0;
}

namespace {

TPlot PlotOf(const TGraphRecord& record, const TCurveRecord& curve)
{
    const TComputation& r = curve.computation;
    TPlot plot;
    plot.kind = record.kind;
    plot.sKText = curve.sKText;
    plot.legend = record.legend;
    if (record.legend == TLegend::Params)
        plot.sParamsText = CurveLegend(curve);
    plot.rFMax = r.curve.rFMax;
    plot.rVMax = r.curve.rVMax;
    plot.rFAtPMax = r.power.rFAtPMax;
    plot.rVAtPMax = r.power.rVAtPMax;
    plot.rPMax = r.power.rPMax;
    plot.iCurve = curve.iCurve;
    plot.aF = r.curve.aF;
    plot.aV = r.curve.aV;
    plot.aP = r.power.aP;
    plot.bMultCurves = record.bMultCurves;
    plot.bAxesGiven = true; // LayOutGraph fixed them
    return plot;
}

} // namespace

void LayOutGraph(TGraphRecord& record)
{
    record.axisMax = {};
    record.iPowerSpan = 0;
    if (record.curves.empty())
        return;
    const TComputation& first = record.curves.front().computation;
    record.axisMax = AxisScales(first.curve.rFMax, first.curve.rVMax, first.power.rPMax);
    if (record.bAxesHoldAll) {
        double fMax = 0.0, vMax = 0.0, pMax = 0.0;
        for (const TCurveRecord& curve : record.curves) {
            fMax = std::max(fMax, curve.computation.curve.rFMax);
            vMax = std::max(vMax, curve.computation.curve.rVMax);
            pMax = std::max(pMax, curve.computation.power.rPMax);
        }
        record.axisMax = AxisScales(fMax, vMax, pMax);
        // Curves of Hill's full equation beside normalized ones put loads
        // in grams on the axes.
        record.titles
            = AxisTitlesOf(record.kind, ModelInfo(first.model).bNormalized && record.axisMax.rFAxisMax == 1.0);
    }
    // The power of "VP" spans from the load axis to the row of the last point
    // whose velocity is the velocity at maximum power, as the curve is drawn;
    // the frame's height when there is none.
    const TGraphFrame f = FrameForImage(record.iWidth, record.iHeight);
    const int H = f.iYBottom - f.iYTop;
    record.iPowerSpan = H;
    if (record.kind != TCurveKind::VP)
        return;
    const TValues& aV = first.curve.aV;
    for (size_t i = 0; i < aV.size() && i < first.curve.aF.size(); ++i)
        if (aV[i] == first.power.rVAtPMax)
            record.iPowerSpan = f.iYBottom - MapToPixel(aV[i], record.axisMax.rVAxisMax, H);
}

std::vector<size_t> CurvesBeyondAxes(const TGraphRecord& record)
{
    std::vector<size_t> beyond;
    if (!record.bMultCurves)
        return beyond;
    const TAxisMax& axes = record.axisMax;
    const bool velocity = record.kind != TCurveKind::P;
    const bool power = record.kind != TCurveKind::V;
    for (size_t i = 0; i < record.curves.size(); ++i) {
        const TComputation& r = record.curves[i].computation;
        if (r.curve.rFMax > axes.rFAxisMax || (velocity && r.curve.rVMax > axes.rVAxisMax)
            || (power && r.power.rPMax > axes.rPAxisMax))
            beyond.push_back(i);
    }
    return beyond;
}

bool CurvesExceedAxes(const TGraphRecord& record)
{
    return !CurvesBeyondAxes(record).empty();
}

QRect CurveClipRect(const TGraphRecord& record)
{
    if (!record.bMultCurves)
        return QRect(1, 1, record.iWidth - 2, record.iHeight - 2);
    const TGraphFrame f = FrameForImage(record.iWidth, record.iHeight);
    constexpr int iMargin = 2;
    return QRect(QPoint(f.iXLeft - iMargin, f.iYTop - iMargin), QPoint(f.iXRight + iMargin, f.iYBottom + iMargin));
}

void DrawRecordCurve(TCanvas& canvas, const TGraphRecord& record, size_t index, const QLocale& locale)
{
    const TCurveRecord& curve = record.curves.at(index);
    const TGraphFrame frame = FrameForImage(record.iWidth, record.iHeight);
    DrawAxes(canvas, record.kind, frame, record.titles.sAxisX, record.titles.sAxisY1, record.titles.sAxisY2);
    // The first curve's Draw fixed the same scales LayOutGraph stored.
    TAxisMax axisMax = record.axisMax;
    const QRect clipBefore = canvas.CurveClip();
    canvas.SetCurveClip(CurveClipRect(record));
    DrawCurves(canvas, frame, PlotOf(record, curve), axisMax, locale);
    canvas.SetCurveClip(clipBefore);
    DrawMeasuredPoints(canvas, frame, record, curve);
}

void DrawGraphRecord(TCanvas& canvas, const TGraphRecord& record, const QLocale& locale)
{
    ClearGraph(canvas, record.iWidth, record.iHeight);
    for (size_t i = 0; i < record.curves.size(); ++i)
        DrawRecordCurve(canvas, record, i, locale);
}
