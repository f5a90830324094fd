// SPDX-License-Identifier: GPL-3.0-or-later
// A class's assignments without a window: the seeds from the secret and the
// id, the roster and what it refuses, the files and the key made from them,
// grading against the key, and the command line's --assign and --grade.
#include "support/clirun.h"
#include "support/testmain.h"
#include "assign/assignerror.h"
#include "assign/csvtable.h"
#include "assign/grading.h"
#include "assign/key.h"
#include "assign/pack.h"
#include "assign/roster.h"
#include "assign/seed.h"
#include "assign/studentid.h"
#include "cli/cli.h"
#include "core/errors.h"
#include "core/outsidetext.h"
#include "session/sessionfile.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <set>

namespace {

void WriteBytes(const QString& fileName, const QByteArray& bytes)
{
    QFile file(fileName);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(bytes), bytes.size());
}

QByteArray ReadBytes(const QString& fileName)
{
    QFile file(fileName);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Every file in a folder with its bytes.
std::map<QString, QByteArray> FolderContents(const QString& folder)
{
    std::map<QString, QByteArray> contents;
    const QDir dir(folder);
    for (const QString& name : dir.entryList(QDir::Files | QDir::Hidden | QDir::System))
        contents[name] = ReadBytes(dir.filePath(name));
    return contents;
}

const QByteArray sRoster = "id,name\nanna,Anna Arndt\nben,\"Ben, the second\"\ncarla,Carla Cruz\n";

// A key made by hand: the truths are round numbers, not the program's.
std::vector<TKeyEntry> HandKey()
{
    TKeyEntry anna;
    anna.sId = QStringLiteral("anna");
    anna.values = {70.0, 5.0, 0.2};
    TKeyEntry ben;
    ben.sId = QStringLiteral("ben");
    ben.values = {40.0, 3.0, 0.25};
    return {anna, ben};
}

// A student's session with the given answers, as a file.
QString Submission(const QString& folder, const QString& student, std::optional<TAnswers> answers,
                   std::uint64_t seed = 7)
{
    TDocumentState state;
    state.experiment.mystery = TMystery{seed, false};
    state.experiment.params = state.experiment.mystery->Params();
    state.assignment = TAssignment{student, answers};
    const QString name = QDir(folder).filePath(student + QStringLiteral(".tensigraph"));
    WriteBytes(name, WriteSession(state));
    return name;
}

} // namespace

class TestAssign : public QObject {
    Q_OBJECT

private slots:
    void seedsFromSecretAndId_data();
    void seedsFromSecretAndId();
    void secretsGiveDifferentMuscles();
    void rosterReading();
    void rosterRefusals_data();
    void rosterRefusals();
    void hostileIdsWriteNothing_data();
    void hostileIdsWriteNothing();
    void linksInTheFolderAreNotFollowed();
    void packIsDeterministic();
    void studentFilesAndKeyAgree();
    void keyReadsBackAndFromSpreadsheets();
    void gradeAnswers_data();
    void gradeAnswers();
    void gradeFilesNamesWhatItSkips();
    void commandLineAssign();
    void commandLineRefusals_data();
    void commandLineRefusals();
    void commandLineGrade();
};

void TestAssign::seedsFromSecretAndId_data()
{
    QTest::addColumn<QByteArray>("secret");
    QTest::addColumn<QString>("id");
    QTest::addColumn<quint64>("seed");
    // HMAC-SHA-256 computed with Python's hmac module and with
    // `openssl dgst -sha256 -hmac`, first 8 bytes big-endian >> 11.
    QTest::newRow("anna") << QByteArray("correct horse") << QStringLiteral("anna") << quint64(1516874229711065);
    QTest::newRow("another id") << QByteArray("correct horse") << QStringLiteral("Ben") << quint64(6552502286670756);
    QTest::newRow("another secret") << QByteArray("battery staple") << QStringLiteral("anna")
                                    << quint64(2528665236224392);
    QTest::newRow("UTF-8 secret and id") << QStringLiteral("Geheimnis \u00E4").toUtf8() << QStringLiteral("Zo\u00EB")
                                         << quint64(5718963030843588);
}

void TestAssign::seedsFromSecretAndId()
{
    QFETCH(QByteArray, secret);
    QFETCH(QString, id);
    QFETCH(quint64, seed);
    QCOMPARE(AssignmentSeed(secret, id), seed);
}

