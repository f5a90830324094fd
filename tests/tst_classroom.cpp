// SPDX-License-Identifier: GPL-3.0-or-later
// Notes and assignments in the document, the session file and the window:
// notes and answers are undo steps like every other change and survive Save
// and Open; an assignment's mystery muscle cannot be revealed or changed;
// the notes window opens with a session that has notes; the worked examples
// carry their descriptions and sources in every language; the grades window
// shows and exports the command line's table.
#include "support/hillpoints.h"
#include "support/mainwindow.h"
#include "support/testmain.h"
#include "support/recording_dialogs.h"
#include "assign/grading.h"
#include "assign/pack.h"
#include "assign/roster.h"
#include "core/errors.h"
#include "data/fit.h"
#include "data/measuredtable.h"
#include "document/document.h"
#include "experiment/experimentrun.h"
#include "i18n/language.h"
#include "session/sessionfile.h"
#include "ui/assignments.h"
#include "ui/experiment.h"
#include "ui/notes.h"
#include "ui/sessioncommands.h"

#include <QAction>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSortFilterProxyModel>
#include <QTableView>
#include <QTemporaryDir>
#include <QUndoStack>
#include <QtTest>

#include <cmath>

namespace {

// An assignment as the pack makes it, for the student "anna".
TDocumentState AnnaAssignment()
{
    // Only the notes are set on the lesson; AssignmentState builds the rest from it and the key
    // entry, including the mystery muscle that later tests read back through experiment.mystery
    // and that locks the experiment once the state is loaded.
    TDocumentState lesson;
    lesson.notes = QStringLiteral("Find Fmax, Vmax and K.");
    // The student id given to the key entry is what the tests later find in Assignment()->sStudent
    // and in the written "assignment" object.
    return AssignmentState(lesson, KeyEntryOf(TStudent{QStringLiteral("anna"), QString(), 2}, "correct horse"));
}

QJsonObject JsonOf(const QByteArray& bytes)
{
    // For bytes that do not parse as a JSON object, QJsonDocument gives a null document whose
    // object() is empty, so a bad write shows up as missing keys in the comparisons rather than as
    // an exception.
    return QJsonDocument::fromJson(bytes).object();
}

} // namespace

// Qt Test runs each private slot as a test function in declaration order, and a slot ending in
// _data supplies the rows that the slot of the same name then runs once each.
class TestClassroom : public QObject {
    Q_OBJECT

private slots:
    void notesAreUndoSteps();
    void answersAreUndoSteps();
    void answersRefused_data();
    void answersRefused();
    void notesAndAnswersRoundTrip();
    void readerRefuses_data();
    void readerRefuses();
    void assignmentKeepsItsMystery();
    void studentWindowCannotReveal();
    void notesWindowFollowsTheDocument();
    void examplesInEveryLanguage_data();
    void examplesInEveryLanguage();
    void recoveryKeepsNotesAndAnswers();
    void makeDialogWritesThePack();
    void gradesWindowSortsAndExports();
};

