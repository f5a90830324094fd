// SPDX-License-Identifier: GPL-3.0-or-later
#include "document/document.h"

#include "core/compute.h"
#include "core/errors.h"
#include "core/numbers.h"
#include "data/fitcli.h"
#include "data/measuredtable.h"
#include "experiment/experimentrun.h"
#include "graph/graph.h"

TDocument::TDocument(QObject* parent)
    : QObject(parent), table(new TMeasuredTable(this)), experiment(new TExperimentRun(this))
{
}

TDocument::~TDocument() = default;

TModel TDocument::ModelOfFamily(bool hill) const
{
    if (hill)
        return bHillFull ? TModel::Hill1 : TModel::Hill2;
    return bKinetics2 ? TModel::Kinetics1 : TModel::Kinetics2;
}

void TDocument::SetModel(TModel newModel)
{
    model = newModel;
    if (IsHillFamily(model))
        bHillFull = model == TModel::Hill1;
    else
        bKinetics2 = model == TModel::Kinetics1;
    texts = {};
    usedFit.reset();
    rules.Restart();
    graph.Clear();
    SetCanDraw(false);
    emit modelChanged();
    emit textsChanged();
    emit graphChanged();
}

void TDocument::SetText(TParamField field, const QString& text)
{
    if (QString* slot = texts.Of(field))
        *slot = text;
}

void TDocument::SetKind(TCurveKind newKind)
{
    kind = newKind;
    if (kind == TCurveKind::VP)
        bMultCurves = false;
    rules.Restart();
    emit settingsChanged();
}

void TDocument::SetMultCurves(bool on)
{
    bMultCurves = on && CanMultCurves();
    rules.Restart();
    emit settingsChanged();
}

void TDocument::StartNewGraphIfWanted()
{
    if (!rules.WantsNewGraph())
        return;
    rules.StartNewGraph(graph, bMultCurves);
    emit graphChanged();
}

void TDocument::SetCanDraw(bool can)
{
    if (bCanDraw == can)
        return;
    bCanDraw = can;
    emit canDrawChanged(can);
}

void TDocument::CommitComputation(TComputation result, const QLocale& locale)
{
    // The K field shows the computed K, except for the normalized form,
    // where it holds the user's own.
    if (result.bShowK) {
        texts.sParamK = FormatResult(result.rK, locale);
        emit textsChanged();
    }
    computed = std::move(result);
    emit computationDone();
    SetCanDraw(true);
}

TParamFailure TDocument::Compute(const QLocale& locale)
{
    // The fields of a used fit show its numbers rounded; unedited, they
    // stand for the exact fitted values.
    if (usedFit && model == TModel::Hill1 && texts.sParamA == usedFit->shown.sParamA
        && texts.sParamB == usedFit->shown.sParamB && texts.sParamC == usedFit->shown.sParamC) {
        return ComputeValues(usedFit->params, ModelTexts(TModel::Hill1, usedFit->shown), locale);
    }
    StartNewGraphIfWanted();
    TParamFailure failure;
    std::optional<TComputation> result = ComputeModel(model, ModelTexts(model, texts), failure, locale);
    if (!failure.Failed())
        CommitComputation(std::move(*result), locale);
    return failure;
}

TParamFailure TDocument::ComputeValues(const TModelParams& params, const QStringList& shown, const QLocale& locale)
{
    if (ModelOf(params) != model)
        SetModel(ModelOf(params));
    const TModelInfo& info = ModelInfo(model);
    for (size_t i = 0; i < info.params.size() && qsizetype(i) < shown.size(); ++i)
        SetText(info.params[i].field, shown[qsizetype(i)]);
    emit textsChanged();
    StartNewGraphIfWanted();
    TParamFailure failure;
    std::optional<TComputation> result = ComputeModel(params, shown, failure);
    if (!failure.Failed())
        CommitComputation(std::move(*result), locale);
    return failure;
}

void TDocument::Draw(const QLocale& locale)
{
    if (!computed || !bCanDraw)
        return;
    rules.AddCurve(graph, *computed, kind, bMultCurves, locale);
    SetCanDraw(false);
    emit graphChanged();
}

void TDocument::ClearGraph()
{
    graph.Clear();
    rules.Restart();
    emit graphChanged();
}

bool TDocument::CurvesExceedAxes() const
{
    return ::CurvesExceedAxes(graph);
}

void TDocument::FitAxesToAllCurves()
{
    if (graph.IsEmpty())
        return;
    graph.bAxesHoldAll = true;
    LayOutGraph(graph);
    emit graphChanged();
}

void TDocument::SetGraphSize(const TGraphSize& size)
{
    graph.iWidth = size.iWidth;
    graph.iHeight = size.iHeight;
    graph.iUnit = size.iUnit;
    LayOutGraph(graph);
    emit graphChanged();
}

void TDocument::AttachMeasuredToLastCurve(const TMeasuredPoints& points)
{
    if (graph.curves.empty())
        return;
    graph.curves.back().measured = points;
    emit graphChanged();
}

void TDocument::UseFit(const THillFit& fit, const TMeasuredPoints& points, const QLocale& locale)
{
    const TParamTexts shown = FittedHillTexts(fit, locale);
    const THill1Params exact{fit.a, fit.b, fit.c};
    const TParamFailure failure = ComputeValues(exact, ModelTexts(TModel::Hill1, shown), locale);
    if (failure.Failed())
        throw TAppError(failure.sMessage + QLatin1Char('!'));
    usedFit = TUsedFit{exact, shown};
    Draw(locale);
    if (!graph.curves.empty())
        graph.curves.back().fitted = FittedValues(fit);
    AttachMeasuredToLastCurve(points);
}
