// SPDX-License-Identifier: GPL-3.0-or-later
#include "document/document.h"

#include "core/compute.h"
#include "core/errors.h"
#include "core/numbers.h"
#include "core/texts.h"
#include "document/curveedit.h"
#include "data/measuredtable.h"
#include "document/rebuild.h"
#include "experiment/experimentrun.h"
#include "graph/graph.h"

#include <QCoreApplication>
#include <QScopeGuard>
#include <QScopedValueRollback>
#include <QTimer>
#include <QUndoStack>

#include <cmath>

namespace {

// The most steps Undo goes back: a step of a large measured table holds the
// table twice, and fifty of them stay within a few hundred megabytes.
constexpr int iUndoLimit = 50;

// The names of the undo steps, which the Edit menu's tips show.
QString DocumentText(const char* text)
{
    return TDocument::tr(text);
}

// A session keeps no results, yet its last curve was drawn from the last
// Compute: when the fields still hold what that curve was computed from,
// its results are the ones the window shows beside it (and, for a model
// whose K is computed, in an empty K field). A curve of another model, or
// fields typed over since, leave the results empty.
void TakeResultsOfLastCurve(TDocumentState& state, const QLocale& locale)
{
    if (state.computed || state.graph.curves.empty())
        return;
    const TComputation& last = state.graph.curves.back().computation;
    if (last.model != state.model)
        return;
    const QStringList shown = ModelTexts(state.model, state.texts);
    if (qsizetype(last.params.size()) != shown.size())
        return;
    for (size_t i = 0; i < last.params.size(); ++i)
        if (last.params[i].sText != shown[qsizetype(i)])
            return;
    state.computed = last;
    if (last.bShowK && state.texts.sParamK.isEmpty())
        state.texts.sParamK = FormatResult(last.rK, locale);
}

} // namespace

// One undo step of a command: the document's small state before and after
// it (the model, the texts, the settings, the counter, the results it
// shares with the document) and what it did to the graph's curves.
class TDocument::TStep : public QUndoCommand {
public:
    TStep(TDocument* document, const QString& text, unsigned parts, TScalars before, TScalars after, TCurveEdit curves)
        : QUndoCommand(text), document(document), parts(parts), before(std::move(before)), after(std::move(after)),
          curves(std::move(curves))
    {
    }
    void undo() override { document->PutBack(before, parts, curves); }
    void redo() override
    {
        // The change itself was made before the step was pushed.
        if (std::exchange(bFirst, false))
            return;
        document->PutBack(after, parts, curves);
    }

private:
    TDocument* document;
    unsigned parts;
    TScalars before;
    TScalars after;
    TCurveEdit curves;
    bool bFirst = true;
};

// One undo step of the measured-data table: the rows on the other side of
// the change; the table holds this side's.
class TDocument::TTableStep : public QUndoCommand {
public:
    TTableStep(TDocument* document, const QString& text, std::vector<TMeasuredRow> rows)
        : QUndoCommand(text), document(document), rows(std::move(rows))
    {
    }
    void undo() override { document->SwapTable(rows); }
    void redo() override
    {
        if (std::exchange(bFirst, false))
            return;
        document->SwapTable(rows);
    }

private:
    TDocument* document;
    std::vector<TMeasuredRow> rows;
    bool bFirst = true;
};

// One edit of the notes: the text before and after. Edits that follow one
// another merge (QUndoStack merges no step into one that was saved).
class TDocument::TNotesStep : public QUndoCommand {
public:
    TNotesStep(TDocument* document, QString before, QString after)
        : QUndoCommand(TDocument::tr("Edit of the notes")), document(document), before(std::move(before)),
          after(std::move(after))
    {
    }
    int id() const override { return 1; }
    bool mergeWith(const QUndoCommand* other) override
    {
        after = static_cast<const TNotesStep*>(other)->after;
        return true;
    }
    void undo() override { document->PutNotes(before); }
    void redo() override
    {
        // The change itself was made before the step was pushed.
        if (std::exchange(bFirst, false))
            return;
        document->PutNotes(after);
    }

private:
    TDocument* document;
    QString before;
    QString after;
    bool bFirst = true;
};

