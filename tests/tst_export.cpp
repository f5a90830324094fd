// SPDX-License-Identifier: GPL-3.0-or-later
// The graph leaving the program: PNG, SVG, PDF and CSV files, the printed
// page, failed writes, and the Graph menu's commands in the window.
#include "support/mainwindow.h"
#include "support/testmain.h"
#include "support/curverecords.h"
#include "support/param_texts.h"
#include "support/recording_dialogs.h"
#include "core/errors.h"
#include "core/modelid.h"
#include "data/fit.h"
#include "document/document.h"
#include "export/export.h"
#include "export/printpage.h"
#include "core/outsidetext.h"
#include "export/savefile.h"
#include "exporthelpers.h"
#include "support/filesizelimit.h"
#include "ui/dialogs.h"
#include "ui/graphcommands.h"
#include "ui/graphview.h"
#include "ui/muscles.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QMenu>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QStandardPaths>
#include <QSvgRenderer>
#include <QTemporaryDir>
#include <QtTest>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Converts to RGB32 so two images compare on their pixels alone; QImage equality also weighs the
// format, and a PNG read back may carry an alpha channel or another format.
QImage Opaque(const QImage& image)
{
    return image.convertToFormat(QImage::Format_RGB32);
}

// Rasterizes the SVG bytes onto a white RGB32 canvas of the given size, stretching the drawing to
// the whole rectangle, so any area the SVG leaves unpainted reads as white.
QImage RenderSvg(const QByteArray& svg, int width, int height)
{
    QSvgRenderer renderer(svg);
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(Qt::white);
    // Without anti-aliasing a one-pixel line covers the pixels the bitmap's
    // line covers, not two half-grey ones.
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setRenderHint(QPainter::TextAntialiasing, false);
    renderer.render(&painter, QRectF(0, 0, width, height));
    return image;
}

// Rasterizes the first page with pdftoppm, with anti-aliasing off for text and vectors. With
// -singlefile the tool writes exactly prefix + ".png", which is then read back. At the default 96
// dpi the ink test expects the page to come out at the bitmap's own pixel size.
QImage RenderPdf(const QString& fileName, int dpi = 96)
{
    const QString prefix = fileName + QStringLiteral("-page");
    RunTool(QStringLiteral("pdftoppm"),
            {QStringLiteral("-r"), QString::number(dpi), QStringLiteral("-aa"), QStringLiteral("no"),
             QStringLiteral("-aaVector"), QStringLiteral("no"), QStringLiteral("-png"), QStringLiteral("-singlefile"),
             fileName, prefix});
    return Opaque(QImage(prefix + QStringLiteral(".png")));
}

// With "-" as its output name, pdftotext writes the page text to standard output, which RunTool
// returns and which is decoded here as UTF-8.
QString PdfText(const QString& fileName)
{
    return QString::fromUtf8(RunTool(QStringLiteral("pdftotext"), {fileName, QStringLiteral("-")}));
}

// The names in a folder as the system's bytes (QDir would decode them).
QList<QByteArray> EntriesOf(const QByteArray& folder)
{
    // A folder that cannot be opened yields an empty list.
    QList<QByteArray> names;
    if (DIR* dir = ::opendir(folder.constData())) {
        while (const dirent* entry = ::readdir(dir)) {
            const QByteArray name(entry->d_name);
            // Leaves out the two entries every folder lists for itself and its parent, so the list
            // holds only real contents.
            if (name != "." && name != "..")
                names << name;
        }
        ::closedir(dir);
    }
    return names;
}

// Writes through the same WriteFileSafely path the exports use, so a test's old contents are laid
// down the way a real save would lay them down.
void WriteBytes(const QString& fileName, const QByteArray& bytes)
{
    WriteFileSafely(fileName, [&](QIODevice& device) { device.write(bytes); });
}

} // namespace

// QtTest runs these slots in their declared order, and each _data slot feeds rows to the slot of
// the same name. The temporary folder dir is shared by all the tests and removed when the object
// is destroyed.
class TestExport : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void fittedCurveCarriesItsErrors_data();
    void fittedCurveCarriesItsErrors();

    void formatOfFileName_data();
    void formatOfFileName();
    void pngIsTheBitmap();
    void vectorsPutInkWhereTheBitmapHasIt_data();
    void vectorsPutInkWhereTheBitmapHasIt();
    void vectorsHoldLabelsAsText();
    void csvReadsBackExactly_data();
    void csvReadsBackExactly();
    void csvQuotesTypedTexts();
    void printedPage_data();
    void printedPage();

    void failedWrites_data();
    void failedWrites();
    void failedWriteKeepsOldFile();
    void fileNamesKeptAsBytes_data();
    void fileNamesKeptAsBytes();

    void windowCommandsFollowTheGraph();
    void windowSavesThroughTheHook_data();
    void windowSavesThroughTheHook();
    void windowUnchangedAfterFailedWrite();
    void windowCopiesTheBitmap();
    void windowPrintsThroughTheHook();
    void copyKeyStaysWithFields();

private:
    QTemporaryDir dir;
};

// Runs once, before any test.
void TestExport::initTestCase()
{
    // With the C locale as the default, numbers are written and parsed with a decimal point,
    // whatever the machine's regional settings are.
    QLocale::setDefault(QLocale::c());
    QVERIFY(dir.isValid());
    // The PDF checks depend on these command-line tools, so their absence fails the run here
    // rather than in each test.
    for (const char* tool : {"pdftoppm", "pdftotext"})
        QVERIFY2(!QStandardPaths::findExecutable(QString::fromLatin1(tool)).isEmpty(),
                 "poppler-utils is missing (tools/install-deps.sh test)");
}