// Typing in the notes is one step until something else comes between; a
// save ends the step, so Undo goes back to the saved text.
void TestClassroom::notesAreUndoSteps()
{
    TDocument doc;
    QSignalSpy changed(&doc, &TDocument::notesChanged);
    doc.SetNotes(QStringLiteral("F"));
    doc.SetNotes(QStringLiteral("Fi"));
    doc.SetNotes(QStringLiteral("Find Fmax"));
    // The three SetNotes calls merge into one undo step because nothing else is pushed between
    // them.
    QCOMPARE(doc.UndoStack()->count(), 1);
    QVERIFY(doc.IsModified());
    doc.MarkSaved();
    doc.SetNotes(QStringLiteral("Find Fmax and K"));
    QCOMPARE(doc.UndoStack()->count(), 2);
    QVERIFY(doc.IsModified());
    doc.Undo();
    QCOMPARE(doc.Notes(), QStringLiteral("Find Fmax"));
    // Undoing back to the point of MarkSaved clears IsModified again, so the modified state
    // follows the position in the undo stack rather than being set once by any edit.
    QVERIFY(!doc.IsModified());
    doc.Undo();
    QCOMPARE(doc.Notes(), QString());
    doc.Redo();
    doc.Redo();
    QCOMPARE(doc.Notes(), QStringLiteral("Find Fmax and K"));
    // Every SetNotes emits notesChanged even when it merges into an earlier step: four SetNotes,
    // two Undo and two Redo give 4 + 2 + 2 = 8 signals.
    QCOMPARE(changed.count(), 8);
    // Another command between two edits makes them two steps.
    doc.MeasuredTable()->SetPoints(HillPoints());
    doc.SetNotes(QStringLiteral("x"));
    // Two notes steps, the SetPoints step and the new notes step make 4.
    QCOMPARE(doc.UndoStack()->count(), 4);
    doc.Undo();
    // One Undo takes back only the "x" step; the SetPoints step below it keeps the measured table
    // as set.
    QCOMPARE(doc.Notes(), QStringLiteral("Find Fmax and K"));
    // Notes longer than a session holds are refused whole.
    QVERIFY_THROWS_EXCEPTION(TAppError, doc.SetNotes(QString(iMaxNotesLength + 1, QLatin1Char('x'))));
    // The refused call leaves the notes as they were before it.
    QCOMPARE(doc.Notes(), QStringLiteral("Find Fmax and K"));
}

void TestClassroom::answersAreUndoSteps()
{
    TDocument doc;
    doc.Load(AnnaAssignment());
    QSignalSpy changed(&doc, &TDocument::assignmentChanged);
    doc.SetAnswers({70.7, 5.07, 0.203});
    doc.SetAnswers({71.0, 5.07, 0.203});
    // Unlike notes, two SetAnswers calls in a row stay two separate steps.
    QCOMPARE(doc.UndoStack()->count(), 2);
    QVERIFY(doc.IsModified());
    doc.Undo();
    QCOMPARE(doc.Assignment()->answers->rFMax, 70.7);
    doc.Undo();
    // Undoing the first answers leaves the optional empty, not filled with zeros.
    QVERIFY(!doc.Assignment()->answers);
    // Loading the assignment did not mark the document modified, so undoing both answer steps
    // returns it to unmodified.
    QVERIFY(!doc.IsModified());
    doc.Redo();
    QCOMPARE(doc.Assignment()->answers->rK, 0.203);
    // Two sets, two Undo and one Redo give 2 + 2 + 1 = 5 assignmentChanged signals.
    QCOMPARE(changed.count(), 5);
    QCOMPARE(doc.Assignment()->sStudent, QStringLiteral("anna"));
}

void TestClassroom::answersRefused_data()
{
    QTest::addColumn<bool>("assignment");
    QTest::addColumn<double>("fMax");
    QTest::addColumn<double>("vMax");
    QTest::addColumn<double>("k");
    // Each row breaks one rule and keeps the others valid; the first keeps all three values valid,
    // so its refusal comes only from the missing assignment.
    QTest::newRow("no assignment") << false << 70.0 << 5.0 << 0.2;
    QTest::newRow("zero") << true << 0.0 << 5.0 << 0.2;
    QTest::newRow("negative") << true << 70.0 << -5.0 << 0.2;
    // std::nan("") is a quiet NaN, which compares unequal even to itself.
    QTest::newRow("not a number") << true << 70.0 << 5.0 << std::nan("");
    // HUGE_VAL is positive infinity for a double.
    QTest::newRow("infinite") << true << HUGE_VAL << 5.0 << 0.2;
}

void TestClassroom::answersRefused()
{
    QFETCH(bool, assignment);
    QFETCH(double, fMax);
    QFETCH(double, vMax);
    QFETCH(double, k);
    TDocument doc;
    if (assignment)
        doc.Load(AnnaAssignment());
    QVERIFY_THROWS_EXCEPTION(TAppError, doc.SetAnswers({fMax, vMax, k}));
    // A refused SetAnswers pushes no undo step and leaves the document unmodified.
    QCOMPARE(doc.UndoStack()->count(), 0);
    QVERIFY(!doc.IsModified());
    // Without an assignment Assignment() is null, so the first alternative holds; with one, the
    // answers must still be absent.
    QVERIFY(!doc.Assignment() || !doc.Assignment()->answers);
}

