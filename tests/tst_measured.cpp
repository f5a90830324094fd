// SPDX-License-Identifier: GPL-3.0-or-later
// The measured-data window as the user drives it: opening it from the Graph
// menu, typing, pasting, importing and saving points, fitting, and "Use in
// the model", which must leave the fitted curve and its markers in the main
// window's record and on its bitmap.
#include "support/mainwindow.h"
#include "support/testmain.h"
#include "support/design.h"
#include "support/named.h"
#include "support/param_texts.h"
#include "core/modelid.h"
#include "core/scales.h"
#include "data/csv.h"
#include "data/dataerror.h"
#include "data/fit.h"
#include "data/measuredtable.h"
#include "data/tablepage.h"
#include "exporthelpers.h"
#include "document/document.h"
#include "graph/canvas.h"
#include "graph/graph.h"
#include "graph/residualplot.h"
#include "graph/render.h"
#include "support/recording_dialogs.h"
#include "ui/dialogs.h"
#include "ui/backgroundwork.h"
#include "ui/measured.h"
#include "ui/residualview.h"
#include "ui/sessioncommands.h"
#include "ui/muscles.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QFile>
#include <QLineEdit>
#include <QLocale>
#include <QMenu>
#include <QPrinter>
#include <QProgressDialog>
#include <QRegularExpression>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QTemporaryDir>
#include <QThread>
#include <QScopeGuard>
#include <QTableWidget>
#include <QtTest>

#include <atomic>
#include <map>
#include <memory>
#include <new>
#include <numeric>
#include <sys/stat.h>

namespace {

// Points of a = 15 g, b = 1.2 cm/s, c = 90 g·cm/s with a little scatter.
const TMeasuredPoints sFrog{{0, 8, 16, 24, 32, 40, 48, 56}, {4.83, 2.69, 1.87, 1.09, 0.73, 0.42, 0.24, 0.06}};

// A result of the fit as the window's table shows it.
QString Result(const TfMeasured* m, TFitQuantity quantity, TfMeasured::TResultColumn column = TfMeasured::rcValue)
{
    return m->ResultText(int(quantity), column);
}

// Import and Fit read and fit on a thread of their own: waits for them to end.
void WaitForWork(TfMeasured* m)
{
    QTRY_VERIFY_WITH_TIMEOUT(!m->IsBusy(), 30000);
}

void WriteFile(const QString& name, const QByteArray& bytes)
{
    QFile file(name);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

} // namespace

class TestMeasured : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void menuEntryAndLazyWindow();
    void typeAndDelete();
    void cellsShowSixDigits_data();
    void cellsShowSixDigits();
    void paste_data();
    void paste();
    void importAndSave();
    void importRefusals_data();
    void importRefusals();
    void failedSave();
    void fitShowsResults();
    void failedFitTouchesNothing();
    void fixedFMax();
    void relativeWeights();
    void warningShown();
    void residualPlot();
    void printedPagesLayOut_data();
    void printedPagesLayOut();
    void printTableWithItsFit_data();
    void printTableWithItsFit();
    void residualPlotKeepsInside_data();
    void residualPlotKeepsInside();
    void useInModel_data();
    void useInModel();
    void pointsBeyondTheAxes_data();
    void pointsBeyondTheAxes();
    void guardedCommandErrors_data();
    void guardedCommandErrors();
    void backgroundWork_data();
    void backgroundWork();

private:
    TfMeasured* Open();
    void Import(const QByteArray& bytes);

    TRecordingDialogs dialogs;
    std::unique_ptr<TfMuscles> w;
    QTemporaryDir dir;
    QString sNextFile;
};

void TestMeasured::initTestCase()
{
    QLocale::setDefault(QLocale::c());
    QVERIFY(dir.isValid());
}

void TestMeasured::init()
{
    QLocale::setDefault(QLocale::c());
    dialogs.calls.clear();
    w = std::make_unique<TTestMuscles>(&dialogs);
    w->show();
    QVERIFY(QTest::qWaitForWindowExposed(w.get()));
}

void TestMeasured::cleanup()
{
    w.reset();
    QLocale::setDefault(QLocale::c());
}

TfMeasured* TestMeasured::Open()
{
    QAction* entry = Named<QAction>(w.get(), QStringLiteral("mGraphMeasured"));
    if (!entry)
        qFatal("the Graph menu has no measured-data entry");
    entry->trigger();
    TfMeasured* m = MeasuredWindowOf(w.get());
    m->fileNameHook = [this](QWidget*, bool) { return sNextFile; };
    return m;
}

void TestMeasured::Import(const QByteArray& bytes)
{
    sNextFile = dir.filePath(QStringLiteral("import.csv"));
    WriteFile(sNextFile, bytes);
    QTest::mouseClick(MeasuredWindowOf(w.get())->btImport, Qt::LeftButton);
    WaitForWork(MeasuredWindowOf(w.get()));
}

void TestMeasured::menuEntryAndLazyWindow()
{
    const QList<QAction*> entries = w->mGraph->actions();
    const qsizetype at = std::find_if(entries.begin(), entries.end(),
                                      [](const QAction* entry) { return entry->objectName() == "mGraphMeasured"; })
        - entries.begin();
    QVERIFY(at > 0 && at < entries.size());
    QCOMPARE(entries[at]->text(), QStringLiteral("&Measured data\u2026"));
    QVERIFY(entries[at - 1]->isSeparator());
    QCOMPARE(MeasuredWindowOf(w.get()), nullptr);
    entries[at]->trigger();
    TfMeasured* m = MeasuredWindowOf(w.get());
    QVERIFY(m);
    QVERIFY(m->isVisible());
    QCOMPARE(m->windowTitle(), QStringLiteral("Measured data"));
    m->hide();
    entries[at]->trigger();
    QCOMPARE(MeasuredWindowOf(w.get()), m);
    QVERIFY(m->isVisible());
}

void TestMeasured::cellsShowSixDigits_data()
{
    QTest::addColumn<QString>("format");
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("shown");  // in the cell
    QTest::addColumn<QString>("edited"); // in its editor
    QTest::newRow("a measured velocity") << "C" << 4.123456789012345 << "4.12346"
                                         << "4.123456789012345";
    QTest::newRow("the same in German") << "de_DE" << 4.123456789012345 << "4,12346"
                                        << "4,123456789012345";
    QTest::newRow("a load as typed") << "C" << 14.35 << "14.35"
                                     << "14.35";
    QTest::newRow("a heavy load, no group separator") << "fr_FR" << 1234.5678 << "1234,57"
                                                      << "1234,5678";
}