// A format of -1 means FormatOfFileName returns no value. The rows cover a case-insensitive
// extension, a name with several dots where only the last suffix counts, and a dot inside a folder
// name, which does not count.
void TestExport::formatOfFileName_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("format"); // -1: none
    QTest::newRow("png") << "a/graph.png" << int(TExportFormat::Png);
    QTest::newRow("upper case svg") << "GRAPH.SVG" << int(TExportFormat::Svg);
    QTest::newRow("pdf") << "x.y.pdf" << int(TExportFormat::Pdf);
    QTest::newRow("csv") << "data.Csv" << int(TExportFormat::Csv);
    QTest::newRow("no extension") << "graph" << -1;
    QTest::newRow("other extension") << "graph.gif" << -1;
    QTest::newRow("extension only in folder") << "a.png/graph" << -1;
}

void TestExport::formatOfFileName()
{
    QFETCH(QString, name);
    QFETCH(int, format);
    const std::optional<TExportFormat> found = FormatOfFileName(name);
    // Maps an empty optional to -1, so one int column covers both the found and the not-found
    // cases.
    QCOMPARE(found ? int(*found) : -1, format);
}

// A saved PNG must read back as the rendered bitmap, pixel for pixel.
void TestExport::pngIsTheBitmap()
{
    TGraphRecord record = Build({OneOfEach()[0]}, TCurveKind::VP);
    const QImage bitmap = RenderGraph(record, QLocale::c());
    const QString fileName = dir.filePath(QStringLiteral("bitmap.png"));
    WriteGraph(TExportFormat::Png, fileName, record, bitmap, QLocale::c());
    const QImage saved(fileName);
    // Comparing sizes first gives a clear report when only the dimensions differ.
    QCOMPARE(saved.size(), bitmap.size());
    QCOMPARE(Opaque(saved), Opaque(bitmap));
}

// Each vector format gets four rows: two single-curve kinds and two kinds drawn with four curves
// on one graph.
void TestExport::vectorsPutInkWhereTheBitmapHasIt_data()
{
    QTest::addColumn<int>("format");
    QTest::addColumn<QString>("kind");
    QTest::addColumn<int>("curves"); // 1: the first model alone; 4: one of each on a multiple graph
    for (const int format : {int(TExportFormat::Svg), int(TExportFormat::Pdf)}) {
        const char* name = format == int(TExportFormat::Svg) ? "svg" : "pdf";
        QTest::addRow("%s single VP", name) << format << QStringLiteral("VP") << 1;
        QTest::addRow("%s single V", name) << format << QStringLiteral("V") << 1;
        QTest::addRow("%s multiple P", name) << format << QStringLiteral("P") << 4;
        QTest::addRow("%s multiple V", name) << format << QStringLiteral("V") << 4;
    }
}

// Renders the same record as a bitmap and as SVG or PDF, then checks that each ink of the bitmap
// lands in the same places in the vector rendering.
void TestExport::vectorsPutInkWhereTheBitmapHasIt()
{
    QFETCH(int, format);
    QFETCH(QString, kind);
    QFETCH(int, curves);
    std::vector<TCurveRequest> requests = OneOfEach();
    // Keeps only the first `curves` requests.
    requests.resize(size_t(curves));
    TGraphRecord record = Build(requests, KindId(kind));
    const QImage bitmap = Opaque(RenderGraph(record, QLocale::c()));
    QImage rendered;
    // The SVG is rasterized in memory at the record's pixel size; the PDF goes through a file and
    // pdftoppm.
    if (format == int(TExportFormat::Svg)) {
        rendered = RenderSvg(GraphSvg(record, QLocale::c()), record.iWidth, record.iHeight);
    } else {
        // The data tag in the file name gives each row its own file.
        const QString fileName = dir.filePath(QStringLiteral("ink-%1.pdf").arg(QTest::currentDataTag()));
        // No bitmap is passed, so whatever the PDF shows has to come from the record alone.
        WriteGraph(TExportFormat::Pdf, fileName, record, QImage(), QLocale::c());
        rendered = RenderPdf(fileName);
    }
    // The ink maps are compared position by position, so the sizes must match first.
    QCOMPARE(rendered.size(), bitmap.size());
    // Every ink of the bitmap, both ways: nothing missing, nothing extra, to
    // within two pixels; a few anti-aliased glyph edges may go either way.
    const QList<QRgb> palette = GraphPalette();
    const std::set<QRgb> inks = InksOf(bitmap);
    // Requiring at least two inks keeps a blank or single-colour image from passing trivially.
    QVERIFY(inks.size() >= 2);
    const TInkMap bitmapInks = InkMapOf(bitmap, palette);
    const TInkMap renderedInks = InkMapOf(rendered, palette);
    // Faint anti-aliased edges between two inks may blend into a third;
    // only well-covered pixels of the rendering count as extra ink.
    const TInkMap renderedWellCovered = InkMapOf(rendered, palette, 0.6);
    for (QRgb ink : inks) {
        int inked = 0;
        // Returns the fraction of this ink's bitmap pixels with no matching rendered pixel within
        // 2 pixels, and fills inked with the number of such bitmap pixels for the failure message.
        const double missing = InkMisses(bitmapInks, renderedInks, ink, 2, &inked);
        // Checks the reverse direction, well-covered rendered pixels missing from the bitmap, so
        // stray extra ink fails the test too.
        const double extra = InkMisses(renderedWellCovered, bitmapInks, ink, 2);
        // Each direction may miss under 3 %. The message prints the ink as six hex digits.
        QVERIFY2(missing < 0.03 && extra < 0.03,
                 qPrintable(QStringLiteral("ink %1 (%2 pixels): %3% missing, %4% extra")
                                .arg(ink, 6, 16, QLatin1Char('0'))
                                .arg(inked)
                                .arg(missing * 100)
                                .arg(extra * 100)));
    }
    // The same comparison sees a graph moved by a few pixels.
    const QImage moved = bitmap.copy(QRect(4, 0, bitmap.width(), bitmap.height()));
    // Shifting the bitmap 4 pixels, beyond the 2-pixel tolerance, must leave over 10 % of the
    // black pixels unmatched. This shows the 3 % limit above would catch a misplaced graph.
    // Masking with 0xFFFFFF drops the alpha, as in the ink values compared above.
    QVERIFY(InkMisses(InkMapOf(moved, palette), renderedInks, qRgb(0, 0, 0) & 0xFFFFFF, 2) > 0.1);
}

