// SPDX-License-Identifier: GPL-3.0-or-later
// What a desktop user expects of the windows: a mnemonic on every menu title
// and entry, in every language and unique within its menu; Alt and a letter
// in a field opening that menu instead of typing; the status line confirming
// the commands that leave no other trace; tips on the graph commands; help
// windows titled by the text they hold; the About box's licence and source;
// and a test run that keeps out of the user's own settings.
#include "support/mainwindow.h"
#include "support/testmain.h"
#include "support/modal.h"
#include "support/named.h"
#include "support/recording_dialogs.h"
#include "core/texts.h"
#include "ui/crossbridge.h"
#include "ui/experiment.h"
#include "ui/graphcommands.h"
#include "ui/graphview.h"
#include "ui/help.h"
#include "ui/measured.h"
#include "data/measuredtable.h"
#include "ui/muscles.h"
#include "ui/presentation.h"
#include "ui/sessioncommands.h"
#include "i18n/language.h"

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPrinter>
#include <QPushButton>
#include <QRegularExpression>
#include <QSettings>
#include <QStandardPaths>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolButton>
#include <QUndoStack>
#include <QtTest>

#include <memory>

namespace {

// The mnemonics of a menu text: the characters after each "&" that is not
// part of a doubled "&&" (which shows one "&"). A trailing "&" counts as a
// mnemonic without a character.
QList<QChar> Mnemonics(const QString& text)
{
    QList<QChar> found;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] != QLatin1Char('&'))
            continue;
        if (i + 1 < text.size() && text[i + 1] == QLatin1Char('&')) {
            ++i;
            continue;
        }
        found << (i + 1 < text.size() ? text[i + 1].toLower() : QChar());
    }
    return found;
}

// What is wrong with the mnemonics of one menu's entries and, recursively,
// of its submenus: an entry without one or with two, a letter taken twice.
void MnemonicProblems(const QList<QAction*>& entries, const QString& where, QStringList& problems)
{
    QMap<QChar, QString> taken;
    for (const QAction* entry : entries) {
        if (entry->isSeparator())
            continue;
        const QString text = entry->text();
        const QList<QChar> mnemonics = Mnemonics(text);
        if (mnemonics.size() != 1 || mnemonics[0].isNull()) {
            problems << QStringLiteral("%1: \"%2\" has %3 mnemonics").arg(where, text).arg(mnemonics.size());
        } else if (taken.contains(mnemonics[0])) {
            problems << QStringLiteral("%1: \"%2\" and \"%3\" share the mnemonic %4")
                            .arg(where, taken[mnemonics[0]], text, mnemonics[0]);
        } else {
            taken.insert(mnemonics[0], text);
        }
        if (QMenu* submenu = entry->menu()) {
            // Menus filled as they open are filled now.
            emit submenu->aboutToShow();
            MnemonicProblems(submenu->actions(), where + QStringLiteral(" > ") + text, problems);
        }
    }
}

// The message the main window's status line shows, and whether the line
// shows at all.
struct TStatusLine {
    QString sMessage;
    bool bVisible;
};

TStatusLine StatusLineOf(QMainWindow& window)
{
    QStatusBar* status = window.statusBar();
    return {status->currentMessage(), status->isVisibleTo(&window)};
}

void TypeHill(TfMuscles& w)
{
    w.edParamA->setText(QStringLiteral("10"));
    w.edParamB->setText(QStringLiteral("1"));
    w.edParamC->setText(QStringLiteral("110"));
}

// Shows the window and draws Hill's curve a = 10, b = 1, c = 110; false if
// the window never showed.
bool ShowHillCurve(TfMuscles& w)
{
    w.show();
    if (!QTest::qWaitForWindowExposed(&w))
        return false;
    TypeHill(w);
    w.btCompute->click();
    w.btDraw->click();
    return true;
}

// The experiment window, opened from the Graph menu, with contractions
// against the loads 20 and 50 on its chart.
TfExperiment* ExperimentWithTwoLoads(TfMuscles& w)
{
    Named<QAction>(&w, QStringLiteral("mGraphExperiment"))->trigger();
    TfExperiment* experiment = ExperimentWindowOf(&w);
    if (experiment) {
        experiment->edSeries->setText(QStringLiteral("20 50"));
        experiment->btSeries->click();
    }
    return experiment;
}

} // namespace

