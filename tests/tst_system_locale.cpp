// SPDX-License-Identifier: GPL-3.0-or-later
// Number reading through the real system path: the regional settings come
// from LC_ALL in the environment the test is started with, no default locale
// is set by the test.
#include "support/testmain.h"
#include "core/errors.h"
#include "core/numbers.h"

#include <QtTest>

class TestSystemLocale : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        const QByteArray lcAll = qgetenv("LC_ALL");
        if (!lcAll.startsWith("en_US") && !lcAll.startsWith("de_DE"))
            QFAIL("start this test with LC_ALL set to en_US.UTF-8 or de_DE.UTF-8");
    }
    void readsAsTheRegionalSettingsSay_data();
    void readsAsTheRegionalSettingsSay();
};

void TestSystemLocale::readsAsTheRegionalSettingsSay_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("shown"); // FormatResult of the value

    const QByteArray lcAll = qgetenv("LC_ALL");
    if (lcAll.startsWith("en_US")) {
        QTest::newRow("en_US blanks around") << " 2.5 " << true << 2.5 << "2.500";
        QTest::newRow("en_US thousands separator") << "1,000" << false << 0.0 << "";
        QTest::newRow("en_US no grouping shown") << "1234.5" << true << 1234.5 << "1234.500";
    } else {
        QTest::newRow("de_DE comma") << "2,5" << true << 2.5 << "2,500";
        QTest::newRow("de_DE point") << "2.5" << false << 0.0 << "";
        QTest::newRow("de_DE no grouping shown") << "1234,5" << true << 1234.5 << "1234,500";
    }
}

void TestSystemLocale::readsAsTheRegionalSettingsSay()
{
    QFETCH(QString, text);
    QFETCH(bool, valid);
    QFETCH(double, value);
    QFETCH(QString, shown);
    if (!valid) {
        QVERIFY_THROWS_EXCEPTION(TConversionError, StrToFloat(text));
        return;
    }
    QCOMPARE(StrToFloat(text), value);
    QCOMPARE(FormatResult(value), shown);
}

TENSI_TEST_GUILESS_MAIN(TestSystemLocale)
#include "tst_system_locale.moc"