// Labels must stay searchable text: as <text> elements in the SVG and as extractable text in the
// PDF.
void TestExport::vectorsHoldLabelsAsText()
{
    std::vector<TCurveRequest> requests = OneOfEach();
    TGraphRecord single = Build({requests[0]}, TCurveKind::VP);
    const QString svg = QString::fromUtf8(GraphSvg(single, QLocale::c()));
    QVERIFY(svg.contains(QLatin1String("<text")));
    // Wrapping each label in > and < requires it to be a whole text node, not part of some longer
    // string or attribute.
    for (const QString& label : {QStringLiteral("Pmax"), QStringLiteral("F [g]"), QStringLiteral("V [cm/s]")})
        QVERIFY2(svg.contains(QLatin1Char('>') + label + QLatin1Char('<')), qPrintable(label));

    TGraphRecord multiple = Build(requests, TCurveKind::V);
    const QString fileName = dir.filePath(QStringLiteral("labels.pdf"));
    WriteGraph(TExportFormat::Pdf, fileName, multiple, QImage(), QLocale::c());
    const QString text = PdfText(fileName);
    // The legend names each curve's K as the record holds it.
    for (const TCurveRecord& curve : multiple.curves)
        QVERIFY2(text.contains(curve.sKText), qPrintable(curve.sKText + QStringLiteral(" in ") + text));
    QVERIFY2(text.contains(multiple.titles.sAxisY1), qPrintable(multiple.titles.sAxisY1));
}

// One row for each model and each of the three kinds, plus two multiple-curve rows. The five-curve
// row lists sHill1 twice, so a repeated model gets its own curve.
void TestExport::csvReadsBackExactly_data()
{
    QTest::addColumn<QStringList>("models"); // identifiers, in the graph's order
    QTest::addColumn<QString>("kind");
    // The row tag is built from the model's command-line name and the kind.
    for (const TModelInfo& model : ModelTable())
        for (const QString& kind : {QStringLiteral("V"), QStringLiteral("P"), QStringLiteral("VP")})
            QTest::addRow("%s %s", qPrintable(model.sCliName), qPrintable(kind)) << QStringList{model.sIdent} << kind;
    const QStringList all{sHill1, sHill2, sKinetics1, sKinetics2};
    QTest::newRow("multiple V") << all << QStringLiteral("V");
    QTest::newRow("multiple P, five curves") << (all + QStringList{sHill1}) << QStringLiteral("P");
}

void TestExport::csvReadsBackExactly()
{
    QFETCH(QStringList, models);
    QFETCH(QString, kind);
    std::vector<TCurveRequest> requests;
    // Picks the requests in OneOfEach whose model matches each identifier, in the given order, so
    // a repeated identifier adds its request again.
    for (const QString& model : models)
        for (const TCurveRequest& one : OneOfEach())
            if (one.model == *ModelOfIdent(model))
                requests.push_back(one);
    const TGraphRecord record = Build(requests, KindId(kind));
    const QString fileName = dir.filePath(QStringLiteral("data.csv"));
    WriteGraph(TExportFormat::Csv, fileName, record, QImage(), QLocale::c());
    QFile file(fileName);
    QVERIFY(file.open(QIODevice::ReadOnly));
    // ParseCsv splits the file into rows of fields.
    const QList<QStringList> rows = ParseCsv(QString::fromUtf8(file.readAll()));

    const QStringList header = rows.value(0);
    // 25 columns: "curve" first and the four per-point columns last. The fields in between are
    // found by name.
    QCOMPARE(header.size(), 25);
    QCOMPARE(header.first(), QStringLiteral("curve"));
    QCOMPARE(header.mid(21), (QStringList{"point", "F", "V", "P"}));
    // Looks fields up by header name, so the test does not depend on where the middle columns sit.
    const auto column = [&](const char* name) { return header.indexOf(QString::fromLatin1(name)); };
    // One header row, then iCurvePoints rows for each curve, curve after curve.
    QCOMPARE(rows.size(), 1 + int(record.curves.size()) * iCurvePoints);

    for (size_t c = 0; c < record.curves.size(); ++c) {
        const TComputation& r = record.curves[c].computation;
        const TModelInfo* model = &ModelInfo(r.model);
        for (int i = 0; i < iCurvePoints; ++i) {
            // For example, curve c = 1 and point i = 0 read row 1 + iCurvePoints, the first row
            // after all of curve 0's points.
            const QStringList& row = rows[1 + int(c) * iCurvePoints + i];
            QCOMPARE(row.size(), header.size());
            // The per-curve fields are checked on point 0 and point 999 only; the per-point
            // columns below are checked on every row.
            if (i == 0 || i == 999) {
                // Curves are numbered from 1 in the file.
                QCOMPARE(row[column("curve")].toInt(), int(c) + 1);
                QCOMPARE(row[column("model")], model->sCliName);
                QCOMPARE(row[column("kind")], kind);
                // Three parameter slots of three columns each (name, text, value), starting at
                // "parameter 1". A model with fewer parameters leaves the name and value of its
                // unused slots empty.
                for (size_t p = 0; p < 3; ++p) {
                    const int at = column("parameter 1") + 3 * int(p);
                    if (p < r.params.size()) {
                        QCOMPARE(row[at], r.params[p].sName);
                        QCOMPARE(row[at + 1], r.params[p].sText);
                        QCOMPARE(row[at + 2].toDouble(), r.params[p].rValue);
                    } else {
                        QVERIFY(row[at].isEmpty() && row[at + 2].isEmpty());
                    }
                }
                QCOMPARE(row[column("K")].toDouble(), r.rK);
                QCOMPARE(row[column("Fmax")].toDouble(), r.curve.rFMax);
                QCOMPARE(row[column("Vmax")].toDouble(), r.curve.rVMax);
                QCOMPARE(row[column("Pmax")].toDouble(), r.power.rPMax);
                QCOMPARE(row[column("F at Pmax")].toDouble(), r.power.rFAtPMax);
                QCOMPARE(row[column("V at Pmax")].toDouble(), r.power.rVAtPMax);
                // Normalized models have no force unit; the others give force in grams.
                QCOMPARE(row[column("F unit")], model->bNormalized ? QString() : QStringLiteral("g"));
                // The maxima as the equations give them.
                QCOMPARE(row[column("Fmax")].toDouble(), model->bNormalized ? 1.0 : 100.0);
                QCOMPARE(row[column("Vmax")].toDouble(), model->bNormalized ? 1.0 : 10.0);
            }
            // Points are numbered from 0 within each curve.
            QCOMPARE(row[column("point")].toInt(), i);
            // Bit for bit: the text reads back to the very double.
            QCOMPARE(row[column("F")].toDouble(), r.curve.aF[size_t(i)]);
            QCOMPARE(row[column("V")].toDouble(), r.curve.aV[size_t(i)]);
            QCOMPARE(row[column("P")].toDouble(), r.power.aP[size_t(i)]);
        }
    }
}