// One answer to the assignment: the answers before and after.
class TDocument::TAnswersStep : public QUndoCommand {
public:
    TAnswersStep(TDocument* document, std::optional<TAnswers> before, std::optional<TAnswers> after)
        : QUndoCommand(TDocument::tr("Answer")), document(document), before(before), after(after)
    {
    }
    void undo() override { document->PutAnswers(before); }
    void redo() override
    {
        if (std::exchange(bFirst, false))
            return;
        document->PutAnswers(after);
    }

private:
    TDocument* document;
    std::optional<TAnswers> before;
    std::optional<TAnswers> after;
    bool bFirst = true;
};

TDocument::TDocument(QObject* parent)
    : QObject(parent), table(new TMeasuredTable(this)), experiment(new TExperimentRun(this)),
      undo(new QUndoStack(this))
{
    undo->setUndoLimit(iUndoLimit);
    connect(undo, &QUndoStack::cleanChanged, this, &TDocument::UpdateModified);
    connect(table, &QAbstractItemModel::dataChanged, this,
            [this] { TableChanged(DocumentText(QT_TR_NOOP("Edit of the measured data"))); });
    connect(table, &QAbstractItemModel::rowsInserted, this,
            [this] { TableChanged(DocumentText(QT_TR_NOOP("Rows added to the measured data"))); });
    connect(table, &QAbstractItemModel::rowsRemoved, this,
            [this] { TableChanged(DocumentText(QT_TR_NOOP("Rows deleted from the measured data"))); });
    connect(table, &QAbstractItemModel::modelReset, this,
            [this] { TableChanged(DocumentText(QT_TR_NOOP("Measured data replaced"))); });
    // The experiment's contractions and isometric series are kept in
    // sessions but have no undo steps: a change only marks the document
    // unsaved.
    connect(experiment, &TExperimentRun::changed, this, &TDocument::SetDirty);
    connect(experiment, &TExperimentRun::isometricChanged, this, &TDocument::SetDirty);
}

TDocument::~TDocument() = default;

template <class Change> void TDocument::Undoable(const QString& text, unsigned parts, Change change)
{
    if (bRestoring || iStepDepth > 0) {
        change();
        return;
    }
    CommitTableEdit();
    const int revision = iRevision;
    TScalars before = Scalars();
    TCurveEdit edit;
    edit.Begin(graph.curves);
    curveEdit = &edit;
    ++iStepDepth;
    // A change that throws half way is a step too: what it did can be undone.
    const auto record = qScopeGuard([&] {
        --iStepDepth;
        curveEdit = nullptr;
        if (iRevision != revision)
            undo->push(new TStep(this, text, parts, std::move(before), Scalars(), std::move(edit)));
        UpdateModified();
    });
    change();
}

TModel TDocument::ModelOfFamily(bool hill) const
{
    if (hill)
        return bHillFull ? TModel::Hill1 : TModel::Hill2;
    return bKinetics2 ? TModel::Kinetics1 : TModel::Kinetics2;
}

void TDocument::SelectModel(TModel newModel)
{
    model = newModel;
    if (IsHillFamily(model))
        bHillFull = model == TModel::Hill1;
    else if (IsKineticsFamily(model))
        bKinetics2 = model == TModel::Kinetics1;
    texts = {};
    usedFit.reset();
    SetCanDraw(false);
}

void TDocument::SetModel(TModel newModel)
{
    Undoable(DocumentText(QT_TR_NOOP("Change of model")), spModel | spResults | spGraph, [&] {
        ++iRevision;
        SelectModel(newModel);
        rules.Restart();
        BeforeCurvesCut(0);
        graph.Clear();
        emit modelChanged();
        emit textsChanged();
        emit graphChanged();
    });
}

