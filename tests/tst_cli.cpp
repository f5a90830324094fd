// SPDX-License-Identifier: GPL-3.0-or-later
// The command line: what it accepts and rejects, with which status and
// message, the files it writes, and that its pictures are the window's.
#include "support/mainwindow.h"
#include "support/testmain.h"
#include "support/recording_dialogs.h"
#include "support/clirun.h"
#include "cli/cli.h"
#include "document/document.h"
#include "session/sessionfile.h"
#include "cli/cliparse.h"
#include "core/modelid.h"
#include "exporthelpers.h"
#include "ui/dialogs.h"
#include "ui/muscles.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QtTest>

#include <cmath>
#include <unistd.h>

namespace {

// Drops the alpha channel by converting to RGB32, so two pictures compare equal when their visible
// colours match, even if one came from a PNG file and the other from the window's bitmap with
// different transparency.
QImage Opaque(const QImage& image)
{
    return image.convertToFormat(QImage::Format_RGB32);
}

} // namespace

// Runs the command line in-process through Run and checks its exit status, its standard output and
// error, and the files it leaves behind. Several tests also rebuild the same graph in the window
// or in a TDocument and compare pixels with the command line's output.
class TestCli : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void statusAndMessage_data();
    void statusAndMessage();
    void helpAndVersion();
    void everyFormat_data();
    void everyFormat();
    void sameEverywhere();
    void pngIsTheWindowsBitmap_data();
    void pngIsTheWindowsBitmap();
    void wantsCommandLine_data();
    void wantsCommandLine();
    void fitReport_data();
    void fitReport();
    void outputIsTheData_data();
    void outputIsTheData();
    void outputIsTheSession_data();
    void outputIsTheSession();
    void huxleyTable();
    void cutCurvesNamed_data();
    void cutCurvesNamed();

private:
    // Becomes the working directory in initTestCase, so every relative file name in these tests is
    // created inside it and is removed with it.
    QTemporaryDir dir;
};

void TestCli::initTestCase()
{
    QVERIFY(dir.isValid());
    // Makes the temporary folder current, so that names such as out.png, data.csv and
    // lesson.tensigraph all resolve inside it.
    QVERIFY(QDir::setCurrent(dir.path()));
    // Any earlier full.png is removed first because QFile::link fails when the link name already
    // exists.
    QFile::remove(QStringLiteral("full.png"));
    // A write through this link fails with "No space left on device", which is what the "full
    // disk" row expects.
    QVERIFY(QFile::link(QStringLiteral("/dev/full"), QStringLiteral("full.png")));
    // A directory with a picture's extension serves the "folder as target" and "fit of a folder"
    // rows, and the ".." spellings in the output-path rows.
    QVERIFY(QDir().mkdir(QStringLiteral("folder.png")));
}

void TestCli::init()
{
    // QtTest calls init before every test function, so the locale changes made in sameEverywhere
    // do not carry over into later tests.
    QLocale::setDefault(QLocale::c());
    // Clears the previous row's picture, so the existence check in statusAndMessage reflects only
    // the current run.
    QFile::remove(QStringLiteral("out.png"));
}

