// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/models.h"
#include "core/scales.h"
#include "graph/canvas.h"
#include "graph/record.h"

#include <QString>
#include <span>
#include <vector>

// The graph frame on the bitmap, in pixels from the top-left corner, y down:
// the left axis, the right end of the load scale, the top of the vertical
// scale and the load axis.
struct TGraphFrame {
    int iXLeft = 65;
    int iXRight = 0;
    int iYTop = 65;
    int iYBottom = 0;
};

// The frame of a bitmap of the given size: fixed margins of 65, 100, 65 and
// 35 pixels, whatever the size.
TGraphFrame FrameForImage(int width, int height);

// Paints the bitmap white inside a one-pixel black frame on its outermost rows
// and columns; the canvas keeps the black pen and white brush.
void ClearGraph(TCanvas& canvas, int width, int height);

// The axis lines and titles of a kind of curve.
void DrawAxes(TCanvas& canvas, TCurveKind kind, const TGraphFrame& frame, const QString& sAxisX, const QString& sAxisY1,
              const QString& sAxisY2);

// The colours of the curves, by their place in the graph: 0 for a
// single-curve graph, 1 to 5 for the curves of a multiple-curve graph.
QColor VelocityColour(int iCurve);
QColor PowerColour(int iCurve);

// What one Draw plots: the results of the last Compute and the curve's place.
struct TPlot {
    TCurveKind kind = TCurveKind::VP;
    QString sKText;
    // The legend line names the curve's model and parameters, sParamsText,
    // in place of its K (a multiple-curve graph).
    TLegend legend = TLegend::K;
    QString sParamsText;
    double rFMax = 0, rVMax = 0, rFAtPMax = 0, rVAtPMax = 0, rPMax = 0;
    int iCurve = 0;
    std::span<const double> aF;
    std::span<const double> aV;
    std::span<const double> aP;
    bool bMultCurves = false;
    // The first curve draws the ticks on the scales it is given rather than
    // fixing them from its own maxima.
    bool bAxesGiven = false;
};

// Plots the curve or curves of one Draw. The first curve of a graph (iCurve
// 0 or 1) fixes `axisMax` and draws the ticks and labels; later curves are
// plotted on the stored scale. Each curve of a multiple-curve graph adds its
// legend line in the top right corner: "K = 0.100" from the load axis's end
// towards the border, or its model and parameters ending 5 units before the
// border, shortened with an ellipsis where it would come nearer than 6 units
// to the vertical axis (so it never reaches the axis, its numbers or its
// title). Returns the height
// in pixels that the power scale spans (the frame's height unless both curves
// are drawn). Labels are written in the locale's digits.
int DrawCurves(TCanvas& canvas, const TGraphFrame& frame, const TPlot& plot, TAxisMax& axisMax,
               const QLocale& locale = QLocale());

// The text of a curve's legend line on a multiple-curve graph, as the
// record's legend setting has it: "K = 0.100", or the curve's model and
// parameters (CurveLegend). The table of values and the screen reader's
// walk name the curve by it, whole where the graph may shorten it.
QString LegendLine(const TGraphRecord& record, const TCurveRecord& curve);

// Fixes the record's scales from its first curve, as that curve's Draw does:
// the axis maxima and the height the power scale spans; from the maxima of
// all its curves when the record's axes hold them all. An empty record has
// none.
void LayOutGraph(TGraphRecord& record);

// True when a curve of a laid-out multiple-curve graph reaches beyond its
// axes: a larger Fmax than the load axis holds, or a larger Vmax or Pmax than
// the axis it is drawn on.
bool CurvesExceedAxes(const TGraphRecord& record);
// The curves of a laid-out multiple-curve graph that reach beyond its axes,
// by their place in the record, in drawing order.
std::vector<size_t> CurvesBeyondAxes(const TGraphRecord& record);

// Where the curves of a record are kept, in drawing units: in a
// multiple-curve graph the frame with 2 units about it (a curve's pen and
// square cap at the end of an axis); in a single-curve graph, whose curve
// fixes the axes, the bitmap inside its border.
QRect CurveClipRect(const TGraphRecord& record);

// Draws curve `index` of a laid-out record as its Draw did: the axes and
// titles, then the curve.
void DrawRecordCurve(TCanvas& canvas, const TGraphRecord& record, size_t index, const QLocale& locale = QLocale());

// Draws a whole laid-out record from a cleared bitmap: the same pixels, line
// for line, as the Draws that made it.
void DrawGraphRecord(TCanvas& canvas, const TGraphRecord& record, const QLocale& locale = QLocale());
