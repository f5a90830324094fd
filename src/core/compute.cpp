#include "core/compute.h"

#include "core/errors.h"

#include <cmath>

std::optional<TComputation> ComputeModel(const QString& sModel, const TParamTexts& texts, TParamFailure& failure)
{
    TComputation result;
    if (IsHillFamily(sModel)) {
        const THillParams p = ReadHillParams(sModel, texts);
        failure = p.failure;
        if (failure.Failed())
            return std::nullopt;
        result.curve = HillCurve(sModel, p.a, p.b, p.c, p.K);
        result.bShowK = sModel == QLatin1String("Hill1");
        result.rK = result.bShowK ? p.a / result.curve.rFMax : p.K;
    } else {
        const TKineticsParams p = ReadKineticsParams(sModel, texts);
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
    }
    result.power = PowerCurve(result.curve.aF, result.curve.aV);
    CheckComputation(result);
    return result;
}

bool IsHillFamily(const QString& sModel)
{
    return sModel.left(4) == QLatin1String("Hill");
}
