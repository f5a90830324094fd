// SPDX-License-Identifier: GPL-3.0-or-later
// Session files: a table of good and bad files through the reader, files
// that are no regular file, and the round trip of every model and kind of
// curve with measured data, which must give the same graph pixel for pixel,
// and the experiment's contractions, which must give the same results and
// the same chart.
#include "support/mainwindow.h"
#include "support/testmain.h"
#include "cli/cli.h"
#include "core/errors.h"
#include "core/modelid.h"
#include "core/numbers.h"
#include "data/measuredtable.h"
#include "document/document.h"
#include "experiment/experimentrun.h"
#include "experiment/muscle.h"
#include "experiment/mystery.h"
#include "experiment/traceexport.h"
#include "graph/render.h"
#include "session/sessionfile.h"
#include "support/recording_dialogs.h"
#include "ui/backgroundwork.h"
#include "ui/muscles.h"
#include "ui/sessioncommands.h"

#include <QAction>
#include <QPushButton>
#include <QElapsedTimer>
#include <QScopeGuard>
#include <QSemaphore>
#include <QStringEncoder>
#include <QThreadPool>
#include <QTimer>
#include <QDir>

#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLocale>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include <algorithm>
#include <cstring>
#include <limits>
#include <sys/stat.h>

Q_DECLARE_METATYPE(TModelParams)

namespace {

QJsonObject Param(const char* name, const char* text, double value)
{
    return {{"name", name}, {"text", text}, {"value", value}};
}

// A good session written by hand: Hill's full equation and the 2-state model
// on a multiple-curve velocity graph, the third curve next, two table rows
// (the second with no velocity yet).
QJsonObject GoodSession()
{
    const QJsonObject hill{{"model", "Hill1"},
                           {"colour", 1},
                           {"parameters", QJsonArray{Param("a", "10", 10), Param("b", "1", 1), Param("c", "110", 110)}},
                           {"measured", QJsonArray{QJsonArray{0, 9.5}, QJsonArray{50, 0.9}}}};
    const QJsonObject kinetics{{"model", "Kinetics1"},
                               {"colour", 2},
                               {"parameters", QJsonArray{Param("fApp", "2", 2), Param("k", "3", 3)}},
                               {"measured", QJsonArray{}}};
    return {
        {"format", "Tensigraph session"},
        {"version", 1},
        {"model", "Hill1"},
        {"hillFull", true},
        {"kinetics2State", true},
        {"fields",
         QJsonObject{{"a", "10"}, {"b", "1"}, {"c", "110"}, {"K", "11"}, {"fApp_c12", ""}, {"c23", ""}, {"k", ""}}},
        {"curveKind", "V"},
        {"multipleCurves", true},
        {"graph",
         QJsonObject{
             {"curveKind", "V"}, {"multipleCurves", true}, {"nextCurve", 3}, {"curves", QJsonArray{hill, kinetics}}}},
        {"measured", QJsonArray{QJsonArray{0, 9.5}, QJsonArray{8, QJsonValue::Null}}}};
}

// The value at a path of keys and list indexes replaced (or removed, for an
// undefined value).
QJsonValue Replaced(const QJsonValue& at, QStringList path, const QJsonValue& value)
{
    if (path.isEmpty())
        return value;
    const QString key = path.takeFirst();
    bool isIndex = false;
    const int index = key.toInt(&isIndex);
    if (isIndex) {
        QJsonArray array = at.toArray();
        array[index] = Replaced(array[index], path, value);
        return array;
    }
    QJsonObject object = at.toObject();
    if (path.isEmpty() && value.isUndefined())
        object.remove(key);
    else
        object[key] = Replaced(object[key], path, value);
    return object;
}

QByteArray GoodWith(const QString& path, const QJsonValue& value)
{
    return QJsonDocument(Replaced(GoodSession(), path.split('/'), value).toObject()).toJson();
}

QJsonArray SixCurves()
{
    QJsonArray curves;
    for (int i = 1; i <= 6; ++i)
        curves.append(QJsonObject{{"model", "Hill2"},
                                  {"colour", i},
                                  {"parameters", QJsonArray{Param("K", "0.25", 0.25)}},
                                  {"measured", QJsonArray{}}});
    return curves;
}

// A good experiment: Hill's full equation with a = 10 g, b = 1 cm/s,
// c = 110 g·cm/s and the default settings, two contractions, the first
// handed to the measured data.
QJsonObject GoodExperiment()
{
    const QJsonObject settings{{"muscleLength", 3},   {"seriesStretch", 0.03}, {"maxShortening", 0.3},
                               {"activationTime", 5}, {"relaxationTime", 50},  {"tetanus", 1000},
                               {"recordAfter", 500},  {"sampleInterval", 0.5}, {"forceNoise", 0},
                               {"lengthNoise", 0},    {"scatter", 0},          {"seed", 7}};
    const QJsonObject first{{"load", 30}, {"latentPeriod", 20.5}, {"velocity", 1.75}, {"se", 0}, {"shortening", 0.9}};
    const QJsonObject second{{"load", 120},
                             {"latentPeriod", QJsonValue::Null},
                             {"velocity", QJsonValue::Null},
                             {"se", QJsonValue::Null},
                             {"shortening", 0}};
    return {{"settings", settings},
            {"muscle", QJsonObject{{"model", "Hill1"}, {"parameters", QJsonArray{10, 1, 110}}}},
            {"contractions", QJsonArray{first, second}},
            {"handedOver", 1}};
}

QJsonObject ExperimentReplaced(QJsonObject experiment, const QString& path, const QJsonValue& value)
{
    return Replaced(experiment, path.split('/'), value).toObject();
}

QByteArray ExperimentWith(const QString& path, const QJsonValue& value)
{
    return GoodWith("experiment", ExperimentReplaced(GoodExperiment(), path, value));
}

// The good experiment with a length–tension series of three lengths and a
// frequency series of a twitch and two tetani, under the experiment's
// settings and of its muscle.
QJsonObject SeriesExperiment()
{
    const QJsonObject muscle = GoodExperiment().value("muscle").toObject();
    QJsonObject e = GoodExperiment();
    e.insert("lengthTension", QJsonObject{{"muscle", muscle}, {"lengths", QJsonArray{1.8, 2.1, 2.95}}});
    e.insert("frequencySeries", QJsonObject{{"muscle", muscle}, {"frequencies", QJsonArray{1, 20, 100}}});
    return e;
}

QByteArray SeriesWith(const QString& path, const QJsonValue& value)
{
    return GoodWith("experiment", ExperimentReplaced(SeriesExperiment(), path, value));
}

QJsonArray Numbers(int count, double value)
{
    QJsonArray array;
    for (int i = 0; i < count; ++i)
        array.append(value);
    return array;
}

// The good experiment on a mystery muscle in place of the main window's.
QJsonObject MysteryExperiment(const QJsonValue& revealed)
{
    return ExperimentReplaced(ExperimentReplaced(GoodExperiment(), "muscle", QJsonValue::Undefined), "mystery",
                              QJsonObject{{"seed", 103}, {"revealed", revealed}});
}

QJsonArray Contractions(int count)
{
    QJsonArray array;
    for (int i = 0; i < count; ++i)
        array.append(
            QJsonObject{{"load", 30}, {"latentPeriod", 20}, {"velocity", 1.75}, {"se", 0}, {"shortening", 0.9}});
    return array;
}

QByteArray Bytes(const QJsonValue& session)
{
    return QJsonDocument(session.toObject()).toJson();
}

// The good session as this version writes it.
QJsonObject GoodV2Object()
{
    return Replaced(Replaced(GoodSession(), {"version"}, 2), {"graph", "axesHoldAll"}, false).toObject();
}

QByteArray GoodV2()
{
    return Bytes(GoodV2Object());
}

// Lists inside one another, `depth` deep.
QJsonArray Nested(int depth)
{
    // Appended, not braced: QJsonArray{list} is a copy for one compiler and
    // a list of one list for another.
    QJsonArray list{1};
    for (int i = 1; i < depth; ++i) {
        QJsonArray outer;
        outer.append(list);
        list = outer;
    }
    return list;
}

QJsonArray Rows(int count)
{
    QJsonArray rows;
    for (int i = 0; i < count; ++i)
        rows.append(QJsonArray{0, 0});
    return rows;
}

// `count` lists of `each` zeros, as compact JSON.
QByteArray ManyValues(int count, int each)
{
    QByteArray row = "[0";
    for (int i = 1; i < each; ++i)
        row += ",0";
    row += ']';
    QByteArray all = row;
    for (int i = 1; i < count; ++i)
        all += ',' + row;
    return all;
}

constexpr TGraphSize sSize{932, 480, 1};

// The document's state in one line, the curves with their values bit for bit.
QString Described(const TDocumentState& s)
{
    QString text = QStringLiteral("model %1 hillFull %2 k2 %3 kind %4 mult %5 next %6 | ")
                       .arg(ModelInfo(s.model).sIdent)
                       .arg(s.bHillFull)
                       .arg(s.bKinetics2)
                       .arg(KindIdent(s.kind))
                       .arg(s.bMultCurves)
                       .arg(s.iNextCurve);
    for (TParamField f : {TParamField::ParamA, TParamField::ParamB, TParamField::ParamC, TParamField::ParamK,
                          TParamField::Kinetics1, TParamField::Kinetics2, TParamField::KGApp})
        text += s.texts.Text(f) + QLatin1Char(';');
    text += QStringLiteral(" | graph %1 %2 all %3 legend %4:")
                .arg(KindIdent(s.graph.kind))
                .arg(s.graph.bMultCurves)
                .arg(s.graph.bAxesHoldAll)
                .arg(int(s.graph.legend));
    for (const TCurveRecord& c : s.graph.curves) {
        text += QStringLiteral(" [%1 #%2 K=%3").arg(ModelInfo(c.computation.model).sIdent).arg(c.iCurve).arg(c.sKText);
        for (const TParamValue& p : c.computation.params)
            text += QStringLiteral(" %1=%2(%3)").arg(p.sName, p.sText).arg(p.rValue, 0, 'a');
        text += QStringLiteral(" pts %1]").arg(c.measured.aF.size());
    }
    text += QStringLiteral(" | rows:");
    for (const TMeasuredRow& r : s.measured)
        text += QStringLiteral(" (%1,%2)")
                    .arg(r.f ? QString::number(*r.f, 'a') : QStringLiteral("-"))
                    .arg(r.v ? QString::number(*r.v, 'a') : QStringLiteral("-"));
    return text;
}

} // namespace

class TestSession : public QObject {
    Q_OBJECT

private slots:
    void readerTable_data();
    void readerTable();
    void readerLimits_data();
    void readerLimits();
    void notRegularFiles_data();
    void notRegularFiles();
    void roundTrip_data();
    void roundTrip();
    void experimentRoundTrip_data();
    void experimentRoundTrip();
    void settingsChangedBetweenContractions_data();
    void settingsChangedBetweenContractions();
    void numbersReadBackExactly();
    void windowSaveAndOpen();
    void windowRefusesBadFile_data();
    void windowRefusesBadFile();
    void askBeforeDropping_data();
    void askBeforeDropping();
    void examplesOpenAsNew();
    void examplesAllInTheMenu();
    void publishedExamples_data();
    void publishedExamples();
    void recoveryAfterCrash();
    void languagesRoundTrip_data();
    void languagesRoundTrip();
    void examplesComputeInEveryLanguage_data();
    void examplesComputeInEveryLanguage();
    void resultsShownAfterOpen_data();
    void resultsShownAfterOpen();
    void versionOneMigration_data();
    void versionOneMigration();
    void experimentBeforeItsMuscleSettings();
    void loadRefusesWhatNoDrawMade();
    void openWaitsOffTheWindowThread();
    void hostileSessionOnTheCommandLine_data();
    void hostileSessionOnTheCommandLine();
};

