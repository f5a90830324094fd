// SPDX-License-Identifier: GPL-3.0-or-later
#include "values/curvewalk.h"

#include "graph/graph.h"

#include <QCoreApplication>

#include <algorithm>
#include <cmath>

namespace {

// The largest of 1, 2 and 5 times a power of ten that is at most `x`.
double RoundStepBelow(double x)
{
    if (!(x > 0.0) || !std::isfinite(x))
        return 0.0;
    const double decade = std::pow(10.0, std::floor(std::log10(x)));
    for (const double m : {5.0, 2.0, 1.0})
        if (m * decade <= x * (1 + 1e-12))
            return m * decade;
    return decade;
}

QString Tr(const char* text)
{
    return QCoreApplication::translate("CurveWalk", text);
}

} // namespace

TWalkSteps WalkStepsOf(const TGraphRecord& record)
{
    TWalkSteps steps;
    const double axis = record.axisMax.rFAxisMax;
    if (record.IsEmpty() || !(axis > 0.0))
        return steps;
    steps.rSmall = RoundStepBelow(axis / 100);
    steps.rLarge = RoundStepBelow(axis / 10);
    for (const TCurveRecord& curve : record.curves)
        steps.rEnd = std::max(steps.rEnd, curve.computation.curve.rFMax);
    steps.rEnd = std::min(steps.rEnd, axis);
    return steps;
}

double WalkTo(const TGraphRecord& record, double load, TWalkKey key)
{
    const TWalkSteps steps = WalkStepsOf(record);
    if (!(steps.rSmall > 0.0))
        return 0.0;
    auto forward = [&](double step) {
        // The next multiple beyond the load; a load a hair below a multiple
        // (from rounding) counts as on it.
        const double k = std::floor(load / step * (1 + 1e-9) + 1e-9);
        return (k + 1) * step;
    };
    auto back = [&](double step) {
        const double k = std::ceil(load / step * (1 - 1e-9) - 1e-9);
        return (k - 1) * step;
    };
    double to = load;
    switch (key) {
    case TWalkKey::SmallForward:
        to = forward(steps.rSmall);
        break;
    case TWalkKey::SmallBack:
        to = back(steps.rSmall);
        break;
    case TWalkKey::LargeForward:
        to = forward(steps.rLarge);
        break;
    case TWalkKey::LargeBack:
        to = back(steps.rLarge);
        break;
    case TWalkKey::Start:
        to = 0.0;
        break;
    case TWalkKey::End:
        to = steps.rEnd;
        break;
    }
    return std::clamp(to, 0.0, steps.rEnd);
}

QString WalkAnnouncement(const TGraphRecord& record, const TReadout& readout)
{
    if (!readout.bInside)
        return QString();
    QStringList parts{readout.sLoadText};
    for (const TCurveReadout& c : readout.curves) {
        QStringList values;
        if (c.bVelocity)
            values << c.sVelocityText;
        if (c.bPower)
            values << c.sPowerText;
        QString text = values.join(QStringLiteral(", "));
        if (c.bNearPMax)
            //: Read out at the load of maximum power; %1 is the values there, "V = 2.32 cm/s, P = 53.67 cm·g/s"
            text = Tr(QT_TRANSLATE_NOOP("CurveWalk", "%1, maximum power")).arg(text);
        if (record.bMultCurves && c.iRecordIndex < record.curves.size())
            text = LegendLine(record, record.curves[c.iRecordIndex]) + QStringLiteral(": ") + text;
        parts << text;
    }
    if (readout.curves.empty())
        //: Read out at a load beyond the end of every curve; %1 is the load, "F = 105.00 g"
        return Tr(QT_TRANSLATE_NOOP("CurveWalk", "%1, beyond the curves")).arg(readout.sLoadText);
    return parts.join(QStringLiteral("; "));
}