// A cell shows six significant digits, however many the value has (the
// experiment's velocities have seventeen); its editor shows them all, so
// that an edit that changes nothing keeps the value.
void TestMeasured::cellsShowSixDigits()
{
    QFETCH(QString, format);
    QFETCH(double, value);
    QFETCH(QString, shown);
    QFETCH(QString, edited);
    const QLocale before;
    QLocale::setDefault(QLocale(format));
    const auto restore = qScopeGuard([&] { QLocale::setDefault(before); });
    TMeasuredTable t;
    t.AppendPoints({{value}, {value}});
    QCOMPARE(t.data(t.index(0, 0), Qt::DisplayRole).toString(), shown);
    QCOMPARE(t.data(t.index(0, 1), Qt::DisplayRole).toString(), shown);
    QCOMPARE(t.data(t.index(0, 0), Qt::EditRole).toString(), edited);
    QVERIFY(t.setData(t.index(0, 0), t.data(t.index(0, 0), Qt::EditRole)));
    QCOMPARE(t.Rows().at(0).f, std::optional<double>(value));
}

void TestMeasured::typeAndDelete()
{
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    TfMeasured* m = Open();
    TMeasuredTable* t = m->Table();
    for (int i = 0; i < 3; ++i)
        QTest::mouseClick(m->btAddRow, Qt::LeftButton);
    QCOMPARE(t->rowCount(), 3);
    QVERIFY(t->setData(t->index(0, 0), QStringLiteral("1,5")));
    QVERIFY(t->setData(t->index(0, 1), QStringLiteral("4,25")));
    QVERIFY(!t->setData(t->index(1, 0), QStringLiteral("1.5"))); // a group separator here
    QVERIFY(!t->setData(t->index(1, 0), QStringLiteral("abc")));
    QVERIFY(t->setData(t->index(2, 0), QStringLiteral("10")));
    QCOMPARE(t->data(t->index(0, 0)).toString(), QStringLiteral("1,5"));
    QCOMPARE(t->data(t->index(1, 0)).toString(), QString());
    // Row 3 has a load and no velocity: the fit says so and fits nothing.
    QTest::mouseClick(m->btFit, Qt::LeftButton);
    WaitForWork(m);
    QCOMPARE(dialogs.Texts(), QStringList{"Row 3 has no velocity: fill it in or delete the row."});
    QVERIFY(!m->Fit());
    m->tvPoints->selectRow(2);
    QTest::mouseClick(m->btDeleteRows, Qt::LeftButton);
    QCOMPARE(t->rowCount(), 2);
    const TMeasuredPoints points = t->Points(); // the empty row is skipped
    QCOMPARE(points.aF, std::vector<double>{1.5});
    QCOMPARE(points.aV, std::vector<double>{4.25});
    QTest::mouseClick(m->btClear, Qt::LeftButton);
    QCOMPARE(t->rowCount(), 0);
}

void TestMeasured::paste_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("clipboard");
    QTest::addColumn<int>("rows"); // after pasting onto one row already there
    QTest::addColumn<QString>("message");
    QTest::newRow("spreadsheet block, de_DE") << "de_DE"
                                              << "Last\tV\r\n10\t3,5\r\n20,5\t2\r\n"
                                              << 3 << "";
    QTest::newRow("semicolons, en_US") << "en_US"
                                       << "10;3.5\n20.5;2\n"
                                       << 3 << "";
    QTest::newRow("bad third line: nothing pasted") << "en_US"
                                                    << "10\t3.5\n20\t2\n30\tfast\n"
                                                    << 1 << "Line 3 is not a load and a velocity: \"30\tfast\"";
}

void TestMeasured::paste()
{
    QFETCH(QString, locale);
    QFETCH(QString, clipboard);
    QFETCH(int, rows);
    QFETCH(QString, message);
    QLocale::setDefault(QLocale(locale));
    TfMeasured* m = Open();
    m->Table()->SetPoints({{1}, {2}});
    QGuiApplication::clipboard()->setText(clipboard);
    QTest::mouseClick(m->btPaste, Qt::LeftButton);
    QCOMPARE(m->Table()->rowCount(), rows);
    QCOMPARE(dialogs.Texts(), message.isEmpty() ? QStringList() : QStringList{message});
    if (rows == 3) {
        const TMeasuredPoints p = m->Table()->Points();
        QCOMPARE(p.aF, (std::vector<double>{1, 10, 20.5}));
        QCOMPARE(p.aV, (std::vector<double>{2, 3.5, 2}));
    }
    // Ctrl+V in the table does the same.
    if (message.isEmpty()) {
        QTest::keySequence(m->tvPoints, QKeySequence::Paste);
        QCOMPARE(m->Table()->rowCount(), 5);
    }
}

void TestMeasured::importAndSave()
{
    TfMeasured* m = Open();
    Import("F;V\r\n0;4,83\r\n8;3,72\r\n16;2,86\r\n");
    QCOMPARE(dialogs.Texts(), QStringList());
    QCOMPARE(m->Table()->Points().aV, (std::vector<double>{4.83, 3.72, 2.86}));

    // A bad line: a message with its number and text, and the table as it was.
    Import("0,4.83\n8,3.72\n16,2,86\n24,2.27\n");
    QCOMPARE(dialogs.Texts().size(), 1);
    QVERIFY2(dialogs.Texts()[0].endsWith(QStringLiteral("Line 3 is not a load and a velocity: \"16,2,86\"")),
             qPrintable(dialogs.Texts()[0]));
    QCOMPARE(m->Table()->Points().aV, (std::vector<double>{4.83, 3.72, 2.86}));

    // Saved and imported again: the same doubles.
    m->Table()->SetPoints(sFrog);
    sNextFile = dir.filePath(QStringLiteral("saved.csv"));
    QTest::mouseClick(m->btSave, Qt::LeftButton);
    QCOMPARE(dialogs.Texts().size(), 1);
    QCOMPARE(ReadMeasuredFile(sNextFile).aV, sFrog.aV);
    m->Table()->Clear();
    QTest::mouseClick(m->btImport, Qt::LeftButton);
    WaitForWork(m);
    QCOMPARE(m->Table()->Points().aF, sFrog.aF);

    // A cancelled dialog changes nothing.
    sNextFile.clear();
    QTest::mouseClick(m->btImport, Qt::LeftButton);
    WaitForWork(m);
    QTest::mouseClick(m->btSave, Qt::LeftButton);
    QCOMPARE(m->Table()->Points().aF, sFrog.aF);
    QCOMPARE(dialogs.Texts().size(), 1);
}

void TestMeasured::importRefusals_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("reason");
    QTest::newRow("named pipe") << "fifo"
                                << "Is a named pipe (FIFO), not an ordinary file";
    QTest::newRow("device") << "device"
                            << "Is a device, not an ordinary file";
    QTest::newRow("too large") << "large"
                               << "File too large (more than 64 MiB)";
    QTest::newRow("missing") << "missing"
                             << "Unable to open file";
}