// A parameter text typed under German settings holds a decimal comma and a leading space. Column
// 4, the first parameter's text, must come back verbatim. Column 5, its value, must read as 10.5.
// The equal row and header sizes show the comma did not split the field.
void TestExport::csvQuotesTypedTexts()
{
    // Typed under regional settings with a decimal comma, the parameter
    // texts hold commas; the table keeps them in their fields.
    const QLocale german(QLocale::German, QLocale::Germany);
    // The German locale is passed to Build so the text " 10,5" parses as a number.
    const TGraphRecord record = Build({Request(sHill1, {" 10,5", "1", "110"})}, TCurveKind::V, german);
    const QList<QStringList> rows = ParseCsv(QString::fromUtf8(GraphCsv(record)));
    QCOMPARE(rows.size(), 1 + iCurvePoints);
    QCOMPARE(rows[1].size(), rows[0].size());
    QCOMPARE(rows[1][4], QStringLiteral(" 10,5"));
    QCOMPARE(rows[1][5].toDouble(), 10.5);
}

// The page is printed once with the K legend and once with the legend of models and parameters.
void TestExport::printedPage_data()
{
    QTest::addColumn<int>("legend");
    QTest::newRow("K legend") << int(TLegend::K);
    QTest::newRow("legend of models and parameters") << int(TLegend::Params);
}

void TestExport::printedPage()
{
    QFETCH(int, legend);
    // Two curves, the first and the fourth of OneOfEach, on a power graph.
    TGraphRecord record = Build({OneOfEach()[0], OneOfEach()[3]}, TCurveKind::P);
    record.legend = TLegend(legend);
    const QString fileName = dir.filePath(QStringLiteral("page.pdf"));
    // Prints to an A4 PDF file at high resolution, so the page can be read back with the poppler
    // tools.
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(fileName);
    printer.setPageSize(QPageSize(QPageSize::A4));
    PrintGraphPage(printer, record, QLocale::c());
    QVERIFY(QFile::exists(fileName));
    // The newline after the count in the pattern makes "Pages: 10" or "Pages: 12" fail, so the
    // printout must be exactly one page.
    const QString info = QString::fromUtf8(RunTool(QStringLiteral("pdfinfo"), {fileName}));
    QVERIFY2(info.contains(QRegularExpression(QStringLiteral("Pages:\\s+1\\n"))), qPrintable(info));
    const QString text = PdfText(fileName);
    for (const QString& expected :
         {QStringLiteral("Curve 1: Hill's equation, full form"), QStringLiteral("(F + a)(V + b) = c"),
          QStringLiteral("Parameters: a = 10 g, b = 1 cm/s, c = 110 g\u00B7cm/s"), QStringLiteral("Fmax = 100.000 g"),
          QStringLiteral("Vmax = 10.000 cm/s"), QStringLiteral("Curve 2: Cross-bridge kinetics, 3-state model"),
          QStringLiteral("F'max = 1.000"), QStringLiteral("P (cm\u00B7g/s)")})
        QVERIFY2(text.contains(expected), qPrintable(expected + QStringLiteral(" not in:\n") + text));
    // The graph's legend names each curve as the setting says; the lines
    // under it are the same either way.
    const bool params = record.legend == TLegend::Params;
    // Only the parameters legend puts the models and parameters in the graph's legend.
    QVERIFY2(text.contains(QStringLiteral("full form: a = 10 g, b = 1 cm/s")) == params, qPrintable(text));
    QVERIFY2(text.contains(QStringLiteral("3-state model: c")) == params, qPrintable(text));
    // The two lines under the graph give "K = " once per curve. The K legend adds one more per
    // curve: 2 + 2 = 4.
    QVERIFY2(text.count(QStringLiteral("K = ")) == (params ? 2 : 4), qPrintable(text));
    // The graph spans the page's width above the texts: both curves' power
    // colours are on the upper half of the page, none on the lower.
    const QImage page = RenderPdf(fileName, 96);
    QVERIFY(!page.isNull());
    const std::set<QRgb> inks = InksOf(page);
    const QList<QRgb> palette = GraphPalette();
    for (int curve : {1, 2}) {
        // Masking drops the alpha, so the value matches the ink NearestInk returns.
        const QRgb ink = PowerColour(curve).rgb() & 0xFFFFFF;
        // left starts at the page width and right at 0, so the first matching pixel sets both
        // ends.
        int upper = 0, lower = 0, left = page.width(), right = 0;
        for (int y = 0; y < page.height(); ++y)
            for (int x = 0; x < page.width(); ++x)
                if (NearestInk(page.pixel(x, y), palette) == ink) {
                    (y < page.height() / 2 ? upper : lower)++;
                    left = std::min(left, x);
                    right = std::max(right, x);
                }
        // More than 50 pixels of each power colour must lie above half the page height, and none
        // below it. Their horizontal span must exceed half the page width.
        QVERIFY2(upper > 50, qPrintable(QString::number(upper)));
        QCOMPARE(lower, 0);
        QVERIFY2(right - left > page.width() / 2, "the graph is not scaled to the page width");
    }
}

