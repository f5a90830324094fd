// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/modelid.h"
#include "core/models.h"
#include "core/scales.h"

#include <QString>
#include <vector>

// The three axis titles of a kind of graph; the second vertical title is
// empty unless both curves are drawn.
struct TAxisTitles {
    QString sAxisX;
    QString sAxisY1;
    QString sAxisY2;
};
// The titles with units, "F [g]", "V [cm/s]" and "P (cm·g/s)"; a graph of a
// normalized model plots fractions of the maxima, titled F′, V′ and P′.
TAxisTitles AxisTitlesOf(TCurveKind kind, bool normalized = false);

// Measured points drawn over a curve as small markers.
struct TMeasuredPoints {
    TValues aF;
    TValues aV;
};

// A quantity fitted to measured data, with its standard error and the ends
// of its 95 % confidence interval; a quantity held fixed has its value alone.
struct TFittedValue {
    QString sName; // a, b, c, Fmax, Vmax, K or Pmax
    QString sUnit; // empty for K
    double rValue = 0.0;
    double rSe = 0.0; // NaN where it cannot be computed
    double rLow = 0.0;
    double rHigh = 0.0;
    bool bFixed = false;
};

// What the legend line of each curve of a multiple-curve graph names: its
// K, "K = 0.100" (as designed), or its model and parameters, which tell
// apart curves of the same K.
enum class TLegend { K, Params };

// One curve on a graph: what it was computed from and with, its K legend
// text and its place among the colours.
struct TCurveRecord {
    TComputation computation;         // model, parameters as typed and read, K, maxima, points
    QString sKText;                   // the text after "K = " in the legend
    int iCurve = 0;                   // 0: a single-curve graph; 1 to 5: its place in a multiple-curve graph
    TMeasuredPoints measured;         // empty unless the curve was fitted to measured data
    std::vector<TFittedValue> fitted; // likewise: the fit's results with their uncertainty
};

// Everything on one graph, so that it can be drawn again on any device,
// saved, printed and exported without looking at the window's fields, which
// may have changed since. A new graph empties it.
struct TGraphRecord {
    int iWidth = 0; // the bitmap the graph is drawn for, in drawing units
    int iHeight = 0;
    int iUnit = 1; // device pixels per drawing unit
    TCurveKind kind = TCurveKind::VP;
    TAxisTitles titles;
    bool bMultCurves = false;
    // The axes hold every curve rather than the first alone (Fit axes to all
    // curves); a new graph has them fixed by its first curve again.
    bool bAxesHoldAll = false;
    // Fixed by the first curve, or by all of them (LayOutGraph).
    TAxisMax axisMax;
    int iPowerSpan = 0; // the height the power scale spans, in pixels
    // A setting of the window, not of one graph: a new graph keeps it.
    TLegend legend = TLegend::K;
    std::vector<TCurveRecord> curves;

    bool IsEmpty() const { return curves.empty(); }
    void Clear();
};