void TestCli::statusAndMessage_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("status");
    // Status 0 is success, 2 is a rejected command line, and 1 is a failure while running, such as
    // an overflow, an unwritable file or a missing data file.
    QTest::addColumn<QString>("message"); // in the error output; empty: no output at all
    const QStringList hill1{"hill1", "a=10", "b=1", "c=110"};
    const QStringList out{"--output", "out.png"};

    QTest::newRow("one model") << out + hill1 << 0 << "";
    // Model names are matched regardless of case, and options may follow the models.
    QTest::newRow("model in capitals, options last") << QStringList{"HILL2", "K=0.25", "-o", "out.png"} << 0 << "";
    QTest::newRow("five curves of velocity") << QStringList{"--curve", "v"} + out
            + QStringList{"hill2", "K=1",   "hill2", "K=2",   "kinetics1", "fApp=2", "k=8", "kinetics2",
                          "c12=2", "c23=3", "k=24",  "hill1", "a=1",       "b=1",    "c=5"}
                                             << 0 << "warning: curve 5 (hill1 a=1 b=1 c=5) reaches beyond the axes";
    // The same five curves with --fit-axes produce no warning at all.
    QTest::newRow("five curves of velocity on axes that hold them")
        << QStringList{"--curve", "v", "--fit-axes"} + out
            + QStringList{"hill2", "K=1",   "hill2", "K=2",   "kinetics1", "fApp=2", "k=8", "kinetics2",
                          "c12=2", "c23=3", "k=24",  "hill1", "a=1",       "b=1",    "c=5"}
        << 0 << "";
    // The lowest --dpi exercised here. The "dpi too large" row shows that the upper end is checked
    // too.
    QTest::newRow("dpi at the lower end") << QStringList{"--dpi", "48"} + out + hill1 << 0 << "";

    QTest::newRow("no output") << hill1 << 2 << "--output FILE is missing";
    QTest::newRow("unknown extension") << QStringList{"--output", "out.gif"} + hill1 << 2 << "\"out.gif\"";
    QTest::newRow("output twice") << out + out + hill1 << 2 << "--output is given 2 times";
    QTest::newRow("unknown option") << QStringList{"--colour", "red"} + out + hill1 << 2 << "colour";
    // With only "--dpi" given, the missing value is reported, and the message only has to mention
    // "dpi".
    QTest::newRow("option without value") << QStringList{"--dpi"} << 2 << "dpi";
    QTest::newRow("curve not v, p or vp") << QStringList{"--curve", "f"} + out + hill1 << 2 << "--curve: \"f\"";
    QTest::newRow("dpi not a number") << QStringList{"--dpi", "9x"} + out + hill1 << 2 << "--dpi: \"9x\"";
    QTest::newRow("dpi too large") << QStringList{"--dpi", "100000"} + out + hill1 << 2 << "--dpi: \"100000\"";
    QTest::newRow("no model") << out << 2 << "no model given";
    QTest::newRow("unknown model") << out + QStringList{"hill3", "K=1"} << 2 << "unknown model \"hill3\"";
    // A NAME=VALUE argument must follow a model name; here it comes first.
    QTest::newRow("parameter before model") << out + QStringList{"K=1", "hill2"} << 2 << "\"K=1\" comes before";
    QTest::newRow("parameter of another model")
        << out + QStringList{"hill2", "a=1"} << 2 << "curve 1 (hill2): unknown parameter \"a\"";
    // Parameter names are case-sensitive, even though model names are not.
    QTest::newRow("parameter name in wrong case")
        << out + QStringList{"hill2", "k=1"} << 2 << "curve 1 (hill2): unknown parameter \"k\"";
    QTest::newRow("parameter missing") << out + QStringList{"hill1", "a=1", "c=5"} << 2
                                       << "curve 1 (hill1): parameter b is missing";
    // Huxley's model and hill2 can share a power graph.
    QTest::newRow("huxley with hill2") << QStringList{"--curve", "p"} + out
            + QStringList{"huxley", "f1=65", "g1=15", "g2=313.52", "h=10", "hill2", "K=0.219"}
                                       << 0 << "";
    QTest::newRow("huxley without h") << out + QStringList{"huxley", "f1=65", "g1=15", "g2=313.52"} << 2
                                      << "curve 1 (huxley): parameter h is missing; huxley takes f1, g1, g2, h";
    // The window's own validation message is reused, Unicode subscripts included, prefixed with
    // the curve number.
    QTest::newRow("huxley with g2 below its limit")
        << out + QStringList{"huxley", "f1=65", "g1=15", "g2=50", "h=10"} << 2
        << "curve 1: Detachment rate g\u2082 must be greater than 0.714 \u00D7 (f\u2081 + g\u2081)!";
    QTest::newRow("huxley with h zero") << out + QStringList{"huxley", "f1=65", "g1=15", "g2=313.52", "h=0"} << 2
                                        << "curve 1: Attachment range h must be greater than 0!";
    QTest::newRow("parameter twice") << out + QStringList{"hill2", "K=1", "K=2"} << 2
                                     << "curve 1 (hill2): parameter K is given twice";
    QTest::newRow("vp with two models") << out + QStringList{"hill2", "K=1", "hill2", "K=2"} << 2
                                        << "--curve vp draws one model only";
    // Six models are refused. The five-curve rows above succeed, so five is the most that one
    // graph accepts.
    QTest::newRow("six models") << QStringList{"--curve", "p"} + out + QStringList{"hill2", "K=1", "hill2", "K=1",
                                                                                   "hill2", "K=1", "hill2", "K=1",
                                                                                   "hill2", "K=1", "hill2", "K=1"}
                                << 2 << "6 models given";
    QTest::newRow("rejected parameter, the window's message")
        << out + QStringList{"hill1", "a=0", "b=1", "c=110"} << 2 << "curve 1: Parameter a must be greater than 0!";
    QTest::newRow("rejected parameter of the second curve")
        << QStringList{"--curve", "v"} + out + QStringList{"hill2", "K=1", "kinetics1", "fApp=2", "k=0"} << 2
        << "curve 2: Detachment rate constant must be greater than 0!";
    // Numbers are always read in the C locale, so a decimal comma is rejected even though some
    // regional settings use it.
    QTest::newRow("decimal comma") << out + QStringList{"hill2", "K=0,25"} << 2
                                   << "curve 1: \"0,25\" is an invalid float";
    QTest::newRow("not a number in the third curve")
        << QStringList{"--curve", "p"} + out + QStringList{"hill2", "K=1", "hill2", "K=2", "hill2", "K=x"} << 2
        << "curve 3: \"x\" is an invalid float";

    // Control characters in arguments are echoed as \x escapes, so the error text cannot send
    // escape sequences to the terminal.
    QTest::newRow("terminal escape in a model name is shown escaped")
        << out + QStringList{"hill\x1b[2J"} << 2 << "unknown model \"hill\\x1b[2J\"";
    // Overflow is detected only while computing, so it yields status 1 rather than 2.
    QTest::newRow("result out of range") << out + QStringList{"kinetics2", "c12=1e200", "c23=1e200", "k=1"} << 1
                                         << "curve 1: Floating point overflow";
    QTest::newRow("result out of range in the second curve")
        << QStringList{"--curve", "v"} + out + QStringList{"hill2", "K=1", "kinetics2", "c12=1e200", "c23=1e200", "k=1"}
        << 1 << "curve 2: Floating point overflow";
    // "K=0." followed by 100 ones gives a value 102 characters long, over the 100-character limit.
    QTest::newRow("parameter text longer than 100 characters")
        << out + QStringList{"hill2", QStringLiteral("K=0.") + QString(100, QLatin1Char('1'))} << 2
        << "curve 1 (hill2): the value of K is longer than 100 characters";
    // "0." followed by 98 ones is exactly 100 characters, which is still accepted.
    QTest::newRow("parameter text of 100 characters")
        << out + QStringList{"hill2", QStringLiteral("K=0.") + QString(98, QLatin1Char('1'))} << 0 << "";
    // Write failures report the operating system's reason after the file name and give status 1.
    QTest::newRow("missing folder") << QStringList{"-o", "no/such/out.png"} + hill1 << 1
                                    << "Unable to write file \"no/such/out.png\": No such file or directory";
    // A directory target gets its own wording instead of an error from the system.
    QTest::newRow("folder as target") << QStringList{"-o", "folder.png"} + hill1 << 1
                                      << "Unable to write file \"folder.png\": it is a folder";
    QTest::newRow("full disk") << QStringList{"-o", "full.png"} + hill1 << 1
                               << "Unable to write file \"full.png\": No space left on device";

    // The --isotonic rows have no --output, yet the option conflict is the error that is reported.
    QTest::newRow("fit-axes with a series") << QStringList{"--isotonic", "10,20", "--fit-axes"} + hill1 << 2
                                            << "--fit-axes scales the axes of curves";
    // The --legend value is matched regardless of case, like model names.
    QTest::newRow("legend of parameters")
        << QStringList{"--curve", "v", "--legend", "PARAMS"} + out + hill1 + QStringList{"hill2", "K=0.1"} << 0 << "";
    QTest::newRow("legend neither k nor params")
        << QStringList{"--legend", "colours"} + out + hill1 << 2 << "--legend: \"colours\" is not k or params";
    QTest::newRow("legend twice") << QStringList{"--legend", "k", "--legend", "params"} + out + hill1 << 2
                                  << "--legend is given 2 times";
    QTest::newRow("legend with a series") << QStringList{"--isotonic", "10,20", "--legend", "params"} + hill1 << 2
                                          << "--legend names the curves of a graph";
    QTest::newRow("fmax without fit") << QStringList{"--fmax", "100"} + out + hill1 << 2 << "--fmax needs --fit";
    // --fit and a model cannot be combined; the message names the first model argument.
    QTest::newRow("fit with a model") << QStringList{"--fit", "points.csv"} + out + hill1 << 2
                                      << "--fit draws the fitted curve alone: \"hill1\"";
    QTest::newRow("fit twice") << QStringList{"--fit", "points.csv", "--fit", "points.csv"} << 2
                               << "--fit is given 2 times";
    QTest::newRow("fmax not a number") << QStringList{"--fit", "points.csv", "--fmax", "9x"} + out << 2
                                       << "--fmax: \"9x\"";
    QTest::newRow("weights without fit") << QStringList{"--weights", "relative"} + out + hill1 << 2
                                         << "--weights needs --fit";
    QTest::newRow("weights neither equal nor relative") << QStringList{"--fit", "points.csv", "--weights", "1/V"} + out
                                                        << 2 << "--weights: \"1/V\" is not equal or relative";
    // An empty data file name is a command-line error (status 2), both with and without --output.
    QTest::newRow("fit of an empty name") << QStringList{"--fit", ""} << 2 << "--fit: the name of the data file is empty";
    QTest::newRow("fit of an empty name, with an output") << QStringList{"--fit", ""} + out << 2
                                                          << "--fit: the name of the data file is empty";
    // A file that cannot be opened, whether missing or a directory, is a run-time failure with
    // status 1.
    QTest::newRow("fit of a missing file")
        << QStringList{"--fit", "none.csv"} + out << 1 << "Unable to open file \"none.csv\"";
    QTest::newRow("fit of a folder") << QStringList{"--fit", "folder.png"} + out << 1
                                     << "Unable to open file \"folder.png\"";
}