// Over a class of 200, a second secret gives every student another muscle,
// and no two students of one secret share a seed.
void TestAssign::secretsGiveDifferentMuscles()
{
    std::set<std::uint64_t> first, second;
    int sameMuscle = 0;
    for (int i = 0; i < 200; ++i) {
        const QString id = QStringLiteral("s%1").arg(i, 3, 10, QLatin1Char('0'));
        const std::uint64_t a = AssignmentSeed("one secret", id);
        const std::uint64_t b = AssignmentSeed("another secret", id);
        QVERIFY(a < (std::uint64_t(1) << 53));
        first.insert(a);
        second.insert(b);
        const THill1Params p = DrawMysteryMuscle(a), q = DrawMysteryMuscle(b);
        sameMuscle += p.a == q.a && p.b == q.b && p.c == q.c;
    }
    QCOMPARE(first.size(), size_t(200));
    QCOMPARE(second.size(), size_t(200));
    QCOMPARE(sameMuscle, 0);
}

void TestAssign::rosterReading()
{
    // Semicolons, a byte-order mark, columns in another order and case,
    // a column of its own, blanks, a blank line and a quoted name.
    const QByteArray bytes = "\xEF\xBB\xBFName;Group;ID\n"
                             "  Anna Arndt ; 1 ; anna \n"
                             "\n"
                             "\"Cruz; Carla\";2;c-07\n"
                             "Zo\xC3\xAB;2;zo\xC3\xAB\n";
    const std::vector<TStudent> students = ParseRoster(bytes);
    QCOMPARE(students.size(), size_t(3));
    QCOMPARE(students[0].sId, QStringLiteral("anna"));
    QCOMPARE(students[0].sName, QStringLiteral("Anna Arndt"));
    QCOMPARE(students[0].iRow, 2);
    QCOMPARE(students[1].sId, QStringLiteral("c-07"));
    QCOMPARE(students[1].sName, QStringLiteral("Cruz; Carla"));
    QCOMPARE(students[1].iRow, 4);
    QCOMPARE(students[2].sId, QStringLiteral("zo\u00EB"));
    // Without a name column the names are empty.
    const std::vector<TStudent> bare = ParseRoster("id\nx1\nx2\n");
    QCOMPARE(bare.size(), size_t(2));
    QVERIFY(bare[1].sName.isEmpty());
}

void TestAssign::rosterRefusals_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("message");
    QTest::newRow("no id column") << QByteArray("name,number\nAnna,1\n") << QStringLiteral("no column \"id\"");
    QTest::newRow("no students") << QByteArray("id,name\n\n") << QStringLiteral("lists no students");
    QTest::newRow("empty file") << QByteArray() << QStringLiteral("no header row");
    QTest::newRow("two id columns") << QByteArray("id,ID\na,b\n") << QStringLiteral("Two columns");
    QTest::newRow("row without the id") << QByteArray("name,id\nAnna,anna\nBen\n") << QStringLiteral("Row 3");
    QTest::newRow("duplicate") << QByteArray("id\nanna\nben\nanna\n") << QStringLiteral("Row 4");
    QTest::newRow("duplicate in another case") << QByteArray("id\nAnna\nANNA\n") << QStringLiteral("row 2");
    QTest::newRow("duplicate in another composition")
        << QByteArray("id\nzo\xC3\xAB\nzoe\xCC\x88\n") << QStringLiteral("Row 3");
    QTest::newRow("quote left open") << QByteArray("id\n\"anna\n") << QStringLiteral("Row 2");
    QTest::newRow("UTF-16") << QByteArray("\xFF\xFEi\0d\0\n\0a\0\n\0", 12) << QStringLiteral("UTF-16");
    QTest::newRow("control character in a name")
        << QByteArray("id,name\nanna,Anna\x1b[31m\n") << QStringLiteral("Row 2");
}

void TestAssign::rosterRefusals()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, message);
    try {
        ParseRoster(bytes);
        QFAIL("the roster was read");
    } catch (const TAssignError& error) {
        QVERIFY2(error.Message().contains(message), qPrintable(error.Message()));
    }
}

