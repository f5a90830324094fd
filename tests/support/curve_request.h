// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "graph/render.h"
#include "support/param_texts.h"

// One curve of a picture made without the window, from the fields' texts.
inline TCurveRequest CurveRequest(const QString& model, const TParamTexts& texts)
{
    const TModel id = ModelId(model);
    return {id, ModelTexts(id, texts)};
}