// A NaN row means Fmax is left free; any other value fixes Fmax at that value.
void TestExport::fittedCurveCarriesItsErrors_data()
{
    QTest::addColumn<double>("fmax"); // NaN: free
    QTest::newRow("Fmax free") << std::nan("");
    QTest::newRow("Fmax fixed at 60 g") << 60.0;
}

// A curve fitted to measured data: the printed page lists each fitted
// quantity with its standard error and 95 % interval, and the CSV gains
// their columns; a fixed Fmax has its value alone.
void TestExport::fittedCurveCarriesItsErrors()
{
    QFETCH(double, fmax);
    // Turns the NaN row into no fixed value, and any other row into that fixed Fmax.
    const std::optional<double> fixed = std::isnan(fmax) ? std::nullopt : std::optional(fmax);
    // Six measured points; the printed page must report "Fitted to 6 measured points:".
    const TMeasuredPoints points{{0, 10, 20, 30, 40, 50}, {4.78, 2.45, 1.33, 0.82, 0.42, 0.20}};
    const THillFit fit = FitHill(points, fixed);
    TDocument document;
    // The graph size is set for 96 dpi before the fit is taken into the document.
    document.SetGraphSize(GraphSizeForDpi(96));
    document.UseFit(fit, points, QLocale::c());
    const TGraphRecord& record = document.Graph();

    const QString fileName = dir.filePath(QStringLiteral("fitted.pdf"));
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(fileName);
    printer.setPageSize(QPageSize(QPageSize::A4));
    PrintGraphPage(printer, record, QLocale::c());
    // pdftotext gives the "fi" ligature as one character.
    const QString text = PdfText(fileName).simplified().replace(QChar(0xFB01), QLatin1String("fi"));
    // Numbers are expected with six significant digits in the C locale; for example, 123.4567
    // shows as "123.457".
    auto shown = [](double value) { return QLocale::c().toString(value, 'g', 6); };
    QStringList expected{QStringLiteral("Fitted to 6 measured points:")};
    const TEstimate k = EstimateOf(fit, TFitQuantity::K);
    expected << QStringLiteral("K = %1, standard error %2, 95 % interval %3 to %4")
                    .arg(shown(k.rValue), shown(k.rSe), shown(k.rLow), shown(k.rHigh));
    const TEstimate f = EstimateOf(fit, TFitQuantity::FMax);
    // A fixed Fmax is printed with its value and "(fixed)", without a standard error or interval.
    expected << (fixed ? QStringLiteral("Fmax = 60 g (fixed)")
                       : QStringLiteral("Fmax = %1 g, standard error %2, 95 % interval %3 to %4")
                             .arg(shown(f.rValue), shown(f.rSe), shown(f.rLow), shown(f.rHigh)));
    for (const QString& line : expected)
        QVERIFY2(text.contains(line), qPrintable(line + QStringLiteral(" not in:\n") + text));

    // Lines end in CRLF. This row is split on plain commas, which holds only while none of its
    // fields are quoted.
    const QStringList lines = QString::fromUtf8(GraphCsv(record)).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    const QStringList header = lines.front().split(QLatin1Char(','));
    // The fit adds 21 columns after P, the last one "Pmax high".
    QCOMPARE(header.mid(header.indexOf(QStringLiteral("P")) + 1).size(), 21);
    QVERIFY(header.endsWith(QStringLiteral("Pmax high")));
    const QStringList row = lines[1].split(QLatin1Char(','));
    QCOMPARE(row.size(), header.size());
    auto field = [&](const char* name) { return row[header.indexOf(QLatin1String(name))]; };
    QCOMPARE(field("K SE").toDouble(), k.rSe);
    QCOMPARE(field("K low").toDouble(), k.rLow);
    QCOMPARE(field("Vmax high").toDouble(), EstimateOf(fit, TFitQuantity::VMax).rHigh);
    // A fixed Fmax leaves its SE, low and high fields empty.
    if (fixed)
        QVERIFY(field("Fmax SE").isEmpty() && field("Fmax low").isEmpty() && field("Fmax high").isEmpty());
    else
        QCOMPARE(field("Fmax SE").toDouble(), f.rSe);
    // A graph without a fit keeps its columns.
    QVERIFY(!QString::fromUtf8(GraphCsv(Build({OneOfEach()[0]}, TCurveKind::VP))).contains(QLatin1String(" SE")));
}

// Three kinds of failure: a missing folder, the test folder itself ("."), and /dev/full, whose
// writes fail for lack of space. The link row reaches /dev/full through "full.png", so the write
// is a PNG. Without the link, /dev/full has no extension and is written as CSV.
void TestExport::failedWrites_data()
{
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<QString>("reason");
    QTest::addColumn<bool>("throughLink"); // a name in the test folder linked to fileName
    QTest::newRow("missing folder") << "no/such/folder/graph.png"
                                    << "No such file or directory" << false;
    QTest::newRow("folder as target") << "."
                                      << "it is a folder" << false;
    QTest::newRow("full disk png") << "/dev/full"
                                   << "No space left on device" << true;
    QTest::newRow("full disk csv") << "/dev/full"
                                   << "No space left on device" << false;
}