void TestCli::statusAndMessage()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, status);
    QFETCH(QString, message);
    // Run executes the command line with these arguments and captures its exit status, standard
    // output and standard error.
    const TRun run = Run(arguments);
    QCOMPARE(run.iStatus, status);
    // None of these rows writes to standard output; only --help, --version and --fit print there.
    QVERIFY2(run.sOut.isEmpty(), qPrintable(run.sOut));
    // An empty message means standard error must be completely silent. Otherwise the text must
    // start with the program's prefix and contain the expected fragment anywhere.
    if (message.isEmpty())
        QVERIFY2(run.sErr.isEmpty(), qPrintable(run.sErr));
    else
        QVERIFY2(run.sErr.startsWith(QLatin1String("tensigraph: ")) && run.sErr.contains(message),
                 qPrintable(run.sErr));
    // A file appears exactly when the run succeeds.
    QCOMPARE(QFile::exists(QStringLiteral("out.png")), status == 0);
    // The fixtures from initTestCase must survive each row: folder.png is still a directory and
    // /dev/full has not been replaced by a regular file.
    QVERIFY(QFileInfo(QStringLiteral("folder.png")).isDir());
    QVERIFY(!QFileInfo(QStringLiteral("/dev/full")).isFile());
}

void TestCli::helpAndVersion()
{
    // Help goes to standard output with status 0 and nothing on standard error.
    const TRun help = Run({QStringLiteral("--help")});
    QCOMPARE(help.iStatus, 0);
    QVERIFY(help.sErr.isEmpty());
    // Only key fragments of the usage text are checked: each option with its value placeholder,
    // the model syntax, and one model name.
    for (const char* text :
         {"--curve <v|p|vp>", "--dpi <N>", "--legend <k|params>", "--output <FILE>", "MODEL NAME=VALUE...", "kinetics2"})
        QVERIFY2(help.sOut.contains(QLatin1String(text)), text);
    const TRun version = Run({QStringLiteral("--version")});
    QCOMPARE(version.iStatus, 0);
    // The version line must match exactly, including the trailing newline; TENSIGRAPH_VERSION is
    // supplied by the build.
    QCOMPARE(version.sOut, QStringLiteral("tensigraph %1\n").arg(QStringLiteral(TENSIGRAPH_VERSION)));
}

void TestCli::everyFormat_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("dpi");
    // The leading bytes that identify each format. The CSV "magic" is the start of the table's
    // header line.
    QTest::addColumn<QByteArray>("magic");
    QTest::newRow("png 96") << "f.png" << 96 << QByteArray("\x89PNG");
    // The extension is given in capitals here (and in the wav row) to check that the format is
    // chosen regardless of case.
    QTest::newRow("png 120") << "f.PNG" << 120 << QByteArray("\x89PNG");
    QTest::newRow("svg") << "f.svg" << 96 << QByteArray("<?xml");
    QTest::newRow("pdf") << "f.pdf" << 120 << QByteArray("%PDF");
    QTest::newRow("csv") << "f.csv" << 96 << QByteArray("curve,model,kind,");
    QTest::newRow("wav") << "f.WAV" << 96 << QByteArray("RIFF");
}

