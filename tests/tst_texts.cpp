// SPDX-License-Identifier: GPL-3.0-or-later
// Subscript rewriting of the physiology text, loading of the help files and
// the About text.
#include "support/testmain.h"
#include "core/errors.h"
#include "core/files.h"
#include "core/texts.h"

#include <QTemporaryDir>
#include <QtTest>

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

// Makes at dir/name the kind of file a test row names; false if it cannot.
bool MakeFile(const QTemporaryDir& dir, const QString& name, const QString& kind, const QByteArray& content)
{
    const QString path = dir.filePath(name);
    const QByteArray nativePath = QFile::encodeName(path);
    if (kind == "ordinary") {
        QFile file(path);
        return file.open(QIODevice::WriteOnly) && file.write(content) == content.size();
    }
    if (kind.startsWith("sparse ")) {
        // Holes cost no disk space, so a file of hundreds of MiB is cheap.
        QFile file(path);
        return file.open(QIODevice::WriteOnly) && file.resize(kind.mid(7).toLongLong());
    }
    if (kind == "named pipe")
        return ::mkfifo(nativePath.constData(), 0600) == 0;
    if (kind == "link to a named pipe")
        return ::mkfifo(QFile::encodeName(dir.filePath("pipe")).constData(), 0600) == 0
            && QFile::link(dir.filePath("pipe"), path);
    if (kind == "link to /dev/zero")
        return QFile::link("/dev/zero", path);
    if (kind == "folder")
        return QDir(dir.path()).mkdir(name);
    if (kind == "socket") {
        // The socket file stays after its descriptor is closed.
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        if (nativePath.size() >= qsizetype(sizeof address.sun_path))
            return false;
        qstrcpy(address.sun_path, nativePath.constData());
        const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
        const bool bound = fd >= 0 && ::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
        if (fd >= 0)
            ::close(fd);
        return bound;
    }
    if (kind == "dangling link")
        return QFile::link(dir.filePath("nowhere"), path);
    return kind == "missing";
}

} // namespace

class TestTexts : public QObject {
    Q_OBJECT

private slots:
    void rewritesSubscripts_data();
    void rewritesSubscripts();
    void loadsTextFiles_data();
    void loadsTextFiles();
    void missingFileNamesTheFile();
    void loadsOnlyOrdinaryFiles_data();
    void loadsOnlyOrdinaryFiles();
    void readsUpToTheLimit_data();
    void readsUpToTheLimit();
    void aboutText();
};

void TestTexts::rewritesSubscripts_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("shown");

    QTest::newRow("transition line") << "S2 → S3 transition rate c23"
                                     << "S₂ → S₃ transition rate c₂₃";
    QTest::newRow("every state and rate") << "S1 S2 S3 c11 c12 c13 c21 c22 c23 c31 c32 c33"
                                          << "S₁ S₂ S₃ c₁₁ c₁₂ c₁₃ c₂₁ c₂₂ c₂₃ c₃₁ c₃₂ c₃₃";
    QTest::newRow("digits beyond 3 unchanged") << "S4 c14 c40 S0"
                                               << "S4 c14 c40 S0";
    QTest::newRow("case-sensitive") << "s1 C12"
                                    << "s1 C12";
    QTest::newRow("S1 replaced before S12 is seen") << "S12"
                                                    << "S₁2";
    QTest::newRow("inside a longer number") << "c123"
                                            << "c₁₂3";
    QTest::newRow("inside a word") << "abc11"
                                   << "abc₁₁";
    QTest::newRow("every occurrence") << "c12, c12 and S1S1"
                                      << "c₁₂, c₁₂ and S₁S₁";
    QTest::newRow("lone c with one digit unchanged") << "c1 c2"
                                                     << "c1 c2";
    QTest::newRow("empty") << ""
                           << "";
}

void TestTexts::rewritesSubscripts()
{
    QFETCH(QString, text);
    QFETCH(QString, shown);
    QCOMPARE(RewriteSubscripts(text), shown);
}

void TestTexts::loadsTextFiles_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("text");

    QTest::newRow("plain lines") << QByteArray("one\ntwo\n") << "one\ntwo";
    QTest::newRow("byte-order mark dropped") << QByteArray("\xEF\xBB\xBFS1 here\n") << "S1 here";
    QTest::newRow("CR LF line ends") << QByteArray("a\r\nb\r\n") << "a\nb";
    QTest::newRow("CR line ends") << QByteArray("a\rb") << "a\nb";
    QTest::newRow("UTF-8 characters") << QByteArray("S\xE2\x82\x81 \xE2\x86\x92 x") << "S₁ → x";
    QTest::newRow("empty file") << QByteArray() << "";
    QTest::newRow("blank last line kept") << QByteArray("a\n\n") << "a\n";
}

void TestTexts::loadsTextFiles()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, text);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QFile file(dir.filePath("help.txt"));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
    file.close();
    QCOMPARE(LoadTextFile(file.fileName()), text);
}

void TestTexts::missingFileNamesTheFile()
{
    QTemporaryDir dir;
    try {
        LoadTextFile(dir.filePath("physio.txt"));
        QFAIL("no file error");
    } catch (const TFileError& error) {
        QVERIFY2(error.Message().contains("physio.txt"), qPrintable(error.Message()));
    }
}