void TestAssign::hostileIdsWriteNothing_data()
{
    QTest::addColumn<QByteArray>("id");
    QTest::addColumn<QString>("message");
    QTest::newRow("slash") << QByteArray("../outside") << QStringLiteral("slash");
    QTest::newRow("absolute path") << QByteArray("/tmp/x") << QStringLiteral("slash");
    QTest::newRow("backslash") << QByteArray("..\\\\outside") << QStringLiteral("backslash");
    QTest::newRow("dot dot") << QByteArray("..") << QStringLiteral("dot");
    QTest::newRow("dot") << QByteArray(".") << QStringLiteral("dot");
    QTest::newRow("hidden") << QByteArray(".profile") << QStringLiteral("dot");
    QTest::newRow("empty") << QByteArray("\"\"") << QStringLiteral("empty");
    QTest::newRow("escape") << QByteArray("anna\x1b[2J") << QStringLiteral("control");
    QTest::newRow("NUL") << QByteArray("an\0na", 5) << QStringLiteral("control");
    QTest::newRow("right-to-left override") << QByteArray("anna\xE2\x80\xAEgnp.exe") << QStringLiteral("invisible");
    QTest::newRow("not UTF-8") << QByteArray("b\xE9la") << QStringLiteral("UTF-8");
    QTest::newRow("colon") << QByteArray("a:b") << QStringLiteral("Windows");
    QTest::newRow("asterisk") << QByteArray("a*") << QStringLiteral("Windows");
    QTest::newRow("CON") << QByteArray("CON") << QStringLiteral("device");
    QTest::newRow("nul with an extension") << QByteArray("nul.txt") << QStringLiteral("device");
    QTest::newRow("LPT9") << QByteArray("lpt9") << QStringLiteral("device");
    QTest::newRow("too long") << QByteArray(61, 'x') << QStringLiteral("longer than 60");
}

// An id that could name a file outside the folder, or no ordinary file on
// some system, is refused with its row before anything is written.
void TestAssign::hostileIdsWriteNothing()
{
    QFETCH(QByteArray, id);
    QFETCH(QString, message);
    QTemporaryDir root;
    const QString folder = root.filePath(QStringLiteral("class"));
    const QByteArray roster = "id,name\nanna,Anna\n" + id + ",Someone\nben,Ben\n";
    try {
        WriteAssignments(folder, ParseRoster(roster), "secret", TDocumentState());
        QFAIL("the assignments were written");
    } catch (const TAssignError& error) {
        QVERIFY2(error.Message().contains(QStringLiteral("Row 3")), qPrintable(error.Message()));
        QVERIFY2(error.Message().contains(message), qPrintable(error.Message()));
    }
    // Nothing at all: neither the folder nor anything beside it.
    QCOMPARE(QDir(root.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden), QStringList());
    // The list of students given directly is checked again.
    TStudent hostile{DecodeOutsideBytes(id), QString(), 7};
    QVERIFY_THROWS_EXCEPTION(TAssignError, WriteAssignments(folder, {hostile}, "secret", TDocumentState()));
    QCOMPARE(QDir(root.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden), QStringList());
}

// A link standing in the folder under a student's name or the key's would
// carry the write elsewhere: refused before any file is written.
void TestAssign::linksInTheFolderAreNotFollowed()
{
    for (const QString& name : {QStringLiteral("ben.tensigraph"), QStringLiteral("key.csv")}) {
        QTemporaryDir root;
        const QString outside = root.filePath(QStringLiteral("outside.txt"));
        WriteBytes(outside, "keep me");
        const QString folder = root.filePath(QStringLiteral("class"));
        QVERIFY(QDir().mkpath(folder));
        QVERIFY(QFile::link(outside, QDir(folder).filePath(name)));
        QVERIFY_THROWS_EXCEPTION(TAssignError,
                                 WriteAssignments(folder, ParseRoster(sRoster), "secret", TDocumentState()));
        QCOMPARE(ReadBytes(outside), QByteArray("keep me"));
        QCOMPARE(QDir(folder).entryList(QDir::Files | QDir::System), QStringList{name});
    }
}

// The same roster, secret and lesson give the same files, byte for byte; a
// second run over the first replaces them with the same bytes.
void TestAssign::packIsDeterministic()
{
    TDocumentState lesson;
    lesson.notes = QStringLiteral("Find Fmax, Vmax and K of your muscle.\nUse at least eight loads.");
    lesson.experiment.setup.rForceNoise = 0.2;
    QTemporaryDir root;
    const QString first = root.filePath(QStringLiteral("first"));
    const QString second = root.filePath(QStringLiteral("second"));
    WriteAssignments(first, ParseRoster(sRoster), "correct horse", lesson);
    WriteAssignments(second, ParseRoster(sRoster), "correct horse", lesson);
    const auto a = FolderContents(first);
    QCOMPARE(a.size(), size_t(4));
    QVERIFY(a.count(QStringLiteral("anna.tensigraph")) && a.count(QStringLiteral("key.csv")));
    QVERIFY(a == FolderContents(second));
    WriteAssignments(first, ParseRoster(sRoster), "correct horse", lesson);
    QVERIFY(a == FolderContents(first));
    // Another secret changes every student's file and the key.
    const QString third = root.filePath(QStringLiteral("third"));
    WriteAssignments(third, ParseRoster(sRoster), "another secret", lesson);
    const auto c = FolderContents(third);
    for (const auto& [name, bytes] : a)
        QVERIFY2(c.at(name) != bytes, qPrintable(name));
}