class TestDesktop : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();

    void everyMenuEntryHasOneMnemonic_data();
    void everyMenuEntryHasOneMnemonic();
    void altLetterOpensTheMenu_data();
    void altLetterOpensTheMenu();
    void statusLineConfirms_data();
    void statusLineConfirms();
    void statusLineShowsOneMessage_data();
    void statusLineShowsOneMessage();
    void graphCommandsShowTips();
    void helpWindowTitleNamesItsText_data();
    void helpWindowTitleNamesItsText();
    void aboutBoxGivesLicenceAndSource();
    void aboutBoxShownWithItsNote();
    void settingsStayInTheTestFolder();
    void printAsksWithThePrintDialog_data();
    void printAsksWithThePrintDialog();
    void undoEntriesNameTheStep_data();
    void undoEntriesNameTheStep();
};

void TestDesktop::initTestCase()
{
    QLocale::setDefault(QLocale::c());
}

void TestDesktop::cleanup()
{
    InstallTranslations({});
    QSettings(QStringLiteral("Tensigraph"), QStringLiteral("Tensigraph")).remove(QStringLiteral("recentFiles"));
    QDir::setCurrent(QDir::tempPath());
}

void TestDesktop::everyMenuEntryHasOneMnemonic_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("menus");
    for (const QString& language : QStringList{QStringLiteral("en")} + TranslatedLanguages()) {
        for (const char* menus :
             {"main window's menu bar", "graph's context menu", "experiment window's menu bar", "chart's context menu",
              "presentation's context menu", "cross-bridge window's menu bar", "measured-data window's menu bar"})
            QTest::newRow(qPrintable(language + QStringLiteral(": ") + QLatin1String(menus)))
                << language << QString::fromLatin1(menus);
    }
}

// Every title and entry (separators aside) has exactly one "&", and no
// letter repeats within one menu bar or menu: Alt and the letter, then the
// letter, reach each of them. Open Recent lists a file whose name has an
// "&" of its own, and Examples the worked examples.
void TestDesktop::everyMenuEntryHasOneMnemonic()
{
    QFETCH(QString, language);
    QFETCH(QString, menus);
    InstallTranslations({language});
    QVERIFY(QDir::setCurrent(QStringLiteral(TENSI_DATA_DIR)));
    QSettings(QStringLiteral("Tensigraph"), QStringLiteral("Tensigraph"))
        .setValue(
            QStringLiteral("recentFiles"),
            QStringList{QStringLiteral("/lessons/Hill & Katz.tensigraph"), QStringLiteral("/lessons/frog.tensigraph")});
    TRecordingDialogs dialogs;
    TTestMuscles w(&dialogs);
    QVERIFY(!w.SessionCommands().mExamples->actions().isEmpty());

    QList<QAction*> entries;
    if (menus == QLatin1String("main window's menu bar")) {
        entries = w.menuBar()->actions();
    } else if (menus == QLatin1String("graph's context menu")) {
        entries = w.GraphCommands().mContext->actions();
    } else if (menus.startsWith(QLatin1String("experiment")) || menus.startsWith(QLatin1String("chart"))) {
        Named<QAction>(&w, QStringLiteral("mGraphExperiment"))->trigger();
        TfExperiment* experiment = ExperimentWindowOf(&w);
        QVERIFY(experiment);
        entries = menus.startsWith(QLatin1String("chart")) ? experiment->imChart->actions()
                                                           : experiment->findChild<QMenuBar*>()->actions();
    } else if (menus.startsWith(QLatin1String("measured"))) {
        Named<QAction>(&w, QStringLiteral("mGraphMeasured"))->trigger();
        TfMeasured* measured = MeasuredWindowOf(&w);
        QVERIFY(measured);
        entries = measured->findChild<QMenuBar*>()->actions();
    } else if (menus.startsWith(QLatin1String("cross-bridge"))) {
        w.mModelHuxley->trigger();
        Named<QAction>(&w, QStringLiteral("mGraphCrossBridge"))->trigger();
        TfCrossBridge* view = CrossBridgeWindowOf(&w);
        QVERIFY(view);
        entries = view->findChild<QMenuBar*>()->actions();
    } else {
        Named<QAction>(&w, QStringLiteral("mViewPresentation"))->trigger();
        TfPresentation* presentation = PresentationOf(&w);
        QVERIFY(presentation);
        entries = presentation->actions();
    }
    QVERIFY(!entries.isEmpty());
    QStringList problems;
    MnemonicProblems(entries, menus, problems);
    if (!problems.isEmpty())
        QFAIL(qPrintable(problems.join(QLatin1Char('\n'))));
}

