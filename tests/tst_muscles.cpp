// SPDX-License-Identifier: GPL-3.0-or-later
// The main window as the user drives it: start-up, the four model
// presentations, the Settings menu, Compute, Draw, the help window and the
// About box.
#include "support/mainwindow.h"
#include "support/testmain.h"
#include "support/modal.h"
#include "support/named.h"
#include "support/recording_dialogs.h"
#include "core/texts.h"
#include "graph/graph.h"
#include "ui/dialogs.h"
#include "ui/graphview.h"
#include "ui/help.h"
#include "ui/measured.h"
#include "ui/muscles.h"
#include "graph/render.h"

#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <functional>
#include <memory>

#include <sys/stat.h>

namespace {

// The base colour that read-only fields are expected to have; it is compared against field
// palettes below.
const QColor clCream(0xFF, 0xFB, 0xF0);

// White inside, black on the outermost rows and columns.
bool IsClearedGraph(const QImage& image)
{
    // Only RGB is compared: masking with 0xFFFFFF drops any alpha byte the pixel carries.
    const QRgb black = qRgb(0, 0, 0);
    const QRgb white = qRgb(0xFF, 0xFF, 0xFF);
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            // A fresh bitmap is a one-pixel black frame around a white interior. Any axis, curve
            // or text pixel makes this return false.
            const bool edge = x == 0 || y == 0 || x == image.width() - 1 || y == image.height() - 1;
            if ((image.pixel(x, y) & 0xFFFFFF) != ((edge ? black : white) & 0xFFFFFF))
                return false;
        }
    }
    return true;
}

// Counts the pixels of exactly that RGB value. Tests use it to tell whether a Draw added ink in a
// given curve colour.
int CountColour(const QImage& image, const QColor& colour)
{
    const QRgb wanted = colour.rgb() & 0xFFFFFF;
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            count += (image.pixel(x, y) & 0xFFFFFF) == wanted;
    return count;
}

// Every field the user can type into or read a result from, in one order:
// a, b, c, K, fApp/c12, c23, k, Fmax, Vmax, Pmax.
QList<QLineEdit*> EditFields(TfMuscles& w)
{
    // The first seven are inputs, in the order Fill and the data tables use. The last three only
    // show results.
    return {w.edParamA,    w.edParamB, w.edParamC, w.edParamK, w.edKinetics1,
            w.edKinetics2, w.edKGApp,  w.edFMax,   w.edVMax,   w.edPMax};
}

// Collects the texts in field order, so two snapshots compare as lists.
QStringList Texts(const QList<QLineEdit*>& fields)
{
    QStringList texts;
    for (QLineEdit* field : fields)
        texts << field->text();
    return texts;
}

// Valid in every model: a = b = 2 and c = 9 > a × b; K = 2; the rates 2.
const QStringList sAllValid = {"2", "2", "9", "2", "2", "2", "2"};

} // namespace

// Drives the main window through its actions, buttons and fields. Message boxes are recorded in
// dialogs rather than shown, except in realMessageBox.
class TestMuscles : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void startUpState();
    void startUpGraphGeometry();
    void presentation_data();
    void presentation();
    void modelMenuRestoresLastVariant_data();
    void modelMenuRestoresLastVariant();
    void huxleyPresentation();
    void huxleyLeavesOtherPresentationsAsTheyWere_data();
    void huxleyLeavesOtherPresentationsAsTheyWere();
    void clickingCheckedRadioChangesNothing_data();
    void clickingCheckedRadioChangesNothing();
    void settingsCheckMarks_data();
    void settingsCheckMarks();
    void settingsCommandOnlyResetsCounter_data();
    void settingsCommandOnlyResetsCounter();
    void clearWipesOnlyTheGraph();
    void exitClosesTheWindow();
    void menuBarEntries();
    void everyControlFoundByName_data();
    void everyControlFoundByName();
    void parameterTextsAreBounded();

    void computeResults_data();
    void computeResults();
    void kineticsCurveMatchesNormalizedHill();
    void invalidParameters_data();
    void invalidParameters();
    void computeErrorReported_data();
    void computeErrorReported();
    void failedComputeKeepsResults_data();
    void failedComputeKeepsResults();
    void secondComputeDoesNotClear();

    void drawSingleCurve_data();
    void drawSingleCurve();
    void drawReplacesAndRepeats();
    void multipleCurveCycle();
    void drawAfterClearStartsNewGraph_data();
    void drawAfterClearStartsNewGraph();

    void helpShowsFile_data();
    void helpShowsFile();
    void helpMissingFile_data();
    void helpMissingFile();
    void helpRefusesIrregularFile_data();
    void helpRefusesIrregularFile();
    void helpRealDataFiles();

    void aboutBox();

    void graphRecordReplaysTheBitmap_data();
    void graphRecordReplaysTheBitmap();
    void graphRecordEmptiedWithTheGraph_data();
    void graphRecordEmptiedWithTheGraph();
    void legendShowsKText();
    void aboutKeepsMultipleCurveGraph();
    void realMessageBox();

private:
    QWidget* Control(const QString& name) const;
    QAction* Action(const QString& name) const;
    void Do(const QString& step);
    void DoAll(const QStringList& steps);
    void Fill(const QStringList& texts);
    void PressCompute();
    void PressDraw();
    // Returns a deep copy, so an image kept for comparison does not follow later drawing.
    QImage Graph() const { return w->GraphBitmap().copy(); }
    QStringList DialogCaptions() const;

    // Records every message box the window asks for, with its caption, text and type, and answers
    // each one with dialogs.answer.
    TRecordingDialogs dialogs;
    std::unique_ptr<TfHelp> help;
    // Released before help in cleanup, because the window is given a pointer to the help window.
    std::unique_ptr<TfMuscles> w;
    // Help tests change the current directory, and cleanup returns to this one.
    QString sStartDir;
};

void TestMuscles::initTestCase()
{
    // Results are checked with a full stop as decimal separator.
    QLocale::setDefault(QLocale::c());
    // "Exit" closes the last window; the test run must go on.
    QApplication::setQuitOnLastWindowClosed(false);
    // Kept so that cleanup can restore the directory after each test.
    sStartDir = QDir::currentPath();
}

void TestMuscles::init()
{
    // Each test starts with no recorded dialogs.
    dialogs.calls.clear();
    help = std::make_unique<TfHelp>();
    // A fresh window for each test, so no counter, graph or setting carries over from an earlier
    // test.
    w = std::make_unique<TTestMuscles>(&dialogs);
    w->SetHelpWindow(help.get());
    w->show();
    // Focus checks need the window exposed and active before the test starts.
    QVERIFY(QTest::qWaitForWindowExposed(w.get()));
    QVERIFY(QTest::qWaitForWindowActive(w.get()));
}

void TestMuscles::cleanup()
{
    // Releases the window first, then the help window it refers to, then restores the directory
    // the help tests changed.
    w.reset();
    help.reset();
    QDir::setCurrent(sStartDir);
}

QWidget* TestMuscles::Control(const QString& name) const
{
    return Named(w.get(), name);
}

QAction* TestMuscles::Action(const QString& name) const
{
    return Named<QAction>(w.get(), name);
}

// A menu entry is triggered, a radio button clicked with the mouse, and
// "Compute", "Draw", "Clear" pressed.
void TestMuscles::Do(const QString& step)
{
    // A name is tried as an action first, then as a radio button, then as one of the three button
    // words.
    if (QAction* action = Action(step)) {
        action->trigger();
    } else if (auto* radio = qobject_cast<QRadioButton*>(Control(step))) {
        // A hidden radio button cannot be reached by the user, so clicking it would test nothing
        // real.
        QVERIFY2(radio->isVisible(), qPrintable(step));
        QTest::mouseClick(radio, Qt::LeftButton);
    } else if (step == "Compute") {
        PressCompute();
    } else if (step == "Draw") {
        PressDraw();
    } else if (step == "Clear") {
        QTest::mouseClick(w->btClear, Qt::LeftButton);
    } else {
        // An unknown name fails at once, so a typo in a data table cannot pass silently.
        QFAIL(qPrintable("unknown step " + step));
    }
}

void TestMuscles::DoAll(const QStringList& steps)
{
    for (const QString& step : steps) {
        Do(step);
        // A failed check inside Do returns only from Do, so without this test the remaining steps
        // would run on a broken state.
        if (QTest::currentTestFailed())
            return;
    }
}

// The texts of a, b, c, K, fApp/c12, c23 and k, as typed.
void TestMuscles::Fill(const QStringList& texts)
{
    // Only the seven input fields are touched, and a shorter list blanks the rest. Fill({})
    // empties all seven, and Fill({"10", "1", "110"}) leaves K and the kinetics fields empty.
    const QList<QLineEdit*> fields = EditFields(*w).mid(0, 7);
    for (int i = 0; i < fields.size(); ++i)
        fields[i]->setText(i < texts.size() ? texts[i] : QString());
}

void TestMuscles::PressCompute()
{
    // A disabled button ignores clicks, so without this check a test would silently do nothing.
    QVERIFY(w->btCompute->isEnabled());
    QTest::mouseClick(w->btCompute, Qt::LeftButton);
}

void TestMuscles::PressDraw()
{
    QVERIFY(w->btDraw->isEnabled());
    QTest::mouseClick(w->btDraw, Qt::LeftButton);
}

QStringList TestMuscles::DialogCaptions() const
{
    // Returns the captions of the recorded dialogs, in the order the window asked for them.
    QStringList captions;
    for (const TDialogCall& call : dialogs.calls)
        captions << call.sCaption;
    return captions;
}

// ---- Start-up ----