void TestSession::readerTable_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("error"); // a part of the message; empty for a good file
    QTest::addColumn<int>("curves");    // on the graph of a good file

    const QByteArray good = QJsonDocument(GoodSession()).toJson();
    QTest::newRow("good: two curves and a table") << good << "" << 2;
    QTest::newRow("good: empty graph, empty table")
        << QJsonDocument(
               Replaced(Replaced(Replaced(GoodSession(), {"graph", "curves"}, QJsonArray{}), {"graph", "nextCurve"}, 1),
                        {"measured"}, QJsonArray{})
                   .toObject())
               .toJson()
        << "" << 0;
    QTest::newRow("good: the counter starts a new graph") << GoodWith("graph/nextCurve", -1) << "" << 2;
    QTest::newRow("good: a new graph begun by Compute keeps the last settings")
        << QJsonDocument(Replaced(Replaced(Replaced(Replaced(GoodSession(), {"graph", "curves"}, QJsonArray{}),
                                                    {"graph", "curveKind"}, "VP"),
                                           {"graph", "multipleCurves"}, false),
                                  {"graph", "nextCurve"}, 1)
                             .toObject())
               .toJson()
        << "" << 0;
    QTest::newRow("good: axes that hold every curve") << GoodWith("graph/axesHoldAll", true) << "" << 2;
    QTest::newRow("axes setting mistyped")
        << GoodWith("graph/axesHoldAll", 1) << "\"graph.axesHoldAll\" is not true or false" << 0;
    QTest::newRow("good: unknown fields are passed over") << GoodWith("comment", "for Tuesday") << "" << 2;
    QTest::newRow("good: the parameters legend") << GoodWith("legend", "parameters") << "" << 2;
    QTest::newRow("good: the K legend") << GoodWith("legend", "K") << "" << 2;
    QTest::newRow("unknown legend") << GoodWith("legend", "colours") << "\"legend\" is no legend: \"colours\"" << 0;
    QTest::newRow("legend mistyped") << GoodWith("legend", true) << "\"legend\" is not" << 0;

    QTest::newRow("not JSON") << QByteArray("Tensigraph\n") << "is no session file: its JSON" << 0;
    QTest::newRow("empty") << QByteArray() << "is no session file: its JSON" << 0;
    QTest::newRow("truncated") << good.left(good.size() / 2) << "breaks off or is malformed" << 0;
    QTest::newRow("a list") << QByteArray("[1, 2]") << "holds no JSON object" << 0;
    QTest::newRow("wrong format name") << GoodWith("format", "Veusz") << "its \"format\" is not" << 0;
    QTest::newRow("no format name") << GoodWith("format", QJsonValue::Undefined) << "its \"format\" is not" << 0;
    QTest::newRow("newer version") << GoodWith("version", 3) << "made by a newer Tensigraph" << 0;
    QTest::newRow("version 0") << GoodWith("version", 0) << "\"version\" is not a whole number" << 0;
    QTest::newRow("version as text") << GoodWith("version", "1") << "\"version\" is not a number" << 0;
    QTest::newRow("model missing") << GoodWith("model", QJsonValue::Undefined) << "\"model\" is missing" << 0;
    QTest::newRow("unknown model") << GoodWith("model", "Kinetics3") << "names no model: \"Kinetics3\"" << 0;
    QTest::newRow("model and variant disagree") << GoodWith("hillFull", false) << "is not the variant" << 0;
    QTest::newRow("setting mistyped") << GoodWith("multipleCurves", "yes") << "\"multipleCurves\" is not true or false"
                                      << 0;
    QTest::newRow("field missing") << GoodWith("fields/c23", QJsonValue::Undefined) << "\"fields.c23\" is missing" << 0;
    QTest::newRow("field too long") << GoodWith("fields/a", QString(101, '1')) << "longer than 100 characters" << 0;
    // The fields of Huxley's model may be missing (files written before it),
    // and are checked like the others when present.
    QTest::newRow("Huxley's field too long") << GoodWith("fields/g2", QString(101, '1')) << "longer than 100 characters"
                                             << 0;
    QTest::newRow("unknown kind") << GoodWith("curveKind", "F") << "no kind of curve" << 0;
    QTest::newRow("several curves with velocity and power")
        << GoodWith("graph/curveKind", "VP") << "draws one curve only" << 0;
    QTest::newRow("six curves") << GoodWith("graph/curves", SixCurves()) << "holds 6 curves" << 0;
    QTest::newRow("two curves on a single-curve graph")
        << GoodWith("graph/multipleCurves", false) << "2 curves on a single-curve graph" << 0;
    QTest::newRow("colour out of order") << GoodWith("graph/curves/1/colour", 3) << "the curve's place" << 0;
    QTest::newRow("parameter refused: a = -1")
        << GoodWith("graph/curves/0/parameters/0/value", -1) << "parameters of \"graph.curves[0]\" are refused" << 0;
    QTest::newRow("parameter refused: c = a b")
        << GoodWith("graph/curves/0/parameters/2/value", 10) << "are refused" << 0;
    QTest::newRow("parameter of another model")
        << GoodWith("graph/curves/1/parameters/0/name", "K") << "where the model Kinetics1 has \"fApp\"" << 0;
    QTest::newRow("parameter missing") << GoodWith("graph/curves/0/parameters", QJsonArray{Param("a", "10", 10)})
                                       << "holds 1 parameters" << 0;
    QTest::newRow("parameter value as text")
        << GoodWith("graph/curves/0/parameters/1/value", "1") << "value\" is not a number" << 0;
    QTest::newRow("counter does not follow the curves")
        << GoodWith("graph/nextCurve", 5) << "does not follow the 2 curves" << 0;
    QTest::newRow("counter adds to a graph of other settings")
        << GoodWith("curveKind", "P") << "whose settings are not the session's" << 0;
    QTest::newRow("measured row of three")
        << GoodWith("measured/0", QJsonArray{1, 2, 3}) << "not a pair of a load and a velocity" << 0;
    QTest::newRow("marker without a velocity")
        << GoodWith("graph/curves/0/measured/0", QJsonArray{1, QJsonValue::Null}) << "is not a number" << 0;

    QTest::newRow("good: an experiment of two contractions") << GoodWith("experiment", GoodExperiment()) << "" << 2;
    QTest::newRow("good: an experiment on a mystery muscle")
        << GoodWith("experiment", MysteryExperiment(false)) << "" << 2;
    QTest::newRow("experiment setting missing") << ExperimentWith("settings/tetanus", QJsonValue::Undefined)
                                                << "\"experiment.settings.tetanus\" is missing" << 0;
    QTest::newRow("experiment setting as text")
        << ExperimentWith("settings/tetanus", "1000") << "\"experiment.settings.tetanus\" is not a number" << 0;
    QTest::newRow("experiment setting out of range")
        << ExperimentWith("settings/seriesStretch", 2) << "\"experiment.settings\" is refused: The stretch" << 0;
    QTest::newRow("seed not whole") << ExperimentWith("settings/seed", 1.5)
                                    << "\"experiment.settings.seed\" is not a whole number from 0 to 2^53" << 0;
    QTest::newRow("seed beyond 2^53") << ExperimentWith("settings/seed", 1e17)
                                      << "\"experiment.settings.seed\" is not a whole number" << 0;
    QTest::newRow("negative load") << ExperimentWith("contractions/1/load", -5)
                                   << "\"experiment.contractions[1].load\" is a negative load" << 0;
    QTest::newRow("load missing") << ExperimentWith("contractions/0/load", QJsonValue::Undefined)
                                  << "\"experiment.contractions[0].load\" is missing" << 0;
    QTest::newRow("measured velocity as text") << ExperimentWith("contractions/0/velocity", "fast")
                                               << "\"experiment.contractions[0].velocity\" is not a number" << 0;
    QTest::newRow("contractions without a muscle")
        << ExperimentWith("muscle", QJsonValue::Undefined) << "has contractions but no muscle" << 0;
    QTest::newRow("muscle refused") << ExperimentWith("muscle/parameters", QJsonArray{-1, 1, 110})
                                    << "the parameters of \"experiment.muscle\" are refused" << 0;
    QTest::newRow("muscle of two parameters")
        << ExperimentWith("muscle/parameters", QJsonArray{10, 1}) << "holds 2 parameters; the model Hill1 has 3" << 0;
    QTest::newRow("muscle too fast to simulate")
        << ExperimentWith("muscle/parameters", QJsonArray{1e-6, 1e6, 1e6 * (100 + 1e-6)})
        << "the contraction \"experiment.contractions[0]\" cannot be simulated" << 0;
    QTest::newRow("mystery revealed mistyped") << GoodWith("experiment", MysteryExperiment("yes"))
                                               << "\"experiment.mystery.revealed\" is not true or false" << 0;
    QTest::newRow("more handed over than made")
        << ExperimentWith("handedOver", 3) << "\"experiment.handedOver\" is not a whole number from 0 to 2" << 0;
    QTest::newRow("1001 contractions") << ExperimentWith("contractions", Contractions(1001))
                                       << "holds 1001 entries, more than 1000" << 0;
    QTest::newRow("good: version 2") << GoodV2() << "" << 2;
    QTest::newRow("version 2 without axesHoldAll")
        << Bytes(Replaced(GoodV2Object(), {"graph", "axesHoldAll"}, QJsonValue::Undefined))
        << "the field \"graph.axesHoldAll\" is missing" << 0;
    QTest::newRow("text and value of a parameter disagree")
        << GoodWith("graph/curves/0/parameters/0/text", "12")
        << "\"graph.curves[0].parameters[0].text\" is \"12\", which is not the parameter's value 10" << 0;
    QTest::newRow("parameter text no number") << GoodWith("graph/curves/1/parameters/1/text", "three")
                                              << "\"graph.curves[1].parameters[1].text\" is \"three\"" << 0;
    QTest::newRow("good: version 1 text with a decimal comma") << Bytes(Replaced(
        Replaced(GoodSession(), {"graph", "curves", "0", "parameters", "1", "text"}, "1,0"), {"fields", "b"}, "1,0"))
                                                               << "" << 2;
    QTest::newRow("version 2 text with a decimal comma")
        << Bytes(Replaced(GoodV2Object(), {"graph", "curves", "0", "parameters", "1", "text"}, "1,0"))
        << "\"graph.curves[0].parameters[1].text\" is \"1,0\", which is not the parameter's value 1" << 0;
    QTest::newRow("good: a fitted parameter shown with six digits")
        << Bytes(Replaced(Replaced(GoodSession(), {"graph", "curves", "1", "parameters", "0", "text"}, "2.12346"),
                          {"graph", "curves", "1", "parameters", "0", "value"}, 2.1234567891))
        << "" << 2;
    QTest::newRow("muscle length 1e-300")
        << ExperimentWith("settings/muscleLength", 1e-300) << "(\"experiment.settings.muscleLength\" is 1e-300)" << 0;
    QTest::newRow("series stretch 1e-300")
        << ExperimentWith("settings/seriesStretch", 1e-300) << "(\"experiment.settings.seriesStretch\" is 1e-300)" << 0;
    QTest::newRow("relaxation time 0") << ExperimentWith(
        "settings/relaxationTime",
        0) << "The time constants must be greater than 0 (\"experiment.settings.relaxationTime\""
                                       << 0;
    // The settings added later are named as the first ones are.
    QTest::newRow("delay -1 ms") << ExperimentWith("settings/delay", -1) << "(\"experiment.settings.delay\" is -1)"
                                 << 0;
    QTest::newRow("frequency 2000 Hz") << ExperimentWith("settings/frequency", 2000)
                                       << "(\"experiment.settings.frequency\" is 2000)" << 0;
    for (const char* name : {"UTF-16LE", "UTF-16BE"}) {
        QStringEncoder encode(name, QStringEncoder::Flag::WriteBom);
        const QByteArray wide = encode(QString::fromUtf8(good));
        QTest::addRow("%s with its mark", name) << wide << "it is in UTF-16; save it as UTF-8" << 0;
        QTest::addRow("%s without a mark", name) << wide.mid(2) << "it is in UTF-16" << 0;
    }
    QTest::newRow("unknown member of 2 MiB")
        << GoodWith("remarks", QString(2 * 1024 * 1024, 'x')) << "\"remarks\" is not part of a session" << 0;
    QTest::newRow("good: unknown member of 100 kB") << GoodWith("remarks", QString(100000, 'x')) << "" << 2;
    QTest::newRow("lists 20 deep") << GoodWith("graph/notes", Nested(20)) << "holds lists or objects 16 deep" << 0;
    QTest::newRow("good: lists 10 deep") << GoodWith("graph/notes", Nested(10)) << "" << 2;
    QTest::newRow("100001 measured rows")
        << GoodWith("measured", Rows(100001)) << "\"measured\" holds 100001 entries, more than 100000" << 0;
    QTest::newRow("more values than any session")
        << QByteArray("{\"experiment\": {\"notes\": [" + ManyValues(100000, 20) + "]},")
            + QJsonDocument(GoodSession()).toJson(QJsonDocument::Compact).mid(1)
        << "it holds more than 1900000 numbers, texts and lists" << 0;
    // A contraction made under other settings than the experiment's last
    // carries its own, held to the same limits and named when refused.
    const QJsonObject twitch
        = ExperimentReplaced(GoodExperiment(), "settings/frequency", 1).value("settings").toObject();
    QTest::newRow("good: a contraction with its own settings")
        << ExperimentWith("contractions/1/settings", twitch) << "" << 2;
    QTest::newRow("a contraction's own settings refused")
        << ExperimentWith("contractions/0/settings", ExperimentReplaced(twitch, "frequency", 2000))
        << "\"experiment.contractions[0].settings\" is refused" << 0;
    QTest::newRow("a contraction's own setting missing")
        << ExperimentWith("contractions/1/settings", ExperimentReplaced(twitch, "tetanus", QJsonValue::Undefined))
        << "\"experiment.contractions[1].settings.tetanus\" is missing" << 0;
    QTest::newRow("a later setting out of range named")
        << ExperimentWith("settings/startLength", 5) << "(\"experiment.settings.startLength\" is 5)" << 0;
    // 100 contractions of 59.5 s at 2 kHz each: 11.9 million samples, where
    // the experiment's own settings would make 0.3 million.
    QJsonArray longOnes;
    for (const QJsonValue& c : Contractions(100)) {
        QJsonObject one = c.toObject();
        one.insert("settings", ExperimentReplaced(twitch, "tetanus", 59000));
        longOnes.append(one);
    }
    QTest::newRow("samples of the contractions' own settings counted")
        << ExperimentWith("contractions", longOnes) << "more samples than 1e+07 in all" << 0;
    QTest::newRow("more samples than are kept")
        << GoodWith("experiment",
                    ExperimentReplaced(ExperimentReplaced(GoodExperiment(), "settings/sampleInterval", 0.01),
                                       "contractions", Contractions(100)))
        << "more samples than 1e+07 in all" << 0;

    // The isometric series: absent in older files, run again from what
    // they ran with, every value held to what the window takes and named.
    QTest::newRow("good: both isometric series") << GoodWith("experiment", SeriesExperiment()) << "" << 2;
    QTest::newRow("good: series of a mystery muscle under their own settings")
        << GoodWith("experiment",
                    ExperimentReplaced(ExperimentReplaced(ExperimentReplaced(SeriesExperiment(),
                                                                             "frequencySeries/muscle",
                                                                             QJsonValue::Undefined),
                                                          "frequencySeries/mysterySeed", 103),
                                       "lengthTension/settings", twitch))
        << "" << 2;
    QTest::newRow("good: a series of no frequencies") << SeriesWith("frequencySeries/frequencies", QJsonArray{})
                                                      << "" << 2;
    QTest::newRow("101 sarcomere lengths")
        << SeriesWith("lengthTension/lengths", Numbers(101, 2.1))
        << "\"experiment.lengthTension.lengths\" holds 101 entries, more than 100" << 0;
    QTest::newRow("200000 sarcomere lengths")
        << SeriesWith("lengthTension/lengths", Numbers(200000, 2.1))
        << "\"experiment.lengthTension.lengths\" holds 200000 entries, more than 100000" << 0;
    QTest::newRow("negative sarcomere length")
        << SeriesWith("lengthTension/lengths/1", -2.1)
        << "\"experiment.lengthTension.lengths[1]\" is -2.1, not a sarcomere length from 1.27 to 3.65" << 0;
    QTest::newRow("sarcomere length beyond the filaments")
        << SeriesWith("lengthTension/lengths/2", 3.66) << "\"experiment.lengthTension.lengths[2]\" is 3.66" << 0;
    QTest::newRow("sarcomere length NaN as text")
        << SeriesWith("lengthTension/lengths/0", "NaN") << "\"experiment.lengthTension.lengths[0]\" is not a number"
        << 0;
    QTest::newRow("lengths no list") << SeriesWith("lengthTension/lengths", 3)
                                     << "\"experiment.lengthTension.lengths\" is not a list" << 0;
    QTest::newRow("frequency 0")
        << SeriesWith("frequencySeries/frequencies/0", 0)
        << "\"experiment.frequencySeries.frequencies[0]\" is 0, not a frequency above 0 and at most 1000 Hz" << 0;
    QTest::newRow("frequency -50") << SeriesWith("frequencySeries/frequencies/2", -50)
                                   << "\"experiment.frequencySeries.frequencies[2]\" is -50" << 0;
    QTest::newRow("frequencies missing") << SeriesWith("frequencySeries/frequencies", QJsonValue::Undefined)
                                         << "\"experiment.frequencySeries.frequencies\" is missing" << 0;
    QTest::newRow("series without a muscle") << SeriesWith("lengthTension/muscle", QJsonValue::Undefined)
                                             << "\"experiment.lengthTension.muscle\" is missing" << 0;
    QTest::newRow("series muscle refused")
        << SeriesWith("frequencySeries/muscle/parameters", QJsonArray{10, 1, 5})
        << "the parameters of \"experiment.frequencySeries.muscle\" are refused" << 0;
    QTest::newRow("series mystery seed negative")
        << SeriesWith("frequencySeries/mysterySeed", -1)
        << "\"experiment.frequencySeries.mysterySeed\" is not a whole number from 0 to 2^53" << 0;
    QTest::newRow("series settings refused")
        << SeriesWith("lengthTension/settings", ExperimentReplaced(twitch, "sampleInterval", -0.5))
        << "\"experiment.lengthTension.settings\" is refused" << 0;
    // 100 recordings of 150,001 samples each.
    QTest::newRow("series of more samples than are kept")
        << GoodWith("experiment", ExperimentReplaced(ExperimentReplaced(SeriesExperiment(), "frequencySeries/settings",
                                                                        ExperimentReplaced(twitch, "sampleInterval",
                                                                                           0.01)),
                                                     "frequencySeries/frequencies", Numbers(100, 50)))
        << "\"experiment.frequencySeries.frequencies\" holds more samples than 1e+07 in all" << 0;
    QTest::newRow("series muscle too fast to simulate")
        << SeriesWith("frequencySeries/muscle/parameters", QJsonArray{1e-6, 1e6, 1e6 * (100 + 1e-6)})
        << "the series \"experiment.frequencySeries\" cannot be simulated" << 0;
}