// Each student's file opens as that student's assignment with the lesson's
// notes and settings and the hidden mystery muscle the key describes.
void TestAssign::studentFilesAndKeyAgree()
{
    TDocumentState lesson;
    lesson.notes = QStringLiteral("Notes for the class");
    lesson.translatedNotes.insert(QStringLiteral("de"), QStringLiteral("Notizen f\u00FCr den Kurs"));
    lesson.experiment.setup.rScatter = 0.05;
    lesson.texts.sParamA = QStringLiteral("10"); // not handed out
    QTemporaryDir root;
    const std::vector<TKeyEntry> key = WriteAssignments(root.path(), ParseRoster(sRoster), "correct horse", lesson);
    QCOMPARE(key.size(), size_t(3));
    QCOMPARE(*key[0].seed, quint64(1516874229711065));

    const QByteArray keyBytes = ReadBytes(root.filePath(QStringLiteral("key.csv")));
    const QList<QByteArray> lines = keyBytes.split('\n');
    QCOMPARE(lines[0], QByteArray("id,name,seed,a,b,c,Fmax,Vmax,K"));
    QCOMPARE(lines.size(), 5); // a line per student and the end of the last
    QVERIFY(lines[2].startsWith("ben,\"Ben, the second\","));

    for (const TKeyEntry& entry : key) {
        const TDocumentState state
            = OpenSessionFile(root.filePath(entry.sId + QStringLiteral(".tensigraph")), QLocale::c());
        QVERIFY(state.assignment);
        QCOMPARE(state.assignment->sStudent, entry.sId);
        QVERIFY(!state.assignment->answers);
        QCOMPARE(state.notes, lesson.notes);
        QCOMPARE(state.translatedNotes, lesson.translatedNotes);
        QCOMPARE(state.experiment.setup.rScatter, 0.05);
        QVERIFY(state.texts.sParamA.isEmpty());
        QVERIFY(state.experiment.mystery);
        QCOMPARE(state.experiment.mystery->seed, *entry.seed);
        QVERIFY(!state.experiment.mystery->bRevealed);
        QVERIFY(state.experiment.contractions.empty());
        // The key's muscle is the one the seed draws: Fmax, Vmax and K in
        // their ranges and steps, and a, b, c made from them.
        const TMysteryValues& v = entry.values;
        QVERIFY(v.rFMax >= 40 && v.rFMax <= 100 && v.rVMax >= 3 && v.rVMax <= 7.5 && v.rK >= 0.15 && v.rK <= 0.45);
        QCOMPARE(std::round(v.rFMax * 10) / 10, v.rFMax);
        const THill1Params p = state.experiment.mystery->Params();
        QCOMPARE(p.a, v.rK * v.rFMax);
        QCOMPARE(p.b, v.rK * v.rVMax);
        QVERIFY(std::abs(p.c / p.b - p.a - v.rFMax) < 1e-12 * v.rFMax);
    }
    // The key's a, b and c are the very doubles of the muscle each session
    // simulates, however many digits that takes: c = (Fmax + a) b seldom
    // lands on a short decimal.
    const TCsvTable table = ReadCsvTable(keyBytes);
    QCOMPARE(table.rows.size(), key.size());
    for (size_t i = 0; i < key.size(); ++i) {
        const THill1Params& p = key[i].params;
        const std::pair<const char*, double> columns[] = {{"a", p.a}, {"b", p.b}, {"c", p.c}};
        for (const auto& [name, value] : columns)
            QCOMPARE(table.rows[i].fields.value(table.Column(QLatin1String(name))).toDouble(), value);
    }
}

