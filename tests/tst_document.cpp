// SPDX-License-Identifier: GPL-3.0-or-later
// The document that the window and the command line both drive: curves of
// several models on one graph as the headless renderer lays them out, the
// fit that belongs to the measured table it was made from, and the muscle the
// experiment takes.
#include "support/curve_request.h"
#include "support/hillpoints.h"
#include "support/testmain.h"
#include "core/errors.h"
#include "data/fit.h"
#include "data/measuredtable.h"
#include "document/document.h"
#include "experiment/experimentrun.h"
#include "graph/render.h"

#include <QSignalSpy>
#include <QtTest>

class TestDocument : public QObject {
    Q_OBJECT

private slots:
    void curvesOfSeveralModels_data();
    void curvesOfSeveralModels();
    void fitBelongsToItsTable();
    void experimentMuscle();
};

void TestDocument::curvesOfSeveralModels_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QList<TCurveRequest>>("requests");
    const TCurveRequest hill = CurveRequest("Hill1", HillTexts("10", "1", "110"));
    const TCurveRequest normalized = CurveRequest("Hill2", HillNormTexts("0.3"));
    const TCurveRequest twoState = CurveRequest("Kinetics1", KineticsTexts("5", "", "20"));
    const TCurveRequest threeState = CurveRequest("Kinetics2", KineticsTexts("1", "2", "3"));
    QTest::newRow("one curve, both kinds") << int(TCurveKind::VP) << QList<TCurveRequest>{hill};
    QTest::newRow("four models, velocity")
        << int(TCurveKind::V) << QList<TCurveRequest>{hill, normalized, twoState, threeState};
    QTest::newRow("five curves, power")
        << int(TCurveKind::P) << QList<TCurveRequest>{threeState, hill, hill, normalized, twoState};
}

// Computing and drawing each request in turn on the document gives the graph
// the headless renderer builds from the same requests, pixel for pixel: the
// command line's pictures and the end-to-end tests' reference agree.
void TestDocument::curvesOfSeveralModels()
{
    QFETCH(int, kind);
    QFETCH(QList<TCurveRequest>, requests);
    const TGraphSize size = GraphSizeForDpi(120);
    TGraphRecord expected;
    TRecordFailure failure;
    QVERIFY(BuildGraphRecord({requests.begin(), requests.end()}, TCurveKind(kind), size, QLocale::c(), expected,
                             failure));

    TDocument doc;
    doc.SetGraphSize(size);
    doc.SetKind(TCurveKind(kind));
    doc.SetMultCurves(requests.size() > 1);
    for (const TCurveRequest& request : requests) {
        QVERIFY(!doc.ComputeCurve(request, QLocale::c()).Failed());
        QCOMPARE(doc.Model(), request.model);
        doc.Draw(QLocale::c());
    }
    const TGraphRecord& drawn = doc.Graph();
    QCOMPARE(drawn.curves.size(), expected.curves.size());
    for (size_t i = 0; i < drawn.curves.size(); ++i) {
        QCOMPARE(drawn.curves[i].computation.model, expected.curves[i].computation.model);
        QCOMPARE(drawn.curves[i].iCurve, expected.curves[i].iCurve);
        QCOMPARE(drawn.curves[i].sKText, expected.curves[i].sKText);
    }
    QVERIFY(RenderGraph(drawn, QLocale::c()) == RenderGraph(expected, QLocale::c()));
    // After five curves, or the one of a single-curve graph, the next Draw
    // starts a new graph.
    QCOMPARE(doc.NextCurve(), requests.size() < 5 && requests.size() > 1 ? int(requests.size()) + 1 : -1);
}

// The fit is the document's until the table changes in any way: an edit, an
// undo of a table step, a whole new document.
void TestDocument::fitBelongsToItsTable()
{
    TDocument doc;
    QSignalSpy changes(&doc, &TDocument::fitChanged);
    TMeasuredTable* table = doc.MeasuredTable();
    const TMeasuredPoints points = HillPoints();
    table->SetPoints(points);
    doc.CommitTableEdit();
    QVERIFY(!doc.Fit());
    const THillFit& fit = doc.FitMeasuredData(std::nullopt, TFitWeights::Equal);
    QCOMPARE(fit.iN, 6);
    QVERIFY(std::abs(fit.rFMax - 60) < 1e-6);
    QCOMPARE(doc.FittedPoints().aF, points.aF);
    QCOMPARE(doc.FittedPoints().aV, points.aV);
    QCOMPARE(changes.count(), 1);

    QVERIFY(table->setData(table->index(2, 1), QStringLiteral("1.4")));
    QVERIFY(!doc.Fit());
    QVERIFY(doc.FittedPoints().aF.empty());
    QCOMPARE(changes.count(), 2);
    doc.CommitTableEdit();

    doc.FitMeasuredData(60.0, TFitWeights::Relative);
    QVERIFY(doc.Fit()->FMaxFixed());
    QCOMPARE(doc.Fit()->weights, TFitWeights::Relative);
    doc.Undo(); // the edit of the table
    QVERIFY(!doc.Fit());

    doc.FitMeasuredData(std::nullopt, TFitWeights::Equal);
    doc.Load(TDocumentState());
    QVERIFY(!doc.Fit());

    // A table no Hill curve fits keeps no fit.
    table->SetPoints({{0, 10, 20, 30}, {1, 2, 3, 4}});
    QVERIFY_THROWS_EXCEPTION(TAppError, doc.FitMeasuredData(std::nullopt, TFitWeights::Equal));
    QVERIFY(!doc.Fit());
}

// The experiment takes the document's model as typed, with Compute's message
// for a bad parameter, or the mystery muscle while there is one.
void TestDocument::experimentMuscle()
{
    TDocument doc;
    doc.SetText(TParamField::ParamA, QStringLiteral("10"));
    doc.SetText(TParamField::ParamB, QStringLiteral("1"));
    doc.SetText(TParamField::ParamC, QStringLiteral("110"));
    TParamFailure failure;
    std::optional<TModelParams> muscle = doc.ExperimentMuscle(failure, QLocale::c());
    QVERIFY(!failure.Failed());
    QVERIFY(muscle);
    QCOMPARE(ParamValuesOf(*muscle), (std::vector<double>{10, 1, 110}));

    doc.SetText(TParamField::ParamC, QStringLiteral("5"));
    QVERIFY(!doc.ExperimentMuscle(failure, QLocale::c()));
    QCOMPARE(failure.field, TParamField::ParamC);
    QCOMPARE(failure.sMessage, doc.Compute(QLocale::c()).sMessage);
    doc.SetText(TParamField::ParamC, QStringLiteral("1x"));
    QVERIFY_THROWS_EXCEPTION(TConversionError, doc.ExperimentMuscle(failure, QLocale::c()));

    doc.Experiment()->StartMystery(42);
    muscle = doc.ExperimentMuscle(failure, QLocale::c());
    QVERIFY(!failure.Failed());
    QCOMPARE(ParamValuesOf(*muscle), ParamValuesOf(TModelParams(DrawMysteryMuscle(42))));

    // What the experiment measured goes to the table once.
    doc.Experiment()->RunSeries(*muscle, {10.0, 20.0, 1000.0});
    doc.AddExperimentToMeasuredData();
    QCOMPARE(doc.MeasuredTable()->Points().aF, (TValues{10.0, 20.0})); // the heaviest load was never lifted
    doc.AddExperimentToMeasuredData();
    QCOMPARE(doc.MeasuredTable()->Points().aF.size(), size_t(2));
}

TENSI_TEST_MAIN(TestDocument)
#include "tst_document.moc"