// A caller may let the reader simulate fewer samples than the experiment
// holds (the fuzzer does): the limit holds for the contractions in all and
// for each series, and is named in the refusal. The good experiment has two
// contractions of (1000 + 500 ms) / 0.5 ms, some 3000 samples each; its
// series three lengths and three frequencies under the same settings.
void TestSession::readerLimits_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<double>("limit");
    QTest::addColumn<QString>("error");
    QTest::newRow("contractions within") << GoodWith("experiment", GoodExperiment()) << 6100.0 << "";
    QTest::newRow("contractions beyond") << GoodWith("experiment", GoodExperiment()) << 5000.0
                                         << "\"experiment.contractions\" holds more samples than 5e+03 in all";
    QTest::newRow("series within") << GoodWith("experiment", SeriesExperiment()) << 9100.0 << "";
    QTest::newRow("series beyond") << GoodWith("experiment", SeriesExperiment()) << 8000.0
                                   << "\"experiment.lengthTension.lengths\" holds more samples than 8e+03 in all";
}

void TestSession::readerLimits()
{
    QFETCH(QByteArray, bytes);
    QFETCH(double, limit);
    QFETCH(QString, error);
    // Within the program's own limit, every row opens.
    QCOMPARE(ReadSession(bytes, QLocale::c()).experiment.contractions.size(), size_t(2));
    try {
        ReadSession(bytes, QLocale::c(), TSessionLimits{limit});
        QVERIFY2(error.isEmpty(), qPrintable("read without the error " + error));
    } catch (const TSessionError& e) {
        QVERIFY2(!error.isEmpty(), qPrintable("refused: " + e.Message()));
        QVERIFY2(e.Message().contains(error), qPrintable(e.Message()));
    }
}

// Every bad file gets a message that says what is wrong; a good one gives
// its curves, computed again.
void TestSession::readerTable()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, error);
    QFETCH(int, curves);
    try {
        const TDocumentState state = ReadSession(bytes, QLocale::c());
        QVERIFY2(error.isEmpty(), qPrintable("read without the error " + error));
        QCOMPARE(int(state.graph.curves.size()), curves);
        // A file without a legend (made before there was a choice) has the K legend.
        QCOMPARE(state.graph.legend,
                 QByteArray(QTest::currentDataTag()).contains("parameters legend") ? TLegend::Params : TLegend::K);
        for (const TCurveRecord& curve : state.graph.curves) {
            QCOMPARE(int(curve.computation.curve.aV.size()), 1000);
            QVERIFY(curve.computation.curve.rVMax > 0);
        }
        if (curves == 2) {
            // (F + a)(V + b) = c: Vmax = c / a - b = 10 cm/s; Fmax = c / b - a = 100 g.
            QCOMPARE(state.graph.curves[0].computation.curve.rVMax, 10.0);
            QCOMPARE(state.graph.curves[0].computation.curve.rFMax, 100.0);
            QCOMPARE(state.graph.curves[0].measured.aF.size(), size_t(2));
            QCOMPARE(state.measured.size(), size_t(2));
            QVERIFY(!state.measured[1].v);
        }
        // The contractions are simulated again: V = c / (F + a) - b of the
        // muscle in the file, 1.75 cm/s at 30 g for a = 10, b = 1, c = 110;
        // 120 g lies above its Fmax of 100 g.
        const TExperimentState& e = state.experiment;
        if (!e.contractions.empty()) {
            QCOMPARE(e.contractions.size(), size_t(2));
            QCOMPARE(e.handed, size_t(1));
            QVERIFY(e.contractions[0].velocity);
            QVERIFY(!e.contractions[1].velocity);
            const THill1Params p = e.mystery ? DrawMysteryMuscle(e.mystery->seed) : THill1Params{10, 1, 110};
            const double expected = p.c / (30 + p.a) - p.b;
            QVERIFY2(std::abs(e.contractions[0].velocity->rVelocity / expected - 1) < 1e-6,
                     qPrintable(QString::number(e.contractions[0].velocity->rVelocity)));
        }
        // Each series holds a point for every length or frequency in the
        // file, and a file without them (written before they were kept)
        // opens with none.
        const QJsonObject experiment = QJsonDocument::fromJson(bytes).object().value("experiment").toObject();
        const QJsonObject lt = experiment.value("lengthTension").toObject();
        const QJsonObject fs = experiment.value("frequencySeries").toObject();
        QCOMPARE(e.lengthTension.muscle.has_value(), experiment.contains("lengthTension"));
        QCOMPARE(e.lengthTension.points.size(), size_t(lt.value("lengths").toArray().size()));
        QCOMPARE(e.frequencies.muscle.has_value(), experiment.contains("frequencySeries"));
        QCOMPARE(e.frequencies.responses.size(), size_t(fs.value("frequencies").toArray().size()));
        // Under the experiment's fused tetanus, a = 10, b = 1, c = 110 holds
        // its Fmax of 100 g on the plateau (2.1 µm) and 0.7 / 1.45 of it at
        // 2.95 µm, on the descending limb that falls in a straight line from
        // full overlap at 2.2 µm to none at 3.65 µm.
        if (!lt.isEmpty() && !lt.contains("settings")) {
            QVERIFY(std::abs(e.lengthTension.points[1].rActive - 100) < 1e-9);
            QVERIFY(std::abs(e.lengthTension.points[2].rActive - 100 * 0.7 / 1.45) < 1e-9);
        }
    } catch (const TSessionError& e) {
        QVERIFY2(!error.isEmpty(), qPrintable("refused: " + e.Message()));
        QVERIFY2(e.Message().contains(error), qPrintable(e.Message()));
    }
}