void TestMeasured::importRefusals()
{
    QFETCH(QString, kind);
    QFETCH(QString, reason);
    TfMeasured* m = Open();
    m->Table()->SetPoints(sFrog);
    // Only files of the test's own folder are ever removed.
    sNextFile = dir.filePath(kind + QStringLiteral(".csv"));
    QFile::remove(sNextFile);
    if (kind == QLatin1String("fifo")) {
        QCOMPARE(::mkfifo(QFile::encodeName(sNextFile).constData(), 0600), 0);
    } else if (kind == QLatin1String("device")) {
        sNextFile = QStringLiteral("/dev/zero");
    } else if (kind == QLatin1String("large")) {
        QFile large(sNextFile);
        QVERIFY(large.open(QIODevice::WriteOnly) && large.resize(iMaxDataFileBytes + 1));
    }
    QTest::mouseClick(m->btImport, Qt::LeftButton);
    WaitForWork(m);
    QCOMPARE(dialogs.Texts().size(), 1);
    QVERIFY2(dialogs.Texts()[0].contains(reason), qPrintable(dialogs.Texts()[0]));
    QCOMPARE(m->Table()->Points().aV, sFrog.aV);
}

void TestMeasured::failedSave()
{
    TfMeasured* m = Open();
    m->Table()->SetPoints(sFrog);
    sNextFile = dir.filePath(QStringLiteral("no such folder/saved.csv"));
    QTest::mouseClick(m->btSave, Qt::LeftButton);
    QCOMPARE(dialogs.Texts().size(), 1);
    QVERIFY2(dialogs.Texts()[0].startsWith(QStringLiteral("Unable to save file \"%1\"").arg(sNextFile)),
             qPrintable(dialogs.Texts()[0]));
    QVERIFY(!QFile::exists(sNextFile));
    // An empty table is not saved.
    m->Table()->Clear();
    sNextFile = dir.filePath(QStringLiteral("empty.csv"));
    QTest::mouseClick(m->btSave, Qt::LeftButton);
    QCOMPARE(dialogs.Texts().size(), 2);
    QVERIFY(!QFile::exists(sNextFile));
}

void TestMeasured::fitShowsResults()
{
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    TfMeasured* m = Open();
    m->Table()->SetPoints(sFrog);
    QVERIFY(!m->btUse->isEnabled());
    QTest::mouseClick(m->btFit, Qt::LeftButton);
    WaitForWork(m);
    QCOMPARE(dialogs.Texts(), QStringList());
    QVERIFY(m->Fit());
    const THillFit fit = FitHill(sFrog);
    QCOMPARE(m->Fit()->a, fit.a);
    QVERIFY(std::abs(fit.a - 15) < 3 * fit.seA);
    const QLocale de(QLocale::German, QLocale::Germany);
    auto shown = [&](double v) { return de.toString(v, 'g', 6); };
    QCOMPARE(Result(m, TFitQuantity::A), shown(fit.a));
    QVERIFY(Result(m, TFitQuantity::A).contains(QLatin1Char(',')));
    QCOMPARE(Result(m, TFitQuantity::A, TfMeasured::rcError), shown(fit.seA));
    QCOMPARE(Result(m, TFitQuantity::B), shown(fit.b));
    QCOMPARE(Result(m, TFitQuantity::C, TfMeasured::rcError), shown(fit.seC));
    // What a physiologist reports, with its error and its 95 % interval.
    QCOMPARE(Result(m, TFitQuantity::FMax, TfMeasured::rcError), shown(fit.seFMax));
    QCOMPARE(Result(m, TFitQuantity::VMax, TfMeasured::rcError), shown(fit.seVMax));
    QCOMPARE(Result(m, TFitQuantity::K, TfMeasured::rcError), shown(fit.seK));
    QCOMPARE(Result(m, TFitQuantity::PMax, TfMeasured::rcError), shown(fit.sePMax));
    const TEstimate k = EstimateOf(fit, TFitQuantity::K);
    QCOMPARE(Result(m, TFitQuantity::K, TfMeasured::rcInterval), QStringLiteral("%1 to %2").arg(shown(k.rLow), shown(k.rHigh)));
    const TEstimate a = EstimateOf(fit, TFitQuantity::A);
    QCOMPARE(Result(m, TFitQuantity::A, TfMeasured::rcInterval), QStringLiteral("%1 to %2").arg(shown(a.rLow), shown(a.rHigh)));
    QCOMPARE(m->lbCorrelation->text(),
             QStringLiteral("Correlation: a and b %1, a and c %2, b and c %3")
                 .arg(de.toString(fit.Correlation(0, 1), 'f', 3), de.toString(fit.Correlation(0, 2), 'f', 3),
                      de.toString(fit.Correlation(1, 2), 'f', 3)));
    QVERIFY(!m->twResults->item(TfMeasured::rrR2, TfMeasured::rcValue)->toolTip().isEmpty());
    QVERIFY(m->lbWarnings->isHidden());
    QCOMPARE(m->pvResiduals->Residuals(), fit.aResidual);
    QCOMPARE(Result(m, TFitQuantity::FMax), shown(fit.rFMax));
    QCOMPARE(Result(m, TFitQuantity::VMax), shown(fit.rVMax));
    QCOMPARE(Result(m, TFitQuantity::K), shown(fit.rK));
    QCOMPARE(Result(m, TFitQuantity::PMax), shown(fit.rPMax));
    QCOMPARE(m->ResultText(TfMeasured::rrSd, TfMeasured::rcValue), shown(fit.rSd));
    QCOMPARE(m->ResultText(TfMeasured::rrR2, TfMeasured::rcValue), shown(fit.rR2));
    QCOMPARE(m->ResultText(TfMeasured::rrN, TfMeasured::rcValue), QStringLiteral("8"));
    QVERIFY(m->btUse->isEnabled());
    // Any change to the table makes the fit stale.
    QVERIFY(m->Table()->setData(m->Table()->index(0, 1), QStringLiteral("5")));
    QVERIFY(!m->Fit());
    QVERIFY(Result(m, TFitQuantity::A).isEmpty());
    QVERIFY(Result(m, TFitQuantity::K, TfMeasured::rcInterval).isEmpty());
    QVERIFY(m->lbCorrelation->text().isEmpty());
    QVERIFY(m->pvResiduals->Residuals().empty());
    QVERIFY(!m->btUse->isEnabled());
}

void TestMeasured::failedFitTouchesNothing()
{
    TfMeasured* m = Open();
    w->edParamA->setText(QStringLiteral("2"));
    w->edParamB->setText(QStringLiteral("2"));
    w->edParamC->setText(QStringLiteral("9"));
    QTest::mouseClick(w->btCompute, Qt::LeftButton);
    QTest::mouseClick(w->btDraw, Qt::LeftButton);
    const QImage before = w->GraphBitmap().copy();
    m->Table()->SetPoints({{0, 10, 20, 30}, {1, 2, 3, 4}});
    QTest::mouseClick(m->btFit, Qt::LeftButton);
    WaitForWork(m);
    QCOMPARE(dialogs.Texts().size(), 1);
    QVERIFY2(dialogs.Texts()[0].contains(QStringLiteral("the velocities do not fall as the load rises")),
             qPrintable(dialogs.Texts()[0]));
    QVERIFY(!m->Fit());
    QVERIFY(!m->btUse->isEnabled());
    QCOMPARE(w->edParamA->text(), QStringLiteral("2"));
    QCOMPARE(int(w->GraphRecord().curves.size()), 1);
    QVERIFY(w->GraphRecord().curves[0].measured.aF.empty());
    QVERIFY(w->GraphBitmap() == before);
}