void TestAssign::keyReadsBackAndFromSpreadsheets()
{
    QTemporaryDir root;
    const std::vector<TKeyEntry> made = WriteAssignments(root.path(), ParseRoster(sRoster), "s", TDocumentState());
    const std::vector<TKeyEntry> read = ReadKeyFile(root.filePath(QStringLiteral("key.csv")));
    QCOMPARE(read.size(), made.size());
    for (size_t i = 0; i < made.size(); ++i) {
        QCOMPARE(read[i].sId, made[i].sId);
        QCOMPARE(read[i].sName, made[i].sName);
        QCOMPARE(read[i].seed, made[i].seed);
        QCOMPARE(read[i].values.rFMax, made[i].values.rFMax);
        QCOMPARE(read[i].values.rVMax, made[i].values.rVMax);
        QCOMPARE(read[i].values.rK, made[i].values.rK);
    }
    // Saved again by a German spreadsheet: semicolons, decimal commas, the
    // columns reordered, the seed left out.
    // Every number is written in the fewest digits that read back to its
    // double: 110 as "110", 0.1 + 0.2 (not the double of 0.3) with all the
    // digits that tell it from 0.3. So a key of values with long expansions
    // reads back exactly and grades as the values it was made from.
    QCOMPARE(KeyNumber(110.0), QStringLiteral("110"));
    QCOMPARE(KeyNumber(0.1 + 0.2), QStringLiteral("0.30000000000000004"));
    TKeyEntry odd;
    odd.sId = QStringLiteral("odd");
    odd.seed = 7;
    odd.values = TMysteryValues{(0.1 + 0.2) * 233, 5.07 * 3, 0.203 * 0.7};
    odd.params = THill1Params{odd.values.rK * odd.values.rFMax, odd.values.rK * odd.values.rVMax, 0};
    odd.params.c = (odd.values.rFMax + odd.params.a) * odd.params.b + 0.1;
    const std::vector<TKeyEntry> oddRead = ParseKey(KeyCsvBytes({odd}));
    QCOMPARE(oddRead.size(), size_t(1));
    QCOMPARE(oddRead[0].values.rFMax, odd.values.rFMax);
    QCOMPARE(oddRead[0].values.rVMax, odd.values.rVMax);
    QCOMPARE(oddRead[0].values.rK, odd.values.rK);
    const TAnswers edge{odd.values.rFMax * 1.05, odd.values.rVMax, odd.values.rK};
    QCOMPARE(int(GradeAnswers(edge, oddRead[0].values, 0.05)), int(GradeAnswers(edge, odd.values, 0.05)));
    const TCsvTable oddTable = ReadCsvTable(KeyCsvBytes({odd}));
    QCOMPARE(oddTable.rows[0].fields.value(oddTable.Column(QStringLiteral("c"))).toDouble(), odd.params.c);

    const std::vector<TKeyEntry> german = ParseKey("K;Fmax;Vmax;id\n0,203;70,7;5,07;anna\n");
    QCOMPARE(german.size(), size_t(1));
    QCOMPARE(german[0].values.rFMax, 70.7);
    QCOMPARE(german[0].values.rVMax, 5.07);
    QCOMPARE(german[0].values.rK, 0.203);
    QVERIFY(!german[0].seed);
    for (const QByteArray& bad :
         {QByteArray("id,Fmax,Vmax\nanna,1,2\n"), QByteArray("id,Fmax,Vmax,K\nanna,1,2,x\n"),
          QByteArray("id,Fmax,Vmax,K\nanna,1,2,-3\n"), QByteArray("id,Fmax,Vmax,K,seed\nanna,1,2,3,1.5e15\n"),
          QByteArray("id,Fmax,Vmax,K\nanna,1,2,3\nANNA,1,2,3\n")})
        QVERIFY_THROWS_EXCEPTION(TAssignError, ParseKey(bad));
}

void TestAssign::gradeAnswers_data()
{
    QTest::addColumn<std::optional<TAnswers>>("answers");
    QTest::addColumn<double>("tolerance");
    QTest::addColumn<int>("grade");
    // The truth: Fmax 70 g, Vmax 5 cm/s, K 0.2.
    QTest::newRow("exact") << std::optional(TAnswers{70, 5, 0.2}) << 0.05 << int(TGrade::Pass);
    QTest::newRow("all within 5 %") << std::optional(TAnswers{73.4, 4.76, 0.209}) << 0.05 << int(TGrade::Pass);
    QTest::newRow("on the edge") << std::optional(TAnswers{73.5, 4.75, 0.21}) << 0.05 << int(TGrade::Pass);
    QTest::newRow("Fmax just beyond") << std::optional(TAnswers{73.6, 5, 0.2}) << 0.05 << int(TGrade::Fail);
    QTest::newRow("K just beyond") << std::optional(TAnswers{70, 5, 0.1898}) << 0.05 << int(TGrade::Fail);
    QTest::newRow("beyond 5 %, within 10 %") << std::optional(TAnswers{76, 5.4, 0.19}) << 0.10 << int(TGrade::Pass);
    QTest::newRow("a and b for Fmax and Vmax") << std::optional(TAnswers{14, 1, 0.2}) << 0.05 << int(TGrade::Fail);
    QTest::newRow("none") << std::optional<TAnswers>() << 0.05 << int(TGrade::NoAnswer);
    QTest::newRow("exact at no tolerance") << std::optional(TAnswers{70, 5, 0.2}) << 0.0 << int(TGrade::Pass);
}