void TestCli::everyFormat()
{
    QFETCH(QString, name);
    QFETCH(int, dpi);
    QFETCH(QByteArray, magic);
    // Removed first, so a file left by an earlier run cannot pass the magic check.
    QFile::remove(name);
    const TRun run = Run({"--dpi", QString::number(dpi), "-o", name, "kinetics1", "fApp=2", "k=8"});
    QCOMPARE(run.iStatus, 0);
    QFile file(name);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QVERIFY(file.read(magic.size()) == magic);
    // GraphSizeForDpi gives the graph in drawing units plus a pixel factor iUnit. A PNG therefore
    // measures iWidth × iUnit by iHeight × iUnit pixels.
    const TGraphSize size = GraphSizeForDpi(dpi);
    if (name.endsWith(QLatin1String("png"), Qt::CaseInsensitive))
        QCOMPARE(QImage(name).size(), QSize(size.iWidth * size.iUnit, size.iHeight * size.iUnit));
    if (name.endsWith(QLatin1String("pdf"))) {
        // The page size comes from the external pdfinfo tool, which must be installed for this
        // row.
        const QString info = QString::fromUtf8(RunTool(QStringLiteral("pdfinfo"), {name}));
        // The page is the graph's size at 96 drawing units to the inch.
        const QRegularExpressionMatch page
            = QRegularExpression(QStringLiteral("Page size: +([0-9.]+) x ([0-9.]+) pts")).match(info);
        QVERIFY2(page.hasMatch(), qPrintable(info));
        // There are 72 points to the inch and 96 drawing units to the inch, so each unit is 0.75
        // pt; for example, 800 units would give a 600 pt page. Half a point of rounding is
        // allowed.
        QVERIFY(qAbs(page.captured(1).toDouble() - size.iWidth * 0.75) <= 0.5);
        QVERIFY(qAbs(page.captured(2).toDouble() - size.iHeight * 0.75) <= 0.5);
    }
}

void TestCli::sameEverywhere()
{
    // The regional settings change neither the reading of the numbers nor
    // the picture.
    QVERIFY(Run({"-o", "c.png", "--curve", "v", "hill2", "K=0.25", "hill2", "K=1.5"}).iStatus == 0);
    // German regional settings use a decimal comma. The arguments keep decimal points and must
    // still parse the same way.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    QVERIFY(Run({"-o", "de.png", "--curve", "v", "hill2", "K=0.25", "hill2", "K=1.5"}).iStatus == 0);
    QLocale::setDefault(QLocale(QLocale::Arabic, QLocale::Egypt));
    QVERIFY(Run({"-o", "ar.png", "--curve", "v", "hill2", "K=0.25", "hill2", "K=1.5"}).iStatus == 0);
    const QImage c(QStringLiteral("c.png"));
    QVERIFY(!c.isNull());
    // QImage comparison covers size, format and every pixel, so the three runs must match exactly.
    QCOMPARE(QImage(QStringLiteral("de.png")), c);
    QCOMPARE(QImage(QStringLiteral("ar.png")), c);
}

void TestCli::pngIsTheWindowsBitmap_data()
{
    QTest::addColumn<QString>("curve");
    // The model name is also its command-line name, and it decides which radio button or menu
    // entry the window test uses.
    QTest::addColumn<QString>("model");             // the window's radio button, one model per graph
    // Each inner list is one curve. Its texts appear in the same order as the model's parameters
    // in its TModelInfo.
    QTest::addColumn<QList<QStringList>>("curves"); // the parameter texts, field by field in the model's order
    QTest::addColumn<QString>("legend");            // --legend, and the window's Settings > Legend; empty: neither
    QTest::newRow("hill1 vp") << "vp"
                              << "hill1" << QList<QStringList>{{"10", "1", "110"}} << "";
    QTest::newRow("hill2 p") << "p"
                             << "hill2" << QList<QStringList>{{"0.25"}} << "";
    QTest::newRow("kinetics1 v") << "v"
                                 << "kinetics1" << QList<QStringList>{{"2", "8"}} << "";
    // Several curves of one model turn on the window's multiple-curves setting, while the command
    // line simply repeats the model.
    QTest::newRow("hill1, three velocity curves")
        << "v"
        << "hill1" << QList<QStringList>{{"10", "1", "110"}, {"20", "2", "300"}, {"5", "1", "40"}} << "";
    QTest::newRow("kinetics2, five power curves")
        << "p"
        << "kinetics2"
        << QList<QStringList>{{"2", "3", "24"}, {"1", "1", "1"}, {"4", "2", "3"}, {"0.5", "3", "9"}, {"2", "2", "2"}}
        << "";
    // With the params legend, curves are labelled by their parameters. That matters here because
    // all three share one K.
    QTest::newRow("hill1, three power curves of one K, named by their parameters")
        << "p"
        << "hill1" << QList<QStringList>{{"10", "1", "110"}, {"5", "1", "55"}, {"4", "2", "88"}} << "params";
    QTest::newRow("hill2, two velocity curves, the K legend asked for")
        << "v"
        << "hill2" << QList<QStringList>{{"0.25"}, {"1"}} << "k";
}