void TestExport::failedWrites()
{
    QFETCH(QString, fileName);
    QFETCH(QString, reason);
    QFETCH(bool, throughLink);
    // Absolute names are used as they are; relative ones go under the test folder, so "." becomes
    // that folder itself.
    QString target = fileName.startsWith(QLatin1Char('/')) ? fileName : dir.filePath(fileName);
    if (throughLink) {
        const QString link = dir.filePath(QStringLiteral("full.png"));
        // Removes any link left by an earlier row, so QFile::link can create it again.
        QFile::remove(link);
        QVERIFY(QFile::link(fileName, link));
        target = link;
    }
    TGraphRecord record = Build({OneOfEach()[1]}, TCurveKind::VP);
    const QImage bitmap = RenderGraph(record, QLocale::c());
    // A snapshot of every entry, hidden ones included, to compare after the failed write.
    const QStringList before = QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    // Names without a known extension, here "." and "/dev/full", are written as CSV.
    const TExportFormat format = FormatOfFileName(target).value_or(TExportFormat::Csv);
    try {
        WriteGraph(format, target, record, bitmap, QLocale::c());
        QFAIL("the write did not fail");
    } catch (const TFileError& error) {
        // The message must start with the quoted target name and then give the system's reason.
        QVERIFY2(error.Message().startsWith(QStringLiteral("Unable to write file \"%1\": ").arg(target)),
                 qPrintable(error.Message()));
        QVERIFY2(error.Message().contains(reason), qPrintable(error.Message()));
    }
    // Nothing new in the folder: no temporary copy, no half-written file.
    QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), before);
    // /dev/full must still exist and still not be a regular file, so the write through the link
    // did not replace the device with a file.
    QVERIFY(QFileInfo(QStringLiteral("/dev/full")).exists() && !QFileInfo(QStringLiteral("/dev/full")).isFile());
}

// The writer throws halfway through. The old contents must survive, and no extra file may be left
// in the folder.
void TestExport::failedWriteKeepsOldFile()
{
    const QString fileName = dir.filePath(QStringLiteral("kept.csv"));
    WriteBytes(fileName, "old contents");
    const QStringList before = QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    // The writer's exception must come out of WriteFileSafely as a TAppError.
    QVERIFY_THROWS_EXCEPTION(TAppError, WriteFileSafely(fileName, [](QIODevice& device) {
                                 device.write("half of the new");
                                 throw TAppError(QStringLiteral("stopped"));
                             }));
    QFile file(fileName);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), QByteArray("old contents"));
    QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), before);
}

// Names whose bytes are not valid UTF-8 (Latin-1 bytes, a Latin-1 folder name, a lone continuation
// byte), plus a valid UTF-8 name. `existing` says whether a file is already there to be replaced.
void TestExport::fileNamesKeptAsBytes_data()
{
    QTest::addColumn<QByteArray>("name"); // under the temporary folder, as the system's bytes
    QTest::addColumn<bool>("existing");
    QTest::newRow("Latin-1 name") << QByteArray("\xe9t\xe9.csv") << false;
    QTest::newRow("Latin-1 name replaced") << QByteArray("\xe9t\xe9.csv") << true;
    QTest::newRow("Latin-1 folder") << QByteArray("d\xe9j\xe0/graph.csv") << false;
    QTest::newRow("lone continuation byte") << QByteArray("\x80.csv") << true;
    QTest::newRow("UTF-8 name") << QByteArray("\xc3\xa9t\xc3\xa9.csv") << true;
}

// A name that is not UTF-8 reaches the system as the same bytes.
void TestExport::fileNamesKeptAsBytes()
{
    QFETCH(QByteArray, name);
    QFETCH(bool, existing);
    // The test's own temporary folder, so its listing holds only what this row creates; it is
    // removed at the end of the row.
    QTemporaryDir folder;
    // encodeName gives the folder path as the system's bytes, so the raw calls below use bytes
    // only.
    const QByteArray base = QFile::encodeName(folder.path()) + '/';
    // A name with a folder part first creates that single folder level with mkdir, keeping its
    // bytes exactly.
    if (name.contains('/'))
        QCOMPARE(::mkdir((base + name.left(name.indexOf('/'))).constData(), 0700), 0);
    const QByteArray path = base + name;
    if (existing) {
        // O_EXCL makes sure the file is new. The mode 0640 is the one the replacement must keep.
        const int fd = ::open(path.constData(), O_WRONLY | O_CREAT | O_EXCL, 0640);
        QVERIFY(fd >= 0);
        QCOMPARE(::write(fd, "old", 3), ssize_t(3));
        ::close(fd);
    }
    // FileNameFromBytes turns the bytes into the QString the writer takes; the file must land at
    // the very same bytes.
    WriteFileSafely(FileNameFromBytes(path), [](QIODevice& device) { device.write("new contents"); });

    // Opening by the raw bytes succeeds only if the file sits at exactly that name.
    const int fd = ::open(path.constData(), O_RDONLY);
    QVERIFY(fd >= 0);
    // A single read into 64 bytes, which is enough for the 12 bytes of "new contents".
    char read[64];
    const ssize_t got = ::read(fd, read, sizeof read);
    struct stat info { };
    QCOMPARE(::fstat(fd, &info), 0);
    ::close(fd);
    QCOMPARE(QByteArray(read, int(got)), QByteArray("new contents"));
    if (existing)
        QCOMPARE(info.st_mode & 0777, mode_t(0640));
    // Nothing else in the folder: no stand-in, no copy under a changed name.
    QCOMPARE(EntriesOf(path.left(path.lastIndexOf('/'))), QList<QByteArray>{path.sliced(path.lastIndexOf('/') + 1)});
}

