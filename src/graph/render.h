// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/params.h"
#include "graph/record.h"

#include <QImage>
#include <QLocale>
#include <QString>
#include <QStringList>
#include <vector>

// The size of the graph bitmap at a screen density, in drawing units, and
// how many device pixels one unit is. The window's graph view is 1165 × 600
// design pixels at 120 dpi, so 96 dpi gives 932 × 480 units of 1 pixel.
//
// Below a device pixel ratio of 1.5 a unit is one device pixel, so the graph
// is drawn in device pixels (1165 × 600 on the 120-dpi screen it was designed
// for). From 1.5 up a unit is the whole part n of the ratio: the graph is laid
// out in units with the same margins, pens and font as at ratio 1 and drawn
// n device pixels per unit, so at ratio 2 it is the 96-dpi graph with every
// length doubled and its text drawn at twice the resolution. A view whose
// device size is not a multiple of n (ratio 2.25: 2097 × 1080 pixels) gets a
// bitmap of the whole units that fit (1048 × 540 units of 2 pixels) at its
// top-left corner; the last n - 1 pixels or fewer at its right and bottom
// stay white.
struct TGraphSize {
    int iWidth = 0; // in units
    int iHeight = 0;
    int iUnit = 1; // device pixels per unit
};
// Device pixels per drawing unit at a device pixel ratio.
int GraphUnitForRatio(double ratio);
// The bitmap of a view of the given size in logical pixels.
TGraphSize GraphSizeForView(int logicalWidth, int logicalHeight, double ratio);
// The bitmap of the window's graph view (932 × 480 logical pixels) at a
// device pixel ratio, or at a density in dots per inch (96 is ratio 1,
// 120 is 1.25, 192 is 2).
TGraphSize GraphSizeForRatio(double ratio);
TGraphSize GraphSizeForDpi(int dpi);

// One curve of a picture made without the window: the model and its
// parameter texts in the model table's order.
struct TCurveRequest {
    TModel model = TModel::Hill1;
    QStringList texts;
};

// Why a request could not be turned into a graph: the curve (1-based), the
// message (the window's own for a parameter it would reject, "Parameter a
// must be greater than 0!"), and whether the request itself is at fault (a
// parameter) rather than the arithmetic (a result out of range).
struct TRecordFailure {
    int iCurve = 0;
    QString sMessage;
    bool bBadRequest = true;
};

// Computes the requested curves as Compute would, under `locale`, and lays
// them out on a graph of the given kind and bitmap size as Draw would: one
// curve gives a single-curve graph, two to five a multiple-curve graph.
// Returns false and fills `failure`, naming the curve, for a parameter the
// window would reject, a text that is not a number or a result that cannot
// be represented; the record is then left as it was.
bool BuildGraphRecord(const std::vector<TCurveRequest>& requests, TCurveKind kind, const TGraphSize& size,
                      const QLocale& locale, TGraphRecord& record, TRecordFailure& failure);

// Draws the record on a new white bitmap of its size (in device pixels, its
// units times iUnit): the window's graph bitmap pixel for pixel. Needs no widget, only a QGuiApplication (the
// offscreen platform is enough).
QImage RenderGraph(const TGraphRecord& record, const QLocale& locale = QLocale());