void TestSession::notRegularFiles_data()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("folder") << "folder";
    QTest::newRow("named pipe") << "fifo";
    QTest::newRow("device") << "device";
    QTest::newRow("over the size limit") << "large";
    QTest::newRow("missing") << "missing";
}

// Only a regular file of a sane size is read; the reader never waits on a
// pipe nor runs on through a device.
void TestSession::notRegularFiles()
{
    QFETCH(QString, kind);
    QTemporaryDir dir;
    QString name = dir.filePath("lesson.tensigraph");
    if (kind == "folder") {
        QVERIFY(QDir(dir.path()).mkdir("lesson.tensigraph"));
    } else if (kind == "fifo") {
        QCOMPARE(::mkfifo(QFile::encodeName(name).constData(), 0600), 0);
    } else if (kind == "device") {
        name = "/dev/zero";
    } else if (kind == "large") {
        QFile file(name);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(QJsonDocument(GoodSession()).toJson());
        QVERIFY(file.resize(iMaxSessionBytes + 1));
    }
    try {
        OpenSessionFile(name, QLocale::c());
        QFAIL("opened");
    } catch (const TFileError& e) {
        QVERIFY2(e.Message().startsWith("Unable to open file"), qPrintable(e.Message()));
    }
}

void TestSession::roundTrip_data()
{
    QTest::addColumn<int>("model");
    QTest::addColumn<QString>("kind");
    QTest::addColumn<bool>("mult");
    QTest::addColumn<QList<QStringList>>("curves"); // the texts of each curve, in the model table's order
    QTest::addColumn<bool>("fitted");               // Use in the model adds a fitted curve with markers

    const QList<QStringList> hill1{{"10", "1", "110"}, {"15", "1.2", "90"}, {"0.1", "0.3", "0.5"}};
    const QList<QStringList> hill2{{"0.25"}, {"0.4"}, {"1e-2"}, {"3.5"}, {"0.333333333333333314829616256247"}};
    const QList<QStringList> kin1{{"2", "3"}, {"0.5", "10"}};
    const QList<QStringList> kin2{{"2", "3", "4"}};
    const QList<QStringList> huxley{{"65", "15", "313.52", "10"}, {"30", "7", "100", "11"}};
    for (const QString kind : {"V", "P", "VP"}) {
        const bool mult = kind != "VP";
        QTest::addRow("Huxley %s", qPrintable(kind))
            << int(TModel::Huxley) << kind << mult << (mult ? huxley : huxley.mid(1)) << false;
        QTest::addRow("Hill1 %s", qPrintable(kind))
            << int(TModel::Hill1) << kind << mult << (mult ? hill1 : hill1.mid(0, 1)) << false;
        QTest::addRow("Hill2 %s", qPrintable(kind))
            << int(TModel::Hill2) << kind << mult << (mult ? hill2 : hill2.mid(4)) << false;
        QTest::addRow("Kinetics1 %s", qPrintable(kind))
            << int(TModel::Kinetics1) << kind << mult << (mult ? kin1 : kin1.mid(1)) << false;
        QTest::addRow("Kinetics2 %s", qPrintable(kind)) << int(TModel::Kinetics2) << kind << mult << kin2 << false;
        QTest::addRow("fit %s", qPrintable(kind)) << int(TModel::Kinetics1) << kind << false << kin1.mid(0, 1) << true;
    }
    QTest::addRow("Hill1 V, axes holding every curve") << int(TModel::Hill1) << "V" << true << hill1 << false;
    QTest::addRow("Hill1 P, parameters legend") << int(TModel::Hill1) << "P" << true << hill1 << false;
    QTest::addRow("Hill2 V, parameters legend") << int(TModel::Hill2) << "V" << true << hill2 << false;
    QTest::addRow("single-curve V") << int(TModel::Hill1) << "V" << false << hill1.mid(1, 1) << false;
}

// Saved and opened again, the document is the same and so is its graph,
// pixel for pixel; a second save gives the same bytes.
void TestSession::roundTrip()
{
    QFETCH(int, model);
    QFETCH(QString, kind);
    QFETCH(bool, mult);
    QFETCH(QList<QStringList>, curves);
    QFETCH(bool, fitted);

    TDocument saved;
    saved.SetGraphSize(sSize);
    saved.SetKind(kind == "V" ? TCurveKind::V : kind == "P" ? TCurveKind::P : TCurveKind::VP);
    saved.SetMultCurves(mult);
    saved.SetModel(TModel(model));
    const TModelInfo& info = ModelInfo(TModel(model));
    for (const QStringList& texts : curves) {
        for (size_t i = 0; i < info.params.size(); ++i)
            saved.SetText(info.params[i].field, texts[qsizetype(i)]);
        QVERIFY(!saved.Compute(QLocale::c()).Failed());
        saved.Draw(QLocale::c());
    }
    saved.MeasuredTable()->SetRows({{0.0, 4.83}, {8.0, 2.69}, {16.0, std::nullopt}, {std::nullopt, 0.5}, {}});
    if (fitted) {
        const TMeasuredPoints points{{0, 8, 16, 24, 32, 40, 48, 56}, {4.83, 2.69, 1.87, 1.09, 0.73, 0.42, 0.24, 0.06}};
        THillFit fit{15.0, 1.2, 90.0};
        fit.seA = 0.8;
        fit.seB = 0.05;
        fit.seC = std::numeric_limits<double>::quiet_NaN(); // written as null, read back as NaN
        fit.rT95 = 2.446911851144969;
        saved.UseFit(fit, points, QLocale::c());
    }
    if (QByteArray(QTest::currentDataTag()).contains("axes holding every curve"))
        saved.FitAxesToAllCurves();
    if (QByteArray(QTest::currentDataTag()).contains("parameters legend"))
        saved.SetLegend(TLegend::Params);
    const QImage before = RenderGraph(saved.Graph(), QLocale::c());

    QTemporaryDir dir;
    const QString name = dir.filePath("lesson.tensigraph");
    SaveSessionFile(name, saved.State());
    TDocument opened;
    opened.SetGraphSize(sSize);
    opened.Load(OpenSessionFile(name, QLocale::c()), false, QLocale::c());

    TDocumentState expected = saved.State();
    expected.computed.reset();
    expected.bCanDraw = false;
    QCOMPARE(Described(opened.State()), Described(expected));
    QVERIFY(!opened.IsModified());
    QVERIFY(!opened.State().graph.curves.empty() || curves.isEmpty());
    const QImage after = RenderGraph(opened.Graph(), QLocale::c());
    QCOMPARE(after.size(), before.size());
    QVERIFY2(after == before, "the graph after Open is not the graph that was saved");
    QCOMPARE(WriteSession(opened.State()), WriteSession(expected));
    if (fitted) {
        // The fit's standard errors and intervals are kept with its curve.
        const std::vector<TFittedValue>& kept = opened.Graph().curves.back().fitted;
        QVERIFY(!kept.empty());
        QCOMPARE(kept[0].sName, QStringLiteral("a"));
        QCOMPARE(kept[0].rSe, 0.8);
        QCOMPARE(kept[0].rLow, 15.0 - 2.446911851144969 * 0.8);
        QVERIFY(std::isnan(kept[2].rSe));
    }
}

void TestSession::settingsChangedBetweenContractions_data()
{
    QTest::addColumn<QString>("setting");
    QTest::addColumn<double>("value");
    QTest::newRow("a twitch after tetani") << "frequency" << 1.0;
    QTest::newRow("another starting length") << "startLength" << 2.6;
    QTest::newRow("a shorter tetanus") << "tetanus" << 400.0;
    QTest::newRow("more noise") << "lengthNoise" << 1e-3;
}

// Contractions made under other settings than the last (the window keeps
// them in one recording) open with the traces and figures they had, not
// those the last settings would give them.
void TestSession::settingsChangedBetweenContractions()
{
    QFETCH(QString, setting);
    QFETCH(double, value);
    const THill1Params muscle{10, 1, 110};
    TDocument saved;
    TExperimentRun& run = *saved.Experiment();
    TExperimentSetup first;
    first.rLengthNoise = 2e-4;
    first.seed = 5;
    run.RunSeries(muscle, {20.0, 50.0}, first);
    TExperimentSetup second = first;
    const std::pair<const char*, double TExperimentSetup::*> members[] = {
        {"frequency", &TExperimentSetup::rFrequency},
        {"startLength", &TExperimentSetup::rStartLength},
        {"tetanus", &TExperimentSetup::rTetanus},
        {"lengthNoise", &TExperimentSetup::rLengthNoise}};
    for (const auto& [name, member] : members) {
        if (setting == QLatin1String(name))
            second.*member = value;
    }
    QVERIFY(!(second == first));
    run.RunSeries(muscle, {30.0}, second);
    const TExperimentState before = run.State();
    QCOMPARE(before.contractions.size(), size_t(3));
    // The first contractions under the last settings would differ: the file
    // must hold what they were made under.
    const TContraction redone = SimulateContraction(TMuscle(muscle), second, 20.0, 1);
    QVERIFY(redone.aShortening != before.contractions[0].aShortening);

    TDocument opened;
    opened.Load(ReadSession(WriteSession(saved.State()), QLocale::c()));
    const TExperimentState after = opened.Experiment()->State();
    QVERIFY(after.setup == second);
    QCOMPARE(after.contractions.size(), before.contractions.size());
    for (size_t i = 0; i < before.contractions.size(); ++i) {
        const TContraction& b = before.contractions[i];
        const TContraction& a = after.contractions[i];
        QVERIFY(a.setup == b.setup);
        QCOMPARE(a.aTime, b.aTime);
        QCOMPARE(a.aForce, b.aForce);
        QCOMPARE(a.aShortening, b.aShortening);
        QCOMPARE(a.rLatentPeriod, b.rLatentPeriod);
        QCOMPARE(a.velocity.has_value(), b.velocity.has_value());
        if (b.velocity)
            QCOMPARE(a.velocity->rVelocity, b.velocity->rVelocity);
    }
}

