// SPDX-License-Identifier: GPL-3.0-or-later
#include "graph/readout.h"

#include "core/units.h"

#include "core/modelid.h"
#include "core/numbers.h"
#include "core/scales.h"
#include "graph/graph.h"

#include <QCoreApplication>
#include <algorithm>
#include <cmath>

namespace {

// The nearest of the ascending load points to `load`; the lower one on a tie.
int NearestPoint(const TValues& aF, double load)
{
    const auto above = std::lower_bound(aF.begin(), aF.end(), load);
    if (above == aF.begin())
        return 0;
    if (above == aF.end())
        return static_cast<int>(aF.size()) - 1;
    const auto below = above - 1;
    return static_cast<int>((load - *below <= *above - load ? below : above) - aF.begin());
}

QString ValueText(const QString& name, double value, const QString& unit, int decimals, const QLocale& locale)
{
    QString text = name + QStringLiteral(" = ") + FormatFixed(value, decimals, locale);
    if (!unit.isEmpty())
        text += QLatin1Char(' ') + unit;
    return text;
}

} // namespace

TReadoutNames ReadoutNamesOf(TModel model)
{
    const QString F = SymbolOf(TQuantity::Load);
    const QString V = SymbolOf(TQuantity::Velocity);
    const QString P = SymbolOf(TQuantity::Power);
    if (ModelInfo(model).bNormalized) {
        const QString prime = QStringLiteral("\u2032");
        return {F + prime, V + prime, P + prime, {}, {}, {}, 3};
    }
    // Loads of grams and velocities of cm/s: a hundredth is finer than a
    // pixel of the load axis and than any velocity the eye can tell apart.
    return {F, V, P, UnitOf(TQuantity::Load), UnitOf(TQuantity::Velocity), UnitOf(TQuantity::Power), 2};
}

std::vector<TReadoutLine> TReadout::Lines() const
{
    std::vector<TReadoutLine> lines;
    if (!bInside)
        return lines;
    lines.push_back({sLoadText, QColor(Qt::black)});
    for (const TCurveReadout& c : curves) {
        const QString near = QCoreApplication::translate("Graph", "  \u2190 maximum power");
        if (c.bVelocity)
            lines.push_back({c.sVelocityText + (c.bNearPMax && !c.bPower ? near : QString()), c.velocityColour});
        if (c.bPower)
            lines.push_back({c.sPowerText + (c.bNearPMax ? near : QString()), c.powerColour});
    }
    return lines;
}

TReadout ReadOut(const TGraphRecord& record, QPointF point, const QLocale& locale)
{
    TReadout readout;
    const TGraphFrame f = FrameForImage(record.iWidth, record.iHeight);
    const int W = f.iXRight - f.iXLeft;
    const double axisFMax = record.axisMax.rFAxisMax;
    if (record.IsEmpty() || W <= 0 || !(axisFMax > 0.0))
        return readout;
    if (point.x() < f.iXLeft || point.x() > f.iXRight || point.y() < f.iYTop || point.y() > f.iYBottom)
        return readout;

    // The inverse of the load axis: column iXLeft is load 0, iXRight the
    // full-scale load.
    readout.bInside = true;
    readout.rLoad = (point.x() - f.iXLeft) / W * axisFMax;
    const TReadoutNames graphNames = ReadoutNamesOf(record.curves.front().computation.model);
    readout.sLoadText = ValueText(graphNames.sLoad, readout.rLoad, graphNames.sLoadUnit, graphNames.iDecimals, locale);

    const bool velocity = record.kind != TCurveKind::P;
    const bool power = record.kind != TCurveKind::V;
    for (size_t i = 0; i < record.curves.size(); ++i) {
        const TCurveRecord& curve = record.curves[i];
        const TComputation& r = curve.computation;
        const TValues& aF = r.curve.aF;
        if (aF.empty() || r.curve.aV.size() != aF.size() || r.power.aP.size() != aF.size())
            continue;
        if (readout.rLoad < 0.0 || readout.rLoad > r.curve.rFMax)
            continue;
        const TReadoutNames names = ReadoutNamesOf(r.model);
        TCurveReadout c;
        c.iRecordIndex = i;
        c.iPoint = NearestPoint(aF, readout.rLoad);
        c.rF = aF[c.iPoint];
        c.rV = r.curve.aV[c.iPoint];
        c.rP = r.power.aP[c.iPoint];
        c.bVelocity = velocity;
        c.bPower = power;
        c.velocityColour = VelocityColour(curve.iCurve);
        c.powerColour = PowerColour(curve.iCurve);
        if (velocity)
            c.sVelocityText = ValueText(names.sVelocity, c.rV, names.sVelocityUnit, names.iDecimals, locale);
        if (power)
            c.sPowerText = ValueText(names.sPower, c.rP, names.sPowerUnit, names.iDecimals, locale);
        // Measured where the graph marks the maximum: the column of its load.
        const int pmaxColumn = f.iXLeft + MapToPixel(r.power.rFAtPMax, axisFMax, W);
        c.bNearPMax = r.power.rPMax > 0.0 && std::abs(point.x() - pmaxColumn) <= rNearPMaxUnits;
        readout.curves.push_back(std::move(c));
    }
    return readout;
}