void TestMuscles::startUpState()
{
    // The window starts with every field empty, the full Hill equation shown, and Draw off until a
    // Compute.
    for (QLineEdit* field : EditFields(*w))
        QVERIFY2(field->text().isEmpty(), qPrintable(field->accessibleName()));
    QCOMPARE(w->edEquation->text(), QString("(F + a)(V + b) = c"));
    QVERIFY(!w->btDraw->isEnabled());
    QVERIFY(w->btCompute->isEnabled());

    // Velocity and power is the initial curve setting, and multiple curves stay disabled and
    // unchecked with it.
    QVERIFY(w->mSettingsCurveVP->isChecked());
    QVERIFY(!w->mSettingsCurveV->isChecked());
    QVERIFY(!w->mSettingsCurveP->isChecked());
    QVERIFY(!w->mSettingsMultCurves->isEnabled());
    QVERIFY(!w->mSettingsMultCurves->isChecked());

    QVERIFY(w->rbHillFull->isChecked());
    QVERIFY(!w->rbHillNorm->isChecked());
    QVERIFY(!w->rbKinetics2->isChecked());
    QVERIFY(!w->rbKinetics3->isChecked());
    // The kinetics controls exist from the start but stay hidden in the Hill model.
    for (QWidget* hidden :
         std::initializer_list<QWidget*>{w->rbKinetics2, w->rbKinetics3, w->laKinetics1, w->laKinetics2, w->laKGApp,
                                         w->edKinetics1, w->edKinetics2, w->edKGApp, w->laUKinetics1, w->laUKinetics2})
        QVERIFY(!hidden->isVisible());
    for (QWidget* shown : std::initializer_list<QWidget*>{w->laParamA, w->edParamA, w->laParamK, w->edParamK,
                                                          w->laUFMax, w->laUVMax, w->laUPMax})
        QVERIFY(shown->isVisible());
    // Typing starts in field a.
    QCOMPARE(QApplication::focusWidget(), w->edParamA);

    // Rewritten at start-up, before any kinetics model is shown.
    QCOMPARE(w->laKinetics2->text(), QString("S\u2082 \u2192 S\u2083 transition rate c\u2082\u2083"));
    QCOMPARE(w->laUKinetics1->text(), QString("s\u207B\u00B9"));
    QCOMPARE(w->laUKinetics2->text(), QString("s\u207B\u00B9"));
    QCOMPARE(w->laFMax->text(), QString("Maximum load Fmax"));

    // [*] is Qt's placeholder for the modified marker in a window title.
    QCOMPARE(w->windowTitle(), QString("Tensigraph[*]"));
    QVERIFY(!w->isWindowModified());
    QVERIFY(!(w->windowFlags() & Qt::WindowMaximizeButtonHint));
    QVERIFY(w->windowFlags() & Qt::WindowMinimizeButtonHint);

    // K is read-only in Hill1, where it is computed. The three results and the equation are never
    // typed into and are skipped by Tab.
    for (QLineEdit* cream : {w->edParamK, w->edFMax, w->edVMax, w->edPMax, w->edEquation}) {
        QCOMPARE(cream->palette().color(QPalette::Base), clCream);
        QVERIFY(cream->isReadOnly());
        QVERIFY(!(cream->focusPolicy() & Qt::TabFocus));
    }
    for (QLineEdit* input : {w->edParamA, w->edParamB, w->edParamC}) {
        // Inputs keep the application's default base colour.
        QCOMPARE(input->palette().color(QPalette::Base), QApplication::palette(input).color(QPalette::Base));
        QVERIFY(!input->isReadOnly());
    }

    // Each field's accessible name is its label's text, so screen readers and scripts find it by
    // the words the user sees.
    const std::pair<QLineEdit*, QLabel*> named[]
        = {{w->edParamA, w->laParamA}, {w->edParamB, w->laParamB},       {w->edParamC, w->laParamC},
           {w->edParamK, w->laParamK}, {w->edFMax, w->laFMax},           {w->edVMax, w->laVMax},
           {w->edPMax, w->laPMax},     {w->edKinetics1, w->laKinetics1}, {w->edKinetics2, w->laKinetics2},
           {w->edKGApp, w->laKGApp}};
    for (const auto& [field, label] : named)
        QCOMPARE(field->accessibleName(), label->text());

    // The kinetics controls were laid over the rows of a and b.
    QCOMPARE(w->edKinetics1->y(), w->edParamA->y());
    QCOMPARE(w->laUKinetics1->y(), w->laParamA->y());
    QCOMPARE(w->edKinetics2->y(), w->edParamB->y());
    QCOMPARE(w->laKinetics2->y(), w->laParamB->y());
    // The three-state radio button sits on the row of the normalized Hill button.
    QCOMPARE(w->rbKinetics3->y(), w->rbHillNorm->y());

    const TMusclesState& st = w->State();
    // -1 is the curve counter's reset value, meaning the next Compute begins a new graph.
    QCOMPARE(st.iCurve, -1);
    QCOMPARE(ModelInfo(st.model).sIdent, QString("Hill1"));
    // Both family memories start at the first variants, the ones the Model menu restores first.
    QVERIFY(st.bHillFull);
    QVERIFY(st.bKinetics2);
    QVERIFY(IsClearedGraph(Graph()));
    // Nothing at start-up asks the user anything.
    QVERIFY(dialogs.calls.isEmpty());
}

void TestMuscles::startUpGraphGeometry()
{
    // The offscreen screen has 96 dpi: the 120-dpi design is scaled by 0.8.
    QCOMPARE(w->logicalDpiY(), 96);
    QCOMPARE(w->devicePixelRatioF(), 1.0);
    const TMusclesState& st = w->State();
    // The bitmap, the state and the image widget agree on the scaled size.
    QCOMPARE(Graph().size(), QSize(932, 480));
    QCOMPARE(st.iImageWidth, 932);
    QCOMPARE(st.iImageHeight, 480);
    // The plotting area is inset from the bitmap edges. The strip right of iXRight is where
    // legendShowsKText finds the legend lines.
    QCOMPARE(st.iXLeft, 65);
    QCOMPARE(st.iXRight, 832);
    QCOMPARE(st.iYTop, 65);
    QCOMPARE(st.iYBottom, 445);
    QCOMPARE(w->imGraph->size(), QSize(932, 480));
}

// ---- Model presentation ----

void TestMuscles::presentation_data()
{
    QTest::addColumn<QStringList>("before"); // steps before the fields are filled
    QTest::addColumn<QString>("step");       // the switch under test
    QTest::addColumn<QString>("model");
    QTest::addColumn<QString>("checkedRadio");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("equation");
    QTest::addColumn<QString>("rowA");   // laKinetics1 in the kinetics models
    QTest::addColumn<bool>("rowsInput"); // the fields of rows a, b, c
    QTest::addColumn<bool>("kInput");
    QTest::addColumn<QString>("focus");
    QTest::addColumn<QString>("kgAppRow"); // "", "b" or "c"

    // Texts the window shows, shared by several rows.
    const QString hill = "Hill's muscle model.";
    const QString kinetics = "Cross-bridge kinetics model.";
    const QString full = "(F + a)(V + b) = c";
    const QString norm = "F' = K(1 - V') / (K + V')";
    const QString twoState = "F' = (1 - V') \u2219 [fApp / (kV' + fApp)]";
    const QString threeState = "F' = (1 - V') \u2219 [c\u2081\u2082c\u2082\u2083 / (kV' + c\u2081\u2082c\u2082\u2083)]";
    const QString fApp = "Attachment rate fApp";
    const QString c12 = "S\u2081 \u2192 S\u2082 transition rate c\u2081\u2082";

    // The columns are: steps before, the switch, model, checked radio, caption, equation, the
    // row-a label, whether rows a to c are typed, whether K is typed, the focus, and the row of k.
    QTest::newRow("Hill1 by radio from Hill2") << QStringList{"rbHillNorm"} << "rbHillFull"
                                               << "Hill1"
                                               << "rbHillFull" << hill << full << "" << true << false << "edParamA"
                                               << "";
    // Kinetics2 shows primed labels, and returning to Hill1 must drop the primes again.
    QTest::newRow("Hill1 by menu from Kinetics2, primes removed")
        << QStringList{"mModelKinetic", "rbKinetics3"} << "mModelHill"
        << "Hill1"
        << "rbHillFull" << hill << full << "" << true << false << "edParamA"
        << "";
    QTest::newRow("Hill2 by radio from Hill1") << QStringList{} << "rbHillNorm"
                                               << "Hill2"
                                               << "rbHillNorm" << hill << norm << "" << false << true << "edParamK"
                                               << "";
    QTest::newRow("Kinetics1 by menu from Hill1")
        << QStringList{} << "mModelKinetic"
        << "Kinetics1"
        << "rbKinetics2" << kinetics << twoState << fApp << true << false << "edKinetics1"
        << "b";
    // Hill2 makes K an input; after the switch K is a computed result again.
    QTest::newRow("Kinetics1 by menu from Hill2, K no longer typed")
        << QStringList{"rbHillNorm"} << "mModelKinetic"
        << "Kinetics1"
        << "rbKinetics2" << kinetics << twoState << fApp << true << false << "edKinetics1"
        << "b";
    QTest::newRow("Kinetics2 by radio from Kinetics1")
        << QStringList{"mModelKinetic"} << "rbKinetics3"
        << "Kinetics2"
        << "rbKinetics3" << kinetics << threeState << c12 << true << false << "edKinetics1"
        << "c";
    // Two-state k sits on row b, and three-state k on row c below c23.
    QTest::newRow("Kinetics1 by radio from Kinetics2, k back to row b")
        << QStringList{"mModelKinetic", "rbKinetics3"} << "rbKinetics2"
        << "Kinetics1"
        << "rbKinetics2" << kinetics << twoState << fApp << true << false << "edKinetics1"
        << "b";
    QTest::newRow("Kinetics2 again by menu")
        << QStringList{"mModelKinetic", "rbKinetics3"} << "mModelKinetic"
        << "Kinetics2"
        << "rbKinetics3" << kinetics << threeState << c12 << true << false << "edKinetics1"
        << "c";
}

void TestMuscles::presentation()
{
    QFETCH(QStringList, before);
    QFETCH(QString, step);
    QFETCH(QString, model);
    QFETCH(QString, checkedRadio);
    QFETCH(QString, caption);
    QFETCH(QString, equation);
    QFETCH(QString, rowA);
    QFETCH(bool, rowsInput);
    QFETCH(bool, kInput);
    QFETCH(QString, focus);
    QFETCH(QString, kgAppRow);

    DoAll(before);
    // A multiple-curve graph in progress with every field filled and "Draw"
    // enabled: the switch must wipe all of it.
    DoAll({"mSettingsCurveP", "mSettingsMultCurves"});
    Fill(sAllValid);
    DoAll({"Compute", "Draw", "Compute"});
    QVERIFY(w->btDraw->isEnabled());
    // A graph with one curve on it and the next curve already computed.
    QCOMPARE(w->State().iCurve, 2);
    QVERIFY(!IsClearedGraph(Graph()));
    // Compute rewrote K and the results. Filling again puts text in every input, so the switch can
    // be seen to blank all ten fields.
    Fill(sAllValid);

    // The switch under test, made by radio button or by menu.
    Do(step);

    const TMusclesState& st = w->State();
    QCOMPARE(ModelInfo(st.model).sIdent, model);
    // Any model switch resets the counter, clears the graph, blanks all ten fields and disables
    // Draw.
    QCOMPARE(st.iCurve, -1);
    for (QRadioButton* radio : {w->rbHillFull, w->rbHillNorm, w->rbKinetics2, w->rbKinetics3})
        QCOMPARE(radio->isChecked(), radio == Control(checkedRadio));
    QCOMPARE(w->laModel->text(), caption);
    QCOMPARE(w->edEquation->text(), equation);
    for (QLineEdit* field : EditFields(*w))
        QVERIFY2(field->text().isEmpty(), qPrintable(field->accessibleName()));
    QVERIFY(!w->btDraw->isEnabled());
    QVERIFY(IsClearedGraph(Graph()));
    // Focus goes to the first field the model reads.
    QCOMPARE(QApplication::focusWidget(), Control(focus));

    // Both Hill variants show rows a to c, the kinetics variants show their own fields instead,
    // and c23 appears only with three states.
    const bool isHill = model.startsWith("Hill");
    const bool threeStates = model == "Kinetics2";
    for (QWidget* c : std::initializer_list<QWidget*>{w->rbHillFull, w->rbHillNorm, w->laParamA, w->laParamB,
                                                      w->laParamC, w->edParamA, w->edParamB, w->edParamC})
        QCOMPARE(c->isVisible(), isHill);
    for (QWidget* c : std::initializer_list<QWidget*>{w->rbKinetics2, w->rbKinetics3, w->laKinetics1, w->edKinetics1,
                                                      w->laUKinetics1, w->laKGApp, w->edKGApp})
        QCOMPARE(c->isVisible(), !isHill);
    for (QWidget* c : std::initializer_list<QWidget*>{w->laKinetics2, w->edKinetics2, w->laUKinetics2})
        QCOMPARE(c->isVisible(), threeStates);
    // K stays visible in every model: typed in Hill2, computed elsewhere.
    QVERIFY(w->laParamK->isVisible());
    QVERIFY(w->edParamK->isVisible());

    if (!isHill) {
        QCOMPARE(w->laKinetics1->text(), rowA);
        QCOMPARE(w->edKinetics1->accessibleName(), rowA);
        QCOMPARE(w->laKGApp->text(), QString("Detachment rate costant k"));
        QCOMPARE(w->edKinetics1->y(), w->edParamA->y());
        QCOMPARE(w->laKinetics1->y(), w->laParamA->y());
        const bool rowB = kgAppRow == "b";
        // k moves between rows b and c by variant.
        QCOMPARE(w->laKGApp->y(), (rowB ? w->laParamB : w->laParamC)->y());
        QCOMPARE(w->edKGApp->y(), (rowB ? w->edParamB : w->edParamC)->y());
    }

    // Input fields are white, editable tab stops; the others cream,
    // read-only and skipped by Tab.
    auto checkInput = [](QLineEdit* field, bool input) {
        QCOMPARE(field->isReadOnly(), !input);
        QCOMPARE(bool(field->focusPolicy() & Qt::TabFocus), input);
        const QColor base = field->palette().color(QPalette::Base);
        if (input)
            QCOMPARE(base, QApplication::palette(field).color(QPalette::Base));
        else
            QCOMPARE(base, clCream);
    };
    // Hidden, the fields of a, b and c keep the state of the Hill model
    // shown last.
    const QList<QLineEdit*> inputs = isHill ? QList<QLineEdit*>{w->edParamA, w->edParamB, w->edParamC}
                                            : QList<QLineEdit*>{w->edKinetics1, w->edKinetics2, w->edKGApp};
    // QCOMPARE inside the lambda returns only from the lambda, so the test checks for failure
    // after each field.
    for (QLineEdit* field : inputs) {
        checkInput(field, rowsInput);
        if (QTest::currentTestFailed())
            return;
    }
    // K is an input only in Hill2.
    checkInput(w->edParamK, kInput);
    for (QLineEdit* result : {w->edFMax, w->edVMax, w->edPMax, w->edEquation})
        checkInput(result, false);

    const bool full = model == "Hill1";
    // Only the full equation has units. The other models show normalized quantities marked with a
    // prime.
    const QString prime = full ? "" : "'";
    QCOMPARE(w->laFMax->text(), "Maximum load F" + prime + "max");
    QCOMPARE(w->laVMax->text(), "Maximum velocity V" + prime + "max");
    QCOMPARE(w->laPMax->text(), "Maximum power P" + prime + "max");
    QCOMPARE(w->edFMax->accessibleName(), w->laFMax->text());
    for (QLabel* unit : {w->laUFMax, w->laUVMax, w->laUPMax})
        QCOMPARE(unit->isVisible(), full);
    // Switching asks the user nothing, even with results on screen.
    QVERIFY(dialogs.calls.isEmpty());
}

