// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/params.h"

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
