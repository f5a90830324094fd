// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Every test class is built into one program, tensi_tests, which runs the
// class its first argument names (tensi_tests TestGraph [QTest options]).
// TENSI_TEST_MAIN stands where QTEST_MAIN would and TENSI_TEST_GUILESS_MAIN
// where QTEST_GUILESS_MAIN would; each sets up the same application object as
// Qt's macro (a QApplication or a QCoreApplication, 96 dpi fonts).

#include <QApplication>
#include <QCoreApplication>
#include <QtTest>

using TTestRunner = int (*)(int argc, char* argv[]);

// Adds the class to the program's table; true, for a static initializer.
bool RegisterTestClass(const char* sName, TTestRunner run);

#define TENSI_TEST_RUNNER(TestObject, Application)                                                                     \
    static int tensiRun##TestObject(int argc, char* argv[])                                                            \
    {                                                                                                                  \
        Application app(argc, argv);                                                                                   \
        app.setAttribute(Qt::AA_Use96Dpi, true);                                                                       \
        TestObject tc;                                                                                                 \
        QTest::setMainSourcePath(__FILE__);                                                                            \
        return QTest::qExec(&tc, argc, argv);                                                                          \
    }                                                                                                                  \
    [[maybe_unused]] static const bool tensiRegistered##TestObject                                                     \
        = RegisterTestClass(#TestObject, &tensiRun##TestObject);

#define TENSI_TEST_MAIN(TestObject) TENSI_TEST_RUNNER(TestObject, QApplication)
#define TENSI_TEST_GUILESS_MAIN(TestObject) TENSI_TEST_RUNNER(TestObject, QCoreApplication)
