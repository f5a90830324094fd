// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/compute.h"

#include "core/errors.h"
#include "core/modelid.h"

#include <cmath>

namespace {

// The parameters of the model as typed, with the values read from them.
std::vector<TParamValue> ParamValues(const TModelInfo& model, const TParamTexts& texts,
                                     std::initializer_list<double> values)
{
    std::vector<TParamValue> params;
    auto value = values.begin();
    for (const TModelParam& param : model.params)
        params.push_back({param.sName, texts.Text(param.field), *value++});
    return params;
}

} // namespace

std::optional<TComputation> ComputeModel(const QString& sModel, const TParamTexts& texts, TParamFailure& failure,
                                         const QLocale& locale)
{
    const TModelInfo* model = FindModel(sModel);
    if (!model)
        throw TAppError(QStringLiteral("Unknown model \"%1\"").arg(sModel));
    TComputation result;
    result.sModel = sModel;
    if (IsHillFamily(sModel)) {
        const THillParams p = ReadHillParams(sModel, texts, locale);
        failure = p.failure;
        if (failure.Failed())
            return std::nullopt;
        result.curve = HillCurve(sModel, p.a, p.b, p.c, p.K);
        result.bShowK = sModel == sHill1;
        result.rK = result.bShowK ? p.a / result.curve.rFMax : p.K;
        result.params = result.bShowK ? ParamValues(*model, texts, {p.a, p.b, p.c}) : ParamValues(*model, texts, {p.K});
    } else {
        const TKineticsParams p = ReadKineticsParams(sModel, texts, locale);
        failure = p.failure;
        if (failure.Failed())
            return std::nullopt;
        // c12 × c23 can leave the double range although each rate is valid.
        if (std::isinf(p.fApp))
            throw TFloatError(QStringLiteral("Floating point overflow"));
        if (p.fApp == 0)
            throw TFloatError(QStringLiteral("Floating point underflow"));
        result.curve = KineticsCurve(p.fApp, p.k);
        result.rK = p.fApp / p.k;
        result.bShowK = true;
        result.params = sModel == sKinetics1 ? ParamValues(*model, texts, {p.fApp, p.k})
                                             : ParamValues(*model, texts, {p.c12, p.c23, p.k});
    }
    result.power = PowerCurve(result.curve.aF, result.curve.aV);
    CheckComputation(result);
    return result;
}
