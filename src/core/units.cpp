// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/units.h"

QString UnitOf(TQuantity quantity)
{
    switch (quantity) {
    case TQuantity::Load:
        return QStringLiteral("g");
    case TQuantity::Velocity:
        return QStringLiteral("cm/s");
    case TQuantity::Power:
        return QStringLiteral("cm\u00B7g/s");
    case TQuantity::HillC:
        break;
    }
    return QStringLiteral("g\u00B7cm/s");
}

QString AsciiUnitOf(TQuantity quantity)
{
    switch (quantity) {
    case TQuantity::Load:
    case TQuantity::Velocity:
        return UnitOf(quantity);
    case TQuantity::Power:
    case TQuantity::HillC:
        break;
    }
    return QStringLiteral("g*cm/s");
}

QString SymbolOf(TQuantity quantity)
{
    switch (quantity) {
    case TQuantity::Load:
        return QStringLiteral("F");
    case TQuantity::Velocity:
        return QStringLiteral("V");
    case TQuantity::Power:
        return QStringLiteral("P");
    case TQuantity::HillC:
        break;
    }
    return QStringLiteral("c");
}

QString AxisTitle(TQuantity quantity)
{
    // Power has been titled with parentheses on the graph from the start.
    if (quantity == TQuantity::Power || quantity == TQuantity::HillC)
        return SymbolOf(quantity) + QStringLiteral(" (") + UnitOf(quantity) + QLatin1Char(')');
    return SymbolOf(quantity) + QStringLiteral(" [") + UnitOf(quantity) + QLatin1Char(']');
}

QString RelativeAxisTitle(TQuantity quantity)
{
    return SymbolOf(quantity) + QStringLiteral("\u2032");
}

QString PerSecond(int power)
{
    return power == 2 ? QStringLiteral("s\u207B\u00B2") : QStringLiteral("s\u207B\u00B9");
}
