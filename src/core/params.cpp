// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/params.h"

#include "core/modelid.h"
#include "core/numbers.h"
#include "core/texts.h"

namespace {

// An empty field reads as 0, which then fails its check.
double ReadField(const QString& text, const QLocale& locale)
{
    return text.isEmpty() ? 0.0 : StrToFloat(text, locale);
}

// Records the failure unless the value is greater than zero; returns whether
// it passed.
bool CheckPositive(double value, const QString& message, TParamField field, TParamFailure& failure)
{
    if (value > 0)
        return true;
    failure = {message, field};
    return false;
}

QString TransitionRateMessage(int from, int to)
{
    return QStringLiteral("S") + sSubscripts[from] + QStringLiteral(" → S") + sSubscripts[to]
        + QStringLiteral(" transition rate must be greater than 0");
}

} // namespace

QString* TParamTexts::Of(TParamField field)
{
    switch (field) {
    case TParamField::ParamA:
        return &sParamA;
    case TParamField::ParamB:
        return &sParamB;
    case TParamField::ParamC:
        return &sParamC;
    case TParamField::ParamK:
        return &sParamK;
    case TParamField::Kinetics1:
        return &sKinetics1;
    case TParamField::Kinetics2:
        return &sKinetics2;
    case TParamField::KGApp:
        return &sKGApp;
    case TParamField::None:
        break;
    }
    return nullptr;
}

QString TParamTexts::Text(TParamField field) const
{
    const QString* text = const_cast<TParamTexts*>(this)->Of(field);
    return text ? *text : QString();
}

THillParams ReadHillParams(const QString& sModel, const TParamTexts& texts, const QLocale& locale)
{
    THillParams p;
    if (sModel != sHill1) {
        p.K = ReadField(texts.sParamK, locale);
        CheckPositive(p.K, QStringLiteral("Constant K must be greater than 0"), TParamField::ParamK, p.failure);
        return p;
    }
    p.a = ReadField(texts.sParamA, locale);
    if (!CheckPositive(p.a, QStringLiteral("Parameter a must be greater than 0"), TParamField::ParamA, p.failure))
        return p;
    p.b = ReadField(texts.sParamB, locale);
    if (!CheckPositive(p.b, QStringLiteral("Parameter b must be greater than 0"), TParamField::ParamB, p.failure))
        return p;
    p.c = ReadField(texts.sParamC, locale);
    if (!CheckPositive(p.c, QStringLiteral("Parameter c must be greater than 0"), TParamField::ParamC, p.failure))
        return p;
    // With c at or below a × b the muscle could lift no load: the maxima would
    // be zero or negative and K a division by zero.
    if (!(p.c > p.a * p.b))
        p.failure = {QStringLiteral("Parameter c must be greater than a × b"), TParamField::ParamC};
    return p;
}

TKineticsParams ReadKineticsParams(const QString& sModel, const TParamTexts& texts, const QLocale& locale)
{
    TKineticsParams p;
    if (sModel == sKinetics1) {
        p.fApp = ReadField(texts.sKinetics1, locale);
        CheckPositive(p.fApp, QStringLiteral("Attachment rate fApp must be greater than 0"), TParamField::Kinetics1,
                      p.failure);
    } else {
        p.c12 = ReadField(texts.sKinetics1, locale);
        p.c23 = ReadField(texts.sKinetics2, locale);
        p.fApp = p.c12 * p.c23;
        if (CheckPositive(p.c12, TransitionRateMessage(1, 2), TParamField::Kinetics1, p.failure))
            CheckPositive(p.c23, TransitionRateMessage(2, 3), TParamField::Kinetics2, p.failure);
    }
    if (p.failure.Failed())
        return p;
    p.k = ReadField(texts.sKGApp, locale);
    CheckPositive(p.k, QStringLiteral("Detachment rate constant must be greater than 0"), TParamField::KGApp,
                  p.failure);
    return p;
}