void TDocument::SetText(TParamField field, const QString& text)
{
    QString* slot = texts.Of(field);
    if (slot && *slot != text) {
        *slot = text;
        SetDirty();
    }
}

void TDocument::SetKind(TCurveKind newKind)
{
    kind = newKind;
    if (kind == TCurveKind::VP)
        bMultCurves = false;
    rules.Restart();
    SetDirty();
    emit settingsChanged();
}

void TDocument::SetMultCurves(bool on)
{
    bMultCurves = on && CanMultCurves();
    rules.Restart();
    SetDirty();
    emit settingsChanged();
}

void TDocument::SetLegend(TLegend legend)
{
    if (graph.legend == legend)
        return;
    graph.legend = legend;
    SetDirty();
    emit settingsChanged();
    emit graphChanged();
}

void TDocument::StartNewGraphIfWanted()
{
    if (!rules.WantsNewGraph())
        return;
    if (!graph.curves.empty())
        ++iRevision;
    BeforeCurvesCut(0);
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
        const QString shownK = FormatResult(result.rK, locale);
        if (shownK != texts.sParamK)
            SetDirty();
        texts.sParamK = shownK;
        emit textsChanged();
    }
    computed = std::make_shared<const TComputation>(std::move(result));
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
    TParamFailure failure;
    // Compute is an undo step only when it empties the graph for a new one.
    Undoable(DocumentText(QT_TR_NOOP("Compute")), spModel | spResults | spGraph, [&] {
        StartNewGraphIfWanted();
        std::optional<TComputation> result = ComputeModel(model, ModelTexts(model, texts), failure, locale);
        if (!failure.Failed())
            CommitComputation(std::move(*result), locale);
    });
    return failure;
}

TParamFailure TDocument::ComputeValues(const TModelParams& params, const QStringList& shown, const QLocale& locale)
{
    TParamFailure failure;
    Undoable(DocumentText(QT_TR_NOOP("Compute")), spModel | spResults | spGraph, [&] {
        if (ModelOf(params) != model)
            SetModel(ModelOf(params));
        const TModelInfo& info = ModelInfo(model);
        for (size_t i = 0; i < info.params.size() && qsizetype(i) < shown.size(); ++i)
            SetText(info.params[i].field, shown[qsizetype(i)]);
        emit textsChanged();
        StartNewGraphIfWanted();
        std::optional<TComputation> result = ComputeModel(params, shown, failure);
        if (!failure.Failed())
            CommitComputation(std::move(*result), locale);
    });
    return failure;
}

TParamFailure TDocument::ComputeCurve(const TCurveRequest& request, const QLocale& locale)
{
    TParamFailure failure;
    Undoable(DocumentText(QT_TR_NOOP("Compute")), spModel | spResults | spGraph, [&] {
        if (request.model != model) {
            ++iRevision;
            SelectModel(request.model);
            emit modelChanged();
        }
        const TModelInfo& info = ModelInfo(model);
        for (size_t i = 0; i < info.params.size() && qsizetype(i) < request.texts.size(); ++i)
            SetText(info.params[i].field, request.texts[qsizetype(i)]);
        emit textsChanged();
        failure = Compute(locale);
    });
    return failure;
}

void TDocument::Draw(const QLocale& locale)
{
    Undoable(DocumentText(QT_TR_NOOP("Draw")), spResults | spGraph, [&] {
        if (!computed || !bCanDraw)
            return;
        ++iRevision;
        if (rules.WantsNewGraph())
            BeforeCurvesCut(0);
        rules.AddCurve(graph, *computed, kind, bMultCurves, locale);
        SetCanDraw(false);
        emit graphChanged();
    });
}

void TDocument::ClearGraph()
{
    Undoable(DocumentText(QT_TR_NOOP("Clear")), spGraph, [&] {
        if (!graph.curves.empty())
            ++iRevision;
        BeforeCurvesCut(0);
        graph.Clear();
        rules.Restart();
        emit graphChanged();
    });
}

bool TDocument::CurvesExceedAxes() const
{
    return ::CurvesExceedAxes(graph);
}

