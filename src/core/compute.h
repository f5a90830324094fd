// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/models.h"
#include "core/params.h"

#include <QLocale>
#include <optional>

// Reads the parameters of the model sModel from the typed texts, under the
// given regional settings, and evaluates it: the force-velocity curve, K and
// the power curve. Returns nothing and sets `failure` when a parameter is
// invalid. Throws TConversionError for text that is not a number and
// TFloatError for a result that cannot be represented. Nothing outside its
// results is touched, so a caller can commit them all at once.
std::optional<TComputation> ComputeModel(const QString& sModel, const TParamTexts& texts, TParamFailure& failure,
                                         const QLocale& locale = QLocale());