void TestMuscles::modelMenuRestoresLastVariant_data()
{
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QString>("model");
    QTest::addColumn<QString>("checkedRadio");

    // Hill and kinetics each remember their last variant. The Model menu brings that variant back,
    // and the radio buttons choose within a family.
    QTest::newRow("Hill2 -> kinetics -> Hill gives Hill2")
        << QStringList{"rbHillNorm", "mModelKinetic", "mModelHill"} << "Hill2"
        << "rbHillNorm";
    QTest::newRow("Hill1 is the first Hill variant") << QStringList{"mModelKinetic", "mModelHill"} << "Hill1"
                                                     << "rbHillFull";
    QTest::newRow("Kinetics2 -> Hill -> kinetics gives Kinetics2")
        << QStringList{"mModelKinetic", "rbKinetics3", "mModelHill", "mModelKinetic"} << "Kinetics2"
        << "rbKinetics3";
    QTest::newRow("Kinetics1 is the first kinetics variant")
        << QStringList{"rbHillNorm", "mModelKinetic"} << "Kinetics1"
        << "rbKinetics2";
    // Huxley's model has no variants of its own, and passing through it disturbs neither family's
    // memory.
    QTest::newRow("Huxley's model between keeps both families' variants")
        << QStringList{"rbHillNorm", "mModelKinetic", "rbKinetics3", "mModelHuxley", "mModelHill"} << "Hill2"
        << "rbHillNorm";
    QTest::newRow("kinetics after Huxley's model") << QStringList{"mModelKinetic", "rbKinetics3", "mModelHuxley",
                                                                   "mModelKinetic"}
                                                   << "Kinetics2"
                                                   << "rbKinetics3";
    QTest::newRow("both families remember at once")
        << QStringList{"rbHillNorm", "mModelKinetic", "rbKinetics3", "mModelHill", "mModelKinetic", "mModelHill"}
        << "Hill2"
        << "rbHillNorm";
}

void TestMuscles::modelMenuRestoresLastVariant()
{
    QFETCH(QStringList, steps);
    QFETCH(QString, model);
    QFETCH(QString, checkedRadio);

    DoAll(steps);
    QCOMPARE(ModelInfo(w->State().model).sIdent, model);
    for (QRadioButton* radio : {w->rbHillFull, w->rbHillNorm, w->rbKinetics2, w->rbKinetics3})
        QCOMPARE(radio->isChecked(), radio == Control(checkedRadio));
    // The restored radio button must be shown, not just checked.
    QVERIFY(Control(checkedRadio)->isVisible());
    // Switching through the menu still blanks the fields and resets the counter.
    for (QLineEdit* field : EditFields(*w))
        QVERIFY(field->text().isEmpty());
    QCOMPARE(w->State().iCurve, -1);
}

// Huxley's model: its own caption, equation and fields on the rows of a,
// b and c and on the first free row, no radio button, K computed, Vmax in
// um/s and in muscle lengths per second.
void TestMuscles::huxleyPresentation()
{
    // A drawn multiple-curve graph, so the switch to Huxley's model can be seen to clear it.
    DoAll({"mSettingsCurveV", "mSettingsMultCurves"});
    Fill(sAllValid);
    DoAll({"Compute", "Draw"});
    Do("mModelHuxley");
    QCOMPARE(w->State().model, TModel::Huxley);
    QCOMPARE(w->laModel->text(), QString("Huxley's sliding filament model."));
    QCOMPARE(w->edEquation->text(), QString("F' = 1 - u(1 - e^(-1/u))(1 + \u03BB\u00B2u/2)"));
    QCOMPARE(w->laHuxleyTerms->text(), QString("u = 2V / ((f\u2081 + g\u2081)h),  \u03BB = (f\u2081 + g\u2081) / g\u2082"));
    QVERIFY(IsClearedGraph(Graph()));
    QVERIFY(!w->btDraw->isEnabled());
    QCOMPARE(QApplication::focusWidget(), w->edHuxleyF1);
    // Huxley's model shows no variant buttons and leaves all four unchecked.
    for (QRadioButton* radio : {w->rbHillFull, w->rbHillNorm, w->rbKinetics2, w->rbKinetics3}) {
        QVERIFY(!radio->isVisible());
        QVERIFY(!radio->isChecked());
    }
    for (QWidget* c : std::initializer_list<QWidget*>{w->laParamA, w->edParamA, w->laKinetics1, w->edKinetics1,
                                                      w->laKGApp, w->edKGApp, w->laUFMax, w->laUVMax, w->laUPMax})
        QVERIFY(!c->isVisible());
    // f1, g1 and g2 share the rows of a, b and c, while h and the second Vmax sit below Pmax.
    const std::pair<QLineEdit*, QLineEdit*> rows[] = {
        {w->edHuxleyF1, w->edParamA}, {w->edHuxleyG1, w->edParamB}, {w->edHuxleyG2, w->edParamC}};
    for (const auto& [field, row] : rows) {
        QVERIFY(field->isVisible());
        QCOMPARE(field->y(), row->y());
        QVERIFY(!field->isReadOnly());
    }
    QVERIFY(w->edHuxleyH->y() > w->edPMax->y());
    QVERIFY(w->edHuxleyLengths->y() > w->edHuxleyH->y());
    // Both the second Vmax and K are results in this model.
    QVERIFY(w->edHuxleyLengths->isReadOnly() && w->edParamK->isReadOnly());
    QCOMPARE(w->laFMax->text(), QString("Maximum load F'max"));
    QCOMPARE(w->laVMax->text(), QString("Maximum velocity Vmax"));
    QCOMPARE(w->laPMax->text(), QString("Maximum power P'max"));
    QVERIFY(w->laUHuxleyVMax->isVisible());
    QCOMPARE(w->laUHuxleyVMax->text(), QString("\u00B5m/s"));
    QCOMPARE(w->laHuxleyLengths->text(), QString("Vmax at 2.1 \u00B5m sarcomeres"));
    QCOMPARE(w->edHuxleyF1->accessibleName(), QString("Attachment rate f\u2081"));

    // Tab walks f1, g1, g2, h, then the buttons.
    QWidget* walk[] = {w->edHuxleyF1, w->edHuxleyG1, w->edHuxleyG2, w->edHuxleyH, w->btCompute};
    // Tab from each field lands on the next one in the list, and the last step reaches Compute.
    for (size_t i = 0; i + 1 < std::size(walk); ++i) {
        walk[i]->setFocus();
        QTest::keyClick(walk[i], Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), walk[i + 1]);
    }

    // Huxley's ratios with f1 + g1 = 80 s⁻¹ and h = 10 nm.
    w->edHuxleyF1->setText("65");
    // f1 + g1 = 65 + 15 = 80, and λ = 80/313.52 ≈ 0.255.
    w->edHuxleyG1->setText("15");
    w->edHuxleyG2->setText("313.52");
    w->edHuxleyH->setText("10");
    PressCompute();
    // Fmax is normalized to 1; Vmax is in µm/s, as its unit label says.
    QCOMPARE(w->edFMax->text(), QString("1.000"));
    QCOMPARE(w->edVMax->text(), QString("1.600"));
    QCOMPARE(w->edHuxleyLengths->text(), QString("1.524"));
    QCOMPARE(w->edParamK->text(), QString("0.219"));
    QCOMPARE(w->edPMax->text(), QString("0.089"));
    PressDraw();
    // The load axis is primed because F is normalized.
    QCOMPARE(w->GraphRecord().titles.sAxisX, QString("F\u2032"));
    QCOMPARE(w->GraphRecord().curves.size(), size_t(1));

    // A bad g2 names its field.
    w->edHuxleyG2->setText("50");
    // 0.714 × (65 + 15) ≈ 57.1, so g2 = 50 is too small.
    PressCompute();
    QCOMPARE(DialogCaptions(), QStringList{"Invalid parameters"});
    QCOMPARE(dialogs.calls.back().sText, QString("Detachment rate g\u2082 must be greater than 0.714 \u00D7 (f\u2081 + g\u2081)!"));
    // Focus moves to the field the message names.
    QCOMPARE(QApplication::focusWidget(), w->edHuxleyG2);
}

// Each of the four presentations looks the same, pixel for pixel, before
// and after Huxley's model was shown.
void TestMuscles::huxleyLeavesOtherPresentationsAsTheyWere_data()
{
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QString>("back");
    QTest::newRow("Hill1") << QStringList{} << "mModelHill";
    QTest::newRow("Hill2") << QStringList{"rbHillNorm"} << "mModelHill";
    QTest::newRow("Kinetics1") << QStringList{"mModelKinetic"} << "mModelKinetic";
    QTest::newRow("Kinetics2") << QStringList{"mModelKinetic", "rbKinetics3"} << "mModelKinetic";
}

void TestMuscles::huxleyLeavesOtherPresentationsAsTheyWere()
{
    QFETCH(QStringList, steps);
    QFETCH(QString, back);
    DoAll(steps);
    // The same focus both times, so a focus frame cannot make the two grabs differ.
    w->edParamA->setFocus();
    const QImage before = w->grab().toImage();
    DoAll({"mModelHuxley", back});
    w->edParamA->setFocus();
    // The whole window must be equal pixel for pixel.
    QCOMPARE(w->grab().toImage(), before);
}

void TestMuscles::clickingCheckedRadioChangesNothing_data()
{
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QString>("radio");

    // Each row clicks the radio button that is already checked in its model.
    QTest::newRow("Full equation") << QStringList{} << "rbHillFull";
    QTest::newRow("Normalized") << QStringList{"rbHillNorm"} << "rbHillNorm";
    QTest::newRow("2-state model") << QStringList{"mModelKinetic"} << "rbKinetics2";
    QTest::newRow("3-state model") << QStringList{"mModelKinetic", "rbKinetics3"} << "rbKinetics3";
}

void TestMuscles::clickingCheckedRadioChangesNothing()
{
    QFETCH(QStringList, steps);
    QFETCH(QString, radio);

    DoAll(steps);
    Fill(sAllValid);
    Do("Compute");
    // Typed after the Compute: the click must not blank it.
    QTest::keyClicks(w->edKinetics1->isVisible() ? w->edKinetics1 : w->edParamC, "7");
    const QStringList texts = Texts(EditFields(*w));
    const QString model = ModelInfo(w->State().model).sIdent;
    // A single-curve Compute sets the counter to 0.
    QCOMPARE(w->State().iCurve, 0);

    // The click must leave the model, the texts, the counter and Draw as they were.
    QTest::mouseClick(Control(radio), Qt::LeftButton);

    QVERIFY(qobject_cast<QRadioButton*>(Control(radio))->isChecked());
    QCOMPARE(Texts(EditFields(*w)), texts);
    QCOMPARE(ModelInfo(w->State().model).sIdent, model);
    QCOMPARE(w->State().iCurve, 0);
    QVERIFY(w->btDraw->isEnabled());
}