void TestDesktop::altLetterOpensTheMenu_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("menu");

    QTest::newRow("English: Alt+M from parameter a opens Model") << "en" << int(Qt::Key_M) << "edParamA"
                                                                 << "mModel";
    QTest::newRow("English: Alt+S from parameter c opens Settings") << "en" << int(Qt::Key_S) << "edParamC"
                                                                    << "mSettings";
    QTest::newRow("English: Alt+G opens Graph") << "en" << int(Qt::Key_G) << "edParamB"
                                                << "mGraph";
    QTest::newRow("English: Alt+H opens Help") << "en" << int(Qt::Key_H) << "edParamA"
                                               << "mHelp";
    QTest::newRow("German: Alt+M opens Modell") << "de" << int(Qt::Key_M) << "edParamA"
                                                << "mModel";
    QTest::newRow("German: Alt+G opens Diagramm") << "de" << int(Qt::Key_G) << "edParamA"
                                                  << "mGraph";
    QTest::newRow("French: Alt+R opens Réglages") << "fr" << int(Qt::Key_R) << "edParamA"
                                                  << "mSettings";
    QTest::newRow("French: Alt+I opens Aide") << "fr" << int(Qt::Key_I) << "edParamB"
                                              << "mHelp";
    QTest::newRow("Spanish: Alt+J opens Ajustes") << "es" << int(Qt::Key_J) << "edParamA"
                                                  << "mSettings";
    QTest::newRow("Spanish: Alt+Y opens Ayuda") << "es" << int(Qt::Key_Y) << "edParamA"
                                                << "mHelp";
}

// Alt and a title's letter, typed in a parameter field, open that menu; the
// field keeps its text.
void TestDesktop::altLetterOpensTheMenu()
{
    QFETCH(QString, language);
    QFETCH(int, key);
    QFETCH(QString, field);
    QFETCH(QString, menu);
    InstallTranslations({language});
    TRecordingDialogs dialogs;
    TTestMuscles w(&dialogs);
    w.show();
    QVERIFY(QTest::qWaitForWindowActive(&w));
    auto* edit = Named<QLineEdit>(&w, field);
    auto* expected = Named<QMenu>(&w, menu);
    QVERIFY(edit && expected);
    edit->setText(QStringLiteral("10"));
    edit->setFocus();
    QTRY_COMPARE(QApplication::focusWidget(), edit);

    QTest::keyClick(edit, Qt::Key(key), Qt::AltModifier);

    QTRY_COMPARE(QApplication::activePopupWidget(), expected);
    QCOMPARE(edit->text(), QStringLiteral("10"));
    expected->close();
    QTRY_VERIFY(!QApplication::activePopupWidget());
}

void TestDesktop::statusLineConfirms_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("answer"); // the name the file dialog gives
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("written"); // the file that must then exist

    QTest::newRow("graph copied") << "en"
                                  << "copy graph"
                                  << ""
                                  << "Graph copied"
                                  << "";
    QTest::newRow("graph saved as a PNG picture") << "en"
                                                  << "save graph"
                                                  << "lesson.png"
                                                  << "Graph saved as lesson.png"
                                                  << "lesson.png";
    QTest::newRow("graph saved as a PDF document") << "en"
                                                   << "save graph"
                                                   << "lesson.pdf"
                                                   << "Graph saved as lesson.pdf"
                                                   << "lesson.pdf";
    QTest::newRow("data exported") << "en"
                                   << "export data"
                                   << "points.csv"
                                   << "Data exported to points.csv"
                                   << "points.csv";
    QTest::newRow("session saved as") << "en"
                                      << "save session as"
                                      << "lesson.tensigraph"
                                      << "Saved lesson.tensigraph"
                                      << "lesson.tensigraph";
    QTest::newRow("session saved as, the suffix added") << "en"
                                                        << "save session as"
                                                        << "lesson"
                                                        << "Saved lesson.tensigraph"
                                                        << "lesson.tensigraph";
    QTest::newRow("named session saved again") << "en"
                                               << "save session again"
                                               << "week 2.tensigraph"
                                               << "Saved week 2.tensigraph"
                                               << "week 2.tensigraph";
    QTest::newRow("chart copied") << "en"
                                  << "copy chart"
                                  << ""
                                  << "Chart copied"
                                  << "";
    QTest::newRow("chart saved") << "en"
                                 << "save chart"
                                 << "chart.svg"
                                 << "Chart saved as chart.svg"
                                 << "chart.svg";
    // A name without a suffix gets ".pdf".
    QTest::newRow("table exported") << "en"
                                    << "export table"
                                    << "frog"
                                    << "Table exported to frog.pdf"
                                    << "frog.pdf";
    QTest::newRow("German: graph copied") << "de"
                                          << "copy graph"
                                          << ""
                                          << "Diagramm kopiert"
                                          << "";
    QTest::newRow("Spanish: session saved") << "es"
                                            << "save session as"
                                            << "clase.tensigraph"
                                            << "clase.tensigraph guardado"
                                            << "clase.tensigraph";
    // Nothing done, nothing confirmed.
    QTest::newRow("save graph cancelled") << "en"
                                          << "save graph"
                                          << ""
                                          << ""
                                          << "";
    QTest::newRow("save graph refused: no picture's suffix") << "en"
                                                             << "save graph"
                                                             << "lesson.txt"
                                                             << ""
                                                             << "";
    QTest::newRow("session save cancelled") << "en"
                                            << "save session as"
                                            << ""
                                            << ""
                                            << "";
}