void TestMeasured::fixedFMax()
{
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    TfMeasured* m = Open();
    m->Table()->SetPoints(sFrog);
    QVERIFY(!m->edFixFMax->isEnabled());
    m->cbFixFMax->setChecked(true);
    QVERIFY(m->edFixFMax->isEnabled());
    m->edFixFMax->setText(QStringLiteral("60.5"));
    QTest::mouseClick(m->btFit, Qt::LeftButton);
    WaitForWork(m);
    QCOMPARE(dialogs.Texts(), QStringList{"\"60.5\" is an invalid float"});
    m->edFixFMax->setText(QStringLiteral("60,5"));
    QTest::mouseClick(m->btFit, Qt::LeftButton);
    WaitForWork(m);
    QCOMPARE(dialogs.Texts().size(), 1);
    QVERIFY(m->Fit());
    QCOMPARE(m->Fit()->iUnknowns, 2);
    QCOMPARE(m->Fit()->rFMax, 60.5);
    const THillFit fit = FitHill(sFrog, 60.5);
    QCOMPARE(m->Fit()->a, fit.a);
    QCOMPARE(m->Fit()->c, (60.5 + fit.a) * fit.b);
    QCOMPARE(Result(m, TFitQuantity::FMax, TfMeasured::rcError), QStringLiteral("fixed"));
    QVERIFY(Result(m, TFitQuantity::FMax, TfMeasured::rcInterval).isEmpty());
    QVERIFY(!Result(m, TFitQuantity::VMax, TfMeasured::rcInterval).isEmpty());
}

// Relative weights reach the fit; the residual SD is then a fraction.
void TestMeasured::relativeWeights()
{
    TfMeasured* m = Open();
    m->Table()->SetPoints(sFrog);
    m->cbRelativeWeights->setChecked(true);
    QTest::mouseClick(m->btFit, Qt::LeftButton);
    WaitForWork(m);
    QCOMPARE(dialogs.Texts(), QStringList());
    QVERIFY(m->Fit());
    const THillFit fit = FitHill(sFrog, std::nullopt, TFitWeights::Relative);
    QCOMPARE(m->Fit()->weights, TFitWeights::Relative);
    QCOMPARE(m->Fit()->a, fit.a);
    QCOMPARE(m->ResultText(TfMeasured::rrSd, TfMeasured::rcValue), QLocale::c().toString(fit.rSd, 'g', 6));
    QVERIFY(fit.a != FitHill(sFrog).a);
}

// A design of light loads only: the fit succeeds with its warning shown.
void TestMeasured::warningShown()
{
    TfMeasured* m = Open();
    m->Table()->SetPoints({{0, 4, 8, 12, 16, 20}, {4.8, 3.77, 3.1, 2.62, 2.26, 1.98}});
    QTest::mouseClick(m->btFit, Qt::LeftButton);
    WaitForWork(m);
    QCOMPARE(dialogs.Texts(), QStringList());
    QVERIFY(m->Fit());
    QCOMPARE(m->Fit()->asWarnings.size(), 1);
    QVERIFY(!m->lbWarnings->isHidden());
    QCOMPARE(m->lbWarnings->text(), m->Fit()->asWarnings.front());
    QVERIFY(m->lbWarnings->text().startsWith(QStringLiteral("The heaviest load is ")));
    m->Table()->Clear();
    QVERIFY(m->lbWarnings->isHidden());
}

// The residual plot from the design's numbers: on 320 × 140 the frame runs
// from (60, 10) to (308, 112), the zero line on row 10 + 102 / 2 = 61. Six
// loads up to 50 g and residuals up to 0.04 in size (so R = 0.05) stand at
// column 65 + F / 50 × 238 (5 units in from either side of the frame) and
// row 61 - r / 0.05 × 51, rounded.
void TestMeasured::printedPagesLayOut_data()
{
    // Parts 10 units high, under a title of 25, two notes of 15 and 25 and a
    // residual plot of 80. The pages worked out by hand: on pages of 300 the
    // first holds the title, the header and 26 rows, each further one the
    // header and 29 rows; the fit's heading, header and 10 results take 120.
    QTest::addColumn<int>("rows");
    QTest::addColumn<bool>("fit");
    QTest::addColumn<int>("height"); // of a page
    QTest::addColumn<int>("pages");
    QTest::newRow("a few rows") << 5 << false << 300 << 1;
    QTest::newRow("rows that fill the first page") << 26 << false << 300 << 1;
    QTest::newRow("one row more") << 27 << false << 300 << 2;
    QTest::newRow("three pages of rows") << 70 << false << 300 << 3;
    // 5 rows and the fit's results end at 215, the notes at 255: the plot
    // goes on.
    QTest::newRow("the residual plot on a page of its own") << 5 << true << 300 << 2;
    // The rows end at 235: the results go on whole.
    QTest::newRow("the results kept together on the next page") << 20 << true << 300 << 2;
    QTest::newRow("the fit on the page after a full one") << 26 << true << 300 << 2;
    QTest::newRow("rows on three pages, the fit's notes on a fourth") << 70 << true << 300 << 4;
    // Pages of 100: the results run on a second and a third page, each
    // under its header; the plot takes a fourth.
    QTest::newRow("results longer than a page") << 5 << true << 100 << 4;
}