void TestCli::pngIsTheWindowsBitmap()
{
    QFETCH(QString, curve);
    QFETCH(QString, model);
    QFETCH(QList<QStringList>, curves);
    QFETCH(QString, legend);
    // The command line is built from the same texts that are later typed into the window.
    QStringList arguments{"--curve", curve, "--output", "window.png"};
    if (!legend.isEmpty())
        arguments << "--legend" << legend;
    // Gives the model's parameters in order. Texts are matched to them by index, so hill1 with
    // {"10","1","110"} becomes "hill1 a=10 b=1 c=110".
    const TModelInfo* info = FindModelByCliName(model);
    for (const QStringList& texts : curves) {
        arguments << model;
        for (size_t i = 0; i < info->params.size(); ++i)
            arguments << info->params[i].sName + QLatin1Char('=') + texts[int(i)];
    }
    QFile::remove(QStringLiteral("window.png"));
    const TRun run = Run(arguments);
    QCOMPARE(run.iStatus, 0);

    // The window draws the same curves as its user would.
    TRecordingDialogs dialogs;
    // TRecordingDialogs collects the texts of any dialog the window would show, so a rejected
    // input shows up in a check instead of blocking the test.
    TTestMuscles w(&dialogs);
    w.show();
    // hill1 gets no click, so this relies on the window starting with that model selected.
    if (model == QLatin1String("hill2"))
        w.rbHillNorm->click();
    // Both kinetics models first switch to the kinetic menu entry. kinetics2 then also needs
    // rbKinetics3.
    if (model.startsWith(QLatin1String("kinetics"))) {
        w.mModelKinetic->trigger();
        if (model == QLatin1String("kinetics2"))
            w.rbKinetics3->click();
    }
    // "vp" triggers nothing, so the window's starting curve setting must be the one that matches
    // --curve vp.
    if (curve == QLatin1String("v"))
        w.mSettingsCurveV->trigger();
    if (curve == QLatin1String("p"))
        w.mSettingsCurveP->trigger();
    if (curves.size() > 1)
        w.mSettingsMultCurves->trigger();
    // The legend chosen before the curves are drawn, or after.
    auto chooseLegend = [&] {
        QAction* entry = w.findChild<QAction*>(legend == QLatin1String("k") ? QStringLiteral("mSettingsLegendK")
                                                                            : QStringLiteral("mSettingsLegendParams"));
        QVERIFY(entry);
        entry->trigger();
        QVERIFY(entry->isChecked());
    };
    if (legend == QLatin1String("k"))
        chooseLegend();
    // The order must follow TParamField starting at ParamA, because each field is found as its
    // enum value minus ParamA.
    const QList<QLineEdit*> fields{w.edParamA,    w.edParamB,    w.edParamC, w.edParamK,
                                   w.edKinetics1, w.edKinetics2, w.edKGApp};
    for (const QStringList& texts : curves) {
        for (size_t i = 0; i < info->params.size(); ++i) {
            const TParamField field = info->params[i].field;
            fields[int(field) - int(TParamField::ParamA)]->setText(texts[int(i)]);
        }
        // Each curve goes through Compute and then Draw, the way a user adds curves one after
        // another.
        QTest::mouseClick(w.btCompute, Qt::LeftButton);
        QTest::mouseClick(w.btDraw, Qt::LeftButton);
    }
    if (legend == QLatin1String("params"))
        chooseLegend();
    // No dialog may have appeared. On failure, the recorded texts are printed.
    QVERIFY2(dialogs.Texts().isEmpty(), qPrintable(dialogs.Texts().join(QLatin1Char('\n'))));
    QCOMPARE(int(w.GraphRecord().curves.size()), int(curves.size()));
    const QImage saved(QStringLiteral("window.png"));
    // The sizes are compared first, so a size mismatch is reported plainly rather than as a pixel
    // difference.
    QCOMPARE(saved.size(), w.GraphBitmap().size());
    QCOMPARE(Opaque(saved), Opaque(w.GraphBitmap()));

    // The window's work saved as a session draws the same picture.
    SaveSessionFile(QStringLiteral("lesson.tensigraph"), w.Document().State());
    QFile::remove(QStringLiteral("session.png"));
    QCOMPARE(Run({"--output", "session.png", "lesson.tensigraph"}).iStatus, 0);
    QCOMPARE(Opaque(QImage(QStringLiteral("session.png"))), Opaque(w.GraphBitmap()));
    if (legend.isEmpty())
        return;

    // The K legend is the default: the picture without --legend, and the
    // session's picture with --legend k, differ from it exactly when the
    // curves are named by their parameters.
    arguments.remove(arguments.indexOf(QStringLiteral("--legend")), 2);
    // Writes to a new name, so window.png (already loaded as saved) stays as it was.
    arguments.replace(arguments.indexOf(QStringLiteral("window.png")), QStringLiteral("default.png"));
    QCOMPARE(Run(arguments).iStatus, 0);
    // With legend "k", the default picture must be identical to the one drawn with --legend k.
    // With "params", it must differ.
    QCOMPARE(Opaque(QImage(QStringLiteral("default.png"))) != Opaque(saved), legend == QLatin1String("params"));
    // --legend k overrides the session's own legend. For the params row, this makes the session
    // render with the default K legend.
    QCOMPARE(Run({"--legend", "k", "--output", "session.png", "lesson.tensigraph"}).iStatus, 0);
    QCOMPARE(Opaque(QImage(QStringLiteral("session.png"))), Opaque(QImage(QStringLiteral("default.png"))));
}

void TestCli::wantsCommandLine_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<bool>("wanted");
    QTest::addColumn<QString>("session"); // the session file the window opens
    QTest::newRow("nothing") << QStringList{} << false << "";
    // Qt's own options, in one-dash, two-dash and "=" forms, do not count as a command-line
    // request, so the window opens.
    QTest::newRow("Qt's platform") << QStringList{"-platform", "offscreen"} << false << "";
    QTest::newRow("Qt's style, two dashes") << QStringList{"--style", "fusion", "-reverse"} << false << "";
    QTest::newRow("Qt's style with equals") << QStringList{"-style=fusion"} << false << "";
    QTest::newRow("help") << QStringList{"--help"} << true << "";
    QTest::newRow("short version") << QStringList{"-v"} << true << "";
    // Once Qt's options are skipped, any option of the program's own asks for the command line.
    QTest::newRow("output after Qt's options") << QStringList{"-platform", "xcb", "--output", "x.png"} << true << "";
    QTest::newRow("a model alone") << QStringList{"hill1"} << true << "";
    // The session column is filled only when the sole argument after Qt's options is one session
    // file. The extension is matched regardless of case, and the path may contain spaces.
    QTest::newRow("a session file") << QStringList{"lesson.tensigraph"} << true << "lesson.tensigraph";
    QTest::newRow("a session file after Qt's options")
        << QStringList{"-platform", "xcb", "/tmp/A B.TENSIGRAPH"} << true << "/tmp/A B.TENSIGRAPH";
    // A session file combined with an option, or two session files, is a command-line run, so no
    // session is handed to the window.
    QTest::newRow("a session file and an option") << QStringList{"--dpi", "96", "lesson.tensigraph"} << true << "";
    QTest::newRow("two session files") << QStringList{"a.tensigraph", "b.tensigraph"} << true << "";
}

void TestCli::wantsCommandLine()
{
    QFETCH(QStringList, arguments);
    QFETCH(bool, wanted);
    QFETCH(QString, session);
    // Both functions expect the program name as the first element, as in argv.
    QCOMPARE(WantsCommandLine(QStringList{QStringLiteral("tensigraph")} + arguments), wanted);
    QCOMPARE(SessionFileArgument(QStringList{QStringLiteral("tensigraph")} + arguments), session);
}