// The notes and the answers read back exactly, the answers as JSON numbers
// in the object the format names, absent until given.
void TestClassroom::notesAndAnswersRoundTrip()
{
    TDocumentState state = AnnaAssignment();
    // Embedded and trailing newlines, a blank line and non-ASCII characters check that the notes
    // are written and read back exactly, with no trimming.
    state.notes = QStringLiteral("Zeile 1\nF\u2098\u2090\u2093 in g, \u00AB citation \u00BB \u2014 fin.\n\n");
    QJsonObject json = JsonOf(WriteSession(state));
    // Before any answers are given, the assignment object holds the student alone.
    QCOMPARE(json.value(QStringLiteral("assignment")).toObject(),
             QJsonObject({{QStringLiteral("student"), QStringLiteral("anna")}}));
    // 0.1 + 0.2 is not exactly 0.3, and 1/3 has no short decimal form, so the exact comparisons
    // below only pass if the numbers are written at full precision.
    state.assignment->answers = TAnswers{0.1 + 0.2, 1.0 / 3.0, 4.9e-3};
    const QByteArray bytes = WriteSession(state);
    json = JsonOf(bytes);
    const QJsonObject answers = json.value(QStringLiteral("assignment"))[QStringLiteral("answers")].toObject();
    // QJsonObject keeps its keys sorted, so they come back as Fmax, K, Vmax whatever order the
    // writer used.
    QCOMPARE(answers.keys(), (QStringList{QStringLiteral("Fmax"), QStringLiteral("K"), QStringLiteral("Vmax")}));
    QCOMPARE(answers.value(QStringLiteral("Fmax")).toDouble(), 0.1 + 0.2);
    QCOMPARE(json.value(QStringLiteral("notes")).toString(), state.notes);

    const TDocumentState read = ReadSession(bytes, QLocale::c());
    QCOMPARE(read.notes, state.notes);
    QVERIFY(read.assignment && read.assignment->answers);
    QCOMPARE(read.assignment->sStudent, QStringLiteral("anna"));
    // The mystery seed read back must match too, so an assignment file carries its mystery muscle
    // along with the answers.
    QVERIFY(*read.assignment->answers == *state.assignment->answers);
    QCOMPARE(read.experiment.mystery->seed, state.experiment.mystery->seed);
    // ReadSubmission reads the same bytes and returns only the assignment and the mystery seed.
    const TSubmission submission = ReadSubmission(bytes);
    QVERIFY(*submission.assignment.answers == *state.assignment->answers);
    QCOMPARE(*submission.mysterySeed, state.experiment.mystery->seed);

    // Through the document and a file: Load, then State, then the file.
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("anna.tensigraph"));
    TDocument doc;
    doc.Load(read);
    // The file is written from doc.State(), so this only passes if Load copied the notes and the
    // assignment into the document.
    SaveSessionFile(file, doc.State());
    const TDocumentState again = OpenSessionFile(file, QLocale::c());
    QCOMPARE(again.notes, state.notes);
    QVERIFY(*again.assignment->answers == *state.assignment->answers);
    // A session without notes or an assignment writes neither.
    json = JsonOf(WriteSession(TDocumentState()));
    // The empty state here is also the base that readerRefuses writes into, which is why its
    // inserted notes and assignment members have no duplicates.
    QVERIFY(!json.contains(QStringLiteral("notes")) && !json.contains(QStringLiteral("assignment")));
}

