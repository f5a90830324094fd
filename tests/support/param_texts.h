// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/compute.h"
#include "core/modelid.h"
#include "core/params.h"

#include <optional>

// The parameter texts of one model, as the user would type them.

inline TParamTexts HillTexts(const QString& a, const QString& b, const QString& c)
{
    TParamTexts t;
    t.sParamA = a;
    t.sParamB = b;
    t.sParamC = c;
    return t;
}

inline TParamTexts HillNormTexts(const QString& K)
{
    TParamTexts t;
    t.sParamK = K;
    return t;
}

inline TParamTexts KineticsTexts(const QString& rate1, const QString& rate2, const QString& k)
{
    TParamTexts t;
    t.sKinetics1 = rate1;
    t.sKinetics2 = rate2;
    t.sKGApp = k;
    return t;
}

// The model of an identifier the tests' tables use ("Hill1").
inline TModel ModelId(const QString& ident)
{
    return *ModelOfIdent(ident);
}

// Computes a model from texts laid out in the window's fields, under the
// regional settings given, as Compute does.
inline std::optional<TComputation> ComputeFields(const QString& model, const TParamTexts& texts, TParamFailure& failure,
                                                 const QLocale& locale = QLocale())
{
    const TModel id = ModelId(model);
    return ComputeModel(id, ModelTexts(id, texts), failure, locale);
}

// The kind of curve of an identifier the tests' tables use ("V", "P", "VP").
inline TCurveKind KindId(const QString& ident)
{
    if (ident == QLatin1String("V"))
        return TCurveKind::V;
    if (ident == QLatin1String("P"))
        return TCurveKind::P;
    return TCurveKind::VP;
}
