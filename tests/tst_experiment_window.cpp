// SPDX-License-Identifier: GPL-3.0-or-later
// The experiment window as a student drives it: opened from the Graph menu,
// stimulated with typed loads (bad ones refused with the usual message and
// nothing changed), a series run, its velocities handed to the measured data
// and fitted there, the chart copied, saved and printed like the graph, and a
// mystery muscle whose parameters the window hides until Reveal.
#include "support/clirun.h"
#include "support/mainwindow.h"
#include "support/testmain.h"
#include "support/named.h"
#include "support/recording_dialogs.h"
#include "cli/cli.h"
#include "core/modelid.h"
#include "data/fit.h"
#include "data/measuredtable.h"
#include "document/document.h"
#include "experiment/experimentlimits.h"
#include "experiment/experimentrun.h"
#include "experiment/mystery.h"
#include "experiment/tracechart.h"
#include "experiment/traceexport.h"
#include "session/sessionfile.h"
#include "ui/experiment.h"
#include "ui/graphview.h"
#include "ui/measured.h"
#include "ui/muscles.h"

#include <QAbstractButton>
#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QClipboard>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QSet>
#include <QTemporaryDir>
#include <QtTest>

#include <array>
#include <cmath>
#include <memory>

namespace {

// A colour in CIE L*a*b* (D65), from its sRGB components.
std::array<double, 3> Lab(QRgb rgb)
{
    auto linear = [](int c) {
        const double v = c / 255.0;
        return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
    };
    const double r = linear(qRed(rgb)), g = linear(qGreen(rgb)), b = linear(qBlue(rgb));
    const double x = (0.4124 * r + 0.3576 * g + 0.1805 * b) / 0.95047;
    const double y = 0.2126 * r + 0.7152 * g + 0.0722 * b;
    const double z = (0.0193 * r + 0.1192 * g + 0.9505 * b) / 1.08883;
    auto f = [](double t) { return t > 216.0 / 24389 ? std::cbrt(t) : (24389.0 / 27 * t + 16) / 116; };
    return {116 * f(y) - 16, 500 * (f(x) - f(y)), 200 * (f(y) - f(z))};
}

} // namespace

class TestExperimentWindow : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void menuEntryAndLazyWindow();
    void stimulateDrawsAndMeasures();
    void twelveLoadsTwelveColours();
    void badLoadsChangeNothing_data();
    void badLoadsChangeNothing();
    void badParametersChangeNothing();
    void failedContractionsChangeNothing_data();
    void failedContractionsChangeNothing();
    void seriesBeyondTheLimitsRefused();
    void sessionAtTheLimitsOpens();
    void seriesFittedInTheMeasuredWindow();
    void chartLeavesTheWindow();
    void mysteryHiddenUntilReveal();
    void mysteryFollowsTheSeed();
    void mysteryLabelFollowsTheSeedField();
    void sessionKeepsTheExperiment();
    void sessionOpenedBeforeTheWindow();
    void commandLineSeries();
    void commandLineMatchesTheWindow();
    void commandLineErrors_data();
    void commandLineErrors();
    void lengthTensionInItsTab();
    void twitchAndTetanusInItsTab();
    void addOrReplaceMeasuredData_data();
    void addOrReplaceMeasuredData();
    void earlyVelocitiesAskFirst_data();
    void earlyVelocitiesAskFirst();
    void commandLineLengthTension();
    void commandLineStimulate();
    void commandLineStartLength();

private:
    TfExperiment* Open();
    void TypeHill(const QString& a, const QString& b, const QString& c);
    void Type(QLineEdit* edit, const QString& text);

    TRecordingDialogs dialogs;
    std::unique_ptr<TfMuscles> w;
};

void TestExperimentWindow::init()
{
    QLocale::setDefault(QLocale::c());
    dialogs.calls.clear();
    w = std::make_unique<TTestMuscles>(&dialogs);
    w->show();
    QVERIFY(QTest::qWaitForWindowExposed(w.get()));
}

void TestExperimentWindow::cleanup()
{
    w.reset();
}

TfExperiment* TestExperimentWindow::Open()
{
    QAction* entry = Named<QAction>(w.get(), QStringLiteral("mGraphExperiment"));
    if (!entry)
        qFatal("the Graph menu has no experiment entry");
    entry->trigger();
    return ExperimentWindowOf(w.get());
}

void TestExperimentWindow::Type(QLineEdit* edit, const QString& text)
{
    edit->selectAll();
    edit->del();
    QTest::keyClicks(edit, text);
}

void TestExperimentWindow::TypeHill(const QString& a, const QString& b, const QString& c)
{
    Type(w->edParamA, a);
    Type(w->edParamB, b);
    Type(w->edParamC, c);
}

void TestExperimentWindow::menuEntryAndLazyWindow()
{
    QVERIFY(!ExperimentWindowOf(w.get()));
    QAction* entry = Named<QAction>(w.get(), QStringLiteral("mGraphExperiment"));
    QVERIFY(entry);
    QCOMPARE(entry->shortcut(), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_E));
    QVERIFY(entry->text().contains(QLatin1Char('&')));
    TfExperiment* e = Open();
    QVERIFY(e);
    QVERIFY(e->isVisible());
    QCOMPARE(Open(), e); // made once, shown again
    for (QWidget* control : std::initializer_list<QWidget*>{e->edLoad, e->btStimulate, e->edSeries, e->btSeries,
                                                            e->btAddMeasured, e->btClear, e->imChart}) {
        QVERIFY2(!control->objectName().isEmpty(), "a control without a name");
        QVERIFY2(!control->accessibleName().isEmpty(), qPrintable(control->objectName()));
    }
}

void TestExperimentWindow::stimulateDrawsAndMeasures()
{
    TypeHill(QStringLiteral("10"), QStringLiteral("1"), QStringLiteral("110"));
    TfExperiment* e = Open();
    QVERIFY(!e->acSave->isEnabled());
    Type(e->edLoad, QStringLiteral("30"));
    QTest::mouseClick(e->btStimulate, Qt::LeftButton);
    QCOMPARE(dialogs.Texts(), QStringList());
    const TExperimentRun& run = *w->Document().Experiment();
    QCOMPARE(run.Contractions().size(), size_t(1));
    const TContraction& c = run.Contractions().front();
    QCOMPARE(c.rLoad, 30.0);
    QVERIFY(c.velocity);
    // V = c / (F + a) - b = 110 / 40 - 1.
    QVERIFY(std::abs(c.velocity->rVelocity / 1.75 - 1) < 1e-6);
    QVERIFY(e->meResults->toPlainText().contains(QStringLiteral("1.7500")));
    QVERIFY(e->acSave->isEnabled());
    // The trace is on the bitmap in the first contraction's colour.
    const QImage image = e->ChartBitmap().convertToFormat(QImage::Format_RGB32);
    const QRgb colour = TraceColour(0).rgb();
    int coloured = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            coloured += image.pixel(x, y) == colour;
    QVERIFY2(coloured > 200, qPrintable(QString::number(coloured)));
    // A second load gets the next colour; Clear chart empties the record.
    Type(e->edLoad, QStringLiteral("60"));
    QTest::keyClick(e->edLoad, Qt::Key_Return);
    QCOMPARE(run.Contractions().size(), size_t(2));
    QCOMPARE(e->Chart().contractions.size(), size_t(2));
    QTest::mouseClick(e->btClear, Qt::LeftButton);
    QVERIFY(run.Contractions().empty());
    QVERIFY(e->Chart().IsEmpty());
}