void TestAssign::gradeAnswers()
{
    QFETCH(std::optional<TAnswers>, answers);
    QFETCH(double, tolerance);
    QFETCH(int, grade);
    QCOMPARE(int(GradeAnswers(answers, TMysteryValues{70, 5, 0.2}, tolerance)), grade);
}

// Files of students in the key are graded; one not in the key, one that is
// no assignment, one that is no session, one missing and one made with
// another secret are each named, and the rest graded in the order given.
void TestAssign::gradeFilesNamesWhatItSkips()
{
    QTemporaryDir root;
    std::vector<TKeyEntry> key = HandKey();
    const QString anna = Submission(root.path(), QStringLiteral("anna"), TAnswers{71, 5.1, 0.198});
    const QString ben = Submission(root.path(), QStringLiteral("ben"), std::nullopt);
    const QString stranger = Submission(root.path(), QStringLiteral("zed"), TAnswers{1, 1, 1});
    const QString plain = root.filePath(QStringLiteral("plain.tensigraph"));
    WriteBytes(plain, WriteSession(TDocumentState()));
    const QString garbage = root.filePath(QStringLiteral("notes.txt"));
    WriteBytes(garbage, "these are my notes");
    const QString missing = root.filePath(QStringLiteral("missing.tensigraph"));

    TGrading grading = GradeFiles(key, {anna, stranger, plain, ben, garbage, missing}, 0.05);
    QCOMPARE(grading.rows.size(), size_t(2));
    QCOMPARE(grading.rows[0].sStudent, QStringLiteral("anna"));
    QCOMPARE(int(grading.rows[0].grade), int(TGrade::Pass));
    QCOMPARE(grading.rows[1].sStudent, QStringLiteral("ben"));
    QCOMPARE(int(grading.rows[1].grade), int(TGrade::NoAnswer));
    QCOMPARE(grading.problems.size(), 4);
    for (const QString& file : {stranger, plain, garbage, missing})
        QVERIFY2(grading.problems.join(QLatin1Char('\n')).contains(QDir::toNativeSeparators(file)), qPrintable(file));
    QCOMPARE(GradesCsvBytes(grading.rows),
             QByteArray("student,Fmax answer,Fmax true,Vmax answer,Vmax true,K "
                        "answer,K true,result\n"
                        "anna,71,70,5.1,5,0.198,0.2,pass\n"
                        "ben,,40,,3,,0.25,no answer\n"));

    // A key with seeds checks that each file holds the key's muscle.
    key[0].seed = 7;
    key[1].seed = 8;
    grading = GradeFiles(key, {anna, ben}, 0.05);
    QCOMPARE(grading.rows.size(), size_t(1));
    QCOMPARE(grading.rows[0].sStudent, QStringLiteral("anna"));
    QCOMPARE(grading.problems.size(), 1);
    QVERIFY(grading.problems[0].contains(QStringLiteral("another secret")));
}

// The command line makes the same files as the library, and status 0.
void TestAssign::commandLineAssign()
{
    QTemporaryDir root;
    const QString roster = root.filePath(QStringLiteral("roster.csv"));
    WriteBytes(roster, sRoster);
    TDocumentState lessonState;
    lessonState.notes = QStringLiteral("The lesson's notes");
    const QString lesson = root.filePath(QStringLiteral("lesson.tensigraph"));
    WriteBytes(lesson, WriteSession(lessonState));
    const QString folder = root.filePath(QStringLiteral("out"));
    const TRun run = Run({QStringLiteral("--assign"), roster, QStringLiteral("--secret"),
                          QStringLiteral("correct horse"), QStringLiteral("--output"), folder, lesson});
    QCOMPARE(run.iStatus, 0);
    QVERIFY2(run.sErr.isEmpty(), qPrintable(run.sErr));
    const QString library = root.filePath(QStringLiteral("library"));
    WriteAssignments(library, ParseRoster(sRoster), "correct horse", OpenSessionFile(lesson, QLocale::c()));
    QVERIFY(FolderContents(folder) == FolderContents(library));
    QCOMPARE(OpenSessionFile(QDir(folder).filePath(QStringLiteral("ben.tensigraph")), QLocale::c()).notes,
             lessonState.notes);
}

