// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/modelid.h"
#include "core/models.h"
#include "core/params.h"
#include "data/fit.h"
#include "document/curveedit.h"
#include "document/state.h"
#include "graph/drawrules.h"
#include "graph/record.h"
#include "graph/render.h"

#include <QLocale>
#include <QObject>
#include <memory>
#include <optional>

class TExperimentRun;
class TMeasuredTable;
class QUndoStack;

// Everything a student or teacher makes in one window: the model and its
// variant in each family, the parameters as typed, the curve kind and the
// multiple-curve setting, the results of the last Compute, the graph's
// record and the measured data. The windows are views of it: they act on it
// through its commands and follow its signals; the command line and the
// tests use it the same way. It owns no widget.
class TDocument : public QObject {
    Q_OBJECT

public:
    explicit TDocument(QObject* parent = nullptr);
    ~TDocument() override;

    // ---- The model ----
    TModel Model() const { return model; }
    // The variant last chosen in each family: Hill's full equation (rather
    // than the normalized form), the 2-state kinetics model (rather than 3).
    bool HillFullChosen() const { return bHillFull; }
    bool Kinetics2Chosen() const { return bKinetics2; }
    // A new model empties the fields, the results and the graph.
    void SetModel(TModel newModel);
    // The model of a family in the variant last chosen there.
    TModel ModelOfFamily(bool hill) const;

    // ---- The parameters as typed ----
    const TParamTexts& Texts() const { return texts; }
    QString Text(TParamField field) const { return texts.Text(field); }
    void SetText(TParamField field, const QString& text);

    // ---- Settings ----
    TCurveKind Kind() const { return kind; }
    bool MultCurves() const { return bMultCurves; }
    // Several curves share a graph for velocity or power alone: choosing
    // "velocity and power" turns the multiple-curve graph off.
    void SetKind(TCurveKind newKind);
    void SetMultCurves(bool on);
    bool CanMultCurves() const { return KindTakesSeveralCurves(kind); }
    // What each curve's legend line names on a multiple-curve graph. A
    // change redraws the graph as it stands and marks the document unsaved,
    // as the other settings do; undoing a command leaves it as it is.
    TLegend Legend() const { return graph.legend; }
    void SetLegend(TLegend legend);

    // ---- Compute and Draw ----
    // Reads the current model's fields under `locale` and computes it; a
    // failure leaves the last results as they were. A new graph begins first
    // when the counter asks for one, even when the parameters then fail.
    // Throws TConversionError and TFloatError.
    TParamFailure Compute(const QLocale& locale = QLocale());
    // The same from values the user did not type (a fit): the fields then
    // show `shown`, in the model table's order.
    TParamFailure ComputeValues(const TModelParams& params, const QStringList& shown,
                                const QLocale& locale = QLocale());
    // The results of the last Compute; nullptr before the first.
    const TComputation* Computed() const { return computed.get(); }
    // True from a successful Compute to the Draw that uses it.
    bool CanDraw() const { return bCanDraw; }
    // Computes a curve of any model from its parameter texts, in the model
    // table's order, as Compute does from the fields: the model and the texts
    // become the document's, but the graph stays, so that the next Draw adds
    // the curve to it and one graph may compare models (the command line's
    // curves). Throws as Compute does.
    TParamFailure ComputeCurve(const TCurveRequest& request, const QLocale& locale = QLocale());
    // Adds the last results to the graph as its next curve.
    void Draw(const QLocale& locale = QLocale());
    // Empties the graph; the next Draw starts a new one.
    void ClearGraph();
    // The place of the next curve (see TDrawRules).
    int NextCurve() const { return rules.NextCurve(); }

    // ---- The graph ----
    const TGraphRecord& Graph() const { return graph; }
    // The size of the bitmap the graph is drawn for.
    void SetGraphSize(const TGraphSize& size);
    // Puts measured points on the last curve as its markers.
    void AttachMeasuredToLastCurve(const TMeasuredPoints& points);
    // True when a later curve of the graph reaches beyond the axes of its
    // first.
    bool CurvesExceedAxes() const;
    // Scales the graph's axes to hold every curve, for this graph and the
    // curves still to come on it; a new graph is scaled by its first curve
    // again.
    void FitAxesToAllCurves();

