// SPDX-License-Identifier: GPL-3.0-or-later
#include "graph/render.h"

#include "core/compute.h"
#include "core/errors.h"
#include "core/modelid.h"
#include "core/numbers.h"
#include "core/texts.h"
#include "graph/canvas.h"
#include "graph/drawrules.h"
#include "graph/graph.h"

#include <QtMath>
#include <cmath>

int GraphUnitForRatio(double ratio)
{
    return ratio >= 1.5 ? static_cast<int>(std::floor(ratio)) : 1;
}

TGraphSize GraphSizeForView(int logicalWidth, int logicalHeight, double ratio)
{
    const int unit = GraphUnitForRatio(ratio);
    const int deviceWidth = qRound(logicalWidth * ratio);
    const int deviceHeight = qRound(logicalHeight * ratio);
    return {deviceWidth / unit, deviceHeight / unit, unit};
}

TGraphSize GraphSizeForRatio(double ratio)
{
    // The view is 932 × 480 logical pixels at the base density of 96 dpi.
    return GraphSizeForView(932, 480, ratio);
}

TGraphSize GraphSizeForDpi(int dpi)
{
    return GraphSizeForRatio(dpi / 96.0);
}

bool BuildGraphRecord(const std::vector<TCurveRequest>& requests, TCurveKind kind, const TGraphSize& size,
                      const QLocale& locale, TGraphRecord& record, TRecordFailure& failure)
{
    TGraphRecord built;
    built.iWidth = size.iWidth;
    built.iHeight = size.iHeight;
    built.iUnit = size.iUnit;
    const bool multCurves = requests.size() > 1;
    TDrawRules rules;
    rules.StartNewGraph(built, multCurves);
    for (size_t i = 0; i < requests.size(); ++i) {
        const int curve = static_cast<int>(i) + 1;
        try {
            TParamFailure paramFailure;
            std::optional<TComputation> result
                = ComputeModel(requests[i].model, requests[i].texts, paramFailure, locale);
            if (!result) {
                failure = {curve, Exclaimed(paramFailure.sMessage), true};
                return false;
            }
            rules.AddCurve(built, *result, kind, multCurves, locale);
        } catch (const TConversionError& error) {
            failure = {curve, error.Message(), true};
            return false;
        } catch (const TAppError& error) {
            failure = {curve, error.Message(), false};
            return false;
        }
    }
    record = std::move(built);
    return true;
}

QImage RenderGraph(const TGraphRecord& record, const QLocale& locale)
{
    return RenderOnBitmap(QSize(record.iWidth, record.iHeight), record.iUnit,
                          [&](TCanvas& canvas) { DrawGraphRecord(canvas, record, locale); });
}