// ---- Settings, Clear and Exit ----

void TestMuscles::settingsCheckMarks_data()
{
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QString>("checkedCurve");
    QTest::addColumn<bool>("multEnabled");
    QTest::addColumn<bool>("multChecked");

    // The three curve entries act as one exclusive group. Multiple curves is enabled only for a
    // single quantity; it keeps its mark between V and P but loses it with VP.
    const QString v = "mSettingsCurveV", p = "mSettingsCurveP", vp = "mSettingsCurveVP", mult = "mSettingsMultCurves";
    QTest::newRow("velocity enables multiple curves, unchecked") << QStringList{v} << v << true << false;
    QTest::newRow("power enables multiple curves, unchecked") << QStringList{p} << p << true << false;
    QTest::newRow("multiple curves switched on") << QStringList{v, mult} << v << true << true;
    QTest::newRow("multiple curves switched off again") << QStringList{p, mult, mult} << p << true << false;
    QTest::newRow("velocity to power keeps the check mark") << QStringList{v, mult, p} << p << true << true;
    QTest::newRow("power to velocity keeps the check mark") << QStringList{p, mult, v} << v << true << true;
    QTest::newRow("velocity and power unchecks and disables") << QStringList{v, mult, vp} << vp << false << false;
    QTest::newRow("velocity after that re-enables unchecked") << QStringList{v, mult, vp, v} << v << true << false;
    QTest::newRow("the chosen curve chosen again stays checked") << QStringList{v, v} << v << true << false;
    QTest::newRow("velocity and power chosen again") << QStringList{vp} << vp << false << false;
    // Triggering a disabled action does nothing, so the mark cannot be set.
    QTest::newRow("disabled multiple curves cannot be checked") << QStringList{mult} << vp << false << false;
}

void TestMuscles::settingsCheckMarks()
{
    QFETCH(QStringList, steps);
    QFETCH(QString, checkedCurve);
    QFETCH(bool, multEnabled);
    QFETCH(bool, multChecked);

    DoAll(steps);
    for (QAction* curve : {w->mSettingsCurveV, w->mSettingsCurveP, w->mSettingsCurveVP})
        QCOMPARE(curve->isChecked(), curve == Action(checkedCurve));
    QCOMPARE(w->mSettingsMultCurves->isEnabled(), multEnabled);
    QCOMPARE(w->mSettingsMultCurves->isChecked(), multChecked);
    // Every settings command resets the counter.
    QCOMPARE(w->State().iCurve, -1);
}

void TestMuscles::settingsCommandOnlyResetsCounter_data()
{
    QTest::addColumn<QString>("command");
    QTest::newRow("Shortening velocity") << "mSettingsCurveV";
    QTest::newRow("Output power") << "mSettingsCurveP";
    QTest::newRow("Velocity and power") << "mSettingsCurveVP";
    QTest::newRow("Multiple curves graph") << "mSettingsMultCurves";
}

void TestMuscles::settingsCommandOnlyResetsCounter()
{
    QFETCH(QString, command);

    // Compute gives counter 1 and Draw 2; the second Compute keeps 2 with the 10/1/120 curve
    // waiting.
    DoAll({"mSettingsCurveV", "mSettingsMultCurves"});
    Fill({"10", "1", "110"});
    DoAll({"Compute", "Draw"});
    Fill({"10", "1", "120"});
    Do("Compute");
    QCOMPARE(w->State().iCurve, 2);
    const QImage graph = Graph();
    QVERIFY(!IsClearedGraph(graph));
    const QStringList texts = Texts(EditFields(*w));

    Do(command);

    QCOMPARE(w->State().iCurve, -1);
    // The graph, the fields and Draw are untouched; only the next Compute will start a new graph.
    QCOMPARE(Graph(), graph);
    QCOMPARE(Texts(EditFields(*w)), texts);
    QVERIFY(w->btDraw->isEnabled());
    QCOMPARE(ModelInfo(w->State().model).sIdent, QString("Hill1"));
}

void TestMuscles::clearWipesOnlyTheGraph()
{
    DoAll({"mSettingsCurveP", "mSettingsMultCurves"});
    Fill({"10", "1", "110"});
    DoAll({"Compute", "Draw"});
    Fill({"10", "1", "120"});
    Do("Compute");
    QVERIFY(!IsClearedGraph(Graph()));
    const QStringList texts = Texts(EditFields(*w));
    const TMusclesState before = w->State();

    Do("Clear");

    // Clear wipes the bitmap and resets the counter, and nothing else.
    QVERIFY(IsClearedGraph(Graph()));
    QCOMPARE(w->State().iCurve, -1);
    QCOMPARE(Texts(EditFields(*w)), texts);
    QVERIFY(w->btDraw->isEnabled());
    // The computed curve stays, so Draw can still draw it.
    QCOMPARE(w->State().computed.power.aP, before.computed.power.aP);
    // The settings keep their marks.
    QVERIFY(w->mSettingsMultCurves->isChecked());
    QVERIFY(w->mSettingsCurveP->isChecked());
}

void TestMuscles::exitClosesTheWindow()
{
    // Typed text counts as an unsaved change.
    Fill({"10", "1", "110"});
    // Unsaved changes: the window asks first, and Cancel keeps it open.
    dialogs.answer = QMessageBox::Cancel;
    w->mModelExit->trigger();
    QVERIFY(w->isVisible());
    QCOMPARE(dialogs.Captions(), QStringList{"Unsaved changes"});
    // Discard leaves without saving. The window hides, and the run goes on because initTestCase
    // turned off quitting on the last window.
    dialogs.answer = QMessageBox::Discard;
    w->mModelExit->trigger();
    QVERIFY(!w->isVisible());
    // One question for each Exit.
    QCOMPARE(dialogs.calls.size(), 2);
}

namespace {

// A menu and its submenus, one line per entry: "PATH<tab>ENTRY", "-" for a
// separator, the title alone for a menu without entries; a submenu's path is
// "MENU > SUBMENU".
void MenuLines(const QMenu* menu, const QString& path, QStringList& lines)
{
    // A menu gives one line per entry. A submenu first appears as an entry of its parent, then
    // under its own path.
    const QList<QAction*> entries = menu->actions();
    // An empty menu gives its path alone, as "&File > Open &Recent" does in a fresh window.
    if (entries.isEmpty())
        lines << path;
    for (const QAction* entry : entries) {
        lines << path + QLatin1Char('\t') + (entry->isSeparator() ? QStringLiteral("-") : entry->text());
        // Submenus are walked depth-first, right after their own entry line.
        if (entry->menu())
            MenuLines(entry->menu(), path + QStringLiteral(" > ") + entry->text(), lines);
    }
}

} // namespace

// Every menu, entry and separator of the menu bar in the order shown: the
// help and the end-to-end scripts name entries by these texts (the scripts
// through their accessible names), so a change must be deliberate.
void TestMuscles::menuBarEntries()
{
    const QStringList expected = {
        "&File\t&New",
        "&File\t&Open\u2026",
        "&File\tOpen &Recent",
        "&File > Open &Recent",
        "&File\tE&xamples",
        "&File > E&xamples",
        "&File\t-",
        "&File\t&Save",
        "&File\tSave &As\u2026",
        "&File\t-",
        "&File\tSession no&tes\u2026",
        "&File\tAssign&ments",
        "&File > Assign&ments\t&Make\u2026",
        "&File > Assign&ments\t&Answer\u2026",
        "&File > Assign&ments\t&Grade\u2026",
        "&Edit\t&Undo",
        "&Edit\t&Redo",
        "&Model\t&Hill's muscle model",
        "&Model\t&Cross-bridge kinetics model",
        "&Model\tHuxley's &sliding filament model",
        "&Model\tE&xit",
        "&Settings\t&Curve to be drawn",
        "&Settings > &Curve to be drawn\t&Shortening velocity",
        "&Settings > &Curve to be drawn\t&Output power",
        "&Settings > &Curve to be drawn\t&Velocity and power",
        "&Settings\t&Multiple curves graph",
        "&Settings\t&Legend",
        "&Settings > &Legend\t&K values",
        "&Settings > &Legend\t&Model and parameters",
        "&Graph\t&Copy graph",
        "&Graph\t&Save graph as\u2026",
        "&Graph\t&Export data\u2026",
        "&Graph\t&Print\u2026",
        "&Graph\t&Fit axes to all curves",
        "&Graph\t-",
        "&Graph\tE&xperiment\u2026",
        "&Graph\t-",
        "&Graph\t&Measured data\u2026",
        "&Graph\t-",
        "&Graph\tP&lay curve",
        "&Graph\tShow &values\u2026",
        "&Graph\t&Walk along the curve",
        "&Graph\t-",
        "&Graph\tCross-&bridge view\u2026",
        "&View\t&Presentation",
        "&Help\t&Physiology help",
        "&Help\tApplication &help",
        "&Help\t&About",
    };
    QStringList actual;
    // Every top-level entry of the bar must own a menu.
    for (const QAction* title : w->menuBar()->actions()) {
        QVERIFY2(title->menu(), qPrintable("the menu bar holds \"" + title->text() + "\", which is no menu"));
        MenuLines(title->menu(), title->text(), actual);
    }

    // Walks to the end of the longer list, so missing or extra entries show as "(nothing more)"
    // against the other side. Positions are reported counting from 1.
    for (qsizetype i = 0; i < qMax(actual.size(), expected.size()); ++i) {
        const QString got = i < actual.size() ? actual[i] : QStringLiteral("(nothing more)");
        const QString want = i < expected.size() ? expected[i] : QStringLiteral("(nothing more)");
        QVERIFY2(got == want,
                 qPrintable(QStringLiteral("entry %1 of the menus is \"%2\", expected \"%3\"")
                                .arg(i + 1)
                                .arg(got, want)
                                .replace(QLatin1Char('\t'), QStringLiteral(" | "))));
    }
}

// Tests and tools find each control, menu and menu entry by its object name
// (the member's name): every one of them has a name of its own in its window.
void TestMuscles::everyControlFoundByName_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<QStringList>("some"); // names that must be among them
    // A few names each window must have, proving that the walk below really reaches them.
    QTest::newRow("main") << "main" << QStringList{"mModelHill",     "mSettingsCurveV", "mGraph",   "acCopy",
                                                   "mGraphMeasured", "mHelpAbout",      "edParamA", "laUPMax",
                                                   "rbKinetics3",    "btClear",         "imGraph"};
    QTest::newRow("help") << "help" << QStringList{"StaticText1", "edHelp", "btClose"};
    QTest::newRow("measured") << "measured"
                              << QStringList{"tvPoints", "cbFixFMax", "edFixFMax", "btUse",      "twResults",
                                             "mbTable",  "mTable",    "acPrint",   "acExportPdf"};
}