void TestAssign::commandLineRefusals_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("message");
    const QString roster = QStringLiteral("ROSTER"); // replaced by the roster's path
    const QString folder = QStringLiteral("FOLDER");
    QTest::newRow("no secret") << QStringList{QStringLiteral("--assign"), roster, QStringLiteral("-o"), folder} << 2
                               << QStringLiteral("--secret");
    QTest::newRow("empty secret") << QStringList{QStringLiteral("--assign"), roster,
                                                 QStringLiteral("--secret"), QString(),
                                                 QStringLiteral("-o"),       folder}
                                  << 2 << QStringLiteral("--secret");
    QTest::newRow("no folder") << QStringList{QStringLiteral("--assign"), roster, QStringLiteral("--secret"),
                                              QStringLiteral("s")}
                               << 2 << QStringLiteral("--output DIR");
    QTest::newRow("secret alone") << QStringList{QStringLiteral("--secret"), QStringLiteral("s"),
                                                 QStringLiteral("-o"),       QStringLiteral("x.png"),
                                                 QStringLiteral("hill2"),    QStringLiteral("K=1")}
                                  << 2 << QStringLiteral("--assign");
    QTest::newRow("with a picture option") << QStringList{QStringLiteral("--assign"), roster,
                                                          QStringLiteral("--secret"), QStringLiteral("s"),
                                                          QStringLiteral("--dpi"),    QStringLiteral("120"),
                                                          QStringLiteral("-o"),       folder}
                                           << 2 << QStringLiteral("cannot go together");
    QTest::newRow("grading with the axes' option")
        << QStringList{QStringLiteral("--grade"), QStringLiteral("key.csv"), QStringLiteral("--fit-axes"),
                       QStringLiteral("a.tensigraph")}
        << 2 << QStringLiteral("--grade and --fit-axes cannot go together");
    QTest::newRow("two lessons") << QStringList{QStringLiteral("--assign"),     roster,
                                                QStringLiteral("--secret"),     QStringLiteral("s"),
                                                QStringLiteral("-o"),           folder,
                                                QStringLiteral("a.tensigraph"), QStringLiteral("b.tensigraph")}
                                 << 2 << QStringLiteral("b.tensigraph");
    QTest::newRow("empty roster name") << QStringList{QStringLiteral("--assign"), QString(),
                                                      QStringLiteral("--secret"), QStringLiteral("s"),
                                                      QStringLiteral("-o"),       folder}
                                       << 2 << QStringLiteral("the name of the roster is empty");
    QTest::newRow("empty key name") << QStringList{QStringLiteral("--grade"), QString(), QStringLiteral("a.tensigraph")}
                                    << 2 << QStringLiteral("the name of the key is empty");
    QTest::newRow("grade without files") << QStringList{QStringLiteral("--grade"), QStringLiteral("key.csv")} << 2
                                         << QStringLiteral("files");
    QTest::newRow("tolerance not a number")
        << QStringList{QStringLiteral("--grade"), QStringLiteral("key.csv"), QStringLiteral("--tolerance"),
                       QStringLiteral("5%"), QStringLiteral("a.tensigraph")}
        << 2 << QStringLiteral("--tolerance");
    QTest::newRow("tolerance above 100") << QStringList{QStringLiteral("--grade"), QStringLiteral("key.csv"),
                                                        QStringLiteral("--tolerance"), QStringLiteral("101"),
                                                        QStringLiteral("a.tensigraph")}
                                         << 2 << QStringLiteral("--tolerance");
    QTest::newRow("tolerance without grading")
        << QStringList{QStringLiteral("--tolerance"), QStringLiteral("5"),     QStringLiteral("-o"),
                       QStringLiteral("x.png"),       QStringLiteral("hill2"), QStringLiteral("K=1")}
        << 2 << QStringLiteral("--grade");
    QTest::newRow("hostile id") << QStringList{QStringLiteral("--assign"), QStringLiteral("HOSTILE"),
                                               QStringLiteral("--secret"), QStringLiteral("s"),
                                               QStringLiteral("-o"),       folder}
                                << 1 << QStringLiteral("Row 3");
    QTest::newRow("roster missing") << QStringList{QStringLiteral("--assign"), QStringLiteral("none.csv"),
                                                   QStringLiteral("--secret"), QStringLiteral("s"),
                                                   QStringLiteral("-o"),       folder}
                                    << 1 << QStringLiteral("none.csv");
    QTest::newRow("the key over the roster")
        << QStringList{QStringLiteral("--assign"), QStringLiteral("KEYROSTER"), QStringLiteral("--secret"),
                       QStringLiteral("s"),        QStringLiteral("-o"),        QStringLiteral("ROOT")}
        << 2 << QStringLiteral("under a name that would be written");
}

