#pragma once

#include "core/params.h"
#include "graph/record.h"

#include <QImage>
#include <QLocale>
#include <QString>
#include <vector>

// The size of the graph bitmap at a screen density, in drawing units, and
// how many device pixels one unit is. The window's graph view is 1165 × 600
// design pixels at 120 dpi, so 96 dpi gives 932 × 480 units of 1 pixel.
struct TGraphSize {
    int iWidth = 0;
    int iHeight = 0;
    int iUnit = 1;
};
TGraphSize GraphSizeForDpi(int dpi);

// One curve of a picture made without the window: the model's identifier
// and the parameter texts, field by field.
struct TCurveRequest {
    QString sModel;
    TParamTexts texts;
};

// Why a request could not be turned into a graph: the curve (1-based) and the
// window's own message ("Parameter a must be greater than 0!").
struct TRecordFailure {
    int iCurve = 0;
    QString sMessage;
};

// Computes the requested curves as Compute would, under `locale`, and lays
// them out on a graph of the given kind and bitmap size as Draw would: one
// curve gives a single-curve graph, two to five a multiple-curve graph.
// Returns false and fills `failure` for a parameter the window would reject;
// throws TFloatError or TConversionError as Compute does.
bool BuildGraphRecord(const std::vector<TCurveRequest>& requests, const QString& sKind, const TGraphSize& size,
                      const QLocale& locale, TGraphRecord& record, TRecordFailure& failure);

// Draws the record on a new white bitmap of its size (in device pixels, its
// units times iUnit): the window's graph bitmap pixel for pixel. Needs no widget, only a QGuiApplication (the
// offscreen platform is enough).
QImage RenderGraph(TGraphRecord& record, const QLocale& locale = QLocale());
