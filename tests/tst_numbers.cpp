// SPDX-License-Identifier: GPL-3.0-or-later
// Reading and showing numbers under the regional settings.
#include "support/testmain.h"
#include "core/errors.h"
#include "core/numbers.h"

#include <QLocale>
#include <QtTest>

#include <cmath>

class TestNumbers : public QObject {
    Q_OBJECT

private slots:
    void cleanup() { QLocale::setDefault(QLocale::c()); }

    void readsUnderLocale_data();
    void readsUnderLocale();
    void rejectsText_data();
    void rejectsText();
    void conversionMessageQuotesTheText();
    void formatsResults_data();
    void formatsResults();
    void negativeKeepsItsSignInEveryLocale_data();
    void negativeKeepsItsSignInEveryLocale();
    void formatsOtherDecimals_data();
    void formatsOtherDecimals();
};

void TestNumbers::readsUnderLocale_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("value");

    QTest::newRow("C plain") << "C"
                             << "2.5" << 2.5;
    QTest::newRow("C blanks around") << "C"
                                     << " 2.5 " << 2.5;
    QTest::newRow("C tab and blanks") << "C"
                                      << "\t7 " << 7.0;
    QTest::newRow("C sign and exponent") << "C"
                                         << "-1.5e-3" << -0.0015;
    QTest::newRow("C plus sign") << "C"
                                 << "+4" << 4.0;
    QTest::newRow("C capital exponent") << "C"
                                        << "2E3" << 2000.0;
    QTest::newRow("C leading point") << "C"
                                     << ".5" << 0.5;
    QTest::newRow("C zero") << "C"
                            << "0" << 0.0;
    QTest::newRow("en_US blanks around") << "en_US"
                                         << " 2.5 " << 2.5;
    QTest::newRow("en_US large without grouping") << "en_US"
                                                  << "1000000" << 1e6;
    QTest::newRow("de_DE comma") << "de_DE"
                                 << "2,5" << 2.5;
    QTest::newRow("de_DE exponent") << "de_DE"
                                    << "1,5e2" << 150.0;
    QTest::newRow("de_DE negative") << "de_DE"
                                    << "-0,25" << -0.25;
    QTest::newRow("largest finite") << "C"
                                    << "1.7976931348623157e308" << 1.7976931348623157e308;
}

void TestNumbers::readsUnderLocale()
{
    QFETCH(QString, locale);
    QFETCH(QString, text);
    QFETCH(double, value);
    QLocale::setDefault(QLocale(locale));
    QCOMPARE(StrToFloat(text), value);
}

void TestNumbers::rejectsText_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("text");

    QTest::newRow("letters") << "C"
                             << "abc";
    QTest::newRow("number then letters") << "C"
                                         << "2x";
    QTest::newRow("blanks only") << "C"
                                 << "   ";
    QTest::newRow("two points") << "C"
                                << "1.2.3";
    QTest::newRow("inner blank") << "C"
                                 << "1 2";
    QTest::newRow("sign only") << "C"
                               << "-";
    QTest::newRow("inf") << "C"
                         << "inf";
    QTest::newRow("signed inf") << "C"
                                << "-inf";
    QTest::newRow("nan") << "C"
                         << "nan";
    QTest::newRow("overflow") << "C"
                              << "1e999";
    QTest::newRow("below the smallest double") << "C"
                                               << "1e-400";
    QTest::newRow("en_US thousands separator") << "en_US"
                                               << "1,000";
    QTest::newRow("en_US grouping with decimals") << "en_US"
                                                  << "1,000.5";
    QTest::newRow("en_US comma decimal") << "en_US"
                                         << "2,5";
    QTest::newRow("de_DE point decimal") << "de_DE"
                                         << "2.5";
    QTest::newRow("de_DE thousands separator") << "de_DE"
                                               << "1.000";
    QTest::newRow("de_DE grouping with decimals") << "de_DE"
                                                  << "1.000,5";
    QTest::newRow("C comma") << "C"
                             << "2,5";
}

void TestNumbers::rejectsText()
{
    QFETCH(QString, locale);
    QFETCH(QString, text);
    QLocale::setDefault(QLocale(locale));
    QVERIFY_THROWS_EXCEPTION(TConversionError, StrToFloat(text));
}

void TestNumbers::conversionMessageQuotesTheText()
{
    try {
        StrToFloat(QStringLiteral(" 12a "));
        QFAIL("no conversion error");
    } catch (const TConversionError& error) {
        QCOMPARE(error.Message(), QStringLiteral("\" 12a \" is an invalid float"));
    }
}

void TestNumbers::formatsResults_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("text");

    QTest::newRow("three decimals") << "C" << 100.0 << "100.000";
    QTest::newRow("rounds") << "C" << 53.66666 << "53.667";
    QTest::newRow("small") << "C" << 0.1 << "0.100";
    QTest::newRow("negative") << "C" << -2.5 << "-2.500";
    QTest::newRow("negative rounding to zero") << "C" << -0.0004 << "0.000";
    QTest::newRow("negative zero") << "C" << -0.0 << "0.000";
    QTest::newRow("large is not in exponent form") << "C" << 1.5e10 << "15000000000.000";
    QTest::newRow("en_US no grouping") << "en_US" << 1234567.891 << "1234567.891";
    QTest::newRow("de_DE comma, no grouping") << "de_DE" << 1234.5 << "1234,500";
    QTest::newRow("de_DE negative rounding to zero") << "de_DE" << -0.0001 << "0,000";
}

void TestNumbers::formatsResults()
{
    QFETCH(QString, locale);
    QFETCH(double, value);
    QFETCH(QString, text);
    QLocale::setDefault(QLocale(locale));
    QCOMPARE(FormatResult(value), text);
}

void TestNumbers::negativeKeepsItsSignInEveryLocale_data()
{
    QTest::addColumn<QString>("locale");
    QTest::newRow("C") << "C";
    QTest::newRow("de_DE") << "de_DE";
    // Qt's reader does not take this locale's own minus sign back.
    QTest::newRow("ar_EG") << "ar_EG";
}

void TestNumbers::negativeKeepsItsSignInEveryLocale()
{
    QFETCH(QString, locale);
    QLocale::setDefault(QLocale(locale));
    const QString text = FormatResult(-3.0);
    QVERIFY2(text.contains(QLocale().negativeSign()), qPrintable(text));
    QVERIFY(text != FormatResult(0.0));
}

void TestNumbers::formatsOtherDecimals_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<double>("value");
    QTest::addColumn<int>("decimals");
    QTest::addColumn<QString>("text");

    QTest::newRow("one decimal") << "C" << 0.3 << 1 << "0.3";
    QTest::newRow("two decimals") << "C" << 0.07 << 2 << "0.07";
    QTest::newRow("one decimal de_DE") << "de_DE" << 0.1 << 1 << "0,1";
}

void TestNumbers::formatsOtherDecimals()
{
    QFETCH(QString, locale);
    QFETCH(double, value);
    QFETCH(int, decimals);
    QFETCH(QString, text);
    QLocale::setDefault(QLocale(locale));
    QCOMPARE(FormatFixed(value, decimals), text);
}

TENSI_TEST_GUILESS_MAIN(TestNumbers)
#include "tst_numbers.moc"