void TestClassroom::readerRefuses_data()
{
    // member is a raw JSON member spliced into a written session, mystery says whether that
    // session has a mystery muscle, and message is a substring the reader's error must contain.
    QTest::addColumn<QByteArray>("member");
    QTest::addColumn<bool>("mystery");
    QTest::addColumn<QString>("message");
    QTest::newRow("notes not a text") << QByteArray("\"notes\": 3") << false << QStringLiteral("\"notes\" is not");
    // These rows give the base session a mystery muscle, so the only fault left is the one in the
    // inserted member.
    QTest::newRow("student missing") << QByteArray("\"assignment\": {}") << true
                                     << QStringLiteral("assignment.student");
    QTest::newRow("student empty") << QByteArray("\"assignment\": {\"student\": \"\"}") << true
                                   << QStringLiteral("assignment.student");
    QTest::newRow("answer negative") << QByteArray(
        "\"assignment\": {\"student\": \"a\", \"answers\": {\"Fmax\": 70, \"Vmax\": -1, \"K\": 0.2}}")
                                     << true << QStringLiteral("assignment.answers.Vmax");
    QTest::newRow("answer missing") << QByteArray("\"assignment\": {\"student\": \"a\", \"answers\": {\"Fmax\": 70}}")
                                    << true << QStringLiteral("assignment.answers.Vmax");
    // A well-formed assignment in a session without a mystery muscle is refused, so an assignment
    // needs its mystery.
    QTest::newRow("no mystery muscle") << QByteArray("\"assignment\": {\"student\": \"a\"}") << false
                                       << QStringLiteral("mystery muscle");
    QTest::newRow("translation not a text")
        << QByteArray("\"translatedNotes\": {\"de\": []}") << false << QStringLiteral("translatedNotes.de");
}

void TestClassroom::readerRefuses()
{
    QFETCH(QByteArray, member);
    QFETCH(bool, mystery);
    QFETCH(QString, message);
    TDocumentState state;
    if (mystery) {
        state.experiment.mystery = TMystery{5, false};
        state.experiment.params = state.experiment.mystery->Params();
    }
    QByteArray bytes = WriteSession(state);
    // The member goes in right after the first '{', as the first member of the top-level object;
    // its trailing comma is valid JSON only if the written object has at least one more member
    // after it.
    bytes.insert(bytes.indexOf('{') + 1, "\n    " + member + ",");
    try {
        ReadSession(bytes, QLocale::c());
        // Reaching this line means ReadSession accepted a session it should have refused.
        QFAIL("the session was read");
    } catch (const TSessionError& error) {
        // QVERIFY2 prints the actual message when the expected text is not in it.
        QVERIFY2(error.Message().contains(message), qPrintable(error.Message()));
    }
}

// An assignment's mystery muscle stays on, hidden and the same: Reveal, a
// new mystery muscle and the main window's muscle are refused, and a new
// seed changes the noise alone.
void TestClassroom::assignmentKeepsItsMystery()
{
    TDocument doc;
    const TDocumentState state = AnnaAssignment();
    doc.Load(state);
    TExperimentRun* run = doc.Experiment();
    // Loading an assignment locks the mystery muscle, and the calls below each throw while it is
    // locked.
    QVERIFY(run->MysteryLocked());
    QVERIFY_THROWS_EXCEPTION(TAppError, run->RevealMystery());
    QVERIFY_THROWS_EXCEPTION(TAppError, run->EndMystery());
    QVERIFY_THROWS_EXCEPTION(TAppError, run->StartMystery(1));
    QVERIFY(run->MysteryHidden());
    // Setup() returns a copy; the changed seed and noise reach the run only through RunSeries.
    TExperimentSetup setup = run->Setup();
    setup.seed = 12345;
    setup.rLengthNoise = 1e-4;
    TParamFailure failure;
    // ExperimentMuscle still returns a muscle while the mystery is hidden, so the series can be
    // measured without revealing it.
    const std::optional<TModelParams> muscle = doc.ExperimentMuscle(failure);
    QVERIFY(muscle);
    run->RunSeries(*muscle, {10, 20}, setup);
    // The run keeps two separate seeds: the mystery's stays as loaded while the setup's takes the
    // new value.
    QCOMPARE(run->Mystery()->seed, state.experiment.mystery->seed);
    QCOMPARE(run->Setup().seed, quint64(12345));
    // The two-entry list passed to RunSeries gives two contractions.
    QCOMPARE(run->Contractions().size(), size_t(2));
    // A session that is no assignment unlocks it.
    doc.Load(TDocumentState());
    // The run pointer taken before stays valid across this Load, so the document reuses the same
    // experiment object and only its lock changes.
    QVERIFY(!run->MysteryLocked());
    run->StartMystery(3);
    run->RevealMystery();
    QVERIFY(!run->MysteryHidden());
}

