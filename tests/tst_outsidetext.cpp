// SPDX-License-Identifier: GPL-3.0-or-later
// Text from outside: bytes kept through a round trip, messages that show it
// escaped, encodings that are not UTF-8 named, one file behind two names.
#include "core/files.h"
#include "core/outsidetext.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include "support/testmain.h"

#include <unistd.h>

class TestOutsideText : public QObject {
    Q_OBJECT

private slots:
    void bytesRoundTrip_data();
    void bytesRoundTrip();
    void shownText_data();
    void shownText();
    void wideEncoding_data();
    void wideEncoding();
    void sameFile_data();
    void sameFile();
};

void TestOutsideText::bytesRoundTrip_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("utf8");
    QTest::newRow("ASCII") << QByteArray("graph.png") << true;
    QTest::newRow("UTF-8, two and four bytes") << QByteArray("\xc3\xa9t\xc3\xa9 \xf0\x9f\x92\xaa.png") << true;
    QTest::newRow("Latin-1") << QByteArray("\xe9t\xe9.png") << false;
    QTest::newRow("lone continuation byte") << QByteArray("a\x80z") << false;
    QTest::newRow("sequence cut short") << QByteArray("a\xe2\x82") << false;
    QTest::newRow("overlong slash") << QByteArray("\xc0\xaf") << false;
    QTest::newRow("encoded surrogate") << QByteArray("\xed\xb2\x80") << false;
    QTest::newRow("past U+10FFFF") << QByteArray("\xf4\x90\x80\x80") << false;
    QTest::newRow("every high byte") << [] {
        QByteArray all;
        for (int b = 0x80; b <= 0xFF; ++b)
            all += char(b);
        return all;
    }() << false;
}

void TestOutsideText::bytesRoundTrip()
{
    QFETCH(QByteArray, bytes);
    QFETCH(bool, utf8);
    const QString text = DecodeOutsideBytes(bytes);
    QCOMPARE(EncodeOutsideText(text), bytes);
    QCOMPARE(FileNameBytes(FileNameFromBytes(bytes)), bytes);
    // Valid UTF-8 decodes as Qt decodes it, so Qt's file functions take it.
    QCOMPARE(text == QString::fromUtf8(bytes), utf8);
    QCOMPARE(IsQtFileName(text), utf8);
}

void TestOutsideText::shownText_data()
{
    QTest::addColumn<QByteArray>("bytes"); // decoded with DecodeOutsideBytes
    QTest::addColumn<QString>("shown");
    QTest::newRow("plain text kept") << QByteArray("Kraft [g];V \xc2\xb5m/s") << QString::fromUtf8("Kraft [g];V µm/s");
    QTest::newRow("tab and backslash kept") << QByteArray("1\t2\\n") << QStringLiteral("1\t2\\n");
    QTest::newRow("colour escape") << QByteArray("\x1b[31mred\x1b[0m") << QStringLiteral("\\x1b[31mred\\x1b[0m");
    QTest::newRow("zero byte") << QByteArray("a\0b", 3) << QStringLiteral("a\\x00b");
    QTest::newRow("line ends") << QByteArray("a\r\nb") << QStringLiteral("a\\x0d\\x0ab");
    QTest::newRow("delete") << QByteArray("\x7f") << QStringLiteral("\\x7f");
    QTest::newRow("C1 control") << QByteArray("\xc2\x9b"
                                              "2J")
                                << QStringLiteral("\\u009b2J");
    QTest::newRow("right-to-left override") << QByteArray("abc\xe2\x80\xae"
                                                          "fdp.exe")
                                            << QStringLiteral("abc\\u202efdp.exe");
    QTest::newRow("bytes that are not UTF-8") << QByteArray("\xe9t\xe9") << QStringLiteral("\\xe9t\\xe9");
    QTest::newRow("four-byte character kept")
        << QByteArray("\xf0\x9f\x92\xaa") << QString::fromUtf8("\xf0\x9f\x92\xaa");
}

void TestOutsideText::shownText()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, shown);
    QCOMPARE(ShownText(DecodeOutsideBytes(bytes)), shown);
    // A message built from shown parts may be shown again unchanged.
    QCOMPARE(ShownText(shown), shown);
}

void TestOutsideText::wideEncoding_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("encoding");
    const QByteArray le16("0\0.\0"
                          "1\0,\0"
                          "5\0\n\0",
                          12);
    QTest::newRow("UTF-16 LE mark") << QByteArray("\xff\xfe", 2) + le16 << "UTF-16";
    QTest::newRow("UTF-16 BE mark") << QByteArray("\xfe\xff\0"
                                                  "1",
                                                  4)
                                    << "UTF-16";
    QTest::newRow("UTF-16 LE, no mark") << le16 << "UTF-16";
    QTest::newRow("UTF-16 BE, no mark") << QByteArray(1, '\0') + le16.chopped(1) << "UTF-16";
    QTest::newRow("UTF-32 LE mark") << QByteArray("\xff\xfe\0\0"
                                                  "1\0\0\0",
                                                  8)
                                    << "UTF-32";
    QTest::newRow("UTF-32 BE, no mark") << QByteArray("\0\0\0"
                                                      "1\0\0\0"
                                                      ",\0\0\0"
                                                      "2",
                                                      12)
                                        << "UTF-32";
    QTest::newRow("UTF-8") << QByteArray("0.1,5\n0.2,4\n") << "";
    QTest::newRow("UTF-8 mark") << QByteArray("\xef\xbb\xbf"
                                              "0.1,5\n")
                                << "";
    QTest::newRow("one stray zero") << QByteArray("0.1,5\n\0"
                                                  "0.2,4\n",
                                                  13)
                                    << "";
    QTest::newRow("too short to tell") << QByteArray("1\0", 2) << "";
}

void TestOutsideText::wideEncoding()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, encoding);
    QCOMPARE(WideEncodingOf(bytes), encoding);
}

void TestOutsideText::sameFile_data()
{
    QTest::addColumn<QString>("other"); // how the second name reaches data.csv, if it does
    QTest::addColumn<bool>("same");
    QTest::newRow("same name") << "data.csv" << true;
    QTest::newRow("another spelling") << "./sub/../data.csv" << true;
    QTest::newRow("symbolic link") << "link.csv" << true;
    QTest::newRow("hard link") << "hard.csv" << true;
    QTest::newRow("a copy") << "copy.csv" << false;
    QTest::newRow("missing file") << "missing.csv" << false;
}

void TestOutsideText::sameFile()
{
    QFETCH(QString, other);
    QFETCH(bool, same);
    QTemporaryDir dir;
    QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("sub")));
    const QString data = dir.filePath(QStringLiteral("data.csv"));
    QFile file(data);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("1,2\n");
    file.close();
    QVERIFY(QFile::copy(data, dir.filePath(QStringLiteral("copy.csv"))));
    QVERIFY(QFile::link(data, dir.filePath(QStringLiteral("link.csv"))));
    QCOMPARE(::link(QFile::encodeName(data).constData(), QFile::encodeName(dir.filePath("hard.csv")).constData()), 0);
    QCOMPARE(IsSameFile(dir.filePath(other), data), same);
    QCOMPARE(IsSameFile(data, dir.filePath(other)), same);
}

TENSI_TEST_GUILESS_MAIN(TestOutsideText)
#include "tst_outsidetext.moc"