void TestSession::experimentRoundTrip_data()
{
    QTest::addColumn<TModelParams>("muscle");
    QTest::addColumn<QList<double>>("loads");
    QTest::addColumn<int>("mystery"); // the seed of a mystery muscle, 0 for none
    QTest::addColumn<bool>("revealed");
    QTest::addColumn<bool>("noise");

    QTest::newRow("main window's muscle, noise and scatter")
        << TModelParams(THill1Params{30, 1.5, 300}) << QList<double>{20, 60, 100, 200} << 0 << false << true;
    QTest::newRow("normalized model") << TModelParams(THill2Params{0.3}) << QList<double>{0.1, 0.5, 0.9} << 0 << false
                                      << false;
    QTest::newRow("hidden mystery muscle")
        << TModelParams(THill2Params{0.3}) << QList<double>{10, 30, 50} << 103 << false << true;
    QTest::newRow("revealed mystery muscle")
        << TModelParams(THill2Params{0.3}) << QList<double>{10, 30, 50, 90} << 2026 << true << false;
    QTest::newRow("settings alone") << TModelParams(THill1Params{10, 1, 110}) << QList<double>{} << 0 << false << true;
}

// Saved and opened again, the experiment gives the same results and the same
// chart, pixel for pixel, its traces simulated again from the settings, the
// seed and the loads, and its isometric series the forces they gave; a
// hidden mystery muscle stays hidden, its parameters nowhere in the file.
void TestSession::experimentRoundTrip()
{
    QFETCH(TModelParams, muscle);
    QFETCH(QList<double>, loads);
    QFETCH(int, mystery);
    QFETCH(bool, revealed);
    QFETCH(bool, noise);

    TDocument saved;
    TExperimentRun& run = *saved.Experiment();
    TExperimentSetup setup;
    setup.seed = mystery ? std::uint64_t(mystery) : 99;
    if (noise) {
        setup.rForceNoise = 0.2;
        setup.rLengthNoise = 2e-4;
        setup.rScatter = 0.02;
        setup.rTetanus = 800;
        setup.rStartLength = 2.4;
        setup.rDelay = 7;
        setup.rFrequency = 80;
        setup.rRelaxationTime = 60;
    }
    // A length–tension series of the main window's muscle under the
    // settings before, which the file keeps as the series' own.
    const std::vector<double> lengths{1.8, 2.1, 2.95};
    const TExperimentSetup lengthSetup = run.Setup();
    run.RunLengthTension(muscle, lengths, lengthSetup);
    run.SetSetup(setup);
    if (mystery)
        run.StartMystery(std::uint64_t(mystery));
    // The first two go to the measured data, the others not yet.
    const std::vector<double> all(loads.begin(), loads.end());
    run.RunSeries(muscle, std::vector<double>(all.begin(), all.begin() + std::min<qsizetype>(2, loads.size())));
    run.TakeNewResults();
    if (loads.size() > 2)
        run.RunSeries(muscle, std::vector<double>(all.begin() + 2, all.end()));
    // A frequency series under the experiment's settings, noise included,
    // of the mystery muscle while there is one.
    const std::vector<double> frequencies{1, 20, 100};
    run.RunFrequencies(muscle, frequencies, run.Setup());
    if (revealed)
        run.RevealMystery();
    QVERIFY(saved.IsModified());

    const QByteArray bytes = WriteSession(saved.State());
    const QJsonObject experiment = QJsonDocument::fromJson(bytes).object().value("experiment").toObject();
    QVERIFY(!experiment.isEmpty());
    if (mystery) {
        QVERIFY(!experiment.contains("muscle"));
        // Neither a, b, c bit for bit nor, while hidden, as the window would
        // show them (seed 103: a = 20.5973, b = 1.36847, c = 128.496).
        const THill1Params p = DrawMysteryMuscle(std::uint64_t(mystery));
        for (double hidden : {p.a, p.b, p.c}) {
            QVERIFY2(!bytes.contains(QByteArray::number(hidden, 'g', 17)), bytes.constData());
            if (!revealed)
                QVERIFY2(!bytes.contains(QByteArray::number(hidden, 'g', 6)), bytes.constData());
        }
    }
    TDocument opened;
    opened.Load(ReadSession(bytes, QLocale::c()));
    QVERIFY(!opened.IsModified());

    const TExperimentState before = run.State();
    const TExperimentState after = opened.Experiment()->State();
    QVERIFY(after.setup == before.setup);
    QCOMPARE(after.handed, before.handed);
    QCOMPARE(after.mystery.has_value(), before.mystery.has_value());
    if (before.mystery) {
        QCOMPARE(after.mystery->seed, before.mystery->seed);
        QCOMPARE(after.mystery->bRevealed, before.mystery->bRevealed);
    }
    QCOMPARE(after.params.has_value(), before.params.has_value());
    QCOMPARE(after.contractions.size(), before.contractions.size());
    const bool normalized = opened.Experiment()->Normalized();
    QCOMPARE(normalized, run.Normalized());
    for (size_t i = 0; i < before.contractions.size(); ++i) {
        const TContraction& b = before.contractions[i];
        const TContraction& a = after.contractions[i];
        QCOMPARE(ContractionSummary(a, normalized, QLocale::c()), ContractionSummary(b, normalized, QLocale::c()));
        QCOMPARE(a.aShortening, b.aShortening);
        QCOMPARE(a.aForce, b.aForce);
        // What was measured is in the file as it was shown.
        const QJsonObject stored = experiment.value("contractions").toArray().at(qsizetype(i)).toObject();
        QCOMPARE(stored.value("load").toDouble(), b.rLoad);
        if (b.velocity)
            QCOMPARE(stored.value("velocity").toDouble(), b.velocity->rVelocity);
        else
            QVERIFY(stored.value("velocity").isNull());
    }
    // The series give the forces of a tetanus and an isometric contraction
    // simulated afresh at each length and frequency from what they ran with.
    const TModelParams seriesMuscle = mystery ? TModelParams(DrawMysteryMuscle(std::uint64_t(mystery))) : muscle;
    QCOMPARE(after.lengthTension.points.size(), lengths.size());
    QVERIFY(after.lengthTension.setup == lengthSetup);
    QVERIFY(!after.lengthTension.mysterySeed);
    QCOMPARE(ParamValuesOf(*after.lengthTension.muscle), ParamValuesOf(muscle));
    for (size_t i = 0; i < lengths.size(); ++i) {
        const TLengthTensionPoint fresh = SimulateLengthTension(TMuscle(muscle), lengthSetup, lengths[i]);
        const TLengthTensionPoint& read = after.lengthTension.points[i];
        QCOMPARE(read.rLength, lengths[i]);
        QCOMPARE(read.rActive, fresh.rActive);
        QCOMPARE(read.rPassive, fresh.rPassive);
        QCOMPARE(read.aForce, fresh.aForce);
    }
    QCOMPARE(after.frequencies.responses.size(), frequencies.size());
    QVERIFY(after.frequencies.setup == setup);
    QCOMPARE(after.frequencies.mysterySeed.has_value(), mystery != 0);
    QCOMPARE(ParamValuesOf(*after.frequencies.muscle), ParamValuesOf(seriesMuscle));
    for (size_t i = 0; i < frequencies.size(); ++i) {
        TExperimentSetup one = setup;
        one.rFrequency = frequencies[i];
        const TContraction fresh = SimulateIsometric(TMuscle(seriesMuscle), one);
        const TFrequencyResponse& read = after.frequencies.responses[i];
        QCOMPARE(read.rFrequency, frequencies[i]);
        QCOMPARE(read.contraction.aForce, fresh.aForce);
        QCOMPARE(read.rPeak, *std::max_element(fresh.aForce.begin(), fresh.aForce.end()));
    }
    QCOMPARE(after.frequencies.rTetanicForce, IsometricForceAboveRest(TMuscle(seriesMuscle), setup));
    if (before.params) {
        const QImage chartBefore
            = RenderTraceChart(TraceChartOf(before.contractions, *before.params, before.setup, 900, 500));
        const QImage chartAfter
            = RenderTraceChart(TraceChartOf(after.contractions, *after.params, after.setup, 900, 500));
        QVERIFY2(chartAfter == chartBefore, "the chart after Open is not the chart that was saved");
    }
    QCOMPARE(WriteSession(opened.State()), bytes);
}

// Numbers read back bit for bit and are written with a decimal point
// whatever the regional settings.
void TestSession::numbersReadBackExactly()
{
    const std::vector<double> values{0.1 + 0.2, 1e-300, 5e-324, 1.7976931348623157e308, -0.0, 123456789.125, 2.0 / 3.0};
    TDocumentState state;
    for (double v : values)
        state.measured.push_back({v, -v});
    const QLocale before;
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    const QByteArray bytes = WriteSession(state);
    QLocale::setDefault(before);
    QVERIFY2(bytes.contains("0.30000000000000004"), bytes.constData());
    QVERIFY(!bytes.contains("0,3"));
    const TDocumentState read = ReadSession(bytes, QLocale::c());
    QCOMPARE(read.measured.size(), values.size());
    for (size_t i = 0; i < values.size(); ++i) {
        QVERIFY(std::memcmp(&*read.measured[i].f, &values[i], sizeof(double)) == 0
                || (values[i] == 0 && *read.measured[i].f == 0));
        QCOMPARE(*read.measured[i].v, -values[i]);
    }
}

namespace {

// Two curves on a multiple-curve velocity graph, drawn in the window.
void DrawTwoCurves(TfMuscles& w)
{
    TDocument& doc = w.Document();
    doc.SetKind(TCurveKind::V);
    doc.SetMultCurves(true);
    for (const QStringList& abc : {QStringList{"10", "1", "110"}, {"15", "2", "90"}}) {
        doc.SetText(TParamField::ParamA, abc[0]);
        doc.SetText(TParamField::ParamB, abc[1]);
        doc.SetText(TParamField::ParamC, abc[2]);
        QVERIFY(!doc.Compute().Failed());
        doc.Draw();
    }
}

} // namespace

// File > Save As, New and Open in the window: the title names the file and
// marks unsaved changes, and the bitmap after Open is the one saved.
void TestSession::windowSaveAndOpen()
{
    TRecordingDialogs dialogs;
    TTestMuscles w(&dialogs);
    TSessionCommands& session = w.SessionCommands();
    QTemporaryDir dir;
    // Save As adds the suffix to a name typed without one.
    session.askFileName = [&](bool save) { return dir.filePath(save ? "lesson" : "lesson.tensigraph"); };
    DrawTwoCurves(w);
    QVERIFY(w.isWindowModified());
    const QImage drawn = w.GraphBitmap().copy();

    session.acSaveAs->trigger();
    QVERIFY2(dialogs.calls.isEmpty(), qPrintable(dialogs.Texts().join('\n')));
    QVERIFY(QFile::exists(dir.filePath("lesson.tensigraph")));
    QCOMPARE(w.windowTitle(), QString("lesson.tensigraph[*] \u2014 Tensigraph"));
    QVERIFY(!w.isWindowModified());
    // The keys desktop programs use, F1 for the help among them.
    QCOMPARE(session.acNew->shortcut(), QKeySequence(QKeySequence::New));
    QCOMPARE(session.acOpen->shortcut(), QKeySequence(QKeySequence::Open));
    QCOMPARE(session.acSave->shortcut(), QKeySequence(QKeySequence::Save));
    QCOMPARE(session.acSaveAs->shortcut(), QKeySequence("Ctrl+Shift+S"));
    QCOMPARE(session.acUndo->shortcut(), QKeySequence("Ctrl+Z"));
    QCOMPARE(session.acRedo->shortcut(), QKeySequence("Ctrl+Shift+Z"));
    QCOMPARE(w.mHelpHelp->shortcut(), QKeySequence(Qt::Key_F1));

    session.acNew->trigger();
    QVERIFY(dialogs.calls.isEmpty()); // nothing unsaved to ask about
    QVERIFY(w.GraphRecord().IsEmpty());
    QCOMPARE(w.windowTitle(), QString("Tensigraph[*]"));

    session.acOpen->trigger();
    QCOMPARE(w.windowTitle(), QString("lesson.tensigraph[*] \u2014 Tensigraph"));
    QVERIFY(!w.isWindowModified());
    QCOMPARE(int(w.GraphRecord().curves.size()), 2);
    QVERIFY2(w.GraphBitmap() == drawn, "the graph after Open is not the one saved");
    QCOMPARE(w.edParamA->text(), QString("15"));

    // The next Draw adds the third curve, and Undo takes it back.
    w.Document().SetText(TParamField::ParamC, "95");
    QVERIFY(!w.Document().Compute().Failed());
    w.Document().Draw();
    QCOMPARE(int(w.GraphRecord().curves.size()), 3);
    QVERIFY(session.acUndo->isEnabled());
    session.acUndo->trigger();
    QVERIFY(w.GraphBitmap() == drawn);
    session.acRedo->trigger();
    QCOMPARE(int(w.GraphRecord().curves.size()), 3);
    QVERIFY(w.isWindowModified());
}