void TestAssign::commandLineRefusals()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, status);
    QFETCH(QString, message);
    QTemporaryDir root;
    const QString roster = root.filePath(QStringLiteral("roster.csv"));
    WriteBytes(roster, sRoster);
    const QString hostile = root.filePath(QStringLiteral("hostile.csv"));
    WriteBytes(hostile, "id\nanna\n../../escape\n");
    const QString keyRoster = root.filePath(QStringLiteral("key.csv"));
    WriteBytes(keyRoster, sRoster);
    const QString folder = root.filePath(QStringLiteral("out"));
    arguments.replaceInStrings(QStringLiteral("KEYROSTER"), keyRoster);
    arguments.replaceInStrings(QStringLiteral("ROSTER"), roster);
    arguments.replaceInStrings(QStringLiteral("HOSTILE"), hostile);
    arguments.replaceInStrings(QStringLiteral("FOLDER"), folder);
    arguments.replaceInStrings(QStringLiteral("ROOT"), root.path());
    const TRun run = Run(arguments);
    QCOMPARE(run.iStatus, status);
    QVERIFY2(run.sErr.contains(message), qPrintable(run.sErr));
    QVERIFY(!QFileInfo::exists(folder));
    QCOMPARE(ReadBytes(keyRoster), sRoster);
}

// --grade prints the grades, names the files it could not grade (status 1)
// and writes the same table to --output; --tolerance widens the band.
void TestAssign::commandLineGrade()
{
    QTemporaryDir root;
    const QString key = root.filePath(QStringLiteral("key.csv"));
    WriteBytes(key, "id,name,Fmax,Vmax,K\nanna,Anna,70,5,0.2\nben,Ben,40,3,0.25\n");
    const QString anna = Submission(root.path(), QStringLiteral("anna"), TAnswers{74, 5, 0.2});
    const QString ben = Submission(root.path(), QStringLiteral("ben"), TAnswers{40, 3, 0.25});
    const QString stranger = Submission(root.path(), QStringLiteral("zed"), std::nullopt);

    TRun run = Run({QStringLiteral("--grade"), key, anna, ben});
    QCOMPARE(run.iStatus, 0);
    QCOMPARE(run.sOut,
             QStringLiteral("student,Fmax answer,Fmax true,Vmax answer,Vmax true,K answer,K true,result\n"
                            "anna,74,70,5,5,0.2,0.2,fail\n"
                            "ben,40,40,3,3,0.25,0.25,pass\n"));
    run = Run(
        {QStringLiteral("--grade"), key, QStringLiteral("--tolerance"), QStringLiteral("6"), anna, stranger, ben});
    QCOMPARE(run.iStatus, 1);
    QVERIFY2(run.sErr.contains(QStringLiteral("zed.tensigraph")), qPrintable(run.sErr));
    QVERIFY(run.sOut.contains(QStringLiteral("anna,74,70,5,5,0.2,0.2,pass\n")));
    QVERIFY(run.sOut.contains(QStringLiteral("ben,")));

    const QString grades = root.filePath(QStringLiteral("grades.csv"));
    run = Run({QStringLiteral("--grade"), key, anna, ben, QStringLiteral("--output"), grades});
    QCOMPARE(run.iStatus, 0);
    QVERIFY(run.sOut.isEmpty());
    QCOMPARE(ReadBytes(grades), GradesCsvBytes(GradeFiles(ReadKeyFile(key), {anna, ben}, 0.05).rows));
    // The grades over a student's file or the key: refused, nothing written.
    run = Run({QStringLiteral("--grade"), key, anna, QStringLiteral("-o"), anna});
    QCOMPARE(run.iStatus, 2);
    QVERIFY(ReadSubmission(ReadBytes(anna)).assignment.answers.has_value());
    run = Run({QStringLiteral("--grade"), root.filePath(QStringLiteral("nokey.csv")), anna});
    QCOMPARE(run.iStatus, 1);
    QVERIFY(run.sErr.contains(QStringLiteral("nokey.csv")));
}

TENSI_TEST_GUILESS_MAIN(TestAssign)
#include "tst_assign.moc"