    // ---- Measured data ----
    TMeasuredTable* MeasuredTable() const { return table; }
    // The last fit of the table as it stands and the points it was made
    // from; empty again after any change to the table.
    const std::optional<THillFit>& Fit() const { return fit; }
    const TMeasuredPoints& FittedPoints() const { return fittedPoints; }
    // Fits Hill's equation to the table's complete rows and keeps the fit.
    // Throws TDataError for rows with a value missing and for points no Hill
    // curve fits (FitHill).
    const THillFit& FitMeasuredData(std::optional<double> fmax, TFitWeights weights);
    // Keeps a fit of `points`, the table's complete rows, made elsewhere (the
    // window fits on a thread of its own).
    void SetFit(THillFit newFit, TMeasuredPoints points);
    // Makes the fitted curve the model: Hill's full equation with the fitted
    // a, b and c (the fields show them with six significant digits, in the
    // regional format), computed from the fitted doubles, drawn, with the
    // points as its markers. A later Compute whose a, b and c still read as
    // shown computes from the fitted doubles again. Throws TAppError when the
    // fit gives no valid curve.
    void UseFit(const THillFit& fit, const TMeasuredPoints& points, const QLocale& locale = QLocale());

    // ---- The simulated experiment ----
    // Its settings, contractions and isometric series, which mark the
    // document unsaved but are no undo steps; what it measures goes into the
    // measured-data table.
    TExperimentRun* Experiment() const { return experiment; }
    // The muscle the next contraction is made with: the mystery muscle while
    // there is one, else the document's model with its parameters as typed,
    // read under `locale`. Returns nothing and fills `failure` for a
    // parameter Compute would refuse; throws TConversionError for text that
    // is not a number.
    std::optional<TModelParams> ExperimentMuscle(TParamFailure& failure, const QLocale& locale = QLocale()) const;
    // Hands the loads and velocities measured since the last time to the
    // measured-data table: after its rows, or, with `replace`, in place of
    // them (when there is anything to hand over).
    // Velocities measured before full activation go only with `includeEarly`.
    void AddExperimentToMeasuredData(bool includeEarly = false, bool replace = false);

    // ---- Notes and assignments ----
    // The notes the session's author wrote for whoever opens it. Each change
    // is an undo step; changes that follow one another merge into one step
    // until another step, an Undo or a save comes between them. Throws
    // TAppError for notes longer than iMaxNotesLength.
    const QString& Notes() const { return notes; }
    void SetNotes(const QString& text);
    // The assignment this session is, if it is one: a student's session with
    // a hidden mystery muscle that stays as it is (see
    // TExperimentRun::LockMystery) and the answers given so far.
    const std::optional<TAssignment>& Assignment() const { return assignment; }
    // Records the student's answers as an undo step. Throws TAppError when
    // the session is no assignment or a value is not finite and above 0;
    // nothing changes then.
    void SetAnswers(const TAnswers& answers);

    // ---- The whole document ----
    // The parts of the document as one value.
    TDocumentState State(unsigned parts = spAll) const;
    // Replaces the whole document (New, Open, a recovered session): the undo
    // history starts afresh and the document counts as saved unless
    // `modified` says otherwise. The graph is built again from its curves'
    // parameters through the Draw rules (RebuildGraph), its K legends under
    // `locale`, and keeps the window's size. Throws TAppError for a state
    // no commands could have made; the document then stays as it was.
    void Load(TDocumentState state, bool modified = false, const QLocale& locale = QLocale());