// A series of twelve loads draws twelve traces in twelve colours that stand
// apart (no two closer than 20 in L*a*b*, none the black of the axes), each
// on the chart.
void TestExperimentWindow::twelveLoadsTwelveColours()
{
    TypeHill(QStringLiteral("10"), QStringLiteral("1"), QStringLiteral("110"));
    TfExperiment* e = Open();
    Type(e->edSeries, QStringLiteral("5; 10; 15; 20; 25; 30; 35; 40; 45; 50; 55; 60"));
    QTest::mouseClick(e->btSeries, Qt::LeftButton);
    QCOMPARE(dialogs.Texts(), QStringList());
    QCOMPARE(w->Document().Experiment()->Contractions().size(), size_t(12));
    const QImage image = e->ChartBitmap().convertToFormat(QImage::Format_RGB32);
    QSet<QRgb> inked;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            inked.insert(image.pixel(x, y) & 0xFFFFFF);
    for (int i = 0; i < 12; ++i) {
        const QRgb colour = TraceColour(size_t(i)).rgb() & 0xFFFFFF;
        QVERIFY2(inked.contains(colour), qPrintable(QStringLiteral("trace %1 not on the chart").arg(i + 1)));
        for (int j = -1; j < i; ++j) {
            const QRgb other = j < 0 ? 0u : TraceColour(size_t(j)).rgb() & 0xFFFFFF;
            const auto a = Lab(colour), b = Lab(other);
            const double distance = std::hypot(a[0] - b[0], a[1] - b[1], a[2] - b[2]);
            const QString pair = j < 0 ? QStringLiteral("trace %1 and the axes").arg(i + 1)
                                       : QStringLiteral("traces %1 and %2").arg(j + 1).arg(i + 1);
            QVERIFY2(distance >= 20, qPrintable(pair + QStringLiteral(" differ by %1").arg(distance)));
        }
    }
}

void TestExperimentWindow::badLoadsChangeNothing_data()
{
    QTest::addColumn<QString>("load");
    QTest::addColumn<QString>("message");
    QTest::newRow("empty") << QString() << QStringLiteral("Enter a load!");
    QTest::newRow("negative") << QStringLiteral("-5") << QStringLiteral("The load must not be negative!");
    QTest::newRow("letters") << QStringLiteral("ten") << QStringLiteral("\"ten\" is an invalid float");
}

void TestExperimentWindow::badLoadsChangeNothing()
{
    QFETCH(QString, load);
    QFETCH(QString, message);
    TypeHill(QStringLiteral("10"), QStringLiteral("1"), QStringLiteral("110"));
    TfExperiment* e = Open();
    Type(e->edLoad, QStringLiteral("20"));
    QTest::mouseClick(e->btStimulate, Qt::LeftButton);
    QTest::mouseClick(e->btAddMeasured, Qt::LeftButton);
    const std::vector<TContraction> before = w->Document().Experiment()->Contractions();
    const QString shownBefore = e->meResults->toPlainText();
    const int rowsBefore = w->Document().MeasuredTable()->rowCount();
    QCOMPARE(rowsBefore, 1);

    Type(e->edLoad, load);
    QTest::mouseClick(e->btStimulate, Qt::LeftButton);
    // A series with the bad load among good ones runs none of them.
    Type(e->edSeries, load.isEmpty() ? QString() : QStringLiteral("10; ") + load);
    QTest::mouseClick(e->btSeries, Qt::LeftButton);

    QCOMPARE(dialogs.Texts(), (QStringList{message, message}));
    QCOMPARE(w->Document().Experiment()->Contractions().size(), before.size());
    QCOMPARE(w->Document().Experiment()->Contractions().back().aShortening, before.back().aShortening);
    QCOMPARE(e->meResults->toPlainText(), shownBefore);
    QCOMPARE(w->Document().MeasuredTable()->rowCount(), rowsBefore);
}

// The muscle is the main window's: a parameter it would reject gets its own
// message here too.
void TestExperimentWindow::badParametersChangeNothing()
{
    TypeHill(QStringLiteral("0"), QStringLiteral("1"), QStringLiteral("110"));
    TfExperiment* e = Open();
    Type(e->edLoad, QStringLiteral("20"));
    QTest::mouseClick(e->btStimulate, Qt::LeftButton);
    QCOMPARE(dialogs.calls.size(), 1);
    QVERIFY2(dialogs.calls.front().sText.startsWith(QStringLiteral("Parameter a")),
             qPrintable(dialogs.calls.front().sText));
    QVERIFY(w->Document().Experiment()->Contractions().empty());
}

void TestExperimentWindow::failedContractionsChangeNothing_data()
{
    QTest::addColumn<bool>("series");
    QTest::newRow("stimulate") << false;
    QTest::newRow("series") << true;
}

// A muscle the main window accepts but the experiment cannot simulate (a
// force about 1e214 g): the message, and the recording stays in the
// document, on the chart, in the results and in what a session saves.
void TestExperimentWindow::failedContractionsChangeNothing()
{
    QFETCH(bool, series);
    TypeHill(QStringLiteral("10"), QStringLiteral("1"), QStringLiteral("110"));
    TfExperiment* e = Open();
    Type(e->edSeries, QStringLiteral("20; 50"));
    QTest::mouseClick(e->btSeries, Qt::LeftButton);
    QTest::mouseClick(e->btAddMeasured, Qt::LeftButton);
    Type(e->edLoad, QStringLiteral("70"));
    QTest::mouseClick(e->btStimulate, Qt::LeftButton);
    QCOMPARE(dialogs.Texts(), QStringList());
    const TExperimentRun& run = *w->Document().Experiment();
    QCOMPARE(run.Contractions().size(), size_t(3));
    const QString results = e->meResults->toPlainText();
    const QImage chart = e->ChartBitmap().copy();
    auto savedExperiment = [this] {
        return QJsonDocument::fromJson(WriteSession(w->Document().State())).object().value(QStringLiteral("experiment"));
    };
    const QJsonValue saved = savedExperiment();
    QVERIFY(saved.isObject());

    TypeHill(QStringLiteral("34"), QStringLiteral("14"), QStringLiteral("2.5454452204842179e+215"));
    Type(e->edTetanus, QStringLiteral("700")); // taken on only with a contraction made
    if (series) {
        Type(e->edSeries, QStringLiteral("10; 90; 40"));
        QTest::mouseClick(e->btSeries, Qt::LeftButton);
    } else {
        Type(e->edLoad, QStringLiteral("10"));
        QTest::mouseClick(e->btStimulate, Qt::LeftButton);
    }
    QCOMPARE(dialogs.calls.size(), 1);
    QCOMPARE(dialogs.calls.front().sCaption, sErrorCaption);
    QCOMPARE(run.Contractions().size(), size_t(3));
    QCOMPARE(run.HandedOver(), size_t(2));
    QCOMPARE(run.Setup().rTetanus, 1000.0);
    QCOMPARE(e->Chart().contractions.size(), size_t(3));
    QCOMPARE(e->meResults->toPlainText(), results);
    QVERIFY2(e->ChartBitmap() == chart, "the chart changed");
    QCOMPARE(savedExperiment(), saved);
}