// Every help-file case in one table: what loads and what is refused, and why.
// None of them may wait: a named pipe without a writer or /dev/zero would
// keep a read going for ever.
void TestTexts::loadsOnlyOrdinaryFiles_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("reason");

    const QString tooLarge = "File too large (more than 16 MiB)";
    QTest::newRow("named pipe") << "named pipe" << QByteArray() << ""
                                << "Is a named pipe (FIFO), not an ordinary file";
    QTest::newRow("link to a named pipe") << "link to a named pipe" << QByteArray() << ""
                                          << "Is a named pipe (FIFO), not an ordinary file";
    QTest::newRow("link to the device /dev/zero") << "link to /dev/zero" << QByteArray() << ""
                                                  << "Is a device, not an ordinary file";
    QTest::newRow("folder") << "folder" << QByteArray() << ""
                            << "Is a folder, not an ordinary file";
    QTest::newRow("socket") << "socket" << QByteArray() << ""
                            << "Is a socket, not an ordinary file";
    QTest::newRow("400 MiB file") << "sparse 419430400" << QByteArray() << "" << tooLarge;
    QTest::newRow("one byte over the limit")
        << QString("sparse %1").arg(iMaxHelpFileBytes + 1) << QByteArray() << "" << tooLarge;
    QTest::newRow("missing file") << "missing" << QByteArray() << ""
                                  << "No such file or directory";
    QTest::newRow("dangling link") << "dangling link" << QByteArray() << ""
                                   << "No such file or directory";
    QTest::newRow("empty file loads") << "ordinary" << QByteArray() << ""
                                      << "";
    QTest::newRow("byte-order mark dropped")
        << "ordinary" << QByteArray("\xEF\xBB\xBFS1 \xE2\x86\x92 S2\r\n") << "S1 → S2"
        << "";
}

void TestTexts::loadsOnlyOrdinaryFiles()
{
    QFETCH(QString, kind);
    QFETCH(QByteArray, content);
    QFETCH(QString, text);
    QFETCH(QString, reason);

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath("physio.txt");
    QVERIFY2(MakeFile(dir, "physio.txt", kind, content), qPrintable(kind));
    if (reason.isEmpty()) {
        QCOMPARE(LoadTextFile(path), text);
        return;
    }
    try {
        LoadTextFile(path);
        QFAIL("no file error");
    } catch (const TFileError& error) {
        QCOMPARE(error.Message(), QString("Unable to open file \"%1\": %2").arg(path, reason));
    }
}

// The limit holds to the byte, also for a file whose size is not known before
// it is read: files under /proc report a size of 0, much as a file that grows
// after it was measured.
void TestTexts::readsUpToTheLimit_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<qint64>("maxBytes");
    QTest::addColumn<bool>("read");

    QTest::newRow("empty file, limit 0") << "" << QByteArray() << qint64(0) << true;
    QTest::newRow("one byte, limit 0") << "" << QByteArray("x") << qint64(0) << false;
    QTest::newRow("exactly at the limit") << "" << QByteArray("0123456789") << qint64(10) << true;
    QTest::newRow("one byte over the limit") << "" << QByteArray("0123456789A") << qint64(10) << false;
    QTest::newRow("file far over the limit") << "" << QByteArray(5000, 'a') << qint64(1) << false;
    QTest::newRow("size shown as 0, content within the limit")
        << "/proc/self/status" << QByteArray() << qint64(1 << 20) << true;
    QTest::newRow("size shown as 0, content beyond the limit")
        << "/proc/self/status" << QByteArray() << qint64(16) << false;
}

void TestTexts::readsUpToTheLimit()
{
    QFETCH(QString, path);
    QFETCH(QByteArray, content);
    QFETCH(qint64, maxBytes);
    QFETCH(bool, read);

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    if (path.isEmpty()) {
        path = dir.filePath("data.csv");
        QVERIFY(MakeFile(dir, "data.csv", "ordinary", content));
    } else if (!QFileInfo(path).isFile() || QFileInfo(path).size() != 0) {
        QSKIP("no system file that reports a size of 0");
    }
    try {
        const QByteArray bytes = ReadRegularFile(path, maxBytes);
        QVERIFY(read);
        if (content.isEmpty() && !path.startsWith(dir.path())) {
            // The whole status text, not just the 0 bytes reported.
            QVERIFY(bytes.startsWith("Name:"));
            QVERIFY(bytes.endsWith('\n'));
        } else {
            QCOMPARE(bytes, content);
        }
    } catch (const TFileError& error) {
        QVERIFY2(!read, qPrintable(error.Message()));
        QCOMPARE(error.Message(),
                 QString("Unable to open file \"%1\": File too large (more than %2 bytes)")
                     .arg(path, QString::number(maxBytes)));
    }
}

void TestTexts::aboutText()
{
    QCOMPARE(AboutText(),
             QStringLiteral("Physiology:\r\n"
                            "Tetanized Tensigraph graphs using Hill\u2019s equation of muscle "
                            "performance resp. two- or three-state cross-bridge kinetics models."
                            "\r\n\r\nVersion 1.0"));
}

TENSI_TEST_GUILESS_MAIN(TestTexts)
#include "tst_texts.moc"