    // ---- Undo and unsaved changes ----
    // Draw, Clear, a change of model, Use in the model, a Compute that
    // started a new graph, Fit axes to all curves and every change of the
    // measured-data table are steps here; typing and the settings are not.
    // Each step holds its own change: a Draw the curve it added, a Clear the
    // curves it cleared, an edit of the table the rows before it.
    QUndoStack* UndoStack() const { return undo; }
    void Undo();
    void Redo();
    // Makes a pending change of the measured-data table its own undo step;
    // the table's signals do it once the event loop runs.
    void CommitTableEdit();
    // Whether anything changed since the last Load or MarkSaved.
    bool IsModified() const;
    void MarkSaved();

signals:
    // The model changed; the fields were emptied, and the graph too unless
    // ComputeCurve changed it.
    void modelChanged();
    // One or more parameter texts changed (not by SetText's caller).
    void textsChanged();
    // The curve kind, the multiple-curve setting or the legend changed.
    void settingsChanged();
    // A Compute succeeded: Computed() holds its results.
    void computationDone();
    // Whether Draw is possible changed.
    void canDrawChanged(bool canDraw);
    // The graph's record changed: a curve added, the graph cleared, markers
    // attached.
    void graphChanged();
    // IsModified() changed.
    void modifiedChanged(bool modified);
    // Fit() changed: a fit was kept, or the table changed under it.
    void fitChanged();
    // Notes() changed.
    void notesChanged();
    // Assignment() changed: another session, or the answers.
    void assignmentChanged();
    // A whole session was loaded (New, Open, an example, a recovered copy).
    void loaded();

private:
    // What an undo step puts back whole: everything but the graph's curves
    // and the measured table, the results shared, not copied.
    struct TScalars {
        TModel model;
        bool bHillFull;
        bool bKinetics2;
        TParamTexts texts;
        std::shared_ptr<const TComputation> computed;
        bool bCanDraw;
        TCurveKind kind;
        bool bMultCurves;
        int iNextCurve;
        TGraphRecord header; // the graph without its curves
    };
    class TStep;
    class TTableStep;
    friend class TStep;
    friend class TTableStep;
    class TNotesStep;
    friend class TNotesStep;
    class TAnswersStep;
    friend class TAnswersStep;
    void PutNotes(const QString& text);
    void PutAnswers(const std::optional<TAnswers>& answers);
    // Runs a change as one undo step of the given parts, named `text`.
    template <class Change> void Undoable(const QString& text, unsigned parts, Change change);
    TScalars Scalars();
    void PutBack(const TScalars& scalars, unsigned parts, TCurveEdit& curves);
    void SwapTable(std::vector<TMeasuredRow>& rows);
    void Announce(unsigned parts, bool canDraw);
    // Tell the step being recorded what is about to happen to the curves.
    void BeforeCurvesCut(size_t from);
    void BeforeLastCurveChanges();
    // Puts the parts of the state in place, moving what it holds: a session's
    // table and contractions may take tens of megabytes.
    void Restore(TDocumentState state, unsigned parts);
    void TableChanged(const QString& what);
    void SetDirty();
    void UpdateModified();

    void SelectModel(TModel newModel);
    void ForgetFit();
    void StartNewGraphIfWanted();
    void CommitComputation(TComputation result, const QLocale& locale);
    void SetCanDraw(bool can);

    TModel model = TModel::Hill1;
    bool bHillFull = true;
    bool bKinetics2 = true;
    TParamTexts texts;
    TCurveKind kind = TCurveKind::VP;
    bool bMultCurves = false;
    std::shared_ptr<const TComputation> computed;
    bool bCanDraw = false;
    TDrawRules rules;
    TGraphRecord graph;
    TMeasuredTable* table;
    std::optional<THillFit> fit;
    TMeasuredPoints fittedPoints; // the points of `fit`
    TExperimentRun* experiment;
    QString notes;
    std::optional<TAssignment> assignment;
    QUndoStack* undo;
    TCurveEdit* curveEdit = nullptr; // the curves' part of the step being recorded
    int iRevision = 0;               // counts the changes an undo step may record
    int iStepDepth = 0;      // > 0 inside a change that records a step
    bool bRestoring = false; // true while a step or a load puts a state back
    bool bDirty = false;     // changes outside the undo history since the last save
    bool bWasModified = false;
    std::vector<TMeasuredRow> committedRows; // the table as the last undo step left it
    QString sPendingTableEdit;               // the name of a table change not yet an undo step
    // The fitted a, b, c of the last "Use in the model" and the texts the
    // fields showed for them.
    struct TUsedFit {
        THill1Params params;
        TParamTexts shown;
    };
    std::optional<TUsedFit> usedFit;
};
