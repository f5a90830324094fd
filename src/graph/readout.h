// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "graph/record.h"

#include <QColor>
#include <QLocale>
#include <QPointF>
#include <QString>
#include <vector>

// What the pointer reads off a graph: the load under it and, for each curve
// drawn, the velocity and power at the nearest of the curve's load points.
// Works on the record alone, in the bitmap's drawing units, so any view of
// the graph can ask it.

// The names and units a model's values are shown with: F, V and P with
// units for the full Hill equation; F′, V′ and P′, fractions of the maxima
// without units, for the normalized models.
struct TReadoutNames {
    QString sLoad;
    QString sVelocity;
    QString sPower;
    QString sLoadUnit; // empty for the normalized models
    QString sVelocityUnit;
    QString sPowerUnit;
    int iDecimals = 3;
};
TReadoutNames ReadoutNamesOf(TModel model);

// One value shown for one curve: its text, "V = 12,34 cm/s", in the colour
// its curve was drawn in.
struct TReadoutLine {
    QString sText;
    QColor colour;
};

// One curve of the record at the pointer's load.
struct TCurveReadout {
    size_t iRecordIndex = 0; // the curve's place in record.curves
    int iPoint = 0;          // the nearest of its load points, 0 to 999
    double rF = 0.0;         // that point's load, velocity and power
    double rV = 0.0;
    double rP = 0.0;
    bool bVelocity = false; // shown as the graph's kind says
    bool bPower = false;
    bool bNearPMax = false; // within iNearPMaxUnits of the load of maximum power
    QColor velocityColour;
    QColor powerColour;
    QString sVelocityText; // "V = 12.34 cm/s", empty unless bVelocity
    QString sPowerText;    // "P = 370.35 cm·g/s", empty unless bPower
};

struct TReadout {
    bool bInside = false; // the point lies in the plot area of a graph with curves
    double rLoad = 0.0;   // the load under the point
    QString sLoadText;    // "F = 30.00 g"
    // The curves whose load range 0 to Fmax holds the load, in record order.
    std::vector<TCurveReadout> curves;

    // The label's lines: the load in black, then each curve's values in
    // its colours, the velocity and the power on lines of their own.
    std::vector<TReadoutLine> Lines() const;
};

// How close to the load of maximum power, in drawing units along the load
// axis, the pointer counts as being at the maximum.
inline constexpr double rNearPMaxUnits = 3.0;

// The readout at `point`, in the record's drawing units (0 to iWidth, 0 to
// iHeight, y down). Nothing (bInside false) outside the frame's plot area,
// on an empty record or before the first curve has fixed the load scale.
TReadout ReadOut(const TGraphRecord& record, QPointF point, const QLocale& locale = QLocale());