// Every row of the table stands on exactly one page, in order, under the
// header, which each page with rows repeats; the fit's parts likewise; no
// part runs off its page or over another.
void TestMeasured::printedPagesLayOut()
{
    QFETCH(int, rows);
    QFETCH(bool, fit);
    QFETCH(int, height);
    QFETCH(int, pages);
    TTablePrint print;
    print.sTitle = QStringLiteral("Measured data");
    print.asHeader = QStringList{QString(), QStringLiteral("F [g]"), QStringLiteral("V [cm/s]")};
    for (int i = 0; i < rows; ++i)
        print.aRows.push_back({QString::number(i + 1), QString::number(i), QStringLiteral("1")});
    TPageSizes sizes;
    sizes.rPage = height;
    sizes.rTitle = 25;
    sizes.rLine = 10;
    sizes.rGap = 10;
    sizes.rResiduals = 80;
    const int results = TfMeasured::iResultRows;
    if (fit) {
        print.sFitTitle = QStringLiteral("Fit");
        print.asResultHeader = QStringList{QString(), QStringLiteral("Value")};
        print.aResults.assign(size_t(results), QStringList{QStringLiteral("a"), QStringLiteral("1")});
        print.asNotes = QStringList{QStringLiteral("Correlation"), QStringLiteral("A warning")};
        sizes.aNotes = {15, 25};
        print.aLoads = {0, 1};
        print.aResiduals = {0.1, -0.1};
    }
    const TPagePlan plan = LayOutTablePages(print, sizes);
    QCOMPARE(int(plan.size()), pages);

    using TKind = TPagePart::TKind;
    std::map<TKind, std::vector<int>> seen; // the indices of each kind, in page order
    for (size_t page = 0; page < plan.size(); ++page) {
        const QString where = QStringLiteral("page %1").arg(page + 1);
        QVERIFY2(!plan[page].empty(), qPrintable(where));
        double bottom = 0.0;
        for (size_t i = 0; i < plan[page].size(); ++i) {
            const TPagePart& part = plan[page][i];
            QVERIFY2(part.rTop >= bottom, qPrintable(where));
            QVERIFY2(part.rTop + part.rHeight <= sizes.rPage, qPrintable(where));
            bottom = part.rTop + part.rHeight;
            if (part.kind != TKind::Header && part.kind != TKind::ResultHeader)
                seen[part.kind].push_back(part.iIndex);
            // The first row or result of a page stands right under its header.
            for (auto [kind, header] :
                 {std::pair{TKind::Row, TKind::Header}, std::pair{TKind::Result, TKind::ResultHeader}}) {
                if (part.kind != kind || (i > 0 && plan[page][i - 1].kind == kind))
                    continue;
                QVERIFY2(i > 0 && plan[page][i - 1].kind == header, qPrintable(where));
                QCOMPARE(plan[page][i - 1].rTop + sizes.rLine, part.rTop);
            }
        }
        // A header never ends a page.
        QVERIFY2(plan[page].back().kind != TKind::Header && plan[page].back().kind != TKind::ResultHeader,
                 qPrintable(where));
    }
    auto sequence = [](int n) {
        std::vector<int> all(size_t(std::max(n, 0)));
        std::iota(all.begin(), all.end(), 0);
        return all;
    };
    QCOMPARE(plan.front().front().kind, TKind::Title);
    QCOMPARE(seen[TKind::Title], sequence(1));
    QCOMPARE(seen[TKind::Row], sequence(rows));
    QCOMPARE(seen[TKind::FitTitle], sequence(fit ? 1 : 0));
    QCOMPARE(seen[TKind::Result], sequence(fit ? results : 0));
    QCOMPARE(seen[TKind::Note], sequence(fit ? 2 : 0));
    QCOMPARE(seen[TKind::Residuals], sequence(fit ? 1 : 0));
    if (fit) {
        // The fit follows the table, the plot its results and notes.
        QCOMPARE(plan.back().back().kind, TKind::Residuals);
        auto pageOf = [&](TKind kind) {
            for (size_t page = 0; page < plan.size(); ++page)
                for (const TPagePart& part : plan[page])
                    if (part.kind == kind)
                        return page;
            return plan.size();
        };
        QVERIFY(pageOf(TKind::FitTitle) >= pageOf(TKind::Row));
    }
}

void TestMeasured::printTableWithItsFit_data()
{
    QTest::addColumn<bool>("printer"); // else Export as PDF
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("session"); // the file it was saved as; none when empty
    QTest::newRow("printed") << true << "C"
                             << "";
    QTest::newRow("exported as PDF, in German, from a saved session") << false << "de_DE"
                                                                      << "frog.tensigraph";
}