void TestMuscles::everyControlFoundByName()
{
    QFETCH(QString, window);
    QFETCH(QStringList, some);
    QWidget* root = w.get();
    if (window == "help") {
        root = help.get();
    } else if (window == "measured") {
        // The measured data window is opened through its menu entry, as the user would open it.
        Named<QAction>(w.get(), "mGraphMeasured")->trigger();
        root = MeasuredWindowOf(w.get());
        QVERIFY(root);
    }

    // The controls the user reaches: Qt's own parts (named qt_...) and the
    // insides of a table (its headers and scroll bars) aside. The measured
    // data window's captions are no members of it.
    QList<QObject*> controls;
    for (QWidget* widget : root->findChildren<QWidget*>()) {
        // Widgets whose parent or grandparent is an item view belong to the view itself, such as
        // its viewport contents, headers and scroll bars.
        const bool inTable = qobject_cast<QAbstractItemView*>(widget->parentWidget())
            || (widget->parentWidget() && qobject_cast<QAbstractItemView*>(widget->parentWidget()->parentWidget()));
        if (!InWindow(widget, root) || inTable || widget->objectName().startsWith("qt_"))
            continue;
        // Only kinds the user reaches count: buttons, line edits, item views, plain text, menu
        // bars, graph views and, outside the measured window, labels.
        if (qobject_cast<QAbstractButton*>(widget) || qobject_cast<QLineEdit*>(widget)
            || qobject_cast<QAbstractItemView*>(widget) || qobject_cast<QPlainTextEdit*>(widget)
            || qobject_cast<QMenuBar*>(widget) || dynamic_cast<TGraphView*>(widget)
            || (qobject_cast<QLabel*>(widget) && window != "measured"))
            controls << widget;
    }
    // The menus and their entries, as the menu bar shows them.
    std::function<void(const QList<QAction*>&)> addMenus = [&](const QList<QAction*>& entries) {
        for (QAction* entry : entries) {
            if (entry->isSeparator())
                continue;
            if (entry->menu()) {
                controls << entry->menu();
                addMenus(entry->menu()->actions());
            } else {
                controls << entry;
            }
        }
    };
    // The main window's bar comes from menuBar(); other windows are searched for a menu bar among
    // their direct children.
    if (auto* main = qobject_cast<QMainWindow*>(root))
        addMenus(main->menuBar()->actions());
    else if (auto* bar = root->findChild<QMenuBar*>(QString(), Qt::FindDirectChildrenOnly))
        addMenus(bar->actions());

    QStringList names;
    for (const QObject* control : controls) {
        const QString name = control->objectName();
        // The message names the class and the parent, since the control has no name of its own to
        // report.
        QVERIFY2(!name.isEmpty(),
                 qPrintable(QStringLiteral("a %1 without a name, in %2")
                                .arg(control->metaObject()->className())
                                .arg(control->parent()->objectName())));
        // Names must be unique within the window.
        QVERIFY2(!names.contains(name), qPrintable("two controls named " + name));
        names << name;
        // A lookup by that name must find this very object, not another one of the same name.
        QCOMPARE(Named<QObject>(root, name), control);
    }
    for (const QString& name : some)
        QVERIFY2(names.contains(name), qPrintable(name + " is missing"));
}

// ---- Compute ----

void TestMuscles::computeResults_data()
{
    QTest::addColumn<QStringList>("route");
    QTest::addColumn<QStringList>("typed"); // a, b, c, K, fApp/c12, c23, k
    QTest::addColumn<QString>("fMax");
    QTest::addColumn<QString>("vMax");
    QTest::addColumn<QString>("k");
    QTest::addColumn<QString>("pMax");
    QTest::addColumn<int>("atPMax"); // index of the largest power

    // Hill1 10/1/110 gives Fmax 100, Vmax 10, K = a/Fmax = 0.1 and Pmax at point 232.
    QTest::newRow("Hill1 a=10 b=1 c=110") << QStringList{} << QStringList{"10", "1", "110"} << "100.000"
                                          << "10.000"
                                          << "0.100"
                                          << "53.667" << 232;
    // In Hill2 the K field keeps the typed "0.25" rather than a three-decimal "0.250".
    QTest::newRow("Hill2 K=0.25 keeps the typed K")
        << QStringList{"rbHillNorm"} << QStringList{"", "", "", "0.25"} << "1.000"
        << "1.000"
        << "0.25"
        << "0.095" << 309;
    QTest::newRow("Kinetics1 fApp=2 k=8")
        << QStringList{"mModelKinetic"} << QStringList{"", "", "", "", "2", "", "8"} << "1.000"
        << "1.000"
        << "0.250"
        << "0.095" << 309;
    // c12 c23 = 6, so K = 6/4 = 1.5 and the peak is at point 436.
    QTest::newRow("Kinetics2 c12=2 c23=3 k=4")
        << QStringList{"mModelKinetic", "rbKinetics3"} << QStringList{"", "", "", "", "2", "3", "4"} << "1.000"
        << "1.000"
        << "1.500"
        << "0.191" << 436;
}

void TestMuscles::computeResults()
{
    QFETCH(QStringList, route);
    QFETCH(QStringList, typed);
    QFETCH(QString, fMax);
    QFETCH(QString, vMax);
    QFETCH(QString, k);
    QFETCH(QString, pMax);
    QFETCH(int, atPMax);

    DoAll(route);
    const QList<QLineEdit*> inputs = EditFields(*w).mid(0, 7);
    for (int i = 0; i < typed.size(); ++i) {
        // Empty texts are not typed, and the check then demands that the field stayed empty.
        if (!typed[i].isEmpty())
            QTest::keyClicks(inputs[i], typed[i]);
        // Confirms that the field accepted every typed character.
        QCOMPARE(inputs[i]->text(), typed[i]);
    }
    Do("Compute");

    // A valid Compute shows no dialog.
    QVERIFY(dialogs.calls.isEmpty());
    QCOMPARE(w->edFMax->text(), fMax);
    QCOMPARE(w->edVMax->text(), vMax);
    QCOMPARE(w->edParamK->text(), k);
    QCOMPARE(w->edPMax->text(), pMax);
    QVERIFY(w->btDraw->isEnabled());

    const TMusclesState& st = w->State();
    // A single-curve Compute leaves the counter at 0.
    QCOMPARE(st.iCurve, 0);
    QCOMPARE(int(st.computed.curve.aF.size()), 1000);
    QCOMPARE(int(st.computed.curve.aV.size()), 1000);
    QCOMPARE(int(st.computed.power.aP.size()), 1000);
    QCOMPARE(st.computed.power.aP[0], 0.0);
    QCOMPARE(st.computed.curve.aF[0], 0.0);
    QCOMPARE(st.computed.power.rFAtPMax, st.computed.curve.aF[atPMax]);
    QCOMPARE(st.computed.power.rVAtPMax, st.computed.curve.aV[atPMax]);
    QCOMPARE(st.computed.power.rPMax, st.computed.power.aP[atPMax]);
    QCOMPARE(st.computed.power.rPMax, st.computed.curve.aF[atPMax] * st.computed.curve.aV[atPMax]);
    // Every earlier point is strictly below Pmax, so atPMax is the first maximum.
    for (int i = 0; i < 1000; ++i)
        QVERIFY2(st.computed.power.aP[i] < st.computed.power.rPMax || i >= atPMax, qPrintable(QString::number(i)));
    if (ModelInfo(st.model).sIdent == "Hill1") {
        QCOMPARE(st.computed.curve.rFMax, 100.0);
        QCOMPARE(st.computed.curve.rVMax, 10.0);
        // Point 232 is F = 23.2 with V = 110/(23.2 + 10) - 1. The tolerance covers the rounding of
        // the load itself.
        QVERIFY(qAbs(st.computed.power.rFAtPMax - 23.2) < 1e-12);
        QVERIFY(qAbs(st.computed.power.rVAtPMax - (110 / 33.2 - 1)) < 1e-12);
    } else {
        QCOMPARE(st.computed.curve.rFMax, 1.0);
        QCOMPARE(st.computed.curve.rVMax, 1.0);
    }
}

void TestMuscles::kineticsCurveMatchesNormalizedHill()
{
    // fApp / k = 2 / 8 is the K = 0.25 of the normalized Hill curve.
    Do("rbHillNorm");
    Fill({"", "", "", "0.25"});
    Do("Compute");
    const TValues hillV = w->State().computed.curve.aV;
    const TValues hillF = w->State().computed.curve.aF;
    Do("mModelKinetic");
    Fill({"", "", "", "", "2", "", "8"});
    Do("Compute");
    // The normalized loads are the same in both models.
    QCOMPARE(w->State().computed.curve.aF, hillF);
    for (int i = 0; i < 1000; ++i)
        QVERIFY2(qAbs(w->State().computed.curve.aV[i] - hillV[i]) < 1e-12, qPrintable(QString::number(i)));
}

void TestMuscles::invalidParameters_data()
{
    QTest::addColumn<QStringList>("route");
    QTest::addColumn<QStringList>("typed"); // a, b, c, K, fApp/c12, c23, k
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("focus");

    const QString s12 = "S\u2081 \u2192 S\u2082 transition rate must be greater than 0";
    const QString s23 = "S\u2082 \u2192 S\u2083 transition rate must be greater than 0";
    const QString cAb = "Parameter c must be greater than a \u00D7 b";
    const QStringList hill2 = {"rbHillNorm"};
    const QStringList kin1 = {"mModelKinetic"};
    const QStringList kin2 = {"mModelKinetic", "rbKinetics3"};

    // Checks run in field order and stop at the first failure.
    QTest::newRow("Hill1 all empty: only a reported")
        << QStringList{} << QStringList{} << "Parameter a must be greater than 0"
        << "edParamA";
    QTest::newRow("Hill1 a zero") << QStringList{} << QStringList{"0", "1", "110"}
                                  << "Parameter a must be greater than 0"
                                  << "edParamA";
    QTest::newRow("Hill1 a negative") << QStringList{} << QStringList{"-10", "1", "110"}
                                      << "Parameter a must be greater than 0"
                                      << "edParamA";
    QTest::newRow("Hill1 b empty, letters in c not read")
        << QStringList{} << QStringList{"2", "", "abc"} << "Parameter b must be greater than 0"
        << "edParamB";
    QTest::newRow("Hill1 b negative") << QStringList{} << QStringList{"2", "-1", "9"}
                                      << "Parameter b must be greater than 0"
                                      << "edParamB";
    QTest::newRow("Hill1 c zero") << QStringList{} << QStringList{"2", "3", "0"} << "Parameter c must be greater than 0"
                                  << "edParamC";
    // c must be strictly greater than a × b, so 6 is rejected just like 5.
    QTest::newRow("Hill1 c equal to a x b") << QStringList{} << QStringList{"2", "3", "6"} << cAb << "edParamC";
    QTest::newRow("Hill1 c below a x b") << QStringList{} << QStringList{"2", "3", "5"} << cAb << "edParamC";
    QTest::newRow("Hill2 K zero, letters in a not read")
        << hill2 << QStringList{"abc", "", "", "0"} << "Constant K must be greater than 0"
        << "edParamK";
    QTest::newRow("Hill2 K empty") << hill2 << QStringList{} << "Constant K must be greater than 0"
                                   << "edParamK";
    QTest::newRow("Kinetics1 fApp empty") << kin1 << QStringList{} << "Attachment rate fApp must be greater than 0"
                                          << "edKinetics1";
    QTest::newRow("Kinetics1 k negative")
        << kin1 << QStringList{"", "", "", "", "2", "", "-1"} << "Detachment rate constant must be greater than 0"
        << "edKGApp";
    QTest::newRow("Kinetics1 k empty") << kin1 << QStringList{"", "", "", "", "2"}
                                       << "Detachment rate constant must be greater than 0"
                                       << "edKGApp";
    QTest::newRow("Kinetics2 c12 zero, letters in k not read")
        << kin2 << QStringList{"", "", "", "", "0", "5", "abc"} << s12 << "edKinetics1";
    QTest::newRow("Kinetics2 c23 empty") << kin2 << QStringList{"", "", "", "", "3"} << s23 << "edKinetics2";
    QTest::newRow("Kinetics2 k zero") << kin2 << QStringList{"", "", "", "", "2", "3", "0"}
                                      << "Detachment rate constant must be greater than 0"
                                      << "edKGApp";
}

