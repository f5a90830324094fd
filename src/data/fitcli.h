// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "data/fit.h"
#include "graph/record.h"
#include "graph/render.h"

#include <QLocale>
#include <QString>
#include <QStringList>
#include <QTextStream>
#include <optional>

// What `tensigraph --fit DATA.csv [--fmax F]` does, without the parsing of
// the command line.

// The report of a fit, one line per result: for a, b, c, Fmax, Vmax, K and
// Pmax the name, the value, the standard error and the ends of the 95 %
// confidence interval, separated by tabs (a quantity held fixed: the name and
// its value alone); then sd, R2 and n, each with its value. Every number is
// written with 17 significant digits so that it reads back to the same
// double, or as a dash ("-") where it cannot be computed: the errors,
// intervals and sd from as many points as unknowns, R2 when all velocities
// are equal.
QStringList FitReportLines(const THillFit& fit);

// The texts of a, b and c for the parameter fields of Hill's full equation,
// under `locale`, with six significant digits (no digit grouping): what the
// narrow fields can show. The curve is computed from the fitted doubles.
TParamTexts FittedHillTexts(const THillFit& fit, const QLocale& locale = QLocale());

// a, b, c, Fmax, Vmax, K and Pmax with their standard errors and 95 %
// intervals, as a graph's record keeps them for the printed page and the CSV.
std::vector<TFittedValue> FittedValues(const THillFit& fit);

// A graph of the fitted curve with the measured points as its markers, laid
// out as one Draw of Hill's full equation would lay it out on a graph of this
// kind and size, from the fitted doubles themselves. Returns false and
// fills `failure` as BuildGraphRecord does.
bool BuildFitRecord(const THillFit& fit, const TMeasuredPoints& points, TCurveKind kind, const TGraphSize& size,
                    const QLocale& locale, TGraphRecord& record, TRecordFailure& failure);

// Reads the file as the window's import does, fits, and writes the report to
// `out`. Messages go to `err`, the fit's warnings among them (the status
// stays 0). When `recordForPicture` is given, it enters
// with the size (iWidth, iHeight, iUnit) and kind (sKind) the picture
// options chose and leaves with the fitted curve and its points, ready for
// RenderGraph or an export. Returns the exit status: 0 on success, 2 for an
// Fmax that is not above 0 (a bad command line), 1 for a file that cannot be
// read or a fit that fails.
int RunFitCommand(const QString& file, std::optional<double> fmax, QTextStream& out, QTextStream& err,
                  TGraphRecord* recordForPicture = nullptr, TFitWeights weights = TFitWeights::Equal);