// A series that would take the experiment past its limits (100 loads of a
// 60-s recording at 2 kHz: 12 million samples) is refused before it runs,
// with a message that says why and what helps; nothing changes.
void TestExperimentWindow::seriesBeyondTheLimitsRefused()
{
    TypeHill(QStringLiteral("10"), QStringLiteral("1"), QStringLiteral("110"));
    TfExperiment* e = Open();
    Type(e->edLoad, QStringLiteral("30"));
    QTest::mouseClick(e->btStimulate, Qt::LeftButton);
    QCOMPARE(dialogs.Texts(), QStringList());
    const QString results = e->meResults->toPlainText();
    const QImage chart = e->ChartBitmap().copy();
    Type(e->edTetanus, QStringLiteral("59500"));
    QStringList loads;
    for (int i = 1; i <= 100; ++i)
        loads << QString::number(i);
    Type(e->edSeries, loads.join(QLatin1Char(' ')));
    QTest::mouseClick(e->btSeries, Qt::LeftButton);
    QCOMPARE(dialogs.calls.size(), 1);
    const QString message = dialogs.calls.front().sText;
    QVERIFY2(message.contains(QStringLiteral("samples in all")) && message.contains(QStringLiteral("clear the chart")),
             qPrintable(message));
    const TExperimentRun& run = *w->Document().Experiment();
    QCOMPARE(run.Contractions().size(), size_t(1));
    QCOMPARE(run.Setup().rTetanus, 1000.0);
    QCOMPARE(e->meResults->toPlainText(), results);
    QVERIFY2(e->ChartBitmap() == chart, "the chart changed");
}

// The limits on making contractions are those on opening a session: a
// recording of as many contractions as an experiment holds is saved and
// opened again, and a file with one more is refused.
void TestExperimentWindow::sessionAtTheLimitsOpens()
{
    TExperimentRun* run = w->Document().Experiment();
    TExperimentSetup brief; // 2 ms recorded: four samples a contraction
    brief.rTetanus = 1;
    brief.rRecordAfter = 1;
    run->RunSeries(THill1Params{10, 1, 110}, std::vector<double>(iMaxExperimentContractions, 30.0), brief);
    const QByteArray bytes = WriteSession(w->Document().State());
    const TDocumentState opened = ReadSession(bytes, QLocale::c());
    QCOMPARE(opened.experiment.contractions.size(), iMaxExperimentContractions);

    QJsonObject root = QJsonDocument::fromJson(bytes).object();
    QJsonObject experiment = root.value(QStringLiteral("experiment")).toObject();
    QJsonArray contractions = experiment.value(QStringLiteral("contractions")).toArray();
    contractions.append(contractions.last());
    experiment.insert(QStringLiteral("contractions"), contractions);
    root.insert(QStringLiteral("experiment"), experiment);
    QVERIFY_THROWS_EXCEPTION(TSessionError, ReadSession(QJsonDocument(root).toJson(), QLocale::c()));
}

void TestExperimentWindow::seriesFittedInTheMeasuredWindow()
{
    TypeHill(QStringLiteral("30"), QStringLiteral("1.5"), QStringLiteral("300"));
    TfExperiment* e = Open();
    // Fmax = c / b - a = 170 g: ten loads from 8.5 to 161.5 g.
    QStringList loads;
    for (int i = 0; i < 10; ++i)
        loads << QString::number(8.5 + 17 * i);
    Type(e->edSeries, loads.join(QStringLiteral("; ")));
    QTest::mouseClick(e->btSeries, Qt::LeftButton);
    QCOMPARE(dialogs.Texts(), QStringList());
    QCOMPARE(w->Document().Experiment()->Contractions().size(), size_t(10));
    QTest::mouseClick(e->btAddMeasured, Qt::LeftButton);
    QVERIFY(!e->btAddMeasured->isEnabled());
    QCOMPARE(w->Document().MeasuredTable()->rowCount(), 10);

    Named<QAction>(w.get(), QStringLiteral("mGraphMeasured"))->trigger();
    TfMeasured* m = MeasuredWindowOf(w.get());
    QTest::mouseClick(m->btFit, Qt::LeftButton);
    QTRY_VERIFY_WITH_TIMEOUT(!m->IsBusy(), 30000);
    QCOMPARE(dialogs.Texts(), QStringList());
    QVERIFY(m->Fit());
    QVERIFY2(std::abs(m->Fit()->a / 30 - 1) <= 1e-4, qPrintable(QString::number(m->Fit()->a, 'g', 17)));
    QVERIFY2(std::abs(m->Fit()->b / 1.5 - 1) <= 1e-4, qPrintable(QString::number(m->Fit()->b, 'g', 17)));
    QVERIFY2(std::abs(m->Fit()->c / 300 - 1) <= 1e-4, qPrintable(QString::number(m->Fit()->c, 'g', 17)));
}

namespace {

// Every text the experiment window shows or tells a screen reader: its
// title, labels, fields, buttons and results, with their accessible names,
// descriptions and tooltips.
QString WindowTexts(const QWidget* window)
{
    QStringList texts{window->windowTitle()};
    for (const QWidget* widget : window->findChildren<QWidget*>()) {
        texts << widget->accessibleName() << widget->accessibleDescription() << widget->toolTip();
        if (const auto* label = qobject_cast<const QLabel*>(widget))
            texts << label->text();
        if (const auto* edit = qobject_cast<const QLineEdit*>(widget))
            texts << edit->text() << edit->placeholderText();
        if (const auto* memo = qobject_cast<const QPlainTextEdit*>(widget))
            texts << memo->toPlainText();
        if (const auto* button = qobject_cast<const QAbstractButton*>(widget))
            texts << button->text();
    }
    return texts.join(QLatin1Char('\n'));
}

// Seed 103's muscle, worked out apart from the program (see TestExperiment):
// Fmax 73.3 g, Vmax 4.87 cm/s, K 0.281, so a = 20.5973 g, b = 1.36847 cm/s
// and c = 128.496 g·cm/s, as six significant digits show them.
QStringList AllTexts(const TParamTexts& t)
{
    return {t.sParamA, t.sParamB, t.sParamC, t.sParamK, t.sKinetics1, t.sKinetics2, t.sKGApp};
}

const QStringList aSeed103Shown{QStringLiteral("20.5973"), QStringLiteral("1.36847"), QStringLiteral("128.496"),
                                QStringLiteral("73.3"),    QStringLiteral("4.87"),    QStringLiteral("0.281")};

} // namespace