// Huxley's model in the CSV table: its four parameters, F' and V', and the
// rate of energy use E' in a last column, empty for the other curves (values
// from mpmath at 40 digits).
void TestCli::huxleyTable()
{
    // A Huxley curve and a hill2 curve, both exported as a velocity table.
    const TRun run = Run({"--curve", "v", "-o", "huxley.csv", "huxley", "f1=65", "g1=15", "g2=313.52", "h=10",
                          "hill2", "K=0.25"});
    QCOMPARE(run.iStatus, 0);
    QFile file(QStringLiteral("huxley.csv"));
    QVERIFY(file.open(QIODevice::ReadOnly));
    // Rows end in CR LF. Splitting on that pair and skipping empty parts drops the final empty
    // piece.
    const QStringList lines = QString::fromUtf8(file.readAll()).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    // One header plus 1000 points per curve, for two curves.
    QCOMPARE(lines.size(), 1 + 2 * 1000);
    const QStringList header = lines[0].split(QLatin1Char(','));
    QCOMPARE(header.last(), QString("E"));
    // Huxley has four parameters, so the table grows a fourth parameter column. Columns are found
    // by header name, not position.
    QVERIFY(header.contains("parameter 4 value"));
    const qsizetype F = header.indexOf("F"), V = header.indexOf("V"), E = header.indexOf("E");
    const qsizetype model = header.indexOf("model"), K = header.indexOf("K");
    const std::tuple<int, double, double> points[] = {
        {0, 1.0, 4.8340892950953369}, {200, 0.4287052270997078, 4.2833801125803682},
        {500, 0.1518506949679318, 3.1246563321252373}};
    for (const auto& [i, velocity, energy] : points) {
        const QStringList row = lines[1 + i].split(QLatin1Char(','));
        QCOMPARE(row.size(), header.size());
        QCOMPARE(row[model], QString("huxley"));
        // F is compared exactly, so the table must write i / 1000 in a form that reads back to the
        // same double.
        QCOMPARE(row[F].toDouble(), i / 1000.0);
        QVERIFY2(std::abs(row[V].toDouble() - velocity) < 1e-14, qPrintable(row[V]));
        QVERIFY2(std::abs(row[E].toDouble() - energy) < 1e-13, qPrintable(row[E]));
        // The K column holds the same value on each of the three Huxley rows checked.
        QVERIFY(std::abs(row[K].toDouble() - 0.21929865597394711) < 1e-13);
    }
    // The second curve's first row follows right after the 1000 Huxley rows. Its E field is
    // present but empty, so every row keeps the header's width.
    const QStringList hill = lines[1 + 1000].split(QLatin1Char(','));
    QCOMPARE(hill[model], QString("hill2"));
    QCOMPARE(hill.size(), header.size());
    QCOMPARE(hill[E], QString());
    // A table without Huxley's model keeps its columns as they were.
    QCOMPARE(Run({"-o", "hill.csv", "hill2", "K=0.25"}).iStatus, 0);
    QFile plain(QStringLiteral("hill.csv"));
    QVERIFY(plain.open(QIODevice::ReadOnly));
    const QString plainHeader = QString::fromUtf8(plain.readLine()).trimmed();
    QVERIFY(!plainHeader.contains(",E") && !plainHeader.contains("parameter 4"));
    QVERIFY(plainHeader.endsWith("point,F,V,P"));
}

void TestCli::fitReport_data()
{
    QTest::addColumn<QStringList>("options");
    // An empty option list fits a, b and c freely. The other rows fix Fmax or change the
    // weighting.
    QTest::newRow("a, b and c fitted") << QStringList{};
    QTest::newRow("Fmax fixed at 100") << QStringList{"--fmax", "100"};
    QTest::newRow("relative weights") << QStringList{"--weights", "relative"};
}

// --fit reads the points, fits Hill's equation and prints one line per
// result; points made exactly from a = 10, b = 1, c = 110 give those back,
// and --output draws the fitted curve with the points as markers.
void TestCli::fitReport()
{
    QFETCH(QStringList, options);
    {
        // Writes ten points, F = 0, 10, …, 90, lying exactly on V = 110 / (F + 10) − 1, which is
        // Hill's equation with a = 10, b = 1, c = 110. For example, F = 0 gives V = 10.
        QFile data(QStringLiteral("exact.csv"));
        QVERIFY(data.open(QIODevice::WriteOnly | QIODevice::Truncate));
        data.write("F,V\n");
        for (int F = 0; F < 100; F += 10)
            data.write(QByteArray::number(F) + ',' + QByteArray::number(110.0 / (F + 10) - 1, 'g', 17) + '\n');
    }
    const TRun run = Run(QStringList{"--fit", "exact.csv", "-o", "out.png"} + options);
    QCOMPARE(run.iStatus, 0);
    QVERIFY2(run.sErr.isEmpty(), qPrintable(run.sErr));

    // The report is one tab-separated line per name, in this fixed order.
    const QStringList lines = run.sOut.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    const QStringList names{"a", "b", "c", "Fmax", "Vmax", "K", "Pmax", "sd", "R2", "n"};
    // Expected values follow from a = 10, b = 1, c = 110: Fmax = c/b − a = 100, Vmax = c/a − b =
    // 10, K = a/Fmax = 0.1, Pmax = (√c − √(ab))². The sd, R2 and n lines are not compared here,
    // apart from the final n line.
    const std::vector<double> expected{10, 1, 110, 100, 10, 0.1, std::pow(std::sqrt(110.0) - std::sqrt(10.0), 2)};
    QCOMPARE(lines.size(), names.size());
    for (int i = 0; i < names.size(); ++i) {
        const QStringList fields = lines[i].split(QLatin1Char('\t'));
        QCOMPARE(fields.value(0), names[i]);
        // a to Pmax: value, standard error and the 95 % interval's ends; a
        // fixed Fmax, sd, R2 and n: the value alone.
        const bool fixedFMax = options.contains(QLatin1String("--fmax")) && names[i] == QLatin1String("Fmax");
        // The first seven lines carry value, standard error and both interval ends (5 fields). A
        // fixed Fmax, and sd, R2 and n, carry only the name and value (2 fields).
        QCOMPARE(fields.size(), i < 7 && !fixedFMax ? 5 : 2);
        bool ok = false;
        const double value = fields[1].toDouble(&ok);
        QVERIFY(ok);
        // Written so that it reads back to the same double.
        QCOMPARE(QString::number(value, 'g', 17), fields[1]);
        if (size_t(i) < expected.size())
            QVERIFY2(std::abs(value / expected[size_t(i)] - 1) < 1e-9, qPrintable(lines[i]));
    }
    QCOMPARE(lines.last(), QStringLiteral("n\t10"));

    // The picture is the fitted curve with its ten markers over it.
    QVERIFY(Run({"-o", "plain.png", "hill1", "a=10", "b=1", "c=110"}).iStatus == 0);
    const QImage fitted(QStringLiteral("out.png"));
    const QImage plain(QStringLiteral("plain.png"));
    QCOMPARE(fitted.size(), plain.size());
    // Same size but different pixels: the only extra element expected in the fitted picture is the
    // ten point markers.
    QVERIFY(fitted != plain);
}