void TDocument::FitAxesToAllCurves()
{
    Undoable(DocumentText(QT_TR_NOOP("Fit axes to all curves")), spGraph, [&] {
        if (graph.IsEmpty() || graph.bAxesHoldAll)
            return;
        ++iRevision;
        graph.bAxesHoldAll = true;
        LayOutGraph(graph);
        emit graphChanged();
    });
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
    Undoable(DocumentText(QT_TR_NOOP("Measured points on the graph")), spGraph, [&] {
        if (graph.curves.empty())
            return;
        ++iRevision;
        BeforeLastCurveChanges();
        graph.curves.back().measured = points;
        emit graphChanged();
    });
}

void TDocument::UseFit(const THillFit& fit, const TMeasuredPoints& points, const QLocale& locale)
{
    Undoable(DocumentText(QT_TR_NOOP("Use in the model")), spModel | spResults | spGraph, [&] {
        const TParamTexts shown = FittedHillTexts(fit, locale);
        const THill1Params exact{fit.a, fit.b, fit.c};
        const TParamFailure failure = ComputeValues(exact, ModelTexts(TModel::Hill1, shown), locale);
        if (failure.Failed())
            throw TAppError(Exclaimed(failure.sMessage));
        usedFit = TUsedFit{exact, shown};
        Draw(locale);
        if (!graph.curves.empty()) {
            BeforeLastCurveChanges();
            graph.curves.back().fitted = FittedValues(fit);
        }
        AttachMeasuredToLastCurve(points);
    });
}

// ---- The fit of the measured data ----

const THillFit& TDocument::FitMeasuredData(std::optional<double> fmax, TFitWeights weights)
{
    TMeasuredPoints points = table->Points();
    THillFit result = FitHill(points, fmax, weights);
    SetFit(std::move(result), std::move(points));
    return *fit;
}

void TDocument::SetFit(THillFit newFit, TMeasuredPoints points)
{
    fit = std::move(newFit);
    fittedPoints = std::move(points);
    emit fitChanged();
}

void TDocument::ForgetFit()
{
    if (!fit)
        return;
    fit.reset();
    fittedPoints = {};
    emit fitChanged();
}

// ---- The experiment ----

std::optional<TModelParams> TDocument::ExperimentMuscle(TParamFailure& failure, const QLocale& locale) const
{
    failure = {};
    if (experiment->Mystery())
        return TModelParams(experiment->Mystery()->Params());
    TParamRead read = ReadParams(model, ModelTexts(model, texts), locale);
    failure = read.failure;
    if (failure.Failed())
        return std::nullopt;
    return read.values;
}

void TDocument::AddExperimentToMeasuredData(bool includeEarly, bool replace)
{
    TMeasuredPoints points;
    for (const auto& [load, velocity] : experiment->TakeNewResults(includeEarly)) {
        points.aF.push_back(load);
        points.aV.push_back(velocity);
    }
    if (points.aF.empty())
        return;
    if (replace)
        table->SetPoints(points);
    else
        table->AppendPoints(points);
}

// ---- Notes and assignments ----

void TDocument::SetNotes(const QString& text)
{
    if (text == notes)
        return;
    if (text.size() > iMaxNotesLength)
        throw TAppError(Exclaimed(tr("The notes hold at most %1 characters").arg(FormatInteger(iMaxNotesLength))));
    CommitTableEdit();
    QString before = std::exchange(notes, text);
    emit notesChanged();
    undo->push(new TNotesStep(this, std::move(before), text));
    UpdateModified();
}

void TDocument::PutNotes(const QString& text)
{
    notes = text;
    emit notesChanged();
}