// The table printed with its fit, from points on Hill's curve a = 15 g,
// b = 1.2 cm/s, c = 90 g·cm/s, so the fit must give them back: every row on
// one page under the header, as the table shows it, and each result as the
// results table shows it, which is the value worked out from a, b and c.
// The entries wait for rows; Ctrl+P prints. The title names the session's file.
void TestMeasured::printTableWithItsFit()
{
    QFETCH(bool, printer);
    QFETCH(QString, locale);
    QFETCH(QString, session);
    const QLocale regional(locale);
    QLocale::setDefault(regional);
    if (!session.isEmpty()) {
        w->SessionCommands().askFileName = [&](bool) { return dir.filePath(session); };
        QVERIFY(w->SessionCommands().SaveAs());
    }
    TfMeasured* m = Open();
    QVERIFY(!m->acPrint->isEnabled());
    QVERIFY(!m->acExportPdf->isEnabled());
    QCOMPARE(m->acPrint->shortcut(), QKeySequence(QKeySequence::Print));

    constexpr double a = 15, b = 1.2, c = 90;
    constexpr int n = 80;
    TMeasuredPoints points;
    for (int i = 0; i < n; ++i) {
        const double f = 0.75 * i; // up to 59.25 g, Fmax being 60 g
        points.aF.push_back(f);
        points.aV.push_back(c / (f + a) - b);
    }
    m->Table()->SetPoints(points);
    QVERIFY(m->acPrint->isEnabled());
    QVERIFY(m->acExportPdf->isEnabled());
    QTest::mouseClick(m->btFit, Qt::LeftButton);
    WaitForWork(m);
    QVERIFY(m->Fit());

    const QString pdf = dir.filePath(QStringLiteral("table.pdf"));
    QFile::remove(pdf);
    if (printer) {
        m->askPrinter = [&](QPrinter& p) {
            p.setOutputFormat(QPrinter::PdfFormat);
            p.setOutputFileName(pdf);
            return true;
        };
        // Ctrl+P in the table prints, as the menu entry does.
        m->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(m));
        QTest::keySequence(m->tvPoints, QKeySequence::Print);
    } else {
        sNextFile = pdf;
        m->acExportPdf->trigger();
    }
    QCOMPARE(dialogs.Texts(), QStringList());
    const QString text = QString::fromUtf8(
        RunTool(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")}));
    QStringList pages = text.split(QLatin1Char('\f'));
    while (!pages.isEmpty() && pages.back().trimmed().isEmpty())
        pages.removeLast();
    QVERIFY2(pages.size() >= 2, qPrintable(text));
    QCOMPARE(pages[0].trimmed().section(QLatin1Char('\n'), 0, 0).trimmed(),
             session.isEmpty() ? QStringLiteral("Measured data") : QStringLiteral("Measured data: ") + session);

    // Each row once, in order, as the table shows it, on a page with the header.
    static const QRegularExpression rowLine(QStringLiteral("^\\s*(\\d+)\\s+(\\S+)\\s+(\\S+)\\s*$"));
    std::vector<int> numbers;
    for (const QString& page : pages) {
        bool rowsHere = false;
        for (const QString& line : page.split(QLatin1Char('\n'))) {
            const QRegularExpressionMatch match = rowLine.match(line);
            if (!match.hasMatch())
                continue;
            const int row = match.captured(1).toInt() - 1;
            QVERIFY2(row >= 0 && row < n, qPrintable(line));
            QCOMPARE(match.captured(2), m->Table()->data(m->Table()->index(row, 0)).toString());
            QCOMPARE(match.captured(3), m->Table()->data(m->Table()->index(row, 1)).toString());
            numbers.push_back(row);
            rowsHere = true;
        }
        if (rowsHere)
            QVERIFY2(page.contains(QRegularExpression(QStringLiteral("F \\[g\\]\\s+V \\[cm/s\\]"))), qPrintable(page));
    }
    std::vector<int> all(n);
    std::iota(all.begin(), all.end(), 0);
    QCOMPARE(numbers, all);
    QCOMPARE(m->Table()->data(m->Table()->index(1, 1)).toString(), regional.toString(4.51429)); // 90 / 15.75 - 1.2

    // The results, worked out from a, b and c.
    const double fAtPMax = std::sqrt(a * c / b) - a;
    const double pMax = fAtPMax * (c / (fAtPMax + a) - b);
    auto shown = [&](double value, const char* unit) {
        return (regional.toString(value, 'g', 6) + QLatin1Char(' ') + QString::fromUtf8(unit)).trimmed();
    };
    const std::pair<TFitQuantity, QString> expected[] = {
        {TFitQuantity::A, shown(15, "g")},
        {TFitQuantity::B, shown(1.2, "cm/s")},
        {TFitQuantity::C, shown(90, "g\u00B7cm/s")},
        {TFitQuantity::FMax, shown(60, "g")},     // c / b - a
        {TFitQuantity::VMax, shown(4.8, "cm/s")}, // c / a - b
        {TFitQuantity::K, shown(0.25, "")},       // a / Fmax
        {TFitQuantity::PMax, shown(pMax, "cm\u00B7g/s")},
    };
    const QString flat = text.simplified();
    for (const auto& [quantity, valueAndUnit] : expected) {
        const QString name = FitQuantityName(quantity);
        QCOMPARE((Result(m, quantity) + QLatin1Char(' ') + m->ResultText(int(quantity), TfMeasured::rcUnit)).trimmed(),
                 valueAndUnit);
        const QString line
            = QStringList{name, Result(m, quantity), Result(m, quantity, TfMeasured::rcError),
                          Result(m, quantity, TfMeasured::rcInterval), m->ResultText(int(quantity), TfMeasured::rcUnit)}
                  .join(QLatin1Char(' '))
                  .simplified();
        QVERIFY2(flat.contains(line), qPrintable(line));
    }
    QVERIFY(flat.contains(QStringLiteral("Points 80")));
    QVERIFY(flat.contains(m->lbCorrelation->text()));
}

void TestMeasured::residualPlot()
{
    const std::vector<double> loads{0, 10, 20, 30, 40, 50};
    const std::vector<double> residuals{0.02, -0.04, 0.01, 0, 0.03, -0.01};
    const int columns[] = {65, 113, 160, 208, 255, 303};
    const int rows[] = {41, 102, 51, 61, 30, 71};
    QImage image(320, 140, QImage::Format_RGB32);
    image.fill(Qt::red);
    {
        TCanvas canvas(&image);
        DrawResidualPlot(canvas, image.width(), image.height(), loads, residuals, QLocale::c());
    }
    const QRgb blue = VelocityColour(0).rgb() & 0xFFFFFF;
    auto at = [&](int x, int y) { return image.pixel(x, y) & 0xFFFFFF; };
    for (int i = 0; i < 6; ++i) {
        const int x = columns[i], y = rows[i];
        QCOMPARE(at(x, y), 0xFFFFFFu);
        QCOMPARE(at(x - 3, y), blue);
        QCOMPARE(at(x + 3, y), blue);
        QCOMPARE(at(x, y - 3), blue);
        QCOMPARE(at(x, y + 3), blue);
        QCOMPARE(at(x - 4, y + 4), 0xFFFFFFu); // just outside the square
    }
    const QRgb grey = ResidualZeroColour().rgb() & 0xFFFFFF;
    QCOMPARE(at(85, 61), grey);
    QCOMPARE(at(185, 61), grey);
    QCOMPARE(at(85, 60), 0xFFFFFFu);
    QCOMPARE(at(85, 62), 0xFFFFFFu);
    QCOMPARE(at(60, 90), 0u);
    QCOMPARE(at(308, 20), 0u);
    QCOMPARE(at(200, 10), 0u);
    QCOMPARE(at(200, 112), 0u);
    QCOMPARE(at(200, 9), 0xFFFFFFu);
    QCOMPARE(at(309, 90), 0xFFFFFFu);

    // The window's plot is the same drawing of its fit.
    TfMeasured* m = Open();
    m->Table()->SetPoints({loads, {4.78, 2.45, 1.33, 0.82, 0.42, 0.20}});
    QTest::mouseClick(m->btFit, Qt::LeftButton);
    WaitForWork(m);
    QVERIFY(m->Fit());
    m->pvResiduals->resize(320, 140);
    const QImage shown = m->pvResiduals->grab().toImage().convertToFormat(QImage::Format_RGB32);
    QImage expected(m->pvResiduals->size() * shown.devicePixelRatio(), QImage::Format_RGB32);
    expected.setDevicePixelRatio(shown.devicePixelRatio());
    {
        TCanvas canvas(&expected);
        DrawResidualPlot(canvas, 320, 140, loads, m->Fit()->aResidual);
    }
    QCOMPARE(shown.size(), expected.size());
    QVERIFY(shown == expected);
}

void TestMeasured::residualPlotKeepsInside_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<std::vector<double>>("loads");
    QTest::addColumn<std::vector<double>>("residuals");

    const std::vector<double> loads{0, 10, 20, 30, 40, 50};
    QTest::newRow("the design's numbers") << QSize(320, 140) << loads
                                          << std::vector<double>{0.02, -0.04, 0.01, 0, 0.03, -0.01};
    QTest::newRow("tiny residuals, labels of seven characters")
        << QSize(320, 140) << loads << std::vector<double>{2e-5, -4e-5, 1e-5, 0, 3e-5, -1e-5};
    QTest::newRow("the smallest view, tiny residuals")
        << QSize(240, 110) << loads << std::vector<double>{2.5e-6, -4.1e-6, 1e-6, 0, 3e-6, -1e-6};
    QTest::newRow("large loads and residuals")
        << QSize(320, 140) << std::vector<double>{0, 25000, 50000, 75000, 100000}
        << std::vector<double>{-1234.5, 987.6, 0, 555.5, -1000};
    QTest::newRow("every residual zero") << QSize(320, 140) << loads << std::vector<double>(6, 0.0);
}