void TestDesktop::statusLineConfirms()
{
    QFETCH(QString, language);
    QFETCH(QString, command);
    QFETCH(QString, answer);
    QFETCH(QString, message);
    QFETCH(QString, written);
    InstallTranslations({language});
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString answered = answer.isEmpty() ? QString() : dir.filePath(answer);
    TRecordingDialogs dialogs;
    TTestMuscles w(&dialogs);
    QVERIFY(ShowHillCurve(w));
    QVERIFY(dialogs.calls.isEmpty());
    QCOMPARE(StatusLineOf(w).bVisible, false); // one curve stays within its axes
    const QRect client = w.centralWidget()->geometry();
    const QSize size = w.size();
    w.GraphCommands().askFileName = [&](TGraphCommands::TFileKind) { return answered; };
    w.SessionCommands().askFileName = [&](bool) { return answered; };

    if (command == QLatin1String("copy graph")) {
        w.GraphCommands().acCopy->trigger();
    } else if (command == QLatin1String("save graph")) {
        w.GraphCommands().acSave->trigger();
    } else if (command == QLatin1String("export data")) {
        w.GraphCommands().acExport->trigger();
    } else if (command == QLatin1String("save session as")) {
        w.SessionCommands().acSaveAs->trigger();
    } else if (command == QLatin1String("save session again")) {
        w.SessionCommands().acSaveAs->trigger();
        w.statusBar()->clearMessage();
        QVERIFY(QFile::remove(answered));
        w.SessionCommands().askFileName = [](bool) -> QString { qFatal("Save asked for a name it has"); };
        w.SessionCommands().acSave->trigger();
    } else if (command == QLatin1String("export table")) {
        Named<QAction>(&w, QStringLiteral("mGraphMeasured"))->trigger();
        TfMeasured* measured = MeasuredWindowOf(&w);
        QVERIFY(measured);
        measured->Table()->SetPoints({{0, 20, 40}, {4.5, 1.6, 0.5}});
        measured->fileNameHook = [&](QWidget*, bool) { return answered; };
        measured->acExportPdf->trigger();
    } else {
        TfExperiment* experiment = ExperimentWithTwoLoads(w);
        QVERIFY(experiment);
        experiment->askFileName = [&] { return answered; };
        (command == QLatin1String("copy chart") ? experiment->acCopy : experiment->acSave)->trigger();
    }

    const TStatusLine line = StatusLineOf(w);
    QCOMPARE(line.sMessage, message);
    QCOMPARE(line.bVisible, !message.isEmpty());
    // The line comes under the fields and the graph, which stay where they
    // were.
    QCOMPARE(w.centralWidget()->geometry(), client);
    if (!written.isEmpty())
        QVERIFY2(QFileInfo(dir.filePath(written)).size() > 0, qPrintable(written));
    // A refused name is reported as an error instead; a success is not.
    QCOMPARE(dialogs.calls.size(), answer.endsWith(QLatin1String(".txt")) ? 1 : 0);

    // A change of the graph meanwhile leaves the confirmation standing.
    w.btClear->click();
    QCOMPARE(StatusLineOf(w).sMessage, message);
    QCOMPARE(StatusLineOf(w).bVisible, !message.isEmpty());
    // The confirmation goes after a while, and the line with it while no
    // curve reaches beyond the axes.
    w.statusBar()->clearMessage();
    QCOMPARE(StatusLineOf(w).bVisible, false);
    // The window takes its designed size again.
    QCOMPARE(w.size(), size);
}