void TestCli::outputIsTheData_data()
{
    QTest::addColumn<QString>("output");
    QTest::addColumn<int>("status");
    QTest::newRow("same name") << "data.csv" << 2;
    // Each of these spellings leads to the same file as data.csv: a path through folder.png and
    // "..", a symbolic link, and a hard link with a picture's extension.
    QTest::newRow("another spelling") << "./folder.png/../data.csv" << 2;
    QTest::newRow("symbolic link") << "link.csv" << 2;
    QTest::newRow("hard link") << "hard.svg" << 2;
    QTest::newRow("another file") << "other.csv" << 0;
}

// A picture written over the measured data would destroy them: refused as a
// bad command line before anything is read or written.
void TestCli::outputIsTheData()
{
    QFETCH(QString, output);
    QFETCH(int, status);
    // These four points lie on the same Hill curve as in fitReport: 110 / (F + 10) − 1 at F = 0,
    // 10, 20, 30.
    const QByteArray data = "F,V\n0,10\n10,4.5\n20,2.6666666666666665\n30,1.75\n";
    // Leftovers from the previous row are removed, because the link calls below fail if their
    // names already exist.
    for (const char* name : {"data.csv", "link.csv", "hard.svg", "other.csv"})
        QFile::remove(QString::fromLatin1(name));
    {
        QFile file(QStringLiteral("data.csv"));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(data);
    }
    QVERIFY(QFile::link(QStringLiteral("data.csv"), QStringLiteral("link.csv")));
    // The POSIX link call makes a hard link and returns 0 on success. Only an identity check on
    // the file itself can catch this one, since the name and path share nothing with data.csv.
    QCOMPARE(::link("data.csv", "hard.svg"), 0);

    const TRun run = Run({"--fit", "data.csv", "-o", output});
    QCOMPARE(run.iStatus, status);
    QFile file(QStringLiteral("data.csv"));
    QVERIFY(file.open(QIODevice::ReadOnly));
    // For every row, the data file must still hold exactly what was written.
    QCOMPARE(file.readAll(), data);
    if (status == 0) {
        // With a distinct output name, the fit goes ahead and writes a non-empty file.
        QVERIFY(QFileInfo(output).size() > 0);
        return;
    }
    QVERIFY(run.sOut.isEmpty());
    // The refusal quotes the output exactly as given, names the data file, and ends with one
    // newline.
    QCOMPARE(run.sErr,
             QStringLiteral("tensigraph: -o: \"%1\" is the data file \"data.csv\"; choose another output file\n")
                 .arg(output));
}

void TestCli::cutCurvesNamed_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QStringList>("named"); // the curves the warnings name, in order

    // A velocity graph written to cut.png. Only PNG rows get the pixel comparison at the end of
    // cutCurvesNamed.
    const QStringList velocity{"--curve", "v", "-o", "cut.png"};
    QTest::newRow("Hill's full equation after the normalized form")
        << velocity + QStringList{"hill2", "K=0.25", "hill1", "a=10", "b=1", "c=110"}
        << QStringList{"curve 2 (hill1 a=10 b=1 c=110)"};
    // Of the two later curves, only the second is named, so a later curve is not named in every
    // case.
    QTest::newRow("power: the more powerful of two later curves")
        << QStringList{"--curve", "p", "-o", "cut.svg", "hill2", "K=0.25", "hill2", "K=1", "hill2", "K=0.1"}
        << QStringList{"curve 2 (hill2 K=1)"};
    // Warnings come in curve order, one per curve that does not fit.
    QTest::newRow("two curves beyond, each named")
        << velocity
            + QStringList{"hill1", "a=10", "b=1", "c=110", "hill1", "a=20", "b=2", "c=600", "hill1", "a=10", "b=1",
                          "c=60", "hill1", "a=5", "b=2", "c=300"}
        << QStringList{"curve 2 (hill1 a=20 b=2 c=600)", "curve 4 (hill1 a=5 b=2 c=300)"};
    QTest::newRow("later curves within the axes")
        << velocity + QStringList{"hill1", "a=10", "b=1", "c=110", "hill1", "a=10", "b=1", "c=60"} << QStringList{};
    // The session file for this row is built by cutCurvesNamed itself, with the same two curves as
    // the first row.
    QTest::newRow("a session's graph") << QStringList{"-o", "cut.png", "cut.tensigraph"}
                                       << QStringList{"curve 2 (hill1 a=10 b=1 c=110)"};
    // A CSV table is never cut by axes, so no warning appears even for curves that exceed them in
    // a picture.
    QTest::newRow("a table keeps every point whole")
        << QStringList{"--curve", "v", "-o", "cut.csv", "hill2", "K=0.25", "hill1", "a=10", "b=1", "c=110"}
        << QStringList{};
}