void TDocument::SetAnswers(const TAnswers& answers)
{
    if (!assignment)
        throw TAppError(Exclaimed(tr("This session is no assignment: it takes no answers")));
    for (double value : {answers.rFMax, answers.rVMax, answers.rK}) {
        if (!(std::isfinite(value) && value > 0))
            throw TAppError(Exclaimed(tr("Every answer must be a number greater than 0")));
    }
    if (assignment->answers == answers)
        return;
    CommitTableEdit();
    const std::optional<TAnswers> before = std::exchange(assignment->answers, answers);
    emit assignmentChanged();
    undo->push(new TAnswersStep(this, before, answers));
    UpdateModified();
}

void TDocument::PutAnswers(const std::optional<TAnswers>& answers)
{
    if (!assignment)
        return;
    assignment->answers = answers;
    emit assignmentChanged();
}

// ---- The whole document ----

TDocumentState TDocument::State(unsigned parts) const
{
    TDocumentState state;
    if (parts & spModel) {
        state.model = model;
        state.bHillFull = bHillFull;
        state.bKinetics2 = bKinetics2;
        state.texts = texts;
    }
    if (parts & spResults) {
        if (computed)
            state.computed = *computed;
        state.bCanDraw = bCanDraw;
    }
    if (parts & spGraph) {
        state.kind = kind;
        state.bMultCurves = bMultCurves;
        state.iNextCurve = rules.NextCurve();
        state.graph = graph;
    }
    if (parts & spTable)
        state.measured = table->Rows();
    if (parts & spExperiment)
        state.experiment = experiment->State();
    if (parts & spNotes)
        state.notes = notes;
    if (parts & spAssignment)
        state.assignment = assignment;
    return state;
}

void TDocument::Restore(TDocumentState state, unsigned parts)
{
    const QScopedValueRollback restoring(bRestoring, true);
    if (parts & spModel) {
        model = state.model;
        bHillFull = state.bHillFull;
        bKinetics2 = state.bKinetics2;
        texts = state.texts;
        usedFit.reset(); // the fields hold what the state says, exact as typed
    }
    if (parts & spResults)
        computed = state.computed ? std::make_shared<const TComputation>(*state.computed) : nullptr;
    if (parts & spGraph) {
        kind = state.kind;
        bMultCurves = state.bMultCurves;
        rules.SetNextCurve(state.iNextCurve);
        const int width = graph.iWidth, height = graph.iHeight, unit = graph.iUnit;
        graph = std::move(state.graph);
        graph.iWidth = width;
        graph.iHeight = height;
        graph.iUnit = unit;
        LayOutGraph(graph);
    }
    if (parts & spTable) {
        committedRows = state.measured;
        table->SetRows(std::move(state.measured));
        sPendingTableEdit.clear();
    }
    // The experiment's window asks whether the mystery muscle is locked when
    // the experiment is replaced.
    if (parts & spAssignment) {
        assignment = state.assignment;
        experiment->LockMystery(assignment.has_value());
    }
    if (parts & spExperiment)
        experiment->Load(std::move(state.experiment));
    if (parts & spNotes) {
        notes = state.notes;
        emit notesChanged();
    }
    if (parts & spAssignment)
        emit assignmentChanged();
    Announce(parts, state.bCanDraw);
}

void TDocument::Load(TDocumentState state, bool modified, const QLocale& locale)
{
    // The graph is made again by the Draw rules, never taken on trust.
    const TStateProblem problem = RebuildGraph(state, locale);
    if (problem.Failed()) {
        throw TAppError(problem.sDetail.isEmpty() ? tr("This work cannot be drawn again as it was kept.")
                                                  : Exclaimed(problem.sDetail));
    }
    TakeResultsOfLastCurve(state, locale);
    Restore(std::move(state), spAll);
    undo->clear();
    bDirty = modified;
    UpdateModified();
    emit loaded();
}

// ---- Undo and unsaved changes ----

TDocument::TScalars TDocument::Scalars()
{
    TScalars s{model, bHillFull, bKinetics2, texts, computed, bCanDraw, kind, bMultCurves, rules.NextCurve(), {}};
    // The graph without its curves: they are moved aside, not copied.
    std::vector<TCurveRecord> curves = std::move(graph.curves);
    graph.curves.clear();
    s.header = graph;
    graph.curves = std::move(curves);
    return s;
}