// Whatever the numbers, the plot draws nothing outside its own area, its
// labels stand clear of the frame, and the points at the ends of the load
// range (and at the largest residuals) stay inside the frame rather than on it.
void TestMeasured::residualPlotKeepsInside()
{
    QFETCH(QSize, size);
    QFETCH(std::vector<double>, loads);
    QFETCH(std::vector<double>, residuals);
    // The plot drawn 100 units in from the corner of a larger red image:
    // whatever it draws beyond its area shows on the red.
    constexpr int iAway = 100;
    QImage image(size + QSize(2 * iAway, 2 * iAway), QImage::Format_RGB32);
    image.fill(Qt::red);
    {
        QPainter painter(&image);
        painter.translate(iAway, iAway);
        TCanvas canvas(painter);
        DrawResidualPlot(canvas, size.width(), size.height(), loads, residuals, QLocale::c());
    }
    const QRect area(QPoint(iAway, iAway), size);
    auto at = [&](int x, int y) { return image.pixel(x, y) & 0xFFFFFF; };
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (!area.contains(x, y) && at(x, y) != 0xFF0000u)
                QFAIL(qPrintable(QStringLiteral("ink at (%1, %2) outside the plot").arg(x - iAway).arg(y - iAway)));

    // The frame's sides, read on a row between the labels.
    const int top = iAway + iResidualTop, bottom = iAway + size.height() - iResidualBottom;
    const int row = (top + (top + bottom) / 2) / 2;
    int left = -1, right = -1;
    for (int x = area.left(); x <= area.right(); ++x) {
        if (at(x, row) == 0u) {
            if (left < 0)
                left = x;
            right = x;
        }
    }
    QVERIFY(left > area.left() && right < area.right());
    QCOMPARE(right, area.left() + size.width() - iResidualRight);
    // The labels end short of the frame.
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = left - 2; x < left; ++x)
            QVERIFY2(at(x, y) != 0u, qPrintable(QStringLiteral("a label touches the frame at row %1").arg(y - iAway)));

    const QRgb blue = VelocityColour(0).rgb() & 0xFFFFFF;
    QRect points;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (at(x, y) == blue)
                points |= QRect(x, y, 1, 1);
    QVERIFY(!points.isEmpty());
    QVERIFY2(points.left() > left && points.right() < right && points.top() > top && points.bottom() < bottom,
             qPrintable(QStringLiteral("points from (%1, %2) to (%3, %4), frame from (%5, %6) to (%7, %8)")
                            .arg(points.left() - iAway)
                            .arg(points.top() - iAway)
                            .arg(points.right() - iAway)
                            .arg(points.bottom() - iAway)
                            .arg(left - iAway)
                            .arg(top - iAway)
                            .arg(right - iAway)
                            .arg(bottom - iAway)));
}

void TestMeasured::useInModel_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("before"); // the main window's state when Use is pressed
    QTest::newRow("fresh window") << "C"
                                  << "fresh";
    QTest::newRow("fresh window, de_DE") << "de_DE"
                                         << "fresh";
    QTest::newRow("from the 2-state kinetics model") << "en_US"
                                                     << "kinetics";
    QTest::newRow("from the normalized Hill equation") << "C"
                                                       << "hill2";
    QTest::newRow("velocity only, second curve of a multiple graph") << "C"
                                                                     << "multiple";
}

void TestMeasured::useInModel()
{
    QFETCH(QString, locale);
    QFETCH(QString, before);
    QLocale::setDefault(QLocale(locale));
    if (before == QLatin1String("kinetics")) {
        w->mModelKinetic->trigger();
    } else if (before == QLatin1String("hill2")) {
        w->rbHillNorm->setChecked(true);
    } else if (before == QLatin1String("multiple")) {
        w->mSettingsCurveV->trigger();
        w->mSettingsMultCurves->trigger();
        w->edParamA->setText(QStringLiteral("20"));
        w->edParamB->setText(QStringLiteral("2"));
        w->edParamC->setText(QStringLiteral("200"));
        QTest::mouseClick(w->btCompute, Qt::LeftButton);
        QTest::mouseClick(w->btDraw, Qt::LeftButton);
    }
    TfMeasured* m = Open();
    m->Table()->SetPoints(sFrog);
    QTest::mouseClick(m->btFit, Qt::LeftButton);
    WaitForWork(m);
    QTest::mouseClick(m->btUse, Qt::LeftButton);
    QCOMPARE(dialogs.Texts(), QStringList());
    const THillFit fit = *m->Fit();

    QCOMPARE(w->State().model, TModel::Hill1);
    QVERIFY(w->rbHillFull->isChecked());
    QLocale regional;
    regional.setNumberOptions(QLocale::OmitGroupSeparator);
    // The narrow fields show six significant digits; the curve is the exact
    // fit's.
    QCOMPARE(w->edParamA->text(), regional.toString(fit.a, 'g', 6));
    QCOMPARE(w->edParamB->text(), regional.toString(fit.b, 'g', 6));
    QCOMPARE(w->edParamC->text(), regional.toString(fit.c, 'g', 6));
    QVERIFY(regional.toDouble(w->edParamA->text()) != fit.a);

    const TGraphRecord& record = w->GraphRecord();
    const bool multiple = before == QLatin1String("multiple");
    QCOMPARE(int(record.curves.size()), multiple ? 2 : 1);
    const TCurveRecord& curve = record.curves.back();
    QCOMPARE(curve.iCurve, multiple ? 2 : 0);
    QCOMPARE(curve.computation.params.at(0).rValue, fit.a);
    QCOMPARE(curve.computation.params.at(1).rValue, fit.b);
    QCOMPARE(curve.computation.params.at(2).rValue, fit.c);
    QCOMPARE(curve.computation.curve.rFMax, fit.c / fit.b - fit.a);
    QCOMPARE(curve.measured.aF, sFrog.aF);
    QCOMPARE(curve.measured.aV, sFrog.aV);
    QVERIFY(record.curves.front().measured.aF.empty() || !multiple);

    // The bitmap is the record drawn afresh, and each point has its marker:
    // white inside, the curve's colour around.
    TGraphRecord copy = record;
    const QImage bitmap = w->GraphBitmap();
    QVERIFY(bitmap == RenderGraph(copy));
    const TDesignFrame f = DesignFrame(record.iWidth, record.iHeight);
    const QRgb colour = VelocityColour(curve.iCurve).rgb() & 0xFFFFFF;
    for (size_t i = 0; i < sFrog.aF.size(); ++i) {
        const int x = DesignColumn(f, sFrog.aF[i], record.axisMax.rFAxisMax);
        const int y = DesignRow(f, sFrog.aV[i], record.axisMax.rVAxisMax);
        QCOMPARE(bitmap.pixel(x, y) & 0xFFFFFF, 0xFFFFFFu);
        QCOMPARE(bitmap.pixel(x - 3, y) & 0xFFFFFF, colour);
        QCOMPARE(bitmap.pixel(x + 3, y) & 0xFFFFFF, colour);
    }

    // Compute without an edit computes the exact fitted values again; once a
    // field is edited, what the fields say.
    QTest::mouseClick(w->btCompute, Qt::LeftButton);
    QCOMPARE(dialogs.Texts(), QStringList());
    QCOMPARE(w->Document().Computed()->params.at(0).rValue, fit.a);
    QCOMPARE(w->Document().Computed()->params.at(2).rValue, fit.c);
    QCOMPARE(w->Document().Computed()->curve.rFMax, fit.c / fit.b - fit.a);
    const QString shownB = w->edParamB->text();
    QTest::keyClick(w->edParamA, Qt::Key_End);
    QTest::keyClicks(w->edParamA, QStringLiteral("1"));
    QTest::mouseClick(w->btCompute, Qt::LeftButton);
    QCOMPARE(w->Document().Computed()->params.at(0).rValue, regional.toDouble(w->edParamA->text()));
    QCOMPARE(w->Document().Computed()->params.at(1).rValue, regional.toDouble(shownB));

    // A new graph takes the markers away.
    QTest::mouseClick(w->btClear, Qt::LeftButton);
    QVERIFY(w->GraphRecord().IsEmpty());
}