void TestDesktop::statusLineShowsOneMessage_data()
{
    // Steps: "cut" draws a curve beyond the first curve's axes, "copy"
    // confirms Copy graph, "fit" fits the axes to all curves, "expire" lets
    // the confirmation go. After each step the line shows the message given:
    // "warning", the confirmation "Graph copied", or nothing.
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QStringList>("shown");
    QTest::newRow("a confirmation replaces the warning, which comes back")
        << QStringList{"cut", "copy", "expire"} << QStringList{"warning", "Graph copied", "warning"};
    QTest::newRow("the warning stays away once the curves fit")
        << QStringList{"cut", "copy", "fit", "expire"} << QStringList{"warning", "Graph copied", "Graph copied", ""};
    QTest::newRow("a confirmation alone") << QStringList{"copy", "expire"} << QStringList{"Graph copied", ""};
    QTest::newRow("a new warning replaces a confirmation")
        << QStringList{"copy", "cut", "copy"} << QStringList{"Graph copied", "warning", "Graph copied"};
}

// The status line shows one message at a time: the newest of a confirmation
// and the warning of curves beyond the axes, the warning again once the
// confirmation has gone while it is still true, and nothing once neither
// stands.
void TestDesktop::statusLineShowsOneMessage()
{
    QFETCH(QStringList, steps);
    QFETCH(QStringList, shown);
    TRecordingDialogs dialogs;
    TTestMuscles w(&dialogs);
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    Named<QAction>(&w, QStringLiteral("mSettingsCurveV"))->trigger();
    Named<QAction>(&w, QStringLiteral("mSettingsMultCurves"))->trigger();
    TypeHill(w);
    w.btCompute->click();
    w.btDraw->click();
    QStatusBar* status = w.statusBar();
    auto* warning = status->findChild<QLabel*>(QStringLiteral("laAxesExceeded"));
    auto* button = status->findChild<QToolButton*>(QStringLiteral("btFitAxes"));
    QVERIFY(warning && button);
    for (qsizetype i = 0; i < steps.size(); ++i) {
        const QString& step = steps[i];
        if (step == QLatin1String("cut")) {
            w.edParamC->setText(QStringLiteral("440"));
            w.btCompute->click();
            w.btDraw->click();
        } else if (step == QLatin1String("copy")) {
            w.GraphCommands().acCopy->trigger();
        } else if (step == QLatin1String("fit")) {
            Named<QAction>(&w, QStringLiteral("mGraphFitAxes"))->trigger();
        } else {
            status->clearMessage();
        }
        const QString where = step + QStringLiteral(", step %1").arg(i + 1);
        const bool warned = warning->isVisibleTo(&w);
        QCOMPARE(button->isVisibleTo(&w), warned);
        QString seen = warned ? QStringLiteral("warning") : status->currentMessage();
        QVERIFY2(!(warned && !status->currentMessage().isEmpty()),
                 qPrintable(where + QStringLiteral(": the warning beside \"%1\"").arg(status->currentMessage())));
        QVERIFY2(seen == shown[i], qPrintable(where + QStringLiteral(": \"%1\" shown").arg(seen)));
        QCOMPARE(status->isVisibleTo(&w), !seen.isEmpty());
    }
    QVERIFY(dialogs.calls.isEmpty());
}