namespace {

// Draws hill1 a = 10, b = 1, c = 110 in the window, as the user would.
void DrawHill1(TfMuscles& w)
{
    // Fills the three fields, then presses Compute and Draw.
    w.edParamA->setText(QStringLiteral("10"));
    w.edParamB->setText(QStringLiteral("1"));
    w.edParamC->setText(QStringLiteral("110"));
    QTest::mouseClick(w.btCompute, Qt::LeftButton);
    QTest::mouseClick(w.btDraw, Qt::LeftButton);
}

} // namespace

// The four graph commands are enabled only while a graph is drawn. Each is in the Graph menu, in
// the graph's context menu and on the graph widget, with fixed shortcuts.
void TestExport::windowCommandsFollowTheGraph()
{
    // The window is given dialogs; its Texts() must stay empty by the end, so no step here raises
    // a message.
    TRecordingDialogs dialogs;
    TTestMuscles w(&dialogs);
    w.show();
    TGraphCommands& commands = w.GraphCommands();
    const QList<QAction*> actions{commands.acCopy, commands.acSave, commands.acExport, commands.acPrint};
    // In the Graph menu and the graph's context menu, in this order.
    QStringList texts;
    for (QAction* action : w.mGraph->actions())
        texts << action->text();
    // Only the first four menu entries are checked, so more entries may follow them.
    QCOMPARE(texts.mid(0, 4),
             (QStringList{"&Copy graph", "&Save graph as\u2026", "&Export data\u2026", "&Print\u2026"}));
    QCOMPARE(w.imGraph->contextMenuPolicy(), Qt::CustomContextMenu);
    // The context menu holds the very same action objects, in the same order.
    QCOMPARE(commands.mContext->actions(), actions);
    for (QAction* action : actions) {
        QVERIFY(w.imGraph->actions().contains(action));
        QVERIFY2(!action->isEnabled(), qPrintable(action->text()));
    }
    // Save uses Ctrl+Shift+G and Print uses the platform's standard print key.
    QCOMPARE(commands.acSave->shortcut(), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_G));
    QCOMPARE(commands.acPrint->shortcut(), QKeySequence(QKeySequence::Print));

    // Compute alone draws nothing; Draw does.
    w.edParamA->setText(QStringLiteral("10"));
    w.edParamB->setText(QStringLiteral("1"));
    w.edParamC->setText(QStringLiteral("110"));
    QTest::mouseClick(w.btCompute, Qt::LeftButton);
    for (QAction* action : actions)
        QVERIFY(!action->isEnabled());
    QTest::mouseClick(w.btDraw, Qt::LeftButton);
    for (QAction* action : actions)
        QVERIFY(action->isEnabled());
    // Clear empties the graph, and so does a change of model.
    QTest::mouseClick(w.btClear, Qt::LeftButton);
    for (QAction* action : actions)
        QVERIFY(!action->isEnabled());
    DrawHill1(w);
    QVERIFY(commands.acSave->isEnabled());
    // Choosing another model clears the graph as Clear does.
    w.rbHillNorm->click();
    for (QAction* action : actions)
        QVERIFY(!action->isEnabled());
    QVERIFY(dialogs.Texts().isEmpty());
}

// CSV goes through Export data; the image formats go through Save graph.
void TestExport::windowSavesThroughTheHook_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("data");
    QTest::newRow("png") << "w.png" << false;
    QTest::newRow("svg") << "w.svg" << false;
    QTest::newRow("pdf") << "w.pdf" << false;
    QTest::newRow("csv") << "w.csv" << true;
}

void TestExport::windowSavesThroughTheHook()
{
    QFETCH(QString, name);
    QFETCH(bool, data);
    TRecordingDialogs dialogs;
    TTestMuscles w(&dialogs);
    w.show();
    DrawHill1(w);
    const QString fileName = dir.filePath(name);
    // Removes a file left by an earlier run, so a non-zero size proves this write made it.
    QFile::remove(fileName);
    QList<TGraphCommands::TFileKind> asked;
    // The hook stands in for the file dialog: it records the kind of file asked for and returns
    // the name.
    w.GraphCommands().askFileName = [&](TGraphCommands::TFileKind kind) {
        asked << kind;
        return fileName;
    };
    // The fields may have changed since the Draw: the file shows the graph.
    w.edParamA->setText(QStringLiteral("20"));
    (data ? w.GraphCommands().acExport : w.GraphCommands().acSave)->trigger();
    // No message may have been shown.
    QVERIFY2(dialogs.Texts().isEmpty(), qPrintable(dialogs.Texts().join(QLatin1Char('\n'))));
    // The hook is asked exactly once, for data on Export and for a graph on Save.
    QCOMPARE(
        asked,
        QList<TGraphCommands::TFileKind>{data ? TGraphCommands::TFileKind::Data : TGraphCommands::TFileKind::Graph});
    QVERIFY(QFileInfo(fileName).size() > 0);
    const TGraphRecord& record = w.GraphRecord();
    if (name.endsWith(QLatin1String(".png")))
        QCOMPARE(Opaque(QImage(fileName)), Opaque(w.GraphBitmap()));
    if (name.endsWith(QLatin1String(".svg"))) {
        QFile file(fileName);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QImage rendered = RenderSvg(file.readAll(), record.iWidth, record.iHeight);
        // Only the black ink is compared here, with the same 2-pixel tolerance and 3 % limit as
        // the ink test.
        QVERIFY(InkMisses(Opaque(w.GraphBitmap()), rendered, qRgb(0, 0, 0) & 0xFFFFFF, 2, GraphPalette()) < 0.03);
    }
    if (name.endsWith(QLatin1String(".pdf")))
        QVERIFY(PdfText(fileName).contains(QLatin1String("Pmax")));
    if (data) {
        QFile file(fileName);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QList<QStringList> rows = ParseCsv(QString::fromUtf8(file.readAll()));
        QCOMPARE(rows.size(), 1 + iCurvePoints);
        // The first parameter's text is "10", the drawn value, not the "20" typed after Draw.
        QCOMPARE(rows[1][4], QStringLiteral("10"));
    }
    // Cancelling the dialog writes nothing and says nothing.
    QFile::remove(fileName);
    // An empty name stands for a cancelled dialog.
    w.GraphCommands().askFileName = [](TGraphCommands::TFileKind) { return QString(); };
    (data ? w.GraphCommands().acExport : w.GraphCommands().acSave)->trigger();
    QVERIFY(!QFile::exists(fileName));
    QVERIFY(dialogs.Texts().isEmpty());
}