// A curve cut at the frame of a picture is named on standard error, and the
// run still succeeds; --fit-axes then draws, silently, what the window draws
// after "Fit axes to all curves".
void TestCli::cutCurvesNamed()
{
    QFETCH(QStringList, arguments);
    QFETCH(QStringList, named);
    if (arguments.contains(QStringLiteral("cut.tensigraph"))) {
        // Builds the session the way the window would: velocity kind, multiple curves, and Compute
        // then Draw for each curve.
        TDocument saved;
        saved.SetKind(TCurveKind::V);
        saved.SetMultCurves(true);
        for (const TCurveRequest& curve : {TCurveRequest{TModel::Hill2, {"0.25"}},
                                           TCurveRequest{TModel::Hill1, {"10", "1", "110"}}}) {
            QVERIFY(!saved.ComputeCurve(curve, QLocale::c()).Failed());
            saved.Draw(QLocale::c());
        }
        SaveSessionFile(QStringLiteral("cut.tensigraph"), saved.State());
    }
    const TRun run = Run(arguments);
    QCOMPARE(run.iStatus, 0);
    QVERIFY(run.sOut.isEmpty());
    // Warnings come one per line on standard error; standard output stays empty.
    QStringList warnings = run.sErr.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    QCOMPARE(warnings.size(), named.size());
    for (qsizetype i = 0; i < named.size(); ++i) {
        // Each warning has the prefix, then the curve's number and arguments, then the phrase
        // about the first curve's axes.
        QVERIFY2(warnings[i].startsWith(QStringLiteral("tensigraph: warning: ") + named[i]
                                        + QStringLiteral(" reaches beyond the axes of the first curve")),
                 qPrintable(warnings[i]));
        // Each warning also points to --fit-axes as the remedy.
        QVERIFY2(warnings[i].contains(QLatin1String("--fit-axes")), qPrintable(warnings[i]));
    }

    // The same arguments with --fit-axes must succeed without any warning.
    const TRun fitted = Run(QStringList{"--fit-axes"} + arguments);
    QCOMPARE(fitted.iStatus, 0);
    QVERIFY2(fitted.sErr.isEmpty(), qPrintable(fitted.sErr));
    // The SVG and CSV rows stop here. Only PNG output is compared with a rendering.
    if (!arguments.contains(QStringLiteral("cut.png")))
        return;
    // The picture of the window's graph after Fit axes to all curves.
    const TCliParse parse = ParseCommandLine(QStringList{"tensigraph"} + arguments);
    QCOMPARE(parse.action, TCliParse::TAction::Run);
    TDocument document;
    // The expected picture is made at 96 dpi; none of these rows passes --dpi.
    document.SetGraphSize(GraphSizeForDpi(96));
    if (!parse.request.sSessionFile.isEmpty()) {
        document.Load(OpenSessionFile(parse.request.sSessionFile, QLocale::c()));
    } else {
        document.SetKind(parse.request.kind);
        document.SetMultCurves(true);
        for (const TCurveRequest& curve : parse.request.curves) {
            QVERIFY(!document.ComputeCurve(curve, QLocale::c()).Failed());
            document.Draw(QLocale::c());
        }
    }
    // The document must agree with the warnings: its curves exceed the axes exactly when some
    // curve was named.
    QCOMPARE(document.CurvesExceedAxes(), !named.isEmpty());
    // The window's "Fit axes to all curves" step, after which no curve may exceed the axes.
    document.FitAxesToAllCurves();
    QVERIFY(!document.CurvesExceedAxes());
    // The --fit-axes picture must match this document rendered in the C locale, pixel for pixel
    // once alpha is ignored.
    QCOMPARE(Opaque(QImage(QStringLiteral("cut.png"))), Opaque(RenderGraph(document.Graph(), QLocale::c())));
}

void TestCli::outputIsTheSession_data()
{
    QTest::addColumn<QString>("output");
    QTest::addColumn<int>("status");
    QTest::newRow("symbolic link") << "same.png" << 2;
    // A path through folder.png and ".." that resolves to the symbolic link same.png, and so to
    // the session file.
    QTest::newRow("link in another folder") << "folder.png/../same.png" << 2;
    QTest::newRow("hard link") << "hard.pdf" << 2;
    QTest::newRow("another file") << "other.png" << 0;
}

// A picture written over the session would destroy the lesson: refused as
// a bad command line before anything is read or written, as for the data
// of a fit.
void TestCli::outputIsTheSession()
{
    QFETCH(QString, output);
    QFETCH(int, status);
    // A default state with only the K text set is enough to make a session that can be drawn.
    TDocumentState state;
    state.texts.sParamK = QStringLiteral("0.25");
    const QByteArray session = WriteSession(state);
    for (const char* name : {"lesson.tensigraph", "same.png", "hard.pdf", "other.png"})
        QFile::remove(QString::fromLatin1(name));
    {
        QFile file(QStringLiteral("lesson.tensigraph"));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(session);
    }
    // Both links point at the session file: a symbolic link with a .png name and a hard link with
    // a .pdf name.
    QVERIFY(QFile::link(QStringLiteral("lesson.tensigraph"), QStringLiteral("same.png")));
    QCOMPARE(::link("lesson.tensigraph", "hard.pdf"), 0);

    const TRun run = Run({"--output", output, "lesson.tensigraph"});
    QCOMPARE(run.iStatus, status);
    QFile file(QStringLiteral("lesson.tensigraph"));
    QVERIFY(file.open(QIODevice::ReadOnly));
    // For every row, the session file must be byte-for-byte what was written.
    QCOMPARE(file.readAll(), session);
    if (status == 0) {
        QVERIFY(QFileInfo(output).size() > 0);
        return;
    }
    QVERIFY(run.sOut.isEmpty());
    // The same wording as for a fit's data file, naming the session file instead.
    QCOMPARE(run.sErr,
             QStringLiteral("tensigraph: -o: \"%1\" is the session file \"lesson.tensigraph\"; choose another "
                            "output file\n")
                 .arg(output));
}

TENSI_TEST_MAIN(TestCli)
#include "tst_cli.moc"