// The four graph commands explain themselves in a tip, shown in the Graph
// menu and in the graph's context menu, which a right click opens.
void TestDesktop::graphCommandsShowTips()
{
    TRecordingDialogs dialogs;
    TTestMuscles w(&dialogs);
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    TGraphCommands& commands = w.GraphCommands();
    QSet<QString> tips;
    for (QAction* action : {commands.acCopy, commands.acSave, commands.acExport, commands.acPrint}) {
        const QString tip = action->toolTip();
        QString plain = action->text();
        plain.remove(QLatin1Char('&')).remove(QChar(0x2026));
        // A tip of its own, not the entry's text again.
        QVERIFY2(tip.size() > plain.size() + 10, qPrintable(tip));
        tips.insert(tip);
    }
    QCOMPARE(tips.size(), 4);
    QVERIFY(w.mGraph->toolTipsVisible());
    QMenu* context = commands.mContext;
    QVERIFY(context->toolTipsVisible());
    QCOMPARE(context->actions(),
             (QList<QAction*>{commands.acCopy, commands.acSave, commands.acExport, commands.acPrint}));

    const QPoint at(w.imGraph->width() / 2, w.imGraph->height() / 2);
    QContextMenuEvent click(QContextMenuEvent::Mouse, at, w.imGraph->mapToGlobal(at));
    QApplication::sendEvent(w.imGraph, &click);
    QTRY_VERIFY(context->isVisible());
    context->close();
}

void TestDesktop::helpWindowTitleNamesItsText_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("heading");

    QTest::newRow("physiology") << "en"
                                << "mHelpPhysio"
                                << "Physiology help \u2013 Tensigraph"
                                << "Physiology: Tetanized Tensigraph.";
    QTest::newRow("application") << "en"
                                 << "mHelpHelp"
                                 << "Application help \u2013 Tensigraph"
                                 << "Physiology: Tetanized Tensigraph.";
    QTest::newRow("German physiology") << "de"
                                       << "mHelpPhysio"
                                       << "Hilfe zur Physiologie \u2013 Tensigraph"
                                       << "Physiologie: Tetanisierter Tensigraph.";
    QTest::newRow("French application") << "fr"
                                        << "mHelpHelp"
                                        << "Aide sur le programme \u2013 Tensigraph"
                                        << "Physiologie\u00a0: Tensigraph tétanisé.";
}

// The help window's title says which text it holds, and changes with it;
// the heading inside stays the program's.
void TestDesktop::helpWindowTitleNamesItsText()
{
    QFETCH(QString, language);
    QFETCH(QString, entry);
    QFETCH(QString, title);
    QFETCH(QString, heading);
    InstallTranslations({language});
    QVERIFY(QDir::setCurrent(QStringLiteral(TENSI_DATA_DIR)));
    TRecordingDialogs dialogs;
    TTestMuscles w(&dialogs);
    TfHelp help;
    w.SetHelpWindow(&help);
    // The other text first: the title follows the text shown last.
    const bool physio = entry == QLatin1String("mHelpPhysio");
    (physio ? w.mHelpHelp : w.mHelpPhysio)->trigger();
    const QString other = help.windowTitle();
    Named<QAction>(&w, entry)->trigger();

    QVERIFY(dialogs.calls.isEmpty());
    QVERIFY(help.isVisible());
    QCOMPARE(help.windowTitle(), title);
    QVERIFY(other != title);
    QVERIFY(other.endsWith(QStringLiteral(" \u2013 Tensigraph")));
    QCOMPARE(help.StaticText1->text(), heading);
}

// The About box keeps its message, caption and icon, and adds the licence
// and the address of the source, the one the desktop's metainfo gives.
void TestDesktop::aboutBoxGivesLicenceAndSource()
{
    TRecordingDialogs dialogs;
    TTestMuscles w(&dialogs);
    w.mHelpAbout->trigger();
    QCOMPARE(dialogs.calls.size(), 1);
    const TDialogCall call = dialogs.calls[0]; // a copy: the second call below grows the list
    QCOMPARE(call.sCaption, QStringLiteral("About \"Tensigraph\""));
    QCOMPARE(
        call.sText,
        QStringLiteral("Physiology:\r\nTetanized Tensigraph graphs using Hill\u2019s equation of muscle performance "
                       "resp. two- or three-state cross-bridge kinetics models.\r\n\r\nVersion 1.0"));
    QCOMPARE(call.type, TMsgDlgType::mtInformation);
    QVERIFY2(call.sNote.contains(QStringLiteral("GPL-3.0-or-later")), qPrintable(call.sNote));

    QFile metainfo(QStringLiteral(TENSI_DATA_DIR "/../packaging/io.github.tensigraph.Tensigraph.metainfo.xml.in"));
    QVERIFY(metainfo.open(QIODevice::ReadOnly));
    const QRegularExpressionMatch homepage = QRegularExpression(QStringLiteral("<url type=\"homepage\">([^<]+)</url>"))
                                                 .match(QString::fromUtf8(metainfo.readAll()));
    QVERIFY(homepage.hasMatch());
    QVERIFY2(call.sNote.contains(homepage.captured(1)), qPrintable(call.sNote));

    // In another language the note is translated, the licence and address
    // kept.
    InstallTranslations({QStringLiteral("de")});
    w.mHelpAbout->trigger();
    QCOMPARE(dialogs.calls.size(), 2);
    const QString german = dialogs.calls[1].sNote;
    QVERIFY(german != call.sNote);
    QVERIFY(german.contains(QStringLiteral("GPL-3.0-or-later")));
    QVERIFY(german.contains(homepage.captured(1)));
}