// A mystery muscle drawn from the seed runs the experiment while the window
// shows none of its parameters, and the main window's stay as typed. Its
// velocities, fitted in the data window, come back beside the hidden
// parameters once revealed.
void TestExperimentWindow::mysteryHiddenUntilReveal()
{
    TypeHill(QStringLiteral("10"), QStringLiteral("1"), QStringLiteral("110"));
    const QStringList typed = AllTexts(w->Document().Texts());
    TfExperiment* e = Open();
    Type(e->edSeed, QStringLiteral("103"));
    QVERIFY(!e->btReveal->isEnabled());
    e->cbMystery->click();
    QCOMPARE(dialogs.Texts(), QStringList());
    QVERIFY(e->cbMystery->isChecked());
    QVERIFY(e->btReveal->isEnabled());
    const TExperimentRun& run = *w->Document().Experiment();
    QVERIFY(run.MysteryHidden());
    Type(e->edSeries, QStringLiteral("5; 10; 20; 30; 40; 50; 60"));
    QTest::mouseClick(e->btSeries, Qt::LeftButton);
    QCOMPARE(dialogs.Texts(), QStringList());
    QCOMPARE(run.Contractions().size(), size_t(7));
    // The contractions are the hidden muscle's: V = c / (F + a) - b.
    const TContraction& c40 = run.Contractions()[4];
    QVERIFY(c40.velocity);
    const double expected = 73.3 * 0.281 * 4.87 * (1 + 0.281) / (40 + 0.281 * 73.3) - 0.281 * 4.87;
    QVERIFY2(std::abs(c40.velocity->rVelocity / expected - 1) < 1e-6,
             qPrintable(QString::number(c40.velocity->rVelocity)));
    // The force axis reaches the top of the range, not the muscle's Fmax.
    QCOMPARE(e->Chart().rFMax, MysteryFMaxRange.rHigh);

    QTest::mouseClick(e->btAddMeasured, Qt::LeftButton);
    Named<QAction>(w.get(), QStringLiteral("mGraphMeasured"))->trigger();
    TfMeasured* m = MeasuredWindowOf(w.get());
    QTest::mouseClick(m->btFit, Qt::LeftButton);
    QTRY_VERIFY_WITH_TIMEOUT(!m->IsBusy(), 30000);
    QVERIFY(m->Fit());

    const QString hidden = WindowTexts(e);
    for (const QString& shown : aSeed103Shown)
        QVERIFY2(!hidden.contains(shown), qPrintable(shown + QStringLiteral(" shown before Reveal:\n") + hidden));
    QVERIFY(!e->lbMystery->isVisible());
    QCOMPARE(AllTexts(w->Document().Texts()), typed);

    QTest::mouseClick(e->btReveal, Qt::LeftButton);
    QVERIFY(!run.MysteryHidden());
    QVERIFY(!e->btReveal->isEnabled());
    QVERIFY(e->lbMystery->isVisible());
    const QString revealed = e->lbMystery->text();
    for (const QString& shown : aSeed103Shown)
        QVERIFY2(revealed.contains(shown), qPrintable(shown + QStringLiteral(" not revealed:\n") + revealed));
    // The fit's a, b and c beside them, as six significant digits show them.
    QVERIFY2(revealed.contains(QStringLiteral("Fit of the measured data")), qPrintable(revealed));
    for (double fitted : {m->Fit()->a, m->Fit()->b, m->Fit()->c})
        QVERIFY2(revealed.contains(QLocale::c().toString(fitted, 'g', 6)), qPrintable(revealed));
    QVERIFY(std::abs(e->Chart().rFMax / 73.3 - 1) < 1e-12);
    QCOMPARE(AllTexts(w->Document().Texts()), typed);

    // Back to the main window's muscle: its parameters are shown again.
    e->cbMystery->click();
    QVERIFY(!run.Mystery());
    QVERIFY(!e->lbMystery->isVisible());
    QVERIFY(e->lbMuscle->text().contains(QStringLiteral("a = 10")));
}

// The muscle is the seed's: a new seed typed before the next contraction
// draws a new muscle, hidden again, on a new recording; a seed that cannot
// be read leaves the box unticked and the message says why.
void TestExperimentWindow::mysteryFollowsTheSeed()
{
    TypeHill(QStringLiteral("10"), QStringLiteral("1"), QStringLiteral("110"));
    TfExperiment* e = Open();
    Type(e->edSeed, QStringLiteral("1.5"));
    e->cbMystery->click();
    QCOMPARE(dialogs.Texts(), QStringList{QStringLiteral("The seed must be a whole number of at most 16 digits!")});
    QVERIFY(!e->cbMystery->isChecked());
    const TExperimentRun& run = *w->Document().Experiment();
    QVERIFY(!run.Mystery());
    dialogs.calls.clear();

    Type(e->edSeed, QStringLiteral("1"));
    e->cbMystery->click();
    Type(e->edLoad, QStringLiteral("20"));
    QTest::mouseClick(e->btStimulate, Qt::LeftButton);
    QTest::mouseClick(e->btReveal, Qt::LeftButton);
    QVERIFY(run.Mystery() && run.Mystery()->seed == 1);
    QVERIFY(e->lbMystery->text().contains(QStringLiteral("13.68"))); // a = 0.285 × 48 g

    Type(e->edSeed, QStringLiteral("2026"));
    QTest::mouseClick(e->btStimulate, Qt::LeftButton);
    QCOMPARE(dialogs.Texts(), QStringList());
    QVERIFY(run.Mystery() && run.Mystery()->seed == 2026);
    QVERIFY(run.MysteryHidden());
    QCOMPARE(run.Contractions().size(), size_t(1));
    QVERIFY(!WindowTexts(e).contains(QStringLiteral("17.405"))); // a = 0.295 × 59 g
}

// While the mystery muscle is on, its label follows the seed field as it is
// typed: with nothing recorded the typed seed's muscle takes the lever at
// once; with contractions recorded they stay, and the label says that the
// next contraction draws the typed seed's muscle and begins a new recording.
void TestExperimentWindow::mysteryLabelFollowsTheSeedField()
{
    TypeHill(QStringLiteral("10"), QStringLiteral("1"), QStringLiteral("110"));
    TfExperiment* e = Open();
    const TExperimentRun& run = *w->Document().Experiment();
    QLabel* label = e->findChild<QLabel*>(QStringLiteral("lbMuscle"));
    QVERIFY(label);
    Type(e->edSeed, QStringLiteral("1"));
    e->cbMystery->click();
    QVERIFY(label->text().contains(QStringLiteral("seed 1;")));
    const QString next = QStringLiteral("The next contraction draws the mystery muscle of seed %1");

    Type(e->edSeed, QStringLiteral("7"));
    QVERIFY(run.Mystery() && run.Mystery()->seed == 7);
    QCOMPARE(run.Setup().seed, std::uint64_t(7));
    QVERIFY2(label->text().contains(QStringLiteral("seed 7;")) && !label->text().contains(QStringLiteral("seed 1")),
             qPrintable(label->text()));

    Type(e->edLoad, QStringLiteral("20"));
    QTest::mouseClick(e->btStimulate, Qt::LeftButton);
    QCOMPARE(run.Contractions().size(), size_t(1));
    Type(e->edSeed, QStringLiteral("8"));
    QVERIFY(run.Mystery() && run.Mystery()->seed == 7);
    QCOMPARE(run.Contractions().size(), size_t(1));
    QVERIFY2(label->text().contains(QStringLiteral("seed 7;")) && label->text().contains(next.arg(8)),
             qPrintable(label->text()));
    Type(e->edSeed, QStringLiteral("x"));
    QVERIFY2(!label->text().contains(QStringLiteral("next contraction")), qPrintable(label->text()));
    Type(e->edSeed, QStringLiteral("7"));
    QVERIFY2(!label->text().contains(QStringLiteral("next contraction")), qPrintable(label->text()));

    Type(e->edSeed, QStringLiteral("8"));
    QTest::mouseClick(e->btStimulate, Qt::LeftButton);
    QCOMPARE(dialogs.Texts(), QStringList());
    QVERIFY(run.Mystery() && run.Mystery()->seed == 8);
    QCOMPARE(run.Contractions().size(), size_t(1));
    QVERIFY2(label->text().contains(QStringLiteral("seed 8;")) && !label->text().contains(QStringLiteral("next")),
             qPrintable(label->text()));
}

