// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "graph/record.h"

#include <QLocale>
#include <QSizeF>
#include <QString>

class QPainter;

// A curve's parameters as typed, with their units: "a = 10 g, b = 1 cm/s,
// c = 110 g·cm/s".
QString ParametersText(const TComputation& computation);

// A curve's line in a presentation's legend: its model and its parameters as
// typed, "Hill's equation, full form: a = 10, b = 1, c = 110", with "(fit)"
// after a curve fitted to measured data.
QString CurveLegend(const TCurveRecord& curve);

// The layout of a presentation: the graph as the window draws it, scaled as
// a whole to fill the picture, with an optional title above it and a legend
// line for each curve under it (the graph itself keeps its K legend).
struct TPresentationLayout {
    double rScale = 1.0;  // picture pixels per drawing unit
    TGraphRecord graph;   // the record laid out again on the graph's part, in drawing units
    int iTitleHeight = 0; // drawing units above the graph
    int iLegendTop = 0;   // the first legend line's top, in drawing units
};

// The graph's part of a presentation is at least the window's bitmap, 932 × 480
// drawing units; the picture's longer side, relative to it, sets the scale.
TPresentationLayout LayOutPresentation(const TGraphRecord& record, const QSizeF& size, bool titled);

// Draws the presentation of `record` filling `size` on an active painter, in
// the painter's coordinates: a white sheet, the title, the graph drawn by the
// window's routines through its exact points, and the legend.
void PaintPresentation(QPainter& painter, const QSizeF& size, const TGraphRecord& record, const QString& title,
                       const QLocale& locale = QLocale());