// The real box: the message as it stands, one OK, the information icon, and
// the note as the box's informative text.
void TestDesktop::aboutBoxShownWithItsNote()
{
    TQtDialogs real;
    TTestMuscles w(&real);
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    bool seen = false;
    QString caption, text, note;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    int buttons = 0;
    AnswerModalDialog(&w, [&](QWidget* dialog) {
        auto* box = qobject_cast<QMessageBox*>(dialog);
        if (!box)
            return;
        seen = true;
        caption = box->windowTitle();
        text = box->text();
        note = box->informativeText();
        icon = box->icon();
        buttons = int(box->buttons().size());
        box->button(QMessageBox::Ok)->click();
    });
    w.mHelpAbout->trigger();

    QVERIFY(seen);
    QCOMPARE(caption, QStringLiteral("About \"Tensigraph\""));
    QCOMPARE(text,
             QStringLiteral("Physiology:\nTetanized Tensigraph graphs using Hill\u2019s equation of muscle "
                            "performance resp. two- or three-state cross-bridge kinetics models.\n\nVersion 1.0"));
    QCOMPARE(icon, QMessageBox::Information);
    QCOMPARE(buttons, 1);
    QCOMPARE(note, AboutNote());
}

// Open Recent is kept in Qt's test folder during a test run: saving a
// session lists it there, and the user's own settings file stays as it was.
void TestDesktop::settingsStayInTheTestFolder()
{
    QString configHome = qEnvironmentVariable("XDG_CONFIG_HOME");
    if (configHome.isEmpty())
        configHome = QDir::homePath() + QStringLiteral("/.config");
    QFile userFile(configHome + QStringLiteral("/Tensigraph/Tensigraph.conf"));
    const bool existed = userFile.exists();
    const QByteArray before = userFile.open(QIODevice::ReadOnly) ? userFile.readAll() : QByteArray();
    userFile.close();

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString saved = dir.filePath(QStringLiteral("kept apart.tensigraph"));
    TRecordingDialogs dialogs;
    {
        TTestMuscles w(&dialogs);
        TypeHill(w);
        w.SessionCommands().askFileName = [&](bool) { return saved; };
        w.SessionCommands().acSaveAs->trigger();
    }
    QVERIFY(dialogs.calls.isEmpty());

    const QSettings settings(QStringLiteral("Tensigraph"), QStringLiteral("Tensigraph"));
    QCOMPARE(settings.value(QStringLiteral("recentFiles")).toStringList().value(0),
             QFileInfo(saved).absoluteFilePath());
    QVERIFY2(
        !QFileInfo(settings.fileName()).absoluteFilePath().startsWith(QFileInfo(configHome).absoluteFilePath() + '/'),
        qPrintable(settings.fileName()));
    QCOMPARE(userFile.exists(), existed);
    if (existed) {
        QVERIFY(userFile.open(QIODevice::ReadOnly));
        QCOMPARE(userFile.readAll(), before);
    }
    // The recovery copy likewise.
    QVERIFY(!TSessionCommands::RecoveryFileName().startsWith(QDir::homePath() + QStringLiteral("/.local/")));
}

TENSI_TEST_MAIN(TestDesktop)
void TestDesktop::printAsksWithThePrintDialog_data()
{
    QTest::addColumn<QString>("what");
    QTest::addColumn<QString>("title");
    QTest::newRow("graph") << "graph" << QStringLiteral("Print graph");
    QTest::newRow("chart") << "chart" << QStringLiteral("Print chart");
    QTest::newRow("measured-data table") << "table" << QStringLiteral("Print table");
}