void TestMuscles::invalidParameters()
{
    QFETCH(QStringList, route);
    QFETCH(QStringList, typed);
    QFETCH(QString, message);
    QFETCH(QString, focus);

    DoAll(route);
    Fill(typed);
    Do("Compute");

    QCOMPARE(dialogs.calls.size(), 1);
    QCOMPARE(dialogs.calls[0].sCaption, QString("Invalid parameters"));
    QCOMPARE(dialogs.calls[0].sText, message + "!");
    // Invalid parameters come as an error dialog.
    QCOMPARE(dialogs.calls[0].type, TMsgDlgType::mtError);
    // Focus moves to the field the message is about.
    QCOMPARE(QApplication::focusWidget(), Control(focus));
    QVERIFY(!w->btDraw->isEnabled());
    // No result is shown, and in a fresh window the computed arrays stay empty.
    QVERIFY(w->edFMax->text().isEmpty());
    QVERIFY(w->State().computed.curve.aF.empty());
}

void TestMuscles::computeErrorReported_data()
{
    QTest::addColumn<QStringList>("route");
    QTest::addColumn<QStringList>("typed");
    QTest::addColumn<QString>("message");

    // Texts that cannot be read as numbers give a message quoting the text.
    QTest::newRow("letters in a") << QStringList{} << QStringList{"abc", "1", "110"} << "\"abc\" is an invalid float";
    QTest::newRow("letters in c after valid a and b")
        << QStringList{} << QStringList{"10", "1", "x1"} << "\"x1\" is an invalid float";
    // The comma is no decimal separator under the C locale set in initTestCase.
    QTest::newRow("comma is no decimal separator here")
        << QStringList{} << QStringList{"1,5", "1", "110"} << "\"1,5\" is an invalid float";
    // "nan" is refused rather than read as a not-a-number value.
    QTest::newRow("Hill2 K not a number")
        << QStringList{"rbHillNorm"} << QStringList{"", "", "", "nan"} << "\"nan\" is an invalid float";
    QTest::newRow("Kinetics2 c23 converted although c12 empty")
        << QStringList{"mModelKinetic", "rbKinetics3"} << QStringList{"", "", "", "", "", "q", "4"}
        << "\"q\" is an invalid float";
    QTest::newRow("Hill1 overflow") << QStringList{} << QStringList{"1e-300", "1e-300", "1e300"}
                                    << "Floating point overflow";
}

void TestMuscles::computeErrorReported()
{
    QFETCH(QStringList, route);
    QFETCH(QStringList, typed);
    QFETCH(QString, message);

    DoAll(route);
    Fill(typed);
    Do("Compute");
    // Focus stays on Compute, because a reading or arithmetic error names no field.
    QCOMPARE(QApplication::focusWidget(), w->btCompute);

    QCOMPARE(dialogs.calls.size(), 1);
    // These errors use sErrorCaption, not "Invalid parameters", since they are failures of reading
    // or arithmetic rather than parameter rules.
    QCOMPARE(dialogs.calls[0].sCaption, sErrorCaption);
    QCOMPARE(dialogs.calls[0].sText, message);
    QCOMPARE(dialogs.calls[0].type, TMsgDlgType::mtError);
    QVERIFY(!DialogCaptions().contains("Invalid parameters"));
    QVERIFY(!w->btDraw->isEnabled());
    // The window goes on working: a valid Compute afterwards succeeds.
    dialogs.calls.clear();
    // The menu and then the radio button make sure the model is Hill1, whatever route the row
    // took.
    DoAll({"mModelHill", "rbHillFull"});
    Fill({"10", "1", "110"});
    Do("Compute");
    QVERIFY(dialogs.calls.isEmpty());
    // 53.667 is the Pmax of Hill1 10/1/110.
    QCOMPARE(w->edPMax->text(), QString("53.667"));
}

void TestMuscles::failedComputeKeepsResults_data()
{
    QTest::addColumn<bool>("multipleCurves");
    QTest::addColumn<QStringList>("typed");
    QTest::addColumn<QString>("caption");

    QTest::newRow("a empty, single curve") << false << QStringList{"", "1", "110"} << "Invalid parameters";
    QTest::newRow("c equal to a x b, multiple curves") << true << QStringList{"2", "3", "6"} << "Invalid parameters";
    QTest::newRow("letters, single curve") << false << QStringList{"abc", "1", "110"} << sErrorCaption;
    QTest::newRow("letters in c, multiple curves") << true << QStringList{"10", "1", "abc"} << sErrorCaption;
    QTest::newRow("overflow, multiple curves") << true << QStringList{"1e-300", "1e-300", "1e300"} << sErrorCaption;
}

void TestMuscles::failedComputeKeepsResults()
{
    QFETCH(bool, multipleCurves);
    QFETCH(QStringList, typed);
    QFETCH(QString, caption);

    if (multipleCurves) {
        // A curve on the graph, "Draw" enabled, and the counter reset by a
        // settings command.
        DoAll({"mSettingsCurveP", "mSettingsMultCurves"});
        Fill({"10", "1", "110"});
        // Compute gives 1, Draw 2, Compute keeps 2, and then the setting resets the counter to -1
        // while Draw stays enabled.
        DoAll({"Compute", "Draw", "Compute", "mSettingsCurveP"});
        QVERIFY(w->btDraw->isEnabled());
    } else {
        Fill({"10", "1", "110"});
        // A single-curve Draw resets the counter and disables Draw.
        DoAll({"Compute", "Draw"});
        QVERIFY(!w->btDraw->isEnabled());
    }
    QCOMPARE(w->State().iCurve, -1);
    QVERIFY(!IsClearedGraph(Graph()));
    const TMusclesState before = w->State();
    // K and the three results as shown before the failing Compute.
    const QStringList results = Texts({w->edParamK, w->edFMax, w->edVMax, w->edPMax});
    const bool drawEnabled = w->btDraw->isEnabled();

    // Only a, b and c change, so any change in K or the results would come from the failing
    // Compute.
    w->edParamA->setText(typed[0]);
    w->edParamB->setText(typed[1]);
    w->edParamC->setText(typed[2]);
    Do("Compute");

    QCOMPARE(dialogs.calls.size(), 1);
    QCOMPARE(dialogs.calls[0].sCaption, caption);
    const TMusclesState& st = w->State();
    // All shown results, maxima and arrays remain those of the last successful Compute.
    QCOMPARE(Texts({w->edParamK, w->edFMax, w->edVMax, w->edPMax}), results);
    QCOMPARE(st.computed.curve.rFMax, before.computed.curve.rFMax);
    QCOMPARE(st.computed.curve.rVMax, before.computed.curve.rVMax);
    QCOMPARE(st.computed.power.rPMax, before.computed.power.rPMax);
    QCOMPARE(st.computed.power.rFAtPMax, before.computed.power.rFAtPMax);
    QCOMPARE(st.computed.power.rVAtPMax, before.computed.power.rVAtPMax);
    QCOMPARE(st.computed.curve.aF, before.computed.curve.aF);
    QCOMPARE(st.computed.curve.aV, before.computed.curve.aV);
    QCOMPARE(st.computed.power.aP, before.computed.power.aP);
    QCOMPARE(w->btDraw->isEnabled(), drawEnabled);
    // The new graph was begun before the parameters were read.
    QVERIFY(IsClearedGraph(Graph()));
    // The counter moved as in any Compute: 0 for a single curve, 1 for the first curve of a new
    // multiple graph.
    QCOMPARE(st.iCurve, multipleCurves ? 1 : 0);
}

void TestMuscles::secondComputeDoesNotClear()
{
    Fill({"10", "1", "110"});
    // Computing twice in single-curve mode leaves the counter at 0.
    DoAll({"Compute", "Compute"});
    QCOMPARE(w->State().iCurve, 0);

    // Only a multiple-curve graph shows it: a curve stays on the graph.
    DoAll({"mSettingsCurveP", "mSettingsMultCurves", "Compute", "Draw"});
    // Compute gave 1, and Draw made it 2.
    QCOMPARE(w->State().iCurve, 2);
    const QImage graph = Graph();
    Fill({"10", "1", "150"});
    DoAll({"Compute", "Compute"});
    // Two Computes of a new curve keep both the graph and the counter.
    QCOMPARE(Graph(), graph);
    QCOMPARE(w->State().iCurve, 2);
    const int before = CountColour(Graph(), PowerColour(2));
    Do("Draw");
    // Draw then adds pixels in colour 2.
    QVERIFY(CountColour(Graph(), PowerColour(2)) > before);
    QCOMPARE(w->State().iCurve, 3);
}

// ---- Draw ----

void TestMuscles::drawSingleCurve_data()
{
    QTest::addColumn<QString>("curve");
    QTest::addColumn<QString>("axisY1");
    QTest::addColumn<QString>("axisY2");

    // With both quantities, power gets a second axis.
    QTest::newRow("velocity and power") << "mSettingsCurveVP"
                                        << "V [cm/s]"
                                        << "P (cm\u00B7g/s)";
    QTest::newRow("velocity") << "mSettingsCurveV"
                              << "V [cm/s]"
                              << "";
    QTest::newRow("power") << "mSettingsCurveP"
                           << "P (cm\u00B7g/s)"
                           << "";
}

void TestMuscles::drawSingleCurve()
{
    QFETCH(QString, curve);
    QFETCH(QString, axisY1);
    QFETCH(QString, axisY2);

    Do(curve);
    Fill({"10", "1", "110"});
    DoAll({"Compute", "Draw"});

    const TMusclesState& st = w->State();
    // After a single-curve Draw the counter is -1, and Draw stays off until the next Compute.
    QCOMPARE(st.iCurve, -1);
    QVERIFY(!w->btDraw->isEnabled());
    QCOMPARE(st.sAxisX, QString("F [g]"));
    QCOMPARE(st.sAxisY1, axisY1);
    QCOMPARE(st.sAxisY2, axisY2);
    QVERIFY(!IsClearedGraph(Graph()));
    QVERIFY(dialogs.calls.isEmpty());
    // The next Compute starts a new graph.
    Do("Compute");
    QVERIFY(IsClearedGraph(Graph()));
    // st is a reference, so it reads the state after this Compute: counter 0 again.
    QCOMPARE(st.iCurve, 0);
}

void TestMuscles::drawReplacesAndRepeats()
{
    Do("mSettingsCurveV");
    Fill({"10", "1", "110"});
    DoAll({"Compute", "Draw"});
    const QImage first = Graph();
    Fill({"20", "2", "300"});
    DoAll({"Compute", "Draw"});
    const QImage second = Graph();
    DoAll({"Compute", "Draw"});
    const QImage again = Graph();

    // The third graph was drawn on a cleared bitmap, so the second one held
    // the curve of its own Compute only, and the same state draws the same
    // pixels.
    QVERIFY(second != first);
    QCOMPARE(again, second);
}

void TestMuscles::multipleCurveCycle()
{
    DoAll({"mSettingsCurveP", "mSettingsMultCurves"});
    for (int curve = 1; curve <= 5; ++curve) {
        // c = 110, 120, …, 150, so each curve differs from the others.
        Fill({"10", "1", QString::number(100 + 10 * curve)});
        Do("Compute");
        // Only the first Compute clears the graph.
        if (curve == 1)
            QVERIFY(IsClearedGraph(Graph()));
        // Compute sets the counter to the curve's number. Draw advances it, and after the fifth
        // curve resets it to -1.
        QCOMPARE(w->State().iCurve, curve);
        const int before = CountColour(Graph(), PowerColour(curve));
        Do("Draw");
        // Each Draw adds pixels in its own curve's colour.
        QVERIFY2(CountColour(Graph(), PowerColour(curve)) > before, qPrintable(QString::number(curve)));
        QCOMPARE(w->State().iCurve, curve < 5 ? curve + 1 : -1);
        QVERIFY(!w->btDraw->isEnabled());
    }
    // Every curve is still on the graph (index 3 shares red with index 0).
    const QImage five = Graph();
    for (int curve : {1, 2, 4, 5})
        QVERIFY2(CountColour(five, PowerColour(curve)) > 0, qPrintable(QString::number(curve)));

    Fill({"10", "1", "110"});
    Do("Compute");
    // After five curves the next Compute starts a new graph at curve 1.
    QVERIFY(IsClearedGraph(Graph()));
    QCOMPARE(w->State().iCurve, 1);
    Do("Draw");
    QVERIFY(CountColour(Graph(), PowerColour(1)) > 0);
    // The new graph holds curve 1 only.
    QCOMPARE(CountColour(Graph(), PowerColour(2)), 0);
    QCOMPARE(w->State().iCurve, 2);
}