// A session saved and opened again gives the window back its settings, its
// results line for line and its charts pixel for pixel, the isometric
// series' tabs included, the mystery muscle still hidden; a new session
// empties it.
void TestExperimentWindow::sessionKeepsTheExperiment()
{
    TypeHill(QStringLiteral("10"), QStringLiteral("1"), QStringLiteral("110"));
    TfExperiment* e = Open();
    Type(e->edSeed, QStringLiteral("103"));
    Type(e->edLengthNoise, QStringLiteral("3"));
    Type(e->edTetanus, QStringLiteral("700"));
    Type(e->edSeriesStretch, QStringLiteral("2.7654321"));
    // A length–tension series of the main window's muscle, whose forces
    // may be shown.
    e->twModes->setCurrentIndex(1);
    Type(e->edLengths, QStringLiteral("1.9 2.1;3.0"));
    QTest::mouseClick(e->btLengthTension, Qt::LeftButton);
    e->twModes->setCurrentIndex(0);
    e->cbMystery->click();
    Type(e->edSeries, QStringLiteral("5; 25; 45; 65"));
    QTest::mouseClick(e->btSeries, Qt::LeftButton);
    QTest::mouseClick(e->btAddMeasured, Qt::LeftButton);
    Type(e->edLoad, QStringLiteral("35"));
    QTest::mouseClick(e->btStimulate, Qt::LeftButton);
    // A frequency series of the hidden mystery muscle.
    e->twModes->setCurrentIndex(2);
    Type(e->edFrequencies, QStringLiteral("1; 25"));
    QTest::mouseClick(e->btFrequencies, Qt::LeftButton);
    e->twModes->setCurrentIndex(0);
    QCOMPARE(dialogs.Texts(), QStringList());
    const QString results = e->meResults->toPlainText();
    const QImage chart = e->ChartBitmap().copy();
    const QString lengthTension = e->meLengthTension->toPlainText();
    const QString frequencies = e->meFrequencies->toPlainText();
    QCOMPARE(lengthTension.count(QLatin1Char('\n')), 2);
    QVERIFY(!frequencies.isEmpty());
    const QImage lengthTensionChart = e->imLengthTension->Bitmap().copy();
    const QImage frequencyChart = e->imFrequencies->Bitmap().copy();
    const QByteArray bytes = WriteSession(w->Document().State());

    // Other settings typed meanwhile give way to the session's.
    Type(e->edSeed, QStringLiteral("8"));
    Type(e->edTetanus, QStringLiteral("900"));
    w->Document().Load(TDocumentState());
    QVERIFY(e->meResults->toPlainText().isEmpty());
    QVERIFY(!e->cbMystery->isChecked());
    QCOMPARE(e->edSeed->text(), QStringLiteral("1"));
    QCOMPARE(e->edTetanus->text(), QStringLiteral("1000"));
    QCOMPARE(e->edSeriesStretch->text(), QStringLiteral("3"));
    QVERIFY(e->meLengthTension->toPlainText().isEmpty());
    QVERIFY(e->meFrequencies->toPlainText().isEmpty());
    QVERIFY(e->edLengths->text().isEmpty());

    w->Document().Load(ReadSession(bytes, QLocale::c()));
    QVERIFY(!w->isWindowModified());
    // The series fill their tabs as they did, and their fields hold what
    // they ran with.
    QCOMPARE(e->meLengthTension->toPlainText(), lengthTension);
    QCOMPARE(e->meFrequencies->toPlainText(), frequencies);
    QVERIFY2(e->imLengthTension->Bitmap() == lengthTensionChart, "the length-tension chart differs after Open");
    QVERIFY2(e->imFrequencies->Bitmap() == frequencyChart, "the frequency chart differs after Open");
    QCOMPARE(e->edLengths->text(), QStringLiteral("1.9; 2.1; 3"));
    QCOMPARE(e->edFrequencies->text(), QStringLiteral("1; 25"));
    QCOMPARE(e->edSeed->text(), QStringLiteral("103"));
    QCOMPARE(e->edTetanus->text(), QStringLiteral("700"));
    QCOMPARE(e->edLengthNoise->text(), QStringLiteral("3"));
    QCOMPARE(e->edSeriesStretch->text(), QStringLiteral("2.7654321"));
    QVERIFY(e->cbMystery->isChecked());
    QVERIFY(e->btReveal->isEnabled());
    QVERIFY(e->btAddMeasured->isEnabled()); // the last contraction is not handed over yet
    QCOMPARE(e->meResults->toPlainText(), results);
    QVERIFY2(e->ChartBitmap() == chart, "the chart after Open is not the chart that was saved");
    const QString texts = WindowTexts(e);
    for (const QString& shown : aSeed103Shown)
        QVERIFY2(!texts.contains(shown), qPrintable(shown + QStringLiteral(" shown after Open")));
}

// A session opened before the experiment window was first shown gives the
// window its settings as saved: a length noise of 20 µm shows as 20 µm, and
// stays 20 µm when the next contraction reads the settings.
void TestExperimentWindow::sessionOpenedBeforeTheWindow()
{
    TDocumentState state;
    state.experiment.setup.rLengthNoise = 0.002; // cm
    state.experiment.setup.rTetanus = 750;
    state.experiment.setup.rSeriesStretch = 0.025;
    state.experiment.setup.seed = 77;
    w->Document().Load(ReadSession(WriteSession(state), QLocale::c()));
    TypeHill(QStringLiteral("10"), QStringLiteral("1"), QStringLiteral("110"));
    TfExperiment* e = Open();
    QCOMPARE(e->edLengthNoise->text(), QStringLiteral("20"));
    QCOMPARE(e->edTetanus->text(), QStringLiteral("750"));
    QCOMPARE(e->edSeriesStretch->text(), QStringLiteral("2.5"));
    QCOMPARE(e->edSeed->text(), QStringLiteral("77"));
    Type(e->edLoad, QStringLiteral("30"));
    QTest::mouseClick(e->btStimulate, Qt::LeftButton);
    QCOMPARE(dialogs.Texts(), QStringList());
    QCOMPARE(w->Document().Experiment()->Setup().rLengthNoise, 0.002);
    QCOMPARE(w->Document().Experiment()->Setup().rTetanus, 750.0);
}

void TestExperimentWindow::chartLeavesTheWindow()
{
    TypeHill(QStringLiteral("10"), QStringLiteral("1"), QStringLiteral("110"));
    TfExperiment* e = Open();
    Type(e->edSeries, QStringLiteral("20 50"));
    QTest::mouseClick(e->btSeries, Qt::LeftButton);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());

    e->acCopy->trigger();
    QCOMPARE(QGuiApplication::clipboard()->image().convertToFormat(QImage::Format_RGB32),
             e->ChartBitmap().convertToFormat(QImage::Format_RGB32));

    QString next;
    e->askFileName = [&] { return next; };
    auto save = [&](const QString& name) {
        next = dir.filePath(name);
        e->acSave->trigger();
        QFile file(next);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    };
    const QImage png = QImage::fromData(save(QStringLiteral("chart.png")), "PNG");
    QCOMPARE(png.convertToFormat(QImage::Format_RGB32), e->ChartBitmap().convertToFormat(QImage::Format_RGB32));
    const QByteArray svg = save(QStringLiteral("chart.svg"));
    QVERIFY(svg.contains("<svg"));
    QVERIFY(svg.contains("t [ms]"));
    QVERIFY(save(QStringLiteral("chart.pdf")).startsWith("%PDF"));
    const QByteArray csv = save(QStringLiteral("chart.csv"));
    QVERIFY(csv.startsWith("contraction,load F [g]"));
    // One row per sample of both contractions, after the header.
    const size_t samples = e->Chart().contractions[0].aTime.size() + e->Chart().contractions[1].aTime.size();
    QCOMPARE(size_t(csv.count("\r\n")), samples + 1);
    QCOMPARE(dialogs.Texts(), QStringList());
    // A name without a known extension is refused and writes nothing.
    save(QStringLiteral("chart.txt"));
    QCOMPARE(dialogs.calls.size(), 1);
    QVERIFY(!QFile::exists(dir.filePath(QStringLiteral("chart.txt"))));

    const QString pdf = dir.filePath(QStringLiteral("printed.pdf"));
    e->askPrinter = [&](QPrinter& p) {
        p.setOutputFormat(QPrinter::PdfFormat);
        p.setOutputFileName(pdf);
        return true;
    };
    e->acPrint->trigger();
    QFile printed(pdf);
    QVERIFY(printed.open(QIODevice::ReadOnly));
    QVERIFY(printed.readAll().startsWith("%PDF"));
}