void TestSession::windowRefusesBadFile_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("error");
    QTest::newRow("newer version") << GoodWith("version", 7) << "made by a newer Tensigraph";
    QTest::newRow("six curves") << GoodWith("graph/curves", SixCurves()) << "holds 6 curves";
    QTest::newRow("truncated") << QJsonDocument(GoodSession()).toJson().left(200) << "breaks off";
}

// A file that cannot be opened is reported with its name and reason and
// changes nothing: the graph, the fields, the title and the mark stay.
void TestSession::windowRefusesBadFile()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, error);
    TRecordingDialogs dialogs;
    TTestMuscles w(&dialogs);
    QTemporaryDir dir;
    const QString name = dir.filePath("bad.tensigraph");
    QFile file(name);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
    file.close();
    DrawTwoCurves(w);
    const QImage drawn = w.GraphBitmap().copy();
    const QString title = w.windowTitle();

    dialogs.answer = QMessageBox::Discard;
    QVERIFY(!w.SessionCommands().Open(name));
    QCOMPARE(dialogs.calls.size(), 2); // the question about the changes, then the error
    QCOMPARE(dialogs.calls[1].sCaption, sErrorCaption);
    QVERIFY2(dialogs.calls[1].sText.contains("Unable to open session \"" + name + "\""),
             qPrintable(dialogs.calls[1].sText));
    QVERIFY2(dialogs.calls[1].sText.contains(error), qPrintable(dialogs.calls[1].sText));
    QVERIFY(w.GraphBitmap() == drawn);
    QCOMPARE(w.windowTitle(), title);
    QVERIFY(w.isWindowModified());
    QCOMPARE(w.edParamA->text(), QString("15"));
}

void TestSession::askBeforeDropping_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("done");  // the command went ahead
    QTest::addColumn<bool>("saved"); // the changes were saved first
    for (const char* command : {"New", "Open", "close"}) {
        QTest::addRow("%s, Cancel", command) << command << int(QMessageBox::Cancel) << false << false;
        QTest::addRow("%s, Discard", command) << command << int(QMessageBox::Discard) << true << false;
        QTest::addRow("%s, Save", command) << command << int(QMessageBox::Save) << true << true;
    }
}

// New, Open and closing the window ask before unsaved changes are lost.
void TestSession::askBeforeDropping()
{
    QFETCH(QString, command);
    QFETCH(int, answer);
    QFETCH(bool, done);
    QFETCH(bool, saved);
    TRecordingDialogs dialogs;
    TTestMuscles w(&dialogs);
    w.show();
    QTemporaryDir dir;
    const QString other = dir.filePath("other.tensigraph");
    SaveSessionFile(other, TDocumentState());
    const QString mine = dir.filePath("mine.tensigraph");
    TSessionCommands& session = w.SessionCommands();
    session.askFileName = [&](bool save) { return save ? mine : other; };
    DrawTwoCurves(w);

    dialogs.answer = QMessageBox::StandardButton(answer);
    if (command == "New")
        session.acNew->trigger();
    else if (command == "Open")
        session.acOpen->trigger();
    else
        w.close();
    QCOMPARE(dialogs.Captions(), QStringList{"Unsaved changes"});
    QCOMPARE(QFile::exists(mine), saved);
    if (command == "close")
        QCOMPARE(w.isVisible(), !done);
    else
        QCOMPARE(w.GraphRecord().IsEmpty(), done);
    if (saved)
        QCOMPARE(int(OpenSessionFile(mine).graph.curves.size()), 2);
}

// Every worked example opens as a new, unnamed session with its graph; the
// next Save asks for a name.
void TestSession::examplesOpenAsNew()
{
    const QStringList examples = QDir(TENSI_DATA_DIR "/examples").entryList({"*.tensigraph"}, QDir::Files);
    QCOMPARE(examples.size(), 6);
    TRecordingDialogs dialogs;
    TTestMuscles w(&dialogs);
    TSessionCommands& session = w.SessionCommands();
    for (const QString& example : examples) {
        QVERIFY(session.OpenExample(TENSI_DATA_DIR "/examples/" + example));
        QVERIFY2(dialogs.calls.isEmpty(), qPrintable(dialogs.Texts().join('\n')));
        QVERIFY(!w.GraphRecord().IsEmpty());
        QVERIFY(session.FileName().isEmpty());
        QCOMPARE(w.windowTitle(), QString("Tensigraph[*]"));
        QVERIFY(!w.isWindowModified());
    }
    // The four models at K = 0.25 draw one curve four times.
    QVERIFY(session.OpenExample(TENSI_DATA_DIR "/examples/four-models.tensigraph"));
    const std::vector<TCurveRecord>& curves = w.GraphRecord().curves;
    QCOMPARE(int(curves.size()), 4);
    for (const TCurveRecord& curve : curves) {
        QVERIFY(std::abs(curve.computation.rK - 0.25) < 1e-12);
        QVERIFY(std::abs(curve.computation.curve.aV[500] - curves[1].computation.curve.aV[500]) < 1e-9);
    }
    bool asked = false;
    session.askFileName = [&](bool) {
        asked = true;
        return QString();
    };
    session.acSave->trigger();
    QVERIFY(asked);
}

// Every example shipped has its entry in File > Examples, found beside the
// help files in the working folder.
void TestSession::examplesAllInTheMenu()
{
    const QString before = QDir::currentPath();
    QVERIFY(QDir::setCurrent(TENSI_DATA_DIR));
    QStringList listed;
    for (const QString& file : TSessionCommands::ExampleFiles())
        listed << QFileInfo(file).fileName();
    QVERIFY(QDir::setCurrent(before));
    QStringList shipped = QDir(TENSI_DATA_DIR "/examples").entryList({"*.tensigraph"}, QDir::Files);
    listed.sort();
    shipped.sort();
    QCOMPARE(listed, shipped);
}

// The examples made from published constants give the published curves.
// The expected numbers are worked out by hand from the constants as printed:
// Hill's (P + 14.35)(v + 1.03) = 87.6 for the frog sartorius, g and cm/s, so
// Fmax = 87.6/1.03 - 14.35, Vmax = 87.6/14.35 - 1.03, K = 14.35/Fmax, and the
// largest power at the load sqrt(a c / b) - a; the mean a/P0 of the fibre
// types for the normalized form, whose maxima are 1 by definition.
void TestSession::publishedExamples_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<int>("curve");
    QTest::addColumn<double>("fMax");
    QTest::addColumn<double>("vMax");
    QTest::addColumn<double>("k");
    QTest::addColumn<double>("pMax"); // 0: not checked

    QTest::newRow("frog sartorius, Hill's constants") << "hill-1938-frog.tensigraph" << 0 << 70.698543689320388
                                                      << 5.0745296167247387 << 0.20297447799009889 << 30.414624753;
    QTest::newRow("rat fibres, type 1 and 2A") << "rat-fibre-types.tensigraph" << 0 << 1.0 << 1.0 << 0.066 << 0.0;
    QTest::newRow("rat fibres, type 2B") << "rat-fibre-types.tensigraph" << 1 << 1.0 << 1.0 << 0.113 << 0.0;
    QTest::newRow("rat fibres, type 2X") << "rat-fibre-types.tensigraph" << 2 << 1.0 << 1.0 << 0.132 << 0.0;
}

void TestSession::publishedExamples()
{
    QFETCH(QString, file);
    QFETCH(int, curve);
    QFETCH(double, fMax);
    QFETCH(double, vMax);
    QFETCH(double, k);
    QFETCH(double, pMax);

    TRecordingDialogs dialogs;
    TTestMuscles w(&dialogs);
    QVERIFY(w.SessionCommands().OpenExample(TENSI_DATA_DIR "/examples/" + file));
    QVERIFY2(dialogs.calls.isEmpty(), qPrintable(dialogs.Texts().join('\n')));
    const std::vector<TCurveRecord>& curves = w.GraphRecord().curves;
    QVERIFY(curve < int(curves.size()));
    const TComputation& computation = curves[size_t(curve)].computation;
    QVERIFY2(std::abs(computation.curve.rFMax - fMax) <= 1e-12 * fMax,
             qPrintable(QString::number(computation.curve.rFMax, 'g', 17)));
    QVERIFY2(std::abs(computation.curve.rVMax - vMax) <= 1e-12 * vMax,
             qPrintable(QString::number(computation.curve.rVMax, 'g', 17)));
    QVERIFY2(std::abs(computation.rK - k) <= 1e-12 * k, qPrintable(QString::number(computation.rK, 'g', 17)));
    // The 1000 loads only come near the optimum: within 1e-6 of the peak.
    if (pMax > 0)
        QVERIFY2(std::abs(computation.power.rPMax - pMax) <= 1e-6 * pMax,
                 qPrintable(QString::number(computation.power.rPMax, 'g', 17)));
}

// Unsaved work is copied every few seconds; a clean exit removes the copy,
// and a copy left behind (by a crash) is offered at the next start.
void TestSession::recoveryAfterCrash()
{
    const QString copy = TSessionCommands::RecoveryFileName();
    QFile::remove(copy);
    QImage drawn;
    QByteArray left;
    {
        TRecordingDialogs dialogs;
        TTestMuscles w(&dialogs);
        w.SessionCommands().OfferRecovery();
        QVERIFY(dialogs.calls.isEmpty()); // nothing to recover
        w.SessionCommands().KeepRecoveryCopy();
        QVERIFY(!QFile::exists(copy)); // nothing unsaved
        DrawTwoCurves(w);
        drawn = w.GraphBitmap().copy();
        w.SessionCommands().KeepRecoveryCopy();
        // A series run while the work is unsaved already, which changes no
        // undo step and no mark, goes into the copy too.
        TExperimentRun& run = *w.Document().Experiment();
        run.RunLengthTension(THill1Params{10, 1, 110}, {2.1, 3.0}, run.Setup());
        w.SessionCommands().KeepRecoveryCopy();
        QFile file(copy);
        QVERIFY(file.open(QIODevice::ReadOnly));
        left = file.readAll();
    }
    QVERIFY2(!QFile::exists(copy), "a clean exit left the copy behind");

    // The copy as a killed program leaves it.
    {
        QFile file(copy);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(left);
    }
    TRecordingDialogs dialogs;
    dialogs.answer = QMessageBox::Yes;
    {
        TTestMuscles w(&dialogs);
        w.SessionCommands().OfferRecovery();
        QCOMPARE(dialogs.Captions(), QStringList{"Recover unsaved work"});
        QVERIFY(w.GraphBitmap() == drawn);
        QCOMPARE(w.Document().Experiment()->LengthTension().size(), size_t(2));
        QVERIFY(w.isWindowModified()); // the work is still unsaved
        QVERIFY(w.SessionCommands().FileName().isEmpty());
        QVERIFY(QFile::exists(copy)); // kept until the work is saved or the program ends
    }
    QVERIFY(!QFile::exists(copy));
}