// A student's file opened in the window: the notes window with the answer
// form, the experiment with its mystery muscle on and Reveal unavailable;
// answers typed or taken from the fit are saved with the session.
void TestClassroom::studentWindowCannotReveal()
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("anna.tensigraph"));
    // The assignment goes through a file and Open, the way a student's file arrives, rather than
    // straight into the document.
    SaveSessionFile(file, AnnaAssignment());
    TRecordingDialogs dialogs;
    TTestMuscles w(&dialogs);
    w.show();
    QVERIFY(w.SessionCommands().Open(file));
    // The notes window opens by itself because the opened session has notes.
    TfNotes* notes = ExistingNotesWindowOf(&w);
    QVERIFY(notes && notes->isVisible());
    QCOMPARE(notes->meNotes->toPlainText(), QStringLiteral("Find Fmax, Vmax and K."));
    // isVisibleTo checks the answer group relative to the notes window, whatever the window's own
    // state.
    QVERIFY(notes->gbAnswer->isVisibleTo(notes));
    QVERIFY(notes->lbStudent->text().contains(QStringLiteral("anna")));

    w.findChild<QAction*>(QStringLiteral("mGraphExperiment"))->trigger();
    TfExperiment* experiment = ExperimentWindowOf(&w);
    QVERIFY(experiment);
    QVERIFY(experiment->cbMystery->isChecked());
    // The mystery check box is checked but disabled, so the student cannot turn the mystery muscle
    // off.
    QVERIFY(!experiment->cbMystery->isEnabled());
    QVERIFY(!experiment->btReveal->isEnabled());
    QVERIFY(!experiment->lbMystery->isVisible());
    // What Reveal would do is refused.
    QVERIFY_THROWS_EXCEPTION(TAppError, experiment->btRevealClick());
    QVERIFY(w.Document().Experiment()->MysteryHidden());

    // Use fit stays disabled until the document has a fit.
    QVERIFY(!notes->btUseFit->isEnabled());
    // The fields take numbers in the current locale's format, so the values are typed the way that
    // locale writes them.
    notes->edAnswerFMax->setText(QLocale().toString(70.7));
    notes->edAnswerVMax->setText(QLocale().toString(5.07));
    notes->edAnswerK->setText(QStringLiteral("abc"));
    notes->btRecordAnswer->click();
    // An unreadable K shows exactly one message and records nothing, not even the two valid
    // fields.
    QCOMPARE(dialogs.calls.size(), 1);
    QVERIFY(!w.Document().Assignment()->answers);
    notes->edAnswerK->setText(QLocale().toString(0.203));
    notes->btRecordAnswer->click();
    QCOMPARE(w.Document().Assignment()->answers->rVMax, 5.07);
    // The recorded answer is echoed in the label, again in locale format.
    QVERIFY(notes->lbAnswer->text().contains(QLocale().toString(0.203)));

    w.Document().MeasuredTable()->SetPoints(HillPoints());
    w.Document().FitMeasuredData(std::nullopt, TFitWeights::Equal);
    QVERIFY(notes->btUseFit->isEnabled());
    notes->btUseFit->click();
    const TAnswers fitted = *w.Document().Assignment()->answers;
    // The fit of HillPoints with equal weights must give Fmax 60, Vmax 4.8 and K 0.25 to within
    // 1e-6, and Use fit copies those values into the answers.
    QVERIFY(std::abs(fitted.rFMax - 60) < 1e-6 && std::abs(fitted.rVMax - 4.8) < 1e-6
            && std::abs(fitted.rK - 0.25) < 1e-6);
    // Save writes back to the file that Open read.
    QVERIFY(w.SessionCommands().Save());
    QVERIFY(*OpenSessionFile(file, QLocale::c()).assignment->answers == fitted);
    // Edit > Undo takes the answer back to the typed one.
    w.SessionCommands().acUndo->trigger();
    QCOMPARE(w.Document().Assignment()->answers->rFMax, 70.7);
    // The answer form follows the document on Undo, not only on its own button.
    QCOMPARE(notes->edAnswerFMax->text(), QLocale().toString(70.7));
}

