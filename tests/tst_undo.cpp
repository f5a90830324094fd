// SPDX-License-Identifier: GPL-3.0-or-later
// Undo and Redo of every command that changes the document: each brings back
// the document and its graph pixel for pixel, and the unsaved-changes mark
// follows them.
#include "support/testmain.h"
#include "core/modelid.h"
#include "data/fit.h"
#include "data/measuredtable.h"
#include "document/document.h"
#include "experiment/experimentrun.h"
#include "graph/render.h"

#include <QUndoStack>
#include <functional>
#include <QtTest>

namespace {

constexpr TGraphSize sSize{932, 480, 1};

// What Undo must bring back: everything but the last results, and the graph
// as drawn.
struct TSnapshot {
    QString sState;
    QImage image;
};

TSnapshot Snapshot(const TDocument& doc)
{
    const TDocumentState s = doc.State();
    QString text = QStringLiteral("%1 %2 %3 %4 %5 next %6 draw %7 legend %8 |")
                       .arg(ModelInfo(s.model).sIdent)
                       .arg(s.bHillFull)
                       .arg(s.bKinetics2)
                       .arg(KindIdent(s.kind))
                       .arg(s.bMultCurves)
                       .arg(s.iNextCurve)
                       .arg(s.bCanDraw)
                       .arg(int(s.graph.legend));
    for (TParamField f : {TParamField::ParamA, TParamField::ParamB, TParamField::ParamC, TParamField::ParamK,
                          TParamField::Kinetics1, TParamField::Kinetics2, TParamField::KGApp})
        text += s.texts.Text(f) + QLatin1Char(';');
    for (const TCurveRecord& c : s.graph.curves) {
        text += QStringLiteral(" [%1 #%2").arg(ModelInfo(c.computation.model).sIdent).arg(c.iCurve);
        for (const TParamValue& p : c.computation.params)
            text += QStringLiteral(" %1=%2").arg(p.sName).arg(p.rValue, 0, 'a');
        text += QStringLiteral(" pts %1]").arg(c.measured.aF.size());
    }
    text += QStringLiteral(" | rows");
    for (const TMeasuredRow& r : s.measured)
        text += QStringLiteral(" (%1,%2)")
                    .arg(r.f ? QString::number(*r.f) : QStringLiteral("-"))
                    .arg(r.v ? QString::number(*r.v) : QStringLiteral("-"));
    return {text, RenderGraph(doc.Graph(), QLocale::c())};
}

void Type(TDocument& doc, const QStringList& abc)
{
    doc.SetText(TParamField::ParamA, abc[0]);
    doc.SetText(TParamField::ParamB, abc[1]);
    doc.SetText(TParamField::ParamC, abc[2]);
}

const TMeasuredPoints sFrog{{0, 8, 16, 24, 32, 40, 48, 56}, {4.83, 2.69, 1.87, 1.09, 0.73, 0.42, 0.24, 0.06}};

} // namespace

class TestUndo : public QObject {
    Q_OBJECT

private slots:
    void undoRedo_data();
    void undoRedo();
    void undoToSavedClearsMark();
    void undoRedoThroughManySteps();
    void fitAxesIsAStep();
    void legendOutlivesUndo();
};

void TestUndo::undoRedo_data()
{
    QTest::addColumn<QString>("command");
    for (const char* command : {"Draw", "Clear", "Use in the model", "model switch", "Compute starts a new graph",
                                "typing in the table", "paste", "import", "add row", "delete rows", "clear table"})
        QTest::newRow(command) << command;
}