namespace {

// The regional number formats of the four languages.
QLocale Format(const QString& name)
{
    return name == "C" ? QLocale::c() : QLocale(name);
}

// A text typed under one format as it reads under another: the decimal
// separator is the one that differs.
QString Converted(QString text, const QLocale& from, const QLocale& to)
{
    return text.replace(from.decimalPoint(), to.decimalPoint());
}

// A document with every field a session holds, its numbers typed under
// `typed`: two curves of Hill's equation and a fitted one with its markers
// on a multiple-curve graph whose axes hold them all, every parameter field
// filled, a measured table with empty cells, and an experiment with noise
// (a length noise of 20 µm) and two contractions handed to the table.
void FillEverything(TDocument& doc, const QLocale& typed)
{
    doc.SetGraphSize(sSize);
    doc.SetKind(TCurveKind::V);
    doc.SetMultCurves(true);
    doc.SetModel(TModel::Hill1);
    for (const QStringList& abc : {QStringList{"14.35", "1.03", "87.6"}, {"15.5", "1.25", "1e2"}}) {
        doc.SetText(TParamField::ParamA, Converted(abc[0], QLocale::c(), typed));
        doc.SetText(TParamField::ParamB, Converted(abc[1], QLocale::c(), typed));
        doc.SetText(TParamField::ParamC, Converted(abc[2], QLocale::c(), typed));
        QVERIFY(!doc.Compute(typed).Failed());
        doc.Draw(typed);
    }
    THillFit fit;
    fit.a = 15.0123456;
    fit.b = 1.2345678;
    fit.c = 90.123456;
    fit.seA = 0.5;
    fit.seB = 0.0625;
    fit.seC = std::numeric_limits<double>::quiet_NaN();
    fit.rT95 = 2.5;
    doc.UseFit(fit, {{0, 10, 20, 30}, {4.6, 2.3, 1.4, 0.9}}, typed);
    doc.FitAxesToAllCurves();
    doc.SetText(TParamField::Kinetics1, Converted("2.5", QLocale::c(), typed));
    doc.SetText(TParamField::Kinetics2, Converted("3.75e-1", QLocale::c(), typed));
    doc.SetText(TParamField::KGApp, Converted("0.125", QLocale::c(), typed));
    doc.MeasuredTable()->SetRows({{0.0, 4.83}, {8.5, std::nullopt}, {std::nullopt, 0.25}});
    doc.CommitTableEdit();
    TExperimentSetup setup;
    setup.rForceNoise = 0.25;
    setup.rLengthNoise = 0.002;
    setup.rScatter = 0.03;
    setup.rTetanus = 800.5;
    setup.seed = 4242;
    doc.Experiment()->SetSetup(setup);
    doc.Experiment()->RunSeries(THill1Params{10, 1, 110}, {12.5, 40});
    doc.Experiment()->TakeNewResults();
}

bool SameDouble(double a, double b)
{
    return std::memcmp(&a, &b, sizeof a) == 0 || (std::isnan(a) && std::isnan(b));
}

} // namespace

void TestSession::languagesRoundTrip_data()
{
    QTest::addColumn<QString>("writer");
    QTest::addColumn<QString>("reader");
    for (const char* writer : {"C", "de_DE", "fr_FR", "es_ES"})
        for (const char* reader : {"C", "de_DE", "fr_FR", "es_ES"})
            QTest::addRow("%s to %s", writer, reader) << writer << reader;
}

// A session saved in one language opens in another with every field it
// holds: the same numbers, shown in the reader's regional format, so that
// Compute works there; and the file is the same whichever language wrote it.
void TestSession::languagesRoundTrip()
{
    QFETCH(QString, writer);
    QFETCH(QString, reader);
    const QLocale W = Format(writer);
    const QLocale R = Format(reader);
    TDocument saved;
    FillEverything(saved, W);
    const QByteArray bytes = WriteSession(saved.State(), W);
    TDocument inC;
    FillEverything(inC, QLocale::c());
    QCOMPARE(bytes, WriteSession(inC.State(), QLocale::c()));

    TDocument opened;
    opened.SetGraphSize(sSize);
    opened.Load(ReadSession(bytes, R), false, R);
    const TDocumentState a = saved.State();
    const TDocumentState b = opened.State();
    QCOMPARE(b.model, a.model);
    QCOMPARE(b.bHillFull, a.bHillFull);
    QCOMPARE(b.bKinetics2, a.bKinetics2);
    QCOMPARE(b.kind, a.kind);
    QCOMPARE(b.bMultCurves, a.bMultCurves);
    QCOMPARE(b.iNextCurve, a.iNextCurve);
    for (TParamField f : {TParamField::ParamA, TParamField::ParamB, TParamField::ParamC, TParamField::ParamK,
                          TParamField::Kinetics1, TParamField::Kinetics2, TParamField::KGApp})
        QCOMPARE(b.texts.Text(f), Converted(a.texts.Text(f), W, R));
    QCOMPARE(b.graph.kind, a.graph.kind);
    QCOMPARE(b.graph.bMultCurves, a.graph.bMultCurves);
    QVERIFY(b.graph.bAxesHoldAll);
    QCOMPARE(b.graph.curves.size(), size_t(3));
    for (size_t i = 0; i < a.graph.curves.size(); ++i) {
        const TCurveRecord& x = a.graph.curves[i];
        const TCurveRecord& y = b.graph.curves[i];
        QCOMPARE(y.computation.model, x.computation.model);
        QCOMPARE(y.iCurve, x.iCurve);
        QCOMPARE(y.sKText, Converted(x.sKText, W, R));
        for (size_t j = 0; j < x.computation.params.size(); ++j) {
            QCOMPARE(y.computation.params[j].sText, Converted(x.computation.params[j].sText, W, R));
            QVERIFY(SameDouble(y.computation.params[j].rValue, x.computation.params[j].rValue));
        }
        QCOMPARE(y.computation.curve.aV, x.computation.curve.aV);
        QCOMPARE(y.measured.aF, x.measured.aF);
        QCOMPARE(y.measured.aV, x.measured.aV);
        QCOMPARE(y.fitted.size(), x.fitted.size());
        for (size_t j = 0; j < x.fitted.size(); ++j) {
            QCOMPARE(y.fitted[j].sName, x.fitted[j].sName);
            QCOMPARE(y.fitted[j].sUnit, x.fitted[j].sUnit);
            QCOMPARE(y.fitted[j].bFixed, x.fitted[j].bFixed);
            for (auto member : {&TFittedValue::rValue, &TFittedValue::rSe, &TFittedValue::rLow, &TFittedValue::rHigh})
                QVERIFY(SameDouble(y.fitted[j].*member, x.fitted[j].*member));
        }
    }
    QCOMPARE(b.measured, a.measured);
    QVERIFY(b.experiment.setup == a.experiment.setup);
    QCOMPARE(b.experiment.setup.rLengthNoise, 0.002);
    QCOMPARE(b.experiment.contractions.size(), size_t(2));
    QCOMPARE(b.experiment.handed, a.experiment.handed);
    for (size_t i = 0; i < 2; ++i)
        QCOMPARE(b.experiment.contractions[i].aShortening, a.experiment.contractions[i].aShortening);

    // Compute works in the reader's language, with the numbers the writer
    // typed.
    const TParamFailure failure = opened.Compute(R);
    QVERIFY2(!failure.Failed(), qPrintable(failure.sMessage));
    for (size_t j = 0; j < 3; ++j) {
        const TParamField field = ModelInfo(TModel::Hill1).params[j].field;
        QCOMPARE(opened.Computed()->params[j].rValue, StrToFloat(a.texts.Text(field), W));
    }
    QCOMPARE(WriteSession(opened.State(), R), bytes);
}

void TestSession::examplesComputeInEveryLanguage_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("format");
    for (const QString& file : QDir(TENSI_DATA_DIR "/examples").entryList({"*.tensigraph"}, QDir::Files))
        for (const char* format : {"de_DE", "fr_FR", "es_ES", "C"})
            QTest::addRow("%s, %s", qPrintable(file), format) << file << format;
}

// Every example shipped opens in the window and computes in every language:
// its typed numbers show the regional decimal separator.
void TestSession::examplesComputeInEveryLanguage()
{
    QFETCH(QString, file);
    QFETCH(QString, format);
    const QLocale before;
    QLocale::setDefault(Format(format));
    const auto restore = qScopeGuard([&] { QLocale::setDefault(before); });
    TRecordingDialogs dialogs;
    TTestMuscles w(&dialogs);
    QVERIFY(w.SessionCommands().OpenExample(TENSI_DATA_DIR "/examples/" + file));
    w.btCompute->click();
    QVERIFY2(dialogs.calls.isEmpty(), qPrintable(dialogs.Texts().join('\n')));
    QVERIFY(w.Document().Computed());
    for (const QString& text : ModelTexts(w.Document().Model(), w.Document().Texts()))
        if (text.contains(QLatin1Char('.')) || text.contains(QLatin1Char(',')))
            QVERIFY2(text.contains(Format(format).decimalPoint()), qPrintable(text));
    QVERIFY(!w.edFMax->text().isEmpty());
}

void TestSession::resultsShownAfterOpen_data()
{
    QTest::addColumn<QString>("file");  // an example
    QTest::addColumn<QString>("typedA"); // the field a as saved after the last Draw ("" for the example's own)
    QTest::addColumn<double>("a");       // Hill's constants of the last curve
    QTest::addColumn<double>("b");
    QTest::addColumn<double>("c");
    QTest::addColumn<bool>("shown"); // whether its results stand beside it
    QTest::newRow("worked example") << "worked-example.tensigraph" << "" << 10.0 << 1.0 << 110.0 << true;
    QTest::newRow("Hill 1938") << "hill-1938-frog.tensigraph" << "" << 14.35 << 1.03 << 87.6 << true;
    QTest::newRow("a typed over after the Draw") << "worked-example.tensigraph" << "12" << 10.0 << 1.0 << 110.0
                                                 << false;
}