void TestExperimentWindow::commandLineSeries()
{
    QTemporaryDir dir;
    const QString csv = dir.filePath(QStringLiteral("traces.csv"));
    const TRun run
        = Run({QStringLiteral("--isotonic"), QStringLiteral("20,50,100,120"), QStringLiteral("-o"), csv,
                  QStringLiteral("hill1"), QStringLiteral("a=10"), QStringLiteral("b=1"), QStringLiteral("c=110")});
    QCOMPARE(run.iStatus, 0);
    QCOMPARE(run.sErr, QString());
    const QStringList lines = run.sOut.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    QCOMPARE(lines.size(), 4);
    // V = 110 / (F + 10) - 1 where the muscle lifts the load; Fmax = 100 g.
    const double expected[] = {110.0 / 30 - 1, 110.0 / 60 - 1};
    for (int i = 0; i < 2; ++i) {
        const QStringList fields = lines[i].split(QLatin1Char('\t'));
        QCOMPARE(fields.size(), 4);
        QVERIFY(std::abs(fields[1].toDouble() / expected[i] - 1) < 1e-6);
        QVERIFY(fields[3].toDouble() > 0);
    }
    QCOMPARE(lines[2], QStringLiteral("100\t-\t-\t-"));
    QCOMPARE(lines[3], QStringLiteral("120\t-\t-\t-"));
    QFile file(csv);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QVERIFY(file.readLine().startsWith("contraction,load F [g]"));
}

// The command line and the window's series measure with the same routine
// and draw the same noise from the same seed.
void TestExperimentWindow::commandLineMatchesTheWindow()
{
    TypeHill(QStringLiteral("10"), QStringLiteral("1"), QStringLiteral("110"));
    TfExperiment* e = Open();
    Type(e->edLengthNoise, QStringLiteral("20"));
    Type(e->edSeed, QStringLiteral("4242"));
    Type(e->edSeries, QStringLiteral("15 45 70"));
    QTest::mouseClick(e->btSeries, Qt::LeftButton);
    QCOMPARE(dialogs.Texts(), QStringList());
    const TRun run
        = Run({QStringLiteral("--isotonic"), QStringLiteral("15,45,70"), QStringLiteral("--noise"),
                  QStringLiteral("20"), QStringLiteral("--seed"), QStringLiteral("4242"), QStringLiteral("hill1"),
                  QStringLiteral("a=10"), QStringLiteral("b=1"), QStringLiteral("c=110")});
    QCOMPARE(run.iStatus, 0);
    const QStringList lines = run.sOut.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    const std::vector<TContraction>& contractions = w->Document().Experiment()->Contractions();
    QCOMPARE(lines.size(), 3);
    for (int i = 0; i < 3; ++i) {
        const QStringList fields = lines[i].split(QLatin1Char('\t'));
        QVERIFY(contractions[size_t(i)].velocity);
        QCOMPARE(fields[1].toDouble(), contractions[size_t(i)].velocity->rVelocity);
        QCOMPARE(fields[2].toDouble(), contractions[size_t(i)].velocity->rSE);
        QVERIFY(fields[2].toDouble() > 0);
    }
}

void TestExperimentWindow::commandLineErrors_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("message");
    const QStringList hill{QStringLiteral("hill1"), QStringLiteral("a=10"), QStringLiteral("b=1"),
                           QStringLiteral("c=110")};
    QTest::newRow("letters") << (QStringList{"--isotonic", "10,abc"} + hill) << QStringLiteral("\"abc\" is not a load");
    QTest::newRow("negative") << (QStringList{"--isotonic", "-1"} + hill) << QStringLiteral("\"-1\" is not a load");
    QTest::newRow("empty") << (QStringList{"--isotonic", "10,"} + hill) << QStringLiteral("\"\" is not a load");
    QTest::newRow("noise alone") << (QStringList{"--noise", "1"} + hill) << QStringLiteral("need --isotonic");
    QTest::newRow("negative noise") << (QStringList{"--isotonic", "10", "--noise", "-1"} + hill)
                                    << QStringLiteral("--noise");
    QTest::newRow("bad seed") << (QStringList{"--isotonic", "10", "--seed", "x"} + hill) << QStringLiteral("--seed");
    QTest::newRow("two models") << (QStringList{"--isotonic", "10"} + hill + QStringList{"hill2", "K=1"})
                                << QStringLiteral("one model");
    QTest::newRow("bad parameter") << QStringList{"--isotonic", "10", "hill1", "a=0", "b=1", "c=110"}
                                   << QStringLiteral("Parameter a");
    QTest::newRow("length not a number") << (QStringList{"--length-tension", "2.1,x"} + hill)
                                         << QStringLiteral("\"x\" is not a length");
    QTest::newRow("length zero") << (QStringList{"--length-tension", "0"} + hill) << QStringLiteral("\"0\" is not a length");
    QTest::newRow("length negative") << (QStringList{"--length-tension", "-2"} + hill)
                                     << QStringLiteral("\"-2\" is not a length");
    QTest::newRow("length beyond overlap") << (QStringList{"--length-tension", "3.66"} + hill)
                                           << QStringLiteral("3.66 \u00B5m lies outside");
    QTest::newRow("length-tension with two models")
        << (QStringList{"--length-tension", "2.1"} + hill + QStringList{"hill2", "K=1"}) << QStringLiteral("one model");
    QTest::newRow("start length alone") << (QStringList{"--start-length", "2.1"} + hill)
                                        << QStringLiteral("needs --isotonic");
    QTest::newRow("start length not a length") << (QStringList{"--isotonic", "10", "--start-length", "abc"} + hill)
                                               << QStringLiteral("not a sarcomere length");
    QTest::newRow("start length negative") << (QStringList{"--isotonic", "10", "--start-length", "-1"} + hill)
                                           << QStringLiteral("not a sarcomere length");
    QTest::newRow("frequency zero") << (QStringList{"--stimulate", "0"} + hill) << QStringLiteral("\"0\" is not a frequency");
    QTest::newRow("frequency negative") << (QStringList{"--stimulate", "5,-5"} + hill)
                                        << QStringLiteral("\"-5\" is not a frequency");
    QTest::newRow("frequency above 1000 Hz") << (QStringList{"--stimulate", "1000.5"} + hill)
                                             << QStringLiteral("\"1000.5\" is not a frequency");
    QTest::newRow("frequency not a number") << (QStringList{"--stimulate", "fast"} + hill)
                                            << QStringLiteral("\"fast\" is not a frequency");
    QTest::newRow("two experiments") << (QStringList{"--stimulate", "5", "--length-tension", "2"} + hill)
                                     << QStringLiteral("cannot go together");
    // Every list holds at most 100 values, and takes no infinity or NaN;
    // a length is named without the blanks around it.
    const auto many = [](const QString& value) { return QStringList(101, value).join(QLatin1Char(',')); };
    QTest::newRow("101 loads") << (QStringList{"--isotonic", many("10")} + hill)
                               << QStringLiteral("--isotonic: at most 100 loads");
    QTest::newRow("101 lengths") << (QStringList{"--length-tension", many("2.1")} + hill)
                                 << QStringLiteral("--length-tension: at most 100 lengths");
    QTest::newRow("101 frequencies") << (QStringList{"--stimulate", many("5")} + hill)
                                     << QStringLiteral("--stimulate: at most 100 frequencies");
    QTest::newRow("infinite load") << (QStringList{"--isotonic", "10,inf"} + hill)
                                   << QStringLiteral("\"inf\" is not a load");
    QTest::newRow("infinite length") << (QStringList{"--length-tension", "inf"} + hill)
                                     << QStringLiteral("--length-tension: inf \u00B5m lies outside");
    QTest::newRow("length beyond overlap, with blanks") << (QStringList{"--length-tension", "2.1, 3.66 "} + hill)
                                                        << QStringLiteral("--length-tension: 3.66 \u00B5m lies outside");
    QTest::newRow("frequency NaN") << (QStringList{"--stimulate", "nan"} + hill)
                                   << QStringLiteral("\"nan\" is not a frequency");
    // The noise may reach the muscle length: 3 cm, or 1 in relative units.
    QTest::newRow("noise of 1e300") << (QStringList{"--isotonic", "10", "--noise", "1e300"} + hill)
                                    << QStringLiteral("--noise: 1e+300 is out of range: at most 30000 micrometres");
    QTest::newRow("noise beyond the muscle length")
        << (QStringList{"--isotonic", "10", "--noise", "30001"} + hill) << QStringLiteral("--noise: 30001 is out of range");
    QTest::newRow("noise beyond the relative muscle length")
        << QStringList{"--isotonic", "0.3", "--noise", "1.5", "hill2", "K=0.25"}
        << QStringLiteral("--noise: 1.5 is out of range: at most 1");
}

