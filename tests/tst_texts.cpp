// Subscript rewriting of the physiology text, loading of the help files and
// the About text.
#include "core/errors.h"
#include "core/texts.h"

#include <QTemporaryDir>
#include <QtTest>

class TestTexts : public QObject {
    Q_OBJECT

private slots:
    void rewritesSubscripts_data();
    void rewritesSubscripts();
    void loadsTextFiles_data();
    void loadsTextFiles();
    void missingFileNamesTheFile();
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

void TestTexts::aboutText()
{
    QCOMPARE(AboutText(),
             QStringLiteral("Physiology:\r\n"
                            "Tetanized Tensigraph graphs using Hill\u2019s equation of muscle "
                            "performance resp. two- or three-state cross-bridge kinetics models."
                            "\r\n\r\nVersion 1.0"));
}

QTEST_GUILESS_MAIN(TestTexts)
#include "tst_texts.moc"