void TestClassroom::notesWindowFollowsTheDocument()
{
    TRecordingDialogs dialogs;
    TTestMuscles w(&dialogs);
    auto* commands = w.findChild<TClassCommands*>();
    QVERIFY(commands);
    // The answer command stays disabled until the document holds an assignment.
    QVERIFY(!commands->acAnswer->isEnabled());
    // A session without notes opens no window.
    w.SessionCommands().New();
    QVERIFY(!ExistingNotesWindowOf(&w));
    // The notes command opens the window even when there are no notes.
    commands->acNotes->trigger();
    TfNotes* notes = ExistingNotesWindowOf(&w);
    QVERIFY(notes && notes->isVisible());
    // Without an assignment the answer group is hidden.
    QVERIFY(!notes->gbAnswer->isVisibleTo(notes));
    QTest::keyClicks(notes->meNotes, QStringLiteral("Bring a lab coat"));
    QCOMPARE(w.Document().Notes(), QStringLiteral("Bring a lab coat"));
    // keyClicks types the 16 characters one by one, and every keystroke's change merges into the
    // single undo step.
    QCOMPARE(w.Document().UndoStack()->count(), 1);
    QVERIFY(w.isWindowModified());
    w.Document().Undo();
    // The window follows the document's Undo, not only its own edits.
    QCOMPARE(notes->meNotes->toPlainText(), QString());
    // Loading straight into the document, without going through the session commands, still
    // updates the command and the window.
    w.Document().Load(AnnaAssignment());
    QVERIFY(commands->acAnswer->isEnabled());
    QVERIFY(notes->gbAnswer->isVisibleTo(notes));
    QCOMPARE(notes->meNotes->toPlainText(), QStringLiteral("Find Fmax, Vmax and K."));
}

void TestClassroom::examplesInEveryLanguage_data()
{
    QTest::addColumn<QString>("file");
    // Every entry must appear in the notes of each language for that example.
    QTest::addColumn<QStringList>("sources"); // what every language's notes name
    QTest::newRow("worked example") << QStringLiteral("worked-example") << QStringList{QStringLiteral("110")};
    QTest::newRow("four models") << QStringLiteral("four-models") << QStringList{QStringLiteral("K = 0")};
    QTest::newRow("K family") << QStringLiteral("k-family") << QStringList{QStringLiteral("K = 0")};
    QTest::newRow("measured data") << QStringLiteral("measured-data") << QStringList{QStringLiteral("15")};
    QTest::newRow("Hill 1938") << QStringLiteral("hill-1938-frog")
                               << QStringList{QStringLiteral("Hill AV (1938)"), QStringLiteral("126, 136-195")};
    QTest::newRow("rat fibres") << QStringLiteral(
        "rat-fibre-types") << QStringList{QStringLiteral("Bottinelli R, Schiaffino S"), QStringLiteral("437, 655-672")};
}

// Each worked example has notes in English, German, French and Spanish, each
// language's its own, and those taken from published work name the source
// in every one; the window shows them when the example opens.
void TestClassroom::examplesInEveryLanguage()
{
    QFETCH(QString, file);
    QFETCH(QStringList, sources);
    // TENSI_DATA_DIR is a string-literal macro, so it joins the literal that follows it at compile
    // time.
    const QString path = QStringLiteral(TENSI_DATA_DIR "/examples/") + file + QStringLiteral(".tensigraph");
    const TDocumentState state = OpenSessionFile(path, QLocale::c());
    QStringList seen;
    for (const QString& language : {QString(), QStringLiteral("de"), QStringLiteral("fr"), QStringLiteral("es")}) {
        // Each language starts from a fresh copy, so one choice cannot affect the next.
        TDocumentState chosen = state;
        ChooseNotesLanguage(chosen, language);
        QVERIFY2(!chosen.notes.isEmpty(), qPrintable(language));
        // Each language's notes must differ from those of every earlier language, so none of them
        // reuses another's text.
        QVERIFY2(!seen.contains(chosen.notes), qPrintable(language));
        seen << chosen.notes;
        for (const QString& source : sources)
            QVERIFY2(chosen.notes.contains(source), qPrintable(language + QLatin1Char(' ') + source));
        // Once a language is chosen, the state keeps only the chosen notes and its set of
        // translations is empty.
        QVERIFY(chosen.translatedNotes.isEmpty());
    }
    TRecordingDialogs dialogs;
    TTestMuscles w(&dialogs);
    QVERIFY(w.SessionCommands().OpenExample(path));
    TfNotes* notes = ExistingNotesWindowOf(&w);
    QVERIFY(notes && notes->isVisible());
    QCOMPARE(notes->meNotes->toPlainText(), w.Document().Notes());
    // The opened example's notes must be one of the four texts seen above.
    QVERIFY(seen.contains(w.Document().Notes()));
}