void TestMuscles::drawAfterClearStartsNewGraph_data()
{
    QTest::addColumn<bool>("multipleCurves");
    QTest::addColumn<int>("counterAfter");
    QTest::newRow("single curve") << false << -1;
    // With multiple curves, Draw after Clear draws the computed curve as curve 1 and leaves the
    // counter at 2.
    QTest::newRow("multiple curves") << true << 2;
}

void TestMuscles::drawAfterClearStartsNewGraph()
{
    QFETCH(bool, multipleCurves);
    QFETCH(int, counterAfter);

    Do("mSettingsCurveP");
    if (multipleCurves)
        Do("mSettingsMultCurves");
    Fill({"10", "1", "110"});
    DoAll({"Compute", "Draw"});
    // The first graph, drawn onto a cleared bitmap from 10/1/110.
    const QImage fresh = Graph();
    Fill({"10", "1", "150"});
    DoAll({"Compute", "Draw"});
    Fill({"10", "1", "110"});
    // Computes 10/1/110 again, then Clear wipes the bitmap before the Draw.
    DoAll({"Compute", "Clear"});
    QCOMPARE(w->State().iCurve, -1);
    QVERIFY(w->btDraw->isEnabled());

    Do("Draw");

    // Drawing after Clear gives the same pixels as the first graph of these parameters.
    QCOMPARE(Graph(), fresh);
    QCOMPARE(w->State().iCurve, counterAfter);
    QVERIFY(!w->btDraw->isEnabled());
}

// ---- Help ----

void TestMuscles::helpShowsFile_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("file");
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("shown");

    // Physiology help turns digits after S and c into subscripts, while application help shows its
    // text unchanged.
    QTest::newRow("physiology text gets subscripts")
        << "physio"
        << "physio.txt" << QByteArray("S2 \xE2\x86\x92 S3 transition rate c23\n")
        << "S\u2082 \u2192 S\u2083 transition rate c\u2082\u2083";
    // S takes one subscript digit and lower-case c takes two, each from 1 to 3, even inside a
    // word. C, s and digits outside 1 to 3 stay plain.
    QTest::newRow("physiology: only digits 1 to 3, case-sensitive")
        << "physio"
        << "physio.txt" << QByteArray("S1 S4 c14 c40 s1 C12 S12 c123 abc11\n")
        << "S\u2081 S4 c14 c40 s1 C12 S\u20812 c\u2081\u20823 abc\u2081\u2081";
    QTest::newRow("physiology: byte-order mark not shown")
        << "physio"
        << "physio.txt" << QByteArray("\xEF\xBB\xBFS1 line\r\nc33 line\r\n") << "S\u2081 line\nc\u2083\u2083 line";
    QTest::newRow("application help shown as it is")
        << "help"
        << "help.txt" << QByteArray("S1 and c23 stay plain\nsecond line\n") << "S1 and c23 stay plain\nsecond line";
    QTest::newRow("application help: byte-order mark not shown")
        << "help"
        << "help.txt" << QByteArray("\xEF\xBB\xBFHelp") << "Help";
    // An empty file shows an empty window, with no dialog.
    QTest::newRow("empty file") << "help"
                                << "help.txt" << QByteArray() << "";
}

void TestMuscles::helpShowsFile()
{
    QFETCH(QString, command);
    QFETCH(QString, file);
    QFETCH(QByteArray, content);
    QFETCH(QString, shown);

    // The files go into a temporary directory made current, since the commands read them from the
    // current directory.
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QFile out(dir.filePath(file));
    QVERIFY(out.open(QIODevice::WriteOnly));
    out.write(content);
    out.close();
    QVERIFY(QDir::setCurrent(dir.path()));
    // Earlier text is set so that its replacement can be seen.
    help->edHelp->setPlainText("text of an earlier help command");

    (command == "physio" ? w->mHelpPhysio : w->mHelpHelp)->trigger();

    QVERIFY(dialogs.calls.isEmpty());
    QVERIFY(help->isVisible());
    QCOMPARE(help->edHelp->toPlainText(), shown);
}

void TestMuscles::helpMissingFile_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("file");
    QTest::addColumn<bool>("open");

    QTest::newRow("physiology, hidden window stays hidden") << "physio"
                                                            << "physio.txt" << false;
    QTest::newRow("physiology, open window stays open") << "physio"
                                                        << "physio.txt" << true;
    QTest::newRow("application help, hidden window") << "help"
                                                     << "help.txt" << false;
    QTest::newRow("application help, open window") << "help"
                                                   << "help.txt" << true;
}

void TestMuscles::helpMissingFile()
{
    QFETCH(QString, command);
    QFETCH(QString, file);
    QFETCH(bool, open);

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QVERIFY(QDir::setCurrent(dir.path()));
    if (open)
        help->show();
    help->edHelp->setPlainText("text of an earlier help command");

    (command == "physio" ? w->mHelpPhysio : w->mHelpHelp)->trigger();

    // A missing file gives one error dialog naming the file.
    QCOMPARE(dialogs.calls.size(), 1);
    QCOMPARE(dialogs.calls[0].sCaption, sErrorCaption);
    QCOMPARE(dialogs.calls[0].type, TMsgDlgType::mtError);
    QVERIFY2(dialogs.calls[0].sText.contains(file), qPrintable(dialogs.calls[0].sText));
    // The help window keeps its visibility, but the earlier text is gone.
    QCOMPARE(help->isVisible(), open);
    QVERIFY(help->edHelp->toPlainText().isEmpty());

    // The window goes on working once the file is there.
    QFile out(dir.filePath(file));
    QVERIFY(out.open(QIODevice::WriteOnly));
    out.write("S1\n");
    out.close();
    (command == "physio" ? w->mHelpPhysio : w->mHelpHelp)->trigger();
    // The count is still 1, so the second command showed no dialog.
    QCOMPARE(dialogs.calls.size(), 1);
    QVERIFY(help->isVisible());
    // Only physiology help converts S1.
    QCOMPARE(help->edHelp->toPlainText(), QString(command == "physio" ? "S\u2081" : "S1"));
}

// A help file that is no ordinary file, or far too large, is refused at once
// and leaves the window as a missing file does; a named pipe or /dev/zero
// read as a file would freeze the window or fill the memory.
void TestMuscles::helpRefusesIrregularFile_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("kind");
    QTest::addColumn<bool>("open");
    QTest::addColumn<QString>("reason");

    QTest::newRow("physiology: named pipe, hidden window")
        << "physio"
        << "physio.txt"
        << "named pipe" << false << "Is a named pipe (FIFO), not an ordinary file";
    QTest::newRow("physiology: link to /dev/zero, open window")
        << "physio"
        << "physio.txt"
        << "link to /dev/zero" << true << "Is a device, not an ordinary file";
    QTest::newRow("application help: folder, open window") << "help"
                                                           << "help.txt"
                                                           << "folder" << true << "Is a folder, not an ordinary file";
    QTest::newRow("application help: 400 MiB file, hidden window")
        << "help"
        << "help.txt"
        << "400 MiB file" << false << "File too large (more than 16 MiB)";
}

void TestMuscles::helpRefusesIrregularFile()
{
    QFETCH(QString, command);
    QFETCH(QString, file);
    QFETCH(QString, kind);
    QFETCH(bool, open);
    QFETCH(QString, reason);

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(file);
    if (kind == "named pipe") {
        // mkfifo returns 0 on success.
        QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
    } else if (kind == "link to /dev/zero") {
        // A symbolic link: the file must be judged by what it points at, not by the link.
        QVERIFY(QFile::link("/dev/zero", path));
    } else if (kind == "folder") {
        // A folder under the help file's name.
        QVERIFY(QDir(dir.path()).mkdir(file));
    } else {
        // 400 MiB is far past the 16 MiB limit named in the message.
        QFile big(path);
        QVERIFY(big.open(QIODevice::WriteOnly));
        QVERIFY(big.resize(qint64(400) << 20)); // sparse: costs no disk space
    }
    QVERIFY(QDir::setCurrent(dir.path()));
    if (open)
        help->show();
    help->edHelp->setPlainText("text of an earlier help command");

    (command == "physio" ? w->mHelpPhysio : w->mHelpHelp)->trigger();

    QCOMPARE(dialogs.calls.size(), 1);
    QCOMPARE(dialogs.calls[0].sCaption, sErrorCaption);
    QCOMPARE(dialogs.calls[0].type, TMsgDlgType::mtError);
    // The message carries the file's name and the reason.
    QCOMPARE(dialogs.calls[0].sText, QString("Unable to open file \"%1\": %2").arg(file, reason));
    QCOMPARE(help->isVisible(), open);
    QVERIFY(help->edHelp->toPlainText().isEmpty());
}

void TestMuscles::helpRealDataFiles()
{
    // The help files read from here are the real ones used by the application.
    QVERIFY(QDir::setCurrent(TENSI_DATA_DIR));
    w->mHelpPhysio->trigger();
    QVERIFY(dialogs.calls.isEmpty());
    QVERIFY(help->isVisible());
    const QString physio = help->edHelp->toPlainText();
    QVERIFY(physio.size() > 1000);
    QVERIFY(physio.contains("S\u2081"));
    QVERIFY(physio.contains("c\u2082\u2083"));
    // No unconverted c23 is left in physiology help.
    QVERIFY(!physio.contains("c23"));

    w->mHelpHelp->trigger();
    QVERIFY(dialogs.calls.isEmpty());
    const QString helpText = help->edHelp->toPlainText();
    QVERIFY(helpText.size() > 1000);
    QVERIFY(helpText != physio);
    // The application help quotes the Pmax of the Hill1 example.
    QVERIFY(helpText.contains("53.667"));

    // Closing hides the window but keeps its text.
    help->btClose->click();
    QVERIFY(!help->isVisible());
    QCOMPARE(help->edHelp->toPlainText(), helpText);
}

// ---- About ----

void TestMuscles::aboutBox()
{
    w->mHelpAbout->trigger();
    QCOMPARE(dialogs.calls.size(), 1);
    QCOMPARE(dialogs.calls[0].sCaption, QString("About \"Tensigraph\""));
    // The text uses \r\n line ends.
    QCOMPARE(dialogs.calls[0].sText,
             QString("Physiology:\r\nTetanized Tensigraph graphs using Hill\u2019s equation of muscle performance "
                     "resp. two- or three-state cross-bridge kinetics models.\r\n\r\nVersion 1.0"));
    QCOMPARE(dialogs.calls[0].type, TMsgDlgType::mtInformation);
}

void TestMuscles::aboutKeepsMultipleCurveGraph()
{
    DoAll({"mSettingsCurveV", "mSettingsMultCurves"});
    Fill({"10", "1", "110"});
    DoAll({"Compute", "Draw"});
    // The counter stands at 2 with the second curve computed.
    Fill({"10", "1", "130"});
    Do("Compute");
    const QImage graph = Graph();
    const QStringList texts = Texts(EditFields(*w));

    w->mHelpAbout->trigger();

    QCOMPARE(dialogs.calls.size(), 1);
    // The About box leaves the counter, the graph, the fields and Draw as they were.
    QCOMPARE(w->State().iCurve, 2);
    QCOMPARE(Graph(), graph);
    QCOMPARE(Texts(EditFields(*w)), texts);
    QVERIFY(w->btDraw->isEnabled());
    Do("Draw");
    // The pending curve 2 is drawn next to curve 1.
    QVERIFY(CountColour(Graph(), VelocityColour(2)) > 0);
    QVERIFY(CountColour(Graph(), VelocityColour(1)) > 0);
    QCOMPARE(w->State().iCurve, 3);
}