void TDocument::PutBack(const TScalars& s, unsigned parts, TCurveEdit& curves)
{
    const QScopedValueRollback restoring(bRestoring, true);
    if (parts & spModel) {
        model = s.model;
        bHillFull = s.bHillFull;
        bKinetics2 = s.bKinetics2;
        texts = s.texts;
        usedFit.reset(); // the fields hold what the step says, exact as typed
    }
    if (parts & spResults)
        computed = s.computed;
    if (parts & spGraph) {
        kind = s.kind;
        bMultCurves = s.bMultCurves;
        rules.SetNextCurve(s.iNextCurve);
        const int width = graph.iWidth, height = graph.iHeight, unit = graph.iUnit;
        const TLegend legend = graph.legend; // a setting with no undo step of its own
        std::vector<TCurveRecord> kept = std::move(graph.curves);
        graph = s.header;
        graph.curves = std::move(kept);
        curves.Swap(graph.curves);
        graph.iWidth = width;
        graph.iHeight = height;
        graph.iUnit = unit;
        graph.legend = legend;
        LayOutGraph(graph);
    }
    Announce(parts, s.bCanDraw);
}

// The window empties its result fields for a new model, so the results are
// announced after it.
void TDocument::Announce(unsigned parts, bool canDraw)
{
    if (parts & spModel) {
        emit modelChanged();
        emit textsChanged();
    }
    if (parts & spGraph) {
        emit settingsChanged();
        emit graphChanged();
    }
    if (parts & spResults) {
        if (computed)
            emit computationDone();
        bCanDraw = canDraw;
        emit canDrawChanged(bCanDraw);
    }
}

void TDocument::SwapTable(std::vector<TMeasuredRow>& rows)
{
    const QScopedValueRollback restoring(bRestoring, true);
    std::vector<TMeasuredRow> shown = table->Rows();
    table->SetRows(rows);
    committedRows = std::exchange(rows, std::move(shown));
    sPendingTableEdit.clear();
}

void TDocument::BeforeCurvesCut(size_t from)
{
    if (curveEdit)
        curveEdit->BeforeCut(graph.curves, from);
}

void TDocument::BeforeLastCurveChanges()
{
    if (curveEdit)
        curveEdit->BeforeLastChanges(graph.curves);
}

void TDocument::Undo()
{
    CommitTableEdit();
    undo->undo();
    UpdateModified();
}

void TDocument::Redo()
{
    CommitTableEdit();
    undo->redo();
    UpdateModified();
}

void TDocument::TableChanged(const QString& what)
{
    // A fit belongs to the table it was made from.
    ForgetFit();
    if (bRestoring)
        return;
    // A paste or an import changes the table in one go, with one signal or
    // several: they become one step when the event loop runs next.
    if (sPendingTableEdit.isEmpty()) {
        sPendingTableEdit = what;
        QTimer::singleShot(0, this, &TDocument::CommitTableEdit);
    }
    UpdateModified();
}

void TDocument::CommitTableEdit()
{
    if (sPendingTableEdit.isEmpty())
        return;
    const QString text = std::exchange(sPendingTableEdit, QString());
    std::vector<TMeasuredRow> now = table->Rows();
    if (now != committedRows)
        undo->push(new TTableStep(this, text, std::exchange(committedRows, std::move(now))));
    UpdateModified();
}

bool TDocument::IsModified() const
{
    return bDirty || !undo->isClean() || !sPendingTableEdit.isEmpty();
}

void TDocument::MarkSaved()
{
    CommitTableEdit();
    bDirty = false;
    undo->setClean();
    UpdateModified();
}

void TDocument::SetDirty()
{
    if (bRestoring)
        return;
    bDirty = true;
    UpdateModified();
}

void TDocument::UpdateModified()
{
    const bool now = IsModified();
    if (now == bWasModified)
        return;
    bWasModified = now;
    emit modifiedChanged(now);
}