// Three failed writes: a missing folder, /dev/full through Export, and a .gif name no format
// accepts. Each must give exactly one "Unable to write file" message and leave the graph, its
// data, the actions and the fields as they were.
void TestExport::windowUnchangedAfterFailedWrite()
{
    TRecordingDialogs dialogs;
    TTestMuscles w(&dialogs);
    w.show();
    DrawHill1(w);
    // copy() makes a deep copy, so later changes to the window's bitmap cannot alter this
    // reference.
    const QImage bitmap = w.GraphBitmap().copy();
    const QByteArray csv = GraphCsv(w.GraphRecord());
    const QString missing = dir.filePath(QStringLiteral("missing/graph.png"));
    for (const QString& target : {missing, QStringLiteral("/dev/full"), dir.filePath(QStringLiteral("graph.gif"))}) {
        // Clears the recorded calls, so the single-message check applies to each attempt alone.
        dialogs.calls.clear();
        w.GraphCommands().askFileName = [&](TGraphCommands::TFileKind) { return target; };
        (target.startsWith(QLatin1String("/dev")) ? w.GraphCommands().acExport : w.GraphCommands().acSave)->trigger();
        QCOMPARE(dialogs.Texts().size(), 1);
        QVERIFY2(dialogs.Texts()[0].startsWith(QStringLiteral("Unable to write file \"%1\"").arg(target)),
                 qPrintable(dialogs.Texts()[0]));
        QCOMPARE(Opaque(w.GraphBitmap()), Opaque(bitmap));
        QCOMPARE(GraphCsv(w.GraphRecord()), csv);
        for (QAction* action : {w.GraphCommands().acCopy, w.GraphCommands().acSave})
            QVERIFY(action->isEnabled());
    }
    QVERIFY(!QFile::exists(missing));
    QVERIFY(!QFile::exists(dir.filePath(QStringLiteral("graph.gif"))));
    QCOMPARE(w.edParamA->text(), QStringLiteral("10"));
    // 100.000 is Fmax = 110/1 − 10 for the drawn parameters, shown with three decimals.
    QCOMPARE(w.edFMax->text(), QStringLiteral("100.000"));
}

void TestExport::windowCopiesTheBitmap()
{
    TRecordingDialogs dialogs;
    TTestMuscles w(&dialogs);
    w.show();
    DrawHill1(w);
    // Clearing the clipboard first means any image found afterwards comes from this copy.
    QGuiApplication::clipboard()->clear();
    w.GraphCommands().acCopy->trigger();
    QCOMPARE(Opaque(QGuiApplication::clipboard()->image()), Opaque(w.GraphBitmap()));
}

// The printer hook stands in for the print dialog: it sends the output to a PDF file and returns
// true so printing goes ahead.
void TestExport::windowPrintsThroughTheHook()
{
    TRecordingDialogs dialogs;
    TTestMuscles w(&dialogs);
    w.show();
    DrawHill1(w);
    const QString fileName = dir.filePath(QStringLiteral("printed.pdf"));
    int asked = 0;
    w.GraphCommands().askPrinter = [&](QPrinter& printer) {
        ++asked;
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(fileName);
        return true;
    };
    w.GraphCommands().acPrint->trigger();
    // The hook is asked exactly once, and no message is shown.
    QCOMPARE(asked, 1);
    QVERIFY(dialogs.Texts().isEmpty());
    const QString text = PdfText(fileName);
    QVERIFY2(text.contains(QLatin1String("Hill's equation, full form")) && text.contains(QLatin1String("Pmax")),
             qPrintable(text));
}

// Ctrl+C copies a field's selected text while a field has focus, and copies the graph from
// elsewhere in the window.
void TestExport::copyKeyStaysWithFields()
{
    TRecordingDialogs dialogs;
    TTestMuscles w(&dialogs);
    w.show();
    // Key events reach the window's shortcuts only once the window is active.
    QVERIFY(QTest::qWaitForWindowActive(&w));
    DrawHill1(w);
    // Ctrl+C in a field copies the field's selected text, not the graph.
    w.edParamC->setFocus();
    w.edParamC->selectAll();
    QGuiApplication::clipboard()->clear();
    QTest::keySequence(w.edParamC, QKeySequence::Copy);
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("110"));
    // A null image shows the graph's copy command did not also fire.
    QVERIFY(QGuiApplication::clipboard()->image().isNull());
    // Away from the fields the key copies the graph.
    w.rbHillFull->setFocus();
    // With a radio button focused, the same key triggers the graph copy.
    QTest::keySequence(w.rbHillFull, QKeySequence::Copy);
    QCOMPARE(Opaque(QGuiApplication::clipboard()->image()), Opaque(w.GraphBitmap()));
}

TENSI_TEST_MAIN(TestExport)
#include "tst_export.moc"