void TestExperimentWindow::commandLineErrors()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, message);
    const TRun run = Run(arguments);
    QCOMPARE(run.iStatus, 2);
    QCOMPARE(run.sOut, QString());
    QVERIFY2(run.sErr.contains(message), qPrintable(run.sErr));
}

// The length–tension tab: one clamped tetanus per length typed, the chart
// of traces and forces, one line per length, the chart's files; a length
// outside the filaments' span is refused and changes nothing.
void TestExperimentWindow::lengthTensionInItsTab()
{
    TypeHill(QStringLiteral("10"), QStringLiteral("1"), QStringLiteral("110"));
    TfExperiment* e = Open();
    e->twModes->setCurrentIndex(1);
    QVERIFY(!e->acSave->isEnabled());
    Type(e->edLengths, QStringLiteral("2.1; 2.95 3.65"));
    QTest::mouseClick(e->btLengthTension, Qt::LeftButton);
    QCOMPARE(dialogs.Texts(), QStringList());
    const auto& points = w->Document().Experiment()->LengthTension();
    QCOMPARE(points.size(), size_t(3));
    // 100 g on the plateau, 0.7/1.45 of it at 2.95 µm, none at 3.65 µm.
    QVERIFY(std::abs(points[0].rActive - 100) < 1e-9);
    QVERIFY(std::abs(points[1].rActive - 100 * 0.7 / 1.45) < 1e-9);
    QVERIFY(std::abs(points[2].rActive) < 1e-9);
    QVERIFY(points[2].rPassive > 0);
    QCOMPARE(e->meLengthTension->toPlainText().split(QLatin1Char('\n')).size(), 3);
    QVERIFY(!e->LengthTensionChart().IsEmpty());
    QVERIFY(e->acSave->isEnabled());
    QTemporaryDir dir;
    const QString csv = dir.filePath(QStringLiteral("lt.csv"));
    e->askFileName = [&] { return csv; };
    e->acSave->trigger();
    QFile file(csv);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(file.readAll());
    QVERIFY(text.startsWith(QStringLiteral("series,l [\u00B5m]")));
    QVERIFY(text.contains(QStringLiteral("total,2.9500000000000002")));
    // The picture shows something in both panels.
    const QImage& bitmap = e->imLengthTension->Bitmap();
    QVERIFY(!bitmap.isNull());
    Type(e->edLengths, QStringLiteral("2.1; 4"));
    QTest::mouseClick(e->btLengthTension, Qt::LeftButton);
    QCOMPARE(dialogs.calls.size(), 1);
    QVERIFY(dialogs.calls[0].sText.contains(QStringLiteral("3.65")));
    QCOMPARE(w->Document().Experiment()->LengthTension().size(), size_t(3));
}

// The twitch-and-tetanus tab: one isometric contraction per frequency, the
// peaks never falling, and the twitch-to-tetanus ratio and fusion stated.
void TestExperimentWindow::twitchAndTetanusInItsTab()
{
    TypeHill(QStringLiteral("10"), QStringLiteral("1"), QStringLiteral("110"));
    TfExperiment* e = Open();
    e->twModes->setCurrentIndex(2);
    Type(e->edFrequencies, QStringLiteral("1; 10; 100"));
    QTest::mouseClick(e->btFrequencies, Qt::LeftButton);
    QCOMPARE(dialogs.Texts(), QStringList());
    const auto& responses = w->Document().Experiment()->Frequencies();
    QCOMPARE(responses.size(), size_t(3));
    QVERIFY(responses[0].rPeak < responses[1].rPeak && responses[1].rPeak <= responses[2].rPeak);
    const QString shown = e->meFrequencies->toPlainText();
    QVERIFY2(shown.contains(QStringLiteral("Twitch-to-tetanus ratio: ")), qPrintable(shown));
    QVERIFY2(shown.contains(QStringLiteral("Fused from 100 Hz on")), qPrintable(shown));
    QVERIFY(e->acPrint->isEnabled());
    Type(e->edFrequencies, QStringLiteral("1; 2000"));
    QTest::mouseClick(e->btFrequencies, Qt::LeftButton);
    QCOMPARE(dialogs.calls.size(), 1);
    QCOMPARE(w->Document().Experiment()->Frequencies().size(), size_t(3));
}

void TestExperimentWindow::addOrReplaceMeasuredData_data()
{
    QTest::addColumn<int>("answer");
    QTest::addColumn<QList<double>>("loads"); // the table's loads afterwards
    QTest::addColumn<bool>("handed");         // whether the contractions were handed over
    QTest::newRow("add after the rows") << int(QMessageBox::Yes) << QList<double>{2.5, 10, 30} << true;
    QTest::newRow("replace the rows") << int(QMessageBox::No) << QList<double>{10, 30} << true;
    QTest::newRow("cancel") << int(QMessageBox::Cancel) << QList<double>{2.5} << false;
}