// A document with three curves on a multiple-curve graph, a computed fourth
// ready to draw and a measured table; each command changes it, Undo brings
// back the document and every pixel of its graph, Redo the change.
void TestUndo::undoRedo()
{
    QFETCH(QString, command);
    TDocument doc;
    doc.SetGraphSize(sSize);
    doc.SetKind(TCurveKind::V);
    doc.SetMultCurves(true);
    for (const QStringList& abc : {QStringList{"10", "1", "110"}, {"15", "1.2", "90"}, {"20", "2", "100"}}) {
        Type(doc, abc);
        QVERIFY(!doc.Compute(QLocale::c()).Failed());
        doc.Draw(QLocale::c());
    }
    Type(doc, {"12", "1.5", "80"});
    QVERIFY(!doc.Compute(QLocale::c()).Failed());
    doc.MeasuredTable()->SetRows({{1.0, 2.0}, {3.0, std::nullopt}, {5.0, 6.0}});
    doc.CommitTableEdit();
    if (command == "Compute starts a new graph") {
        doc.SetMultCurves(false);
        doc.SetMultCurves(true); // the counter now asks for a new graph
    }
    QVERIFY(doc.UndoStack()->count() > 0);
    const int steps = doc.UndoStack()->count();
    const TSnapshot before = Snapshot(doc);

    TMeasuredTable* table = doc.MeasuredTable();
    if (command == "Draw") {
        doc.Draw(QLocale::c());
    } else if (command == "Clear") {
        doc.ClearGraph();
    } else if (command == "Use in the model") {
        doc.UseFit(THillFit{15.0, 1.2, 90.0}, sFrog, QLocale::c());
    } else if (command == "model switch") {
        doc.SetModel(TModel::Kinetics2);
    } else if (command == "Compute starts a new graph") {
        QVERIFY(!doc.Compute(QLocale::c()).Failed());
    } else if (command == "typing in the table") {
        QVERIFY(table->setData(table->index(1, 1), QStringLiteral("4")));
    } else if (command == "paste") {
        table->AppendPoints(sFrog);
    } else if (command == "import") {
        table->SetPoints(sFrog);
    } else if (command == "add row") {
        table->AddRow();
    } else if (command == "delete rows") {
        table->RemoveRows({0, 2});
    } else if (command == "clear table") {
        table->Clear();
    }
    QVERIFY(doc.IsModified());
    doc.CommitTableEdit();
    QCOMPARE(doc.UndoStack()->count(), steps + 1);
    const TSnapshot after = Snapshot(doc);
    QVERIFY2(after.sState != before.sState, "the command changed nothing");

    doc.Undo();
    const TSnapshot undone = Snapshot(doc);
    QCOMPARE(undone.sState, before.sState);
    QVERIFY2(undone.image == before.image, "Undo did not bring back every pixel of the graph");
    doc.Redo();
    const TSnapshot redone = Snapshot(doc);
    QCOMPARE(redone.sState, after.sState);
    QVERIFY2(redone.image == after.image, "Redo did not give the graph of the command");

    // A step done after Undo drops the step undone.
    doc.Undo();
    doc.ClearGraph();
    QVERIFY(!doc.UndoStack()->canRedo());
}

// Undo back to where the file was saved takes the unsaved-changes mark away;
// typing and the experiment's series, which are no undo steps, keep it.
void TestUndo::undoToSavedClearsMark()
{
    TDocument doc;
    doc.SetGraphSize(sSize);
    QSignalSpy marks(&doc, &TDocument::modifiedChanged);
    Type(doc, {"10", "1", "110"});
    QVERIFY(doc.IsModified());
    doc.MarkSaved();
    QVERIFY(!doc.IsModified());
    QVERIFY(!doc.Compute(QLocale::c()).Failed()); // the K field shows 11.000: a change
    doc.MarkSaved();
    doc.Draw(QLocale::c());
    QVERIFY(doc.IsModified());
    doc.Undo();
    QVERIFY(!doc.IsModified());
    doc.Redo();
    QVERIFY(doc.IsModified());
    doc.Undo();
    doc.SetText(TParamField::ParamA, QStringLiteral("11"));
    QVERIFY(doc.IsModified());
    QVERIFY(marks.count() >= 5);

    // An isometric series, as a contraction, is kept in the session but is
    // no undo step: it marks the document, and Undo takes back the step
    // before it and leaves the series and the mark.
    doc.Draw(QLocale::c());
    doc.MarkSaved();
    const int steps = doc.UndoStack()->count();
    TExperimentRun& run = *doc.Experiment();
    run.RunLengthTension(THill1Params{10, 1, 110}, {2.1, 3.0}, run.Setup());
    QVERIFY(doc.IsModified());
    doc.MarkSaved();
    run.RunFrequencies(THill1Params{10, 1, 110}, {1, 50}, run.Setup());
    QVERIFY(doc.IsModified());
    QCOMPARE(doc.UndoStack()->count(), steps);
    doc.Undo(); // the Draw
    QVERIFY(doc.Graph().curves.empty());
    QCOMPARE(run.LengthTension().size(), size_t(2));
    QCOMPARE(run.Frequencies().size(), size_t(2));
    QVERIFY(doc.IsModified());
    for (const QList<QVariant>& mark : marks)
        QVERIFY(mark.at(0).typeId() == QMetaType::Bool);
}