// The one test with a real modal message box: the dialog shows the message,
// and once it is closed the focus is back in the field the message is about.
void TestMuscles::realMessageBox()
{
    // Real Qt message boxes instead of the recording ones.
    TQtDialogs real;
    TTestMuscles window(&real);
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    // Only a is filled, so the checks stop at b.
    window.edParamA->setText("2");
    window.btCompute->setFocus();

    bool seen = false;
    QString caption, text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    // The callback receives the modal dialog when it opens, reads it and clicks OK. Any dialog
    // that is not a QMessageBox is left alone.
    AnswerModalDialog(&window, [&](QWidget* dialog) {
        auto* box = qobject_cast<QMessageBox*>(dialog);
        if (!box)
            return;
        seen = true;
        caption = box->windowTitle();
        text = box->text();
        icon = box->icon();
        box->button(QMessageBox::Ok)->click();
    });
    window.btCompute->click();

    QVERIFY(seen);
    QCOMPARE(caption, QString("Invalid parameters"));
    QCOMPARE(text, QString("Parameter b must be greater than 0!"));
    QCOMPARE(icon, QMessageBox::Critical);
    // No modal widget remains open.
    QVERIFY(!QApplication::activeModalWidget());
    // The offscreen platform activates no window once the box is gone; the
    // window keeps the field as its focus for when it is active again.
    QCOMPARE(window.focusWidget(), window.edParamB);
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    QCOMPARE(QApplication::focusWidget(), window.edParamB);
}

// ---- The graph's record ----

void TestMuscles::graphRecordReplaysTheBitmap_data()
{
    QTest::addColumn<QStringList>("setup");
    QTest::addColumn<QList<QStringList>>("curves");
    QTest::addColumn<QString>("kind");

    QList<QStringList> hill;
    // Five Hill1 curves that differ only in c.
    for (int c : {110, 120, 135, 150, 190})
        hill << QStringList{"10", "1", QString::number(c)};
    const QList<QStringList> norm
        = {{"", "", "", "0.1"}, {"", "", "", "0.25"}, {"", "", "", "1"}, {"", "", "", "4"}, {"", "", "", "0.05"}};
    const QList<QStringList> twoState
        = {{"", "", "", "", "2", "", "8"}, {"", "", "", "", "3", "", "2"}, {"", "", "", "", "1", "", "9"}};
    const QList<QStringList> threeState = {{"", "", "", "", "2", "3", "4"}, {"", "", "", "", "1", "1", "5"}};

    QTest::newRow("Hill1 velocity, five curves")
        << QStringList{"mSettingsCurveV", "mSettingsMultCurves"} << hill << "V";
    QTest::newRow("Hill1 power, five curves") << QStringList{"mSettingsCurveP", "mSettingsMultCurves"} << hill << "P";
    QTest::newRow("Hill2 power, five curves")
        << QStringList{"rbHillNorm", "mSettingsCurveP", "mSettingsMultCurves"} << norm << "P";
    QTest::newRow("Kinetics1 velocity, three curves")
        << QStringList{"mModelKinetic", "mSettingsCurveV", "mSettingsMultCurves"} << twoState << "V";
    QTest::newRow("Kinetics2 power, two curves")
        << QStringList{"mModelKinetic", "rbKinetics3", "mSettingsCurveP", "mSettingsMultCurves"} << threeState << "P";
    // One curve each, so these are no multiple-curve graphs.
    QTest::newRow("Hill1 both, single curve") << QStringList{} << hill.mid(0, 1) << "VP";
    QTest::newRow("Kinetics2 both, single curve")
        << QStringList{"mModelKinetic", "rbKinetics3"} << threeState.mid(0, 1) << "VP";
}

// Each Draw adds what it drew to the record, and the record drawn again on a
// new bitmap gives the window's bitmap pixel for pixel.
void TestMuscles::graphRecordReplaysTheBitmap()
{
    QFETCH(QStringList, setup);
    QFETCH(QList<QStringList>, curves);
    QFETCH(QString, kind);

    DoAll(setup);
    const QString model = ModelInfo(w->State().model).sIdent;
    for (const QStringList& texts : curves) {
        Fill(texts);
        DoAll({"Compute", "Draw"});
    }
    const TGraphRecord& record = w->GraphRecord();
    QCOMPARE(int(record.curves.size()), int(curves.size()));
    QCOMPARE(KindIdent(record.kind), kind);
    // The record marks multiple curves exactly when more than one curve was drawn.
    QCOMPARE(record.bMultCurves, curves.size() > 1);
    QCOMPARE(record.titles.sAxisX, w->State().sAxisX);
    QCOMPARE(record.titles.sAxisY1, w->State().sAxisY1);
    QCOMPARE(record.titles.sAxisY2, w->State().sAxisY2);
    for (int i = 0; i < curves.size(); ++i) {
        const TCurveRecord& curve = record.curves[size_t(i)];
        // Curves of a multiple graph are numbered from 1, and a single curve is 0.
        QCOMPARE(curve.iCurve, curves.size() > 1 ? i + 1 : 0);
        QCOMPARE(ModelInfo(curve.computation.model).sIdent, model);
        // The parameters as they were typed for this curve, not as the
        // fields stand now.
        QStringList typed;
        // Only the parameters the model reads are recorded, each text with the value read from it.
        // The empty texts of the data rows are skipped to match.
        for (const TParamValue& p : curve.computation.params) {
            typed << p.sText;
            QCOMPARE(p.rValue, p.sText.toDouble());
        }
        QStringList expected;
        for (const QString& text : curves[i])
            if (!text.isEmpty())
                expected << text;
        QCOMPARE(typed, expected);
        // The K legend text is the K field as Compute left it.
        if (curve.computation.bShowK)
            QCOMPARE(curve.sKText, QString::number(curve.computation.rK, 'f', 3));
        else
            QCOMPARE(curve.sKText, curves[i].value(3));
    }
    // The last curve's points are those of the last Compute.
    QVERIFY(record.curves.back().computation.curve.aV == w->State().computed.curve.aV);

    // RenderGraph takes the record by reference and fills in its axis maxima, so a copy is drawn.
    TGraphRecord replay = record;
    QCOMPARE(RenderGraph(replay), Graph());
    // The replay arrives at the same axis maxima the window used.
    QCOMPARE(replay.axisMax.rFAxisMax, w->State().rFAxisMax);
    QCOMPARE(replay.axisMax.rPAxisMax, w->State().rPAxisMax);
}

void TestMuscles::graphRecordEmptiedWithTheGraph_data()
{
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<int>("curvesLeft");

    QTest::newRow("Draw adds a curve") << QStringList{"Compute", "Draw"} << 1;
    QTest::newRow("Clear empties it") << QStringList{"Compute", "Draw", "Clear"} << 0;
    QTest::newRow("a new Compute after a single curve starts anew") << QStringList{"Compute", "Draw", "Compute"} << 0;
    QTest::newRow("a model change empties it") << QStringList{"Compute", "Draw", "rbHillNorm"} << 0;
    QTest::newRow("the Model menu empties it") << QStringList{"Compute", "Draw", "mModelHill"} << 0;
    QTest::newRow("a curve setting keeps it until the next Compute")
        << QStringList{"Compute", "Draw", "mSettingsCurveV"} << 1;
    QTest::newRow("then Compute starts anew") << QStringList{"Compute", "Draw", "mSettingsCurveV", "Compute"} << 0;
    QTest::newRow("multiple curves accumulate")
        << QStringList{"mSettingsCurveP", "mSettingsMultCurves", "Compute", "Draw", "Compute", "Draw"} << 2;
    // "Reject" fills c = 5, below a × b = 10, so the next Compute is refused yet still starts a
    // new graph.
    QTest::newRow("a rejected Compute on a new graph still starts it")
        << QStringList{"Compute", "Draw", "Reject", "Compute"} << 0;
}

// The record holds the curves on the graph: it is emptied exactly when the
// bitmap is cleared.
void TestMuscles::graphRecordEmptiedWithTheGraph()
{
    QFETCH(QStringList, steps);
    QFETCH(int, curvesLeft);

    Fill({"10", "1", "110"});
    for (const QString& step : steps) {
        if (step == "Reject") {
            // Reject is no window step, so Do is skipped for it.
            Fill({"10", "1", "5"});
            continue;
        }
        Do(step);
        // After every step the record is empty exactly when the bitmap is cleared.
        QCOMPARE(w->GraphRecord().IsEmpty(), IsClearedGraph(Graph()));
    }
    QCOMPARE(int(w->GraphRecord().curves.size()), curvesLeft);
}

// The legend line of each curve is "K = " and the K text, in bold and in the
// curve's colour: the same pixels the canvas draws for that text.
void TestMuscles::legendShowsKText()
{
    DoAll({"mSettingsCurveV", "mSettingsMultCurves"});
    // With a = 10 and b = 1, Fmax = c - 10, so K = a/Fmax is 0.1, 0.083 and 0.0625 for the three
    // curves.
    const QStringList cs = {"110", "130", "170"};
    for (const QString& c : cs) {
        Fill({"10", "1", c});
        DoAll({"Compute", "Draw"});
    }
    const QImage graph = Graph();
    const TMusclesState& st = w->State();
    for (int curve = 1; curve <= 3; ++curve) {
        const QString kText = w->GraphRecord().curves[size_t(curve - 1)].sKText;
        QVERIFY(!kText.isEmpty());
        // Each curve's legend line is placed 20 pixels below the previous one, starting above the
        // plotting area's top.
        const int row = st.iYTop - 35 + 20 * (curve - 1);
        // The expected text is drawn alone on white with the same canvas calls the window uses.
        QImage expected(graph.size(), QImage::Format_RGB32);
        expected.fill(Qt::white);
        {
            // The inner block ends the canvas before the image is read.
            TCanvas canvas(&expected);
            canvas.SetFontBold(true);
            canvas.SetFontColor(VelocityColour(curve));
            canvas.TextOut(st.iXRight, row, QStringLiteral("K = ") + kText);
        }
        const QRgb colour = VelocityColour(curve).rgb() & 0xFFFFFF;
        // The strip of one legend line, from 2 pixels left of iXRight to the right edge and 20
        // pixels high.
        const QRect line(st.iXRight - 2, row, graph.width() - st.iXRight, 20);
        int ink = 0;
        for (int y = line.top(); y <= line.bottom(); ++y) {
            for (int x = line.left(); x <= line.right(); ++x) {
                // Only pixels in the curve's colour are compared, so anti-aliased edges in other
                // shades do not count.
                const bool want = (expected.pixel(x, y) & 0xFFFFFF) == colour;
                QVERIFY2(want == ((graph.pixel(x, y) & 0xFFFFFF) == colour),
                         qPrintable(QString("curve %1, pixel (%2, %3)").arg(curve).arg(x).arg(y)));
                ink += want;
            }
        }
        // More than 50 coloured pixels are required, so an empty line cannot pass.
        QVERIFY(ink > 50);
    }
}

// A parameter field takes at most 100 characters, so the CSV export, which
// repeats the texts on every row, stays small; the K field, which shows the
// computed K of the other models, is bounded only where K is typed.
void TestMuscles::parameterTextsAreBounded()
{
    // A 150-character number: a 1 followed by 149 zeros.
    const QString longText = QStringLiteral("1") + QString(149, QLatin1Char('0'));
    QTest::keyClicks(w->edParamA, longText);
    // Only the first 100 characters are taken.
    QCOMPARE(w->edParamA->text(), longText.left(100));
    Do("rbHillNorm");
    // In Hill2 K is typed, so it is bounded too.
    QTest::keyClicks(w->edParamK, longText);
    QCOMPARE(w->edParamK->text(), longText.left(100));
    // The 2-state model with K = fApp / k = 1e150: 151 digits and three
    // decimals.
    Do("mModelKinetic");
    // K = fApp / k = 1e100 / 1e-50 = 1e150.
    Fill({"", "", "", "", "1e100", "", "1e-50"});
    Do("Compute");
    QVERIFY(dialogs.calls.isEmpty());
    // The computed K is shown in full, 151 digits and three decimals, beyond the typing limit.
    QVERIFY2(w->edParamK->text().size() > 100, qPrintable(w->edParamK->text()));
}

TENSI_TEST_MAIN(TestMuscles)
#include "tst_muscles.moc"