// The copy kept for a crash holds the notes and the answers.
void TestClassroom::recoveryKeepsNotesAndAnswers()
{
    TRecordingDialogs dialogs;
    TTestMuscles w(&dialogs);
    // Any recovery file left from an earlier run is removed, so the checks below only see what
    // this test writes.
    QFile::remove(TSessionCommands::RecoveryFileName());
    w.SessionCommands().OfferRecovery();
    w.Document().Load(AnnaAssignment());
    w.Document().SetNotes(QStringLiteral("my notes"));
    w.Document().SetAnswers({50, 4, 0.3});
    w.SessionCommands().KeepRecoveryCopy();
    const TDocumentState copy = OpenSessionFile(TSessionCommands::RecoveryFileName(), QLocale::c());
    QCOMPARE(copy.notes, QStringLiteral("my notes"));
    QVERIFY(*copy.assignment->answers == (TAnswers{50, 4, 0.3}));
    // The two Undos take back the answers and then the notes, leaving the document as it was
    // loaded.
    w.Document().Undo();
    w.Document().Undo();
    w.SessionCommands().KeepRecoveryCopy();
    // With nothing left unsaved, KeepRecoveryCopy removes the recovery file rather than writing a
    // new one.
    QVERIFY(!QFileInfo::exists(TSessionCommands::RecoveryFileName()));
}

// The window's Make writes what the library writes for the roster, the
// secret and the open session as the lesson; without a secret it says so
// and writes nothing.
void TestClassroom::makeDialogWritesThePack()
{
    QTemporaryDir dir;
    const QString roster = dir.filePath(QStringLiteral("roster.csv"));
    {
        QFile out(roster);
        QVERIFY(out.open(QIODevice::WriteOnly));
        // A header line and two students.
        out.write("id,name\nanna,Anna\nben,Ben\n");
    }
    TRecordingDialogs dialogs;
    TTestMuscles w(&dialogs);
    w.Document().SetNotes(QStringLiteral("Lesson notes"));
    auto* commands = w.findChild<TClassCommands*>();
    const QString folder = dir.filePath(QStringLiteral("class"));

    TfMakeAssignments* make = commands->MakeDialog();
    make->edRoster->setText(roster);
    make->edFolder->setText(folder);
    make->btMake->click();
    QCOMPARE(dialogs.calls.size(), 1);
    QCOMPARE(dialogs.calls[0].type, TMsgDlgType::mtError);
    // With the error, not even the output folder is created.
    QVERIFY(!QFileInfo::exists(folder));

    make->edSecret->setText(QStringLiteral("lemon tree"));
    make->btMake->click();
    // QTRY_COMPARE keeps the event loop running until the second dialog appears, so the test does
    // not depend on the writing finishing inside the click.
    QTRY_COMPARE(dialogs.calls.size(), 2);
    QCOMPARE(dialogs.calls[1].type, TMsgDlgType::mtInformation);
    // The information message is expected to carry the count of the two students in the roster.
    QVERIFY(dialogs.calls[1].sText.contains(QStringLiteral("2")));
    const QString library = dir.filePath(QStringLiteral("library"));
    // The library writes the same roster, secret and session into a second folder, and each file
    // must match the window's output byte for byte, so the output depends only on these inputs.
    WriteAssignments(library, ReadRosterFile(roster), "lemon tree", w.Document().State());
    for (const QString& name :
         {QStringLiteral("anna.tensigraph"), QStringLiteral("ben.tensigraph"), QStringLiteral("key.csv")}) {
        QFile made(QDir(folder).filePath(name)), expected(QDir(library).filePath(name));
        QVERIFY(made.open(QIODevice::ReadOnly) && expected.open(QIODevice::ReadOnly));
        QCOMPARE(made.readAll(), expected.readAll());
    }
    QCOMPARE(OpenSessionFile(QDir(folder).filePath(QStringLiteral("anna.tensigraph")), QLocale::c()).notes,
             QStringLiteral("Lesson notes"));
}

