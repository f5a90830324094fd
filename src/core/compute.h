// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/models.h"
#include "core/params.h"

#include <QLocale>
#include <QStringList>
#include <optional>

// Evaluates a model from its parameter values: the force-velocity curve, K
// and the power curve. `texts` are the parameters as the user typed them, in
// the model table's order, kept with the results for the legend and the
// exports; without them each value is written with 17 significant digits
// and a decimal point. Returns nothing and sets `failure` for a parameter
// the window would reject. Throws TFloatError for a result that cannot be
// represented. Nothing outside its results is touched, so a caller can
// commit them all at once.
std::optional<TComputation> ComputeModel(const TModelParams& params, const QStringList& texts, TParamFailure& failure);

// The same from typed texts: reads them under `locale` (ReadParams), then
// computes. Throws TConversionError for text that is not a number.
std::optional<TComputation> ComputeModel(TModel model, const QStringList& texts, TParamFailure& failure,
                                         const QLocale& locale = QLocale());

// The text after "K = " in a multiple-curve graph's legend: the computed K in
// the regional format, or, for Hill's normalized form, K as the user typed it.
QString KLegendText(const TComputation& computation, const QLocale& locale = QLocale());