// Print asks with Qt's print dialog, which comes from the module loaded on
// first use, titled for what is printed; cancelling it prints nothing, even
// to the file an earlier print went to.
void TestDesktop::printAsksWithThePrintDialog()
{
    QFETCH(QString, what);
    QFETCH(QString, title);
    TRecordingDialogs dialogs;
    TTestMuscles w(&dialogs);
    QVERIFY(ShowHillCurve(w));
    QAction* print = w.GraphCommands().acPrint;
    std::function<bool(QPrinter&)>* ask = &w.GraphCommands().askPrinter;
    if (what == QLatin1String("chart")) {
        TfExperiment* experiment = ExperimentWithTwoLoads(w);
        QVERIFY(experiment);
        print = experiment->acPrint;
        ask = &experiment->askPrinter;
    } else if (what == QLatin1String("table")) {
        Named<QAction>(&w, QStringLiteral("mGraphMeasured"))->trigger();
        TfMeasured* measured = MeasuredWindowOf(&w);
        QVERIFY(measured);
        measured->Table()->SetPoints({{0, 20, 40}, {4.5, 1.6, 0.5}});
        print = measured->acPrint;
        ask = &measured->askPrinter;
    }
    // A first print goes to a PDF file; the printer keeps its name.
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString pdf = dir.filePath(QStringLiteral("printed.pdf"));
    const std::function<bool(QPrinter&)> withDialog = *ask;
    *ask = [&](QPrinter& p) {
        p.setOutputFormat(QPrinter::PdfFormat);
        p.setOutputFileName(pdf);
        return true;
    };
    print->trigger();
    QVERIFY(QFile::remove(pdf));
    *ask = withDialog;

    QString shownTitle;
    QString shownClass;
    AnswerModalDialog(this, [&](QWidget* dialog) {
        shownTitle = dialog->windowTitle();
        shownClass = QString::fromLatin1(dialog->metaObject()->className());
        qobject_cast<QDialog*>(dialog)->reject();
    });
    print->trigger();
    QCOMPARE(shownClass, QStringLiteral("QPrintDialog"));
    QCOMPARE(shownTitle, title);
    QVERIFY(dialogs.calls.isEmpty());
    QVERIFY(!QFile::exists(pdf));
}

void TestDesktop::undoEntriesNameTheStep_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("undo");      // the Edit menu's first entry with nothing to take back
    QTest::addColumn<QString>("undoDraw");  // after a Draw
    QTest::addColumn<QString>("redoClear"); // the second entry after a Clear taken back
    QTest::newRow("English") << "en" << "&Undo"
                             << "&Undo Draw"
                             << "&Redo Clear";
    QTest::newRow("German") << "de" << "&R\u00fcckg\u00e4ngig"
                            << "&R\u00fcckg\u00e4ngig: Zeichnen"
                            << "&Wiederholen: L\u00f6schen";
    QTest::newRow("French") << "fr" << "&Annuler"
                            << "&Annuler\u00a0: Tracer"
                            << "&R\u00e9tablir\u00a0: Effacer";
    QTest::newRow("Spanish") << "es" << "&Deshacer"
                             << "&Deshacer: Dibujar"
                             << "&Rehacer: Borrar";
}

// The Edit menu's entries name the step they take back or make again, in
// the language of the words, and say "Undo" alone again when no step is left.
void TestDesktop::undoEntriesNameTheStep()
{
    QFETCH(QString, language);
    QFETCH(QString, undo);
    QFETCH(QString, undoDraw);
    QFETCH(QString, redoClear);
    InstallTranslations({language});
    TRecordingDialogs dialogs;
    TTestMuscles w(&dialogs);
    const TSessionCommands& session = w.SessionCommands();
    QCOMPARE(session.acUndo->text(), undo);

    w.Document().SetText(TParamField::ParamA, QStringLiteral("10"));
    w.Document().SetText(TParamField::ParamB, QStringLiteral("1"));
    w.Document().SetText(TParamField::ParamC, QStringLiteral("110"));
    QVERIFY(!w.Document().Compute(QLocale::c()).Failed());
    w.Document().Draw();
    QCOMPARE(session.acUndo->text(), undoDraw);
    w.Document().ClearGraph();
    w.Document().Undo();
    QCOMPARE(session.acRedo->text(), redoClear);
    QCOMPARE(session.acUndo->text(), undoDraw);
    while (w.Document().UndoStack()->canUndo())
        w.Document().Undo();
    QCOMPARE(session.acUndo->text(), undo);
}

#include "tst_desktop.moc"