// An opened session shows the results of the Compute its last curve was
// drawn from: Fmax = c/b - a, Vmax = c/a - b, K = a/Fmax, and Pmax at the
// load sqrt(ac/b) - a, where dP/dF = 0. Fields typed over since the Draw
// have no results yet, as after typing.
void TestSession::resultsShownAfterOpen()
{
    QFETCH(QString, file);
    QFETCH(QString, typedA);
    QFETCH(double, a);
    QFETCH(double, b);
    QFETCH(double, c);
    QFETCH(bool, shown);
    QFile example(TENSI_DATA_DIR "/examples/" + file);
    QVERIFY(example.open(QIODevice::ReadOnly));
    QJsonObject session = QJsonDocument::fromJson(example.readAll()).object();
    if (!typedA.isEmpty()) {
        QJsonObject fields = session.value("fields").toObject();
        fields["a"] = typedA;
        session["fields"] = fields;
    }
    QTemporaryDir dir;
    const QString name = dir.filePath("lecture.tensigraph");
    QFile saved(name);
    QVERIFY(saved.open(QIODevice::WriteOnly));
    saved.write(QJsonDocument(session).toJson());
    saved.close();

    TRecordingDialogs dialogs;
    TTestMuscles w(&dialogs);
    QVERIFY(w.SessionCommands().Open(name));
    QVERIFY2(dialogs.calls.isEmpty(), qPrintable(dialogs.Texts().join('\n')));
    QVERIFY(!w.btDraw->isEnabled()); // the results are drawn already
    if (!shown) {
        QVERIFY(!w.Document().Computed());
        for (const QLineEdit* result : {w.edFMax, w.edVMax, w.edPMax, w.edParamK})
            QVERIFY2(result->text().isEmpty(), qPrintable(result->objectName() + ": " + result->text()));
        return;
    }
    const double fMax = c / b - a;
    const double vMax = c / a - b;
    const double fAtPMax = std::sqrt(a * c / b) - a;
    const double pMax = fAtPMax * (c / (fAtPMax + a) - b);
    // Pmax is the largest power on the curve's 1000 loads, within half a
    // step of fAtPMax, where P'' = -2ac/(F + a)^3.
    const double step = fMax / 999;
    const double gridError = a * c / std::pow(fAtPMax + a, 3) * (step / 2) * (step / 2);
    const std::tuple<const QLineEdit*, double, double> expected[] = {
        {w.edFMax, fMax, 0}, {w.edVMax, vMax, 0}, {w.edParamK, a / fMax, 0}, {w.edPMax, pMax, gridError}};
    for (const auto& [field, value, error] : expected) {
        bool ok = false;
        const double read = QLocale().toDouble(field->text(), &ok);
        QVERIFY2(ok, qPrintable(field->objectName() + ": " + field->text()));
        // The fields show three decimals.
        QVERIFY2(std::abs(read - value) <= 0.0005 + error + 1e-12,
                 qPrintable(QStringLiteral("%1 shows %2, expected %3").arg(field->objectName(), field->text()).arg(value)));
    }
    // Opening changed nothing the user made.
    QVERIFY(!w.isWindowModified());
}

void TestSession::versionOneMigration_data()
{
    QTest::addColumn<QString>("typed");  // the field a and the first curve's a in a file of version 1
    QTest::addColumn<QString>("reader"); // the regional format it is opened in
    QTest::addColumn<QString>("shown");  // what the field and the curve show
    QTest::addColumn<QString>("stored"); // what the file of version 2 then holds
    QTest::newRow("point, read in German") << "14.35"
                                           << "de_DE"
                                           << "14,35"
                                           << "14.35";
    QTest::newRow("point, read in English") << "14.35"
                                            << "C"
                                            << "14.35"
                                            << "14.35";
    QTest::newRow("comma, read in English") << "14,35"
                                            << "C"
                                            << "14.35"
                                            << "14.35";
    QTest::newRow("comma, read in French") << "14,35"
                                           << "fr_FR"
                                           << "14,35"
                                           << "14.35";
    QTest::newRow("exponent, read in Spanish") << "1.435e1"
                                               << "es_ES"
                                               << "1,435e1"
                                               << "1.435e1";
    QTest::newRow("blanks kept, read in German") << " 14.35 "
                                                 << "de_DE"
                                                 << " 14,35 "
                                                 << " 14.35 ";
}

// A file of version 1 kept the texts as typed, in its writer's format: they
// are read in the C locale's format first, then in the reader's and with a
// decimal comma, and shown in the reader's; saved again, the file is of
// version 2 with the C form. Text that is no number stays as typed.
// An experiment saved before the starting length, the delay and the
// stimulus frequency were settings opens with their defaults; saved with
// them, it keeps them.
void TestSession::experimentBeforeItsMuscleSettings()
{
    TDocument saved;
    TExperimentSetup setup;
    setup.rStartLength = 2.6;
    setup.rDelay = 4;
    setup.rFrequency = 30;
    saved.Experiment()->SetSetup(setup);
    saved.Experiment()->RunSeries(THill1Params{10, 1, 110}, {30});
    const QByteArray bytes = WriteSession(saved.State());
    QVERIFY(ReadSession(bytes, QLocale::c()).experiment.setup == setup);
    QJsonObject root = QJsonDocument::fromJson(bytes).object();
    QJsonObject experiment = root.value("experiment").toObject();
    QJsonObject settings = experiment.value("settings").toObject();
    for (const char* key : {"startLength", "delay", "frequency"}) {
        QVERIFY2(settings.contains(QLatin1String(key)), key);
        settings.remove(QLatin1String(key));
    }
    experiment.insert("settings", settings);
    root.insert("experiment", experiment);
    const TDocumentState older = ReadSession(QJsonDocument(root).toJson(), QLocale::c());
    const TExperimentSetup defaults;
    QCOMPARE(older.experiment.setup.rStartLength, defaults.rStartLength);
    QCOMPARE(older.experiment.setup.rDelay, defaults.rDelay);
    QCOMPARE(older.experiment.setup.rFrequency, defaults.rFrequency);
    QCOMPARE(older.experiment.contractions.size(), size_t(1));
}

void TestSession::versionOneMigration()
{
    QFETCH(QString, typed);
    QFETCH(QString, reader);
    QFETCH(QString, shown);
    QFETCH(QString, stored);
    const QLocale R = Format(reader);
    QJsonValue v1 = Replaced(GoodSession(), {"fields", "a"}, typed);
    v1 = Replaced(v1, {"fields", "k"}, "fast");
    v1 = Replaced(v1, {"graph", "curves", "0", "parameters", "0", "text"}, typed);
    v1 = Replaced(v1, {"graph", "curves", "0", "parameters", "0", "value"}, 14.35);
    const TDocumentState state = ReadSession(Bytes(v1), R);
    QCOMPARE(state.texts.sParamA, shown);
    QCOMPARE(state.texts.sKGApp, QStringLiteral("fast"));
    QCOMPARE(state.graph.curves[0].computation.params[0].sText, shown);
    QCOMPARE(state.graph.curves[0].computation.params[0].rValue, 14.35);
    QVERIFY(!state.graph.bAxesHoldAll); // absent in the file

    TDocument doc;
    doc.Load(state, false, R);
    const QJsonObject v2 = QJsonDocument::fromJson(WriteSession(doc.State(), R)).object();
    QCOMPARE(v2.value("version").toInt(), 2);
    QCOMPARE(v2.value("fields").toObject().value("a").toString(), stored);
    QCOMPARE(v2.value("fields").toObject().value("k").toString(), QStringLiteral("fast"));
    const QJsonObject curve = v2.value("graph").toObject().value("curves").toArray().at(0).toObject();
    QCOMPARE(curve.value("parameters").toArray().at(0).toObject().value("text").toString(), stored);
    QVERIFY(v2.value("graph").toObject().contains("axesHoldAll"));
    // The same state in every language.
    const TDocumentState again = ReadSession(WriteSession(doc.State(), R), R);
    QCOMPARE(Described(again), Described(state));
}

// The document's Load builds the graph again through the Draw rules and
// refuses a state no Draw could have made, changing nothing.
void TestSession::loadRefusesWhatNoDrawMade()
{
    TDocument doc;
    doc.SetKind(TCurveKind::V);
    doc.SetMultCurves(true);
    for (const char* c : {"110", "95"}) {
        doc.SetText(TParamField::ParamA, "10");
        doc.SetText(TParamField::ParamB, "1");
        doc.SetText(TParamField::ParamC, c);
        QVERIFY(!doc.Compute(QLocale::c()).Failed());
        doc.Draw(QLocale::c());
    }
    const QString before = Described(doc.State());

    TDocumentState counter = doc.State();
    counter.iNextCurve = 5;
    QVERIFY_THROWS_EXCEPTION(TAppError, doc.Load(counter));
    TDocumentState refused = doc.State();
    refused.graph.curves[1].computation.params[2].rValue = 10; // c at a b
    try {
        doc.Load(refused);
        QFAIL("loaded");
    } catch (const TAppError& error) {
        QCOMPARE(error.Message(), QStringLiteral("Parameter c must be greater than a × b!"));
    }
    QCOMPARE(Described(doc.State()), before);

    // A state whose curves hold their parameters alone is drawn as Draw drew
    // it: the maxima of (F + a)(V + b) = c, Vmax = c / a - b.
    TDocumentState bare = doc.State();
    for (TCurveRecord& curve : bare.graph.curves) {
        curve.computation.curve = {};
        curve.computation.power = {};
        curve.sKText.clear();
    }
    TDocument other;
    other.Load(bare, false, QLocale::c());
    QCOMPARE(Described(other.State()), before);
    QCOMPARE(other.Graph().curves[0].computation.curve.rVMax, 10.0);
    QCOMPARE(other.Graph().curves[1].computation.curve.rVMax, 8.5);
}

// Open reads the file off the window's thread: the result comes back, an
// error is thrown again where the command runs, and work that takes longer
// than a second shows the progress dialog, whose Cancel ends the wait, while
// the window takes no input.
void TestSession::openWaitsOffTheWindowThread()
{
    QWidget window;
    auto* button = new QPushButton(QStringLiteral("Draw"), &window);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    TRecordingDialogs dialogs;
    TBackgroundWork work(&window, &dialogs, nullptr);
    QCOMPARE(work.RunAndWait(QStringLiteral("Opening"), [] { return 42; }), std::optional<int>(42));
    QVERIFY_THROWS_EXCEPTION(TAppError,
                             work.RunAndWait(QStringLiteral("Opening"), []() -> int { throw TAppError("refused"); }));
    QVERIFY(dialogs.calls.isEmpty());

    int clicks = 0;
    connect(button, &QPushButton::clicked, &window, [&] { ++clicks; });
    QSemaphore release;
    bool progressShown = false;
    QTimer poll;
    poll.setInterval(50);
    QElapsedTimer elapsed;
    elapsed.start();
    connect(&poll, &QTimer::timeout, &window, [&] {
        QTest::mouseClick(button, Qt::LeftButton);
        if (work.Progress() && work.Progress()->isVisible()) {
            progressShown = true;
            poll.stop();
            QTest::mouseClick(work.Progress()->findChild<QPushButton*>(), Qt::LeftButton);
        } else if (elapsed.elapsed() > 20000) {
            poll.stop();
            work.Cancel();
        }
    });
    poll.start();
    const std::optional<int> result = work.RunAndWait(QStringLiteral("Opening"), [&] {
        release.acquire();
        return 7;
    });
    release.release();
    QThreadPool::globalInstance()->waitForDone();
    QVERIFY(!result);
    QVERIFY(progressShown);
    QCOMPARE(clicks, 0);
    QVERIFY(!work.IsBusy());
    QTest::mouseClick(button, Qt::LeftButton);
    QCOMPARE(clicks, 1);
}

void TestSession::hostileSessionOnTheCommandLine_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("error");
    QTest::newRow("muscle length 1e-300") << ExperimentWith("settings/muscleLength", 1e-300)
                                         << "\"experiment.settings.muscleLength\" is 1e-300";
    QTest::newRow("series stretch 1e-300") << ExperimentWith("settings/seriesStretch", 1e-300)
                                          << "\"experiment.settings.seriesStretch\" is 1e-300";
    QTest::newRow("100001 measured rows")
        << GoodWith("measured", Rows(100001)) << "\"measured\" holds 100001 entries, more than 100000";
}

// A hostile session drawn on the command line ends with status 1 and a
// message naming the file and the field, never with an abort.
void TestSession::hostileSessionOnTheCommandLine()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, error);
    QTemporaryDir dir;
    const QString name = dir.filePath("hostile.tensigraph");
    QFile file(name);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
    file.close();
    QString out, err;
    QTextStream outStream(&out), errStream(&err);
    const int status = RunCommandLine({"tensigraph", "--output", dir.filePath("graph.png"), name}, outStream, errStream);
    errStream.flush();
    QCOMPARE(status, 1);
    QVERIFY2(err.contains("Unable to open session \"" + name + "\""), qPrintable(err));
    QVERIFY2(err.contains(error), qPrintable(err));
    QVERIFY(!QFile::exists(dir.filePath("graph.png")));
}

TENSI_TEST_MAIN(TestSession)
#include "tst_session.moc"