// A table that already holds rows asks whether the new measurements go after
// them or in their place; cancelling hands nothing over. An empty table is
// filled without a question.
void TestExperimentWindow::addOrReplaceMeasuredData()
{
    QFETCH(int, answer);
    QFETCH(QList<double>, loads);
    QFETCH(bool, handed);
    TypeHill(QStringLiteral("10"), QStringLiteral("1"), QStringLiteral("110"));
    TfExperiment* e = Open();
    w->Document().MeasuredTable()->SetRows({{2.5, 7.0}});
    Type(e->edSeries, QStringLiteral("10 30"));
    QTest::mouseClick(e->btSeries, Qt::LeftButton);
    QCOMPARE(dialogs.Texts(), QStringList());
    dialogs.answer = QMessageBox::StandardButton(answer);
    QTest::mouseClick(e->btAddMeasured, Qt::LeftButton);
    QCOMPARE(dialogs.calls.size(), 1);
    QCOMPARE(dialogs.calls[0].type, TMsgDlgType::mtConfirmation);
    QCOMPARE(dialogs.calls[0].sCaption, QStringLiteral("Add to measured data"));
    QVERIFY2(dialogs.calls[0].sText.contains(QLatin1String(": 1.")), qPrintable(dialogs.calls[0].sText));
    QList<double> shown;
    for (const TMeasuredRow& row : w->Document().MeasuredTable()->Rows())
        shown << row.f.value_or(-1);
    QCOMPARE(shown, loads);
    QCOMPARE(e->btAddMeasured->isEnabled(), !handed);

    // An empty table asks nothing.
    if (!handed) {
        w->Document().MeasuredTable()->Clear();
        QTest::mouseClick(e->btAddMeasured, Qt::LeftButton);
        QCOMPARE(dialogs.calls.size(), 1);
        QCOMPARE(w->Document().MeasuredTable()->rowCount(), 2);
    }
}

void TestExperimentWindow::earlyVelocitiesAskFirst_data()
{
    QTest::addColumn<int>("answer");
    QTest::addColumn<int>("added");
    QTest::newRow("yes: both") << int(QMessageBox::Yes) << 2;
    QTest::newRow("no: the fully active one") << int(QMessageBox::No) << 1;
}

// A velocity measured before full activation joins the measured data only
// when the student says yes.
void TestExperimentWindow::earlyVelocitiesAskFirst()
{
    QFETCH(int, answer);
    QFETCH(int, added);
    TypeHill(QStringLiteral("10"), QStringLiteral("1"), QStringLiteral("110"));
    TfExperiment* e = Open();
    Type(e->edStartLength, QStringLiteral("2.07"));
    Type(e->edSeries, QStringLiteral("0 30"));
    QTest::mouseClick(e->btSeries, Qt::LeftButton);
    QCOMPARE(dialogs.Texts(), QStringList());
    QVERIFY(e->meResults->toPlainText().contains(QStringLiteral("before full activation")));
    dialogs.answer = QMessageBox::StandardButton(answer);
    QTest::mouseClick(e->btAddMeasured, Qt::LeftButton);
    QCOMPARE(dialogs.calls.size(), 1);
    QCOMPARE(dialogs.calls[0].type, TMsgDlgType::mtConfirmation);
    QCOMPARE(int(w->Document().MeasuredTable()->Points().aF.size()), added);
    QVERIFY(!e->btAddMeasured->isEnabled());
}

void TestExperimentWindow::commandLineLengthTension()
{
    const TRun run = Run({QStringLiteral("--length-tension"), QStringLiteral("2.1,2.95,3.65,1.47"),
                                QStringLiteral("hill1"), QStringLiteral("a=10"), QStringLiteral("b=1"),
                                QStringLiteral("c=110")});
    QCOMPARE(run.iStatus, 0);
    QCOMPARE(run.sErr, QString());
    const QStringList lines = run.sOut.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    QCOMPARE(lines.size(), 4);
    // The paper's plateau, its straight descending limb to 3.65 µm and the
    // steep ascending limb, halfway between its zero and its break.
    const double expected[] = {1.0, 0.7 / 1.45, 0.0, (1 - 0.38 / 1.45) / 2};
    const char* const typed[] = {"2.1", "2.95", "3.65", "1.47"}; // the lengths as typed, not 2.1000000000000001
    for (int i = 0; i < 4; ++i) {
        const QStringList f = lines[i].split(QLatin1Char('\t'));
        QCOMPARE(f.size(), 4);
        QCOMPARE(f[0], QString::fromLatin1(typed[i]));
        QVERIFY2(std::abs(f[1].toDouble() - expected[i]) < 1e-12, qPrintable(lines[i]));
        QCOMPARE(f[3].toDouble(), f[1].toDouble() + f[2].toDouble());
    }
    QCOMPARE(lines[0].split(QLatin1Char('\t'))[2], QStringLiteral("0"));
    QVERIFY(lines[2].split(QLatin1Char('\t'))[2].toDouble() > 0); // resting force at 3.65 µm
}

void TestExperimentWindow::commandLineStimulate()
{
    const TRun run = Run({QStringLiteral("--stimulate"), QStringLiteral("0.5,10,100"), QStringLiteral("hill2"),
                                QStringLiteral("K=0.25")});
    QCOMPARE(run.iStatus, 0);
    QCOMPARE(run.sErr, QString());
    const QStringList lines = run.sOut.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    QCOMPARE(lines.size(), 3);
    QCOMPARE(lines[0].split(QLatin1Char('\t'))[0], QStringLiteral("0.5"));
    QCOMPARE(lines[1].split(QLatin1Char('\t'))[0], QStringLiteral("10"));
    const double twitch = lines[0].split(QLatin1Char('\t'))[1].toDouble();
    const double ten = lines[1].split(QLatin1Char('\t'))[1].toDouble();
    const double tetanus = lines[2].split(QLatin1Char('\t'))[1].toDouble();
    QVERIFY(twitch > 0.07 && twitch < ten && ten < tetanus);
    QVERIFY(std::abs(tetanus - 1) < 1e-3);
}

// --start-length starts the series there: from 2.6 µm, on the descending
// limb, the unloaded velocity is still Vmax, and a load the muscle lifts from
// the plateau stays on its support.
void TestExperimentWindow::commandLineStartLength()
{
    const QStringList hill{QStringLiteral("hill1"), QStringLiteral("a=10"), QStringLiteral("b=1"),
                           QStringLiteral("c=110")};
    const TRun plateau = Run(QStringList{QStringLiteral("--isotonic"), QStringLiteral("0,80")} + hill);
    const TRun stretched = Run(QStringList{QStringLiteral("--isotonic"), QStringLiteral("0,80"),
                                                 QStringLiteral("--start-length"), QStringLiteral("2.6")}
                                     + hill);
    QCOMPARE(plateau.iStatus, 0);
    QCOMPARE(stretched.iStatus, 0);
    const QStringList a = plateau.sOut.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    const QStringList b = stretched.sOut.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    // The unloaded velocity is Vmax from either length.
    QVERIFY(std::abs(a[0].split(QLatin1Char('\t'))[1].toDouble() / 10 - 1) < 1e-6);
    QVERIFY(std::abs(b[0].split(QLatin1Char('\t'))[1].toDouble() / 10 - 1) < 1e-6);
    QVERIFY(a[1].split(QLatin1Char('\t'))[1] != QStringLiteral("-"));
    QCOMPARE(b[1], QStringLiteral("80\t-\t-\t-"));
}

TENSI_TEST_MAIN(TestExperimentWindow)
#include "tst_experiment_window.moc"