// Steps that hold only their own change must still take the graph and the
// table back and forth through every state: a run of commands is undone to
// the start and redone to the end, each graph and table met again, the graph
// pixel for pixel. (Typing and Compute between the steps are no steps, so
// the fields are left out of the comparison.)
void TestUndo::undoRedoThroughManySteps()
{
    TDocument doc;
    doc.SetGraphSize(sSize);
    auto graphAndTable = [&doc] {
        TSnapshot snapshot = Snapshot(doc);
        qsizetype curves = snapshot.sState.indexOf(QLatin1String(" ["));
        if (curves < 0)
            curves = snapshot.sState.indexOf(QLatin1String(" | rows"));
        snapshot.sState = snapshot.sState.mid(curves);
        return snapshot;
    };
    std::vector<TSnapshot> states{graphAndTable()};
    auto step = [&](const std::function<void()>& command) {
        const int count = doc.UndoStack()->count();
        command();
        doc.CommitTableEdit();
        QCOMPARE(doc.UndoStack()->count(), count + 1);
        states.push_back(graphAndTable());
    };
    auto compute = [&doc](const QStringList& abc) {
        Type(doc, abc);
        QVERIFY(!doc.Compute(QLocale::c()).Failed());
    };
    auto draw = [&doc] { doc.Draw(QLocale::c()); };
    doc.SetKind(TCurveKind::V);
    doc.SetMultCurves(true);
    compute({"10", "1", "110"});
    step(draw);
    compute({"15", "1.2", "90"});
    step(draw);
    compute({"40", "3", "600"}); // reaches beyond the first curve's axes
    step(draw);
    step([&] { doc.FitAxesToAllCurves(); });
    step([&] { doc.ClearGraph(); });
    compute({"20", "2", "100"});
    step(draw);
    step([&] { doc.AttachMeasuredToLastCurve(sFrog); });
    step([&] { doc.MeasuredTable()->SetPoints(sFrog); });
    step([&] { doc.UseFit(THillFit{15.0, 1.2, 90.0}, sFrog, QLocale::c()); });
    step([&] { doc.SetModel(TModel::Kinetics1); });
    doc.SetText(TParamField::Kinetics1, QStringLiteral("5"));
    doc.SetText(TParamField::KGApp, QStringLiteral("20"));
    QVERIFY(!doc.Compute(QLocale::c()).Failed());
    step(draw);
    step([&] { doc.MeasuredTable()->RemoveRows({1, 3}); });
    compute({"30", "1", "300"});
    step([&] { doc.SetModel(TModel::Hill1); });
    compute({"30", "1", "300"});
    // A Draw after a change of settings starts a new graph itself.
    doc.SetKind(TCurveKind::P);
    step(draw);
    step([&] { doc.ClearGraph(); });

    for (size_t i = states.size() - 1; i-- > 0;) {
        doc.Undo();
        const TSnapshot undone = graphAndTable();
        QCOMPARE(undone.sState, states[i].sState);
        QVERIFY2(undone.image == states[i].image, qPrintable(QStringLiteral("Undo to state %1").arg(i)));
    }
    QVERIFY(!doc.UndoStack()->canUndo());
    for (size_t i = 1; i < states.size(); ++i) {
        doc.Redo();
        const TSnapshot redone = graphAndTable();
        QCOMPARE(redone.sState, states[i].sState);
        QVERIFY2(redone.image == states[i].image, qPrintable(QStringLiteral("Redo to state %1").arg(i)));
    }
}