// The window grades with the library, sorts by any column and exports what
// it shows, in the order shown.
void TestClassroom::gradesWindowSortsAndExports()
{
    QTemporaryDir dir;
    const QString key = dir.filePath(QStringLiteral("key.csv"));
    {
        QFile out(key);
        QVERIFY(out.open(QIODevice::WriteOnly));
        // The key holds the true Fmax, Vmax and K for the three students.
        out.write("id,Fmax,Vmax,K\nanna,70,5,0.2\nben,40,3,0.25\ncarla,60,6,0.3\n");
    }
    QStringList files;
    const std::pair<const char*, std::optional<TAnswers>> students[]
        = {{"carla", TAnswers{100, 6, 0.3}}, {"anna", TAnswers{70, 5, 0.2}}, {"ben", std::nullopt}};
    for (const auto& [id, answers] : students) {
        TDocumentState state = AnnaAssignment();
        // Only the student and the answers are replaced; the rest of the assignment state stays as
        // built.
        state.assignment = TAssignment{QString::fromLatin1(id), answers};
        files << dir.filePath(QString::fromLatin1(id) + QStringLiteral(".tensigraph"));
        SaveSessionFile(files.back(), state);
    }
    files << key; // not a session: named below the table
    TRecordingDialogs dialogs;
    TTestMuscles w(&dialogs);
    TfGrades* grades = w.findChild<TClassCommands*>()->GradesWindow();
    grades->Grade(key, files);
    // The key file yields no row, so three sessions give three rows; QTRY_COMPARE waits for the
    // grading to finish.
    QTRY_COMPARE(grades->tvGrades->model()->rowCount(), 3);
    QVERIFY(grades->meProblems->isVisibleTo(grades));
    QVERIFY(grades->meProblems->toPlainText().contains(QStringLiteral("key.csv")));
    // Ascending by the first column puts anna, ben, carla in that order.
    grades->tvGrades->sortByColumn(0, Qt::AscendingOrder);
    const std::vector<TGradeRow> shown = grades->ShownRows();
    QCOMPARE(shown[0].sStudent, QStringLiteral("anna"));
    QCOMPARE(shown[2].sStudent, QStringLiteral("carla"));
    QCOMPARE(int(shown[2].grade), int(TGrade::Fail));
    const QString exported = dir.filePath(QStringLiteral("grades"));
    // The replaced askExport returns the path without a file dialog; the export adds the .csv
    // extension itself.
    grades->askExport = [&] { return exported; };
    grades->btExport->click();
    QFile csv(exported + QStringLiteral(".csv"));
    QVERIFY(csv.open(QIODevice::ReadOnly));
    // The export follows the shown order, and ben's missing answers leave their fields empty.
    QCOMPARE(csv.readAll(),
             QByteArray("student,Fmax answer,Fmax true,Vmax answer,Vmax true,K answer,K true,result\n"
                        "anna,70,70,5,5,0.2,0.2,pass\n"
                        "ben,,40,,3,,0.25,no answer\n"
                        "carla,100,60,6,6,0.3,0.3,fail\n"));
    // Sorted by the Fmax answers as numbers (100 before 70, where text
    // would put "70" first), the missing answer last.
    grades->tvGrades->sortByColumn(1, Qt::DescendingOrder);
    QCOMPARE(grades->ShownRows()[0].sStudent, QStringLiteral("carla"));
    QCOMPARE(grades->ShownRows()[2].sStudent, QStringLiteral("ben"));
}

TENSI_TEST_MAIN(TestClassroom)
#include "tst_classroom.moc"