// Points beyond the axes (scaled to the graph's first curve, as when "Use in
// the model" adds the fitted curve to a multiple-curve graph) leave the
// picture as it is without them, while a point on the axes is marked.
void TestMeasured::pointsBeyondTheAxes_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<double>("load");
    QTest::addColumn<double>("velocity");

    // a = 10, b = 1, c = 110: Fmax 100, Vmax 10 and Pmax 53.7 (at
    // F + a = sqrt(ac/b)) give axes up to 110 g, 11 cm/s and 60 cm·g/s. Each point below lies a little beyond
    // one of them, where its marker would still be inside the bitmap.
    for (const QString& kind : {QStringLiteral("V"), QStringLiteral("P"), QStringLiteral("VP")})
        QTest::addRow("load beyond its axis, %s", qPrintable(kind)) << kind << 112.0 << 0.0;
    QTest::addRow("velocity above its axis") << QStringLiteral("V") << 0.0 << 12.0;
    QTest::addRow("power above its axis") << QStringLiteral("P") << 50.0 << 1.26;
}

void TestMeasured::pointsBeyondTheAxes()
{
    QFETCH(QString, kind);
    QFETCH(double, load);
    QFETCH(double, velocity);

    const TCurveRequest request{TModel::Hill1, {"10", "1", "110"}};
    TGraphRecord record;
    TRecordFailure failure;
    QVERIFY2(BuildGraphRecord({request}, KindId(kind), GraphSizeForDpi(96), QLocale::c(), record, failure),
             qPrintable(failure.sMessage));
    // Drawing the first curve fixes the axes.
    const QImage bare = RenderGraph(record, QLocale::c());
    QCOMPARE(record.axisMax.rFAxisMax, 110.0);
    QCOMPARE(record.axisMax.rVAxisMax, 11.0);
    QCOMPARE(record.axisMax.rPAxisMax, 60.0);

    // On the curve (F = 50, V = 110/60 - 1), well inside every axis.
    record.curves.back().measured = TMeasuredPoints{{50.0}, {110.0 / 60.0 - 1.0}};
    const QImage inside = RenderGraph(record, QLocale::c());
    QVERIFY(inside != bare);

    record.curves.back().measured.aF.push_back(load);
    record.curves.back().measured.aV.push_back(velocity);
    QVERIFY(RenderGraph(record, QLocale::c()) == inside);
}

void TestMeasured::guardedCommandErrors_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("message");
    QTest::newRow("the program's own error") << 0 << "Line 2 is wrong";
    QTest::newRow("out of memory") << 1 << sOutOfMemory;
    QTest::newRow("another exception") << 2 << "vector::_M_range_check";
    QTest::newRow("anything else") << 3 << "Unknown error";
}

// Every error that ends a window command becomes one error dialog with its
// message, running out of memory included; nothing reaches the event loop.
void TestMeasured::guardedCommandErrors()
{
    QFETCH(int, kind);
    QFETCH(QString, message);
    bool after = false;
    RunGuarded(dialogs, w.get(), [&] {
        switch (kind) {
        case 0:
            throw TAppError(QStringLiteral("Line 2 is wrong"));
        case 1:
            throw std::bad_alloc();
        case 2:
            throw std::out_of_range("vector::_M_range_check");
        default:
            throw 42;
        }
        after = true;
    });
    QVERIFY(!after);
    QCOMPARE(dialogs.Texts(), QStringList{message});
    QCOMPARE(dialogs.Captions(), QStringList{sErrorCaption});
    QCOMPARE(dialogs.calls.front().type, TMsgDlgType::mtError);
}

void TestMeasured::backgroundWork_data()
{
    QTest::addColumn<QString>("outcome");
    QTest::addColumn<QString>("message"); // the error dialog's, if any
    QTest::newRow("a result") << "result"
                              << "";
    QTest::newRow("the program's own error") << "error"
                                             << "Line 7 is not a load and a velocity";
    QTest::newRow("out of memory") << "memory" << sOutOfMemory;
    QTest::newRow("cancelled") << "cancel"
                               << "";
}

// Work runs on another thread while the window goes on painting: its
// controls are locked, a progress dialog with Cancel appears after a moment,
// and the result (or the error, out of memory included) comes back to the
// window's thread; Cancel unlocks the window at once and drops the result.
void TestMeasured::backgroundWork()
{
    QFETCH(QString, outcome);
    QFETCH(QString, message);
    TfMeasured* m = Open();
    m->Table()->SetPoints(sFrog);
    QTest::mouseClick(m->btFit, Qt::LeftButton);
    WaitForWork(m);
    QVERIFY(m->btUse->isEnabled());
    const Qt::HANDLE windowThread = QThread::currentThreadId();
    std::atomic<bool> release = false, ended = false;
    std::atomic<Qt::HANDLE> workThread = nullptr;
    int result = 0;
    m->Work()->Run(
        QStringLiteral("Working\u2026"),
        [&, outcome] {
            workThread = QThread::currentThreadId();
            while (!release)
                QThread::msleep(5);
            ended = true;
            if (outcome == "error")
                throw TDataError(QStringLiteral("Line 7 is not a load and a velocity: \"x\""));
            if (outcome == "memory")
                throw std::bad_alloc();
            return 42;
        },
        [&](int value) { result = value; });
    QVERIFY(m->IsBusy());
    for (QWidget* control : std::initializer_list<QWidget*>{m->tvPoints, m->btImport, m->btFit, m->btUse, m->btClear})
        QVERIFY(!control->isEnabled());
    // The window's event loop runs while the work waits.
    QTRY_VERIFY_WITH_TIMEOUT(m->Work()->Progress() && m->Work()->Progress()->isVisible(), 10000);
    QVERIFY(workThread.load() != nullptr && workThread.load() != windowThread);
    QProgressDialog* progress = m->Work()->Progress();
    QVERIFY(progress->isModal());
    if (outcome == "cancel") {
        auto* cancel = progress->findChild<QPushButton*>();
        QVERIFY(cancel);
        QCOMPARE(cancel->text(), QStringLiteral("Cancel"));
        QTest::mouseClick(cancel, Qt::LeftButton);
        QVERIFY(!m->IsBusy());
        QVERIFY(m->btFit->isEnabled() && m->btUse->isEnabled());
    }
    release = true;
    QTRY_VERIFY_WITH_TIMEOUT(ended.load(), 10000);
    WaitForWork(m);
    QTest::qWait(50); // a cancelled result would arrive now
    QTRY_VERIFY(!m->Work()->Progress());
    QCOMPARE(result, outcome == "result" ? 42 : 0);
    QCOMPARE(dialogs.Texts(),
             message.isEmpty() ? QStringList() : QStringList{message + (outcome == "error" ? ": \"x\"" : "")});
    for (QWidget* control : std::initializer_list<QWidget*>{m->tvPoints, m->btImport, m->btFit, m->btUse, m->btClear})
        QVERIFY(control->isEnabled());
}

TENSI_TEST_MAIN(TestMeasured)
#include "tst_measured.moc"
