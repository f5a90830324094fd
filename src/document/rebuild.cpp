// SPDX-License-Identifier: GPL-3.0-or-later
#include "document/rebuild.h"

#include "core/compute.h"
#include "core/errors.h"
#include "graph/drawrules.h"
#include "graph/graph.h"

TStateProblem RebuildGraph(TDocumentState& state, const QLocale& locale)
{
    if (state.bMultCurves && !KindTakesSeveralCurves(state.kind))
        return {TStateFault::MultCurvesWithVP};
    const TGraphRecord& saved = state.graph;
    if (saved.bMultCurves && !KindTakesSeveralCurves(saved.kind))
        return {TStateFault::GraphMultCurvesWithVP};
    const int count = int(saved.curves.size());
    if (count > CurvesAGraphHolds(saved.bMultCurves))
        return {saved.bMultCurves ? TStateFault::TooManyCurves : TStateFault::SeveralOnSingleCurve, -1, count};

    TGraphRecord graph;
    graph.iWidth = saved.iWidth;
    graph.iHeight = saved.iHeight;
    graph.iUnit = saved.iUnit;
    // A graph without curves keeps the settings it had until its first Draw.
    graph.kind = saved.kind;
    graph.bMultCurves = saved.bMultCurves;
    graph.legend = saved.legend;
    graph.titles = AxisTitlesOf(saved.kind);
    TDrawRules rules;
    rules.StartNewGraph(graph, saved.bMultCurves);
    for (int i = 0; i < count; ++i) {
        const TCurveRecord& curve = saved.curves[size_t(i)];
        if (curve.iCurve != rules.NextCurve())
            return {TStateFault::CurvePlace, i, curve.iCurve, rules.NextCurve()};
        std::vector<double> values;
        QStringList texts;
        for (const TParamValue& param : curve.computation.params) {
            values.push_back(param.rValue);
            texts << param.sText;
        }
        TParamFailure failure;
        std::optional<TComputation> computation;
        try {
            computation = ComputeModel(ParamsFromValues(curve.computation.model, values), texts, failure);
        } catch (const TAppError& error) {
            return {TStateFault::NotComputable, i, 0, 0, error.Message()};
        }
        if (failure.Failed())
            return {TStateFault::ParamsRefused, i, 0, 0, failure.sMessage};
        rules.AddCurve(graph, *computation, saved.kind, saved.bMultCurves, locale);
        graph.curves.back().measured = curve.measured;
        graph.curves.back().fitted = curve.fitted;
    }
    graph.bAxesHoldAll = saved.bAxesHoldAll;
    LayOutGraph(graph);

    // The counter starts a new graph (-1) or goes on with this one, which
    // then has the document's settings: a change of them starts a new graph.
    // A graph begun by Compute has no curve yet; its first curve takes the
    // document's settings.
    if (state.iNextCurve != -1) {
        int expected = rules.NextCurve();
        if (count == 0) {
            TGraphRecord begun;
            rules.StartNewGraph(begun, state.bMultCurves);
            expected = rules.NextCurve();
        }
        if (state.iNextCurve != expected)
            return {TStateFault::CounterDoesNotFollow, -1, state.iNextCurve, count};
        if (count > 0 && (saved.kind != state.kind || saved.bMultCurves != state.bMultCurves))
            return {TStateFault::CounterOtherSettings};
    }
    state.graph = std::move(graph);
    return {};
}