// "Fit axes to all curves" is a step of its own: it marks the document
// changed, Undo gives back the axes of the first curve and Redo those that
// hold every curve; a graph whose axes already hold them all has nothing to
// do.
void TestUndo::fitAxesIsAStep()
{
    TDocument doc;
    doc.SetGraphSize(sSize);
    doc.SetKind(TCurveKind::V);
    doc.SetMultCurves(true);
    for (const QStringList& abc : {QStringList{"10", "1", "110"}, {"40", "3", "600"}}) {
        Type(doc, abc);
        QVERIFY(!doc.Compute(QLocale::c()).Failed());
        doc.Draw(QLocale::c());
    }
    doc.MarkSaved();
    QVERIFY(doc.CurvesExceedAxes());
    const QImage cut = RenderGraph(doc.Graph(), QLocale::c());
    doc.FitAxesToAllCurves();
    QVERIFY(doc.IsModified());
    QVERIFY(!doc.CurvesExceedAxes());
    QVERIFY(doc.Graph().bAxesHoldAll);
    const QImage whole = RenderGraph(doc.Graph(), QLocale::c());
    QVERIFY(whole != cut);
    QCOMPARE(doc.UndoStack()->undoText(), QStringLiteral("Fit axes to all curves"));
    const int steps = doc.UndoStack()->count();
    doc.FitAxesToAllCurves();
    QCOMPARE(doc.UndoStack()->count(), steps);

    doc.Undo();
    QVERIFY(!doc.IsModified());
    QVERIFY(doc.CurvesExceedAxes());
    QVERIFY(RenderGraph(doc.Graph(), QLocale::c()) == cut);
    doc.Redo();
    QVERIFY(doc.IsModified());
    QVERIFY(RenderGraph(doc.Graph(), QLocale::c()) == whole);
}

TENSI_TEST_MAIN(TestUndo)
// The legend is a setting, as the curve kind is: choosing it is no undo
// step but marks the document unsaved, and Undo and Redo of the Draws before
// and after it leave it as chosen, the graph drawn with it.
void TestUndo::legendOutlivesUndo()
{
    TDocument doc;
    doc.SetGraphSize(sSize);
    doc.SetKind(TCurveKind::V);
    doc.SetMultCurves(true);
    auto draw = [&doc](const QStringList& abc) {
        Type(doc, abc);
        QVERIFY(!doc.Compute(QLocale::c()).Failed());
        doc.Draw(QLocale::c());
    };
    draw({"10", "1", "110"});
    draw({"5", "1", "55"}); // the same K, 0.1
    doc.MarkSaved();
    const QImage kLegend = Snapshot(doc).image;
    const int steps = doc.UndoStack()->count();
    QSignalSpy changed(&doc, &TDocument::graphChanged);
    doc.SetLegend(TLegend::Params);
    QCOMPARE(doc.Legend(), TLegend::Params);
    QCOMPARE(doc.UndoStack()->count(), steps);
    QVERIFY(doc.IsModified());
    QCOMPARE(changed.count(), 1);
    const TSnapshot both = Snapshot(doc);
    QVERIFY2(both.image != kLegend, "the graph was not drawn again with the new legend");

    draw({"20", "2", "220"}); // a third curve of the same K
    const TSnapshot three = Snapshot(doc);
    QVERIFY(three.image != both.image);
    for (int i = 0; i < 2; ++i) {
        doc.Undo(); // the third Draw, then the second, made before the legend was chosen
        QCOMPARE(doc.Legend(), TLegend::Params);
    }
    doc.Redo();
    QCOMPARE(doc.Legend(), TLegend::Params);
    QVERIFY2(Snapshot(doc).image == both.image, "Redo did not draw the graph with the legend chosen");
    doc.Redo();
    QVERIFY(Snapshot(doc).image == three.image);
    doc.SetLegend(TLegend::K);
    doc.Undo();
    QCOMPARE(doc.Legend(), TLegend::K);
    QVERIFY2(Snapshot(doc).image == kLegend, "the K legend is not drawn pixel for pixel as before");
}

#include "tst_undo.moc"
