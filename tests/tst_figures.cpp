// SPDX-License-Identifier: GPL-3.0-or-later
// Figures for a lecture hall and a paper: curves kept inside their frame on
// every device, the axes fitted to all curves, the axis titles of relative
// quantities, the curves of an SVG as exact paths, and the presentation view.
#include "support/mainwindow.h"
#include "support/testmain.h"
#include "support/recording_dialogs.h"
#include "core/modelid.h"
#include "document/document.h"
#include "export/export.h"
#include "export/printpage.h"
#include "exporthelpers.h"
#include "graph/graph.h"
#include "graph/presentation.h"
#include "graph/render.h"
#include "ui/graphcommands.h"
#include "ui/muscles.h"
#include "ui/presentation.h"
#include "values/curvewalk.h"
#include "values/valuetable.h"

#include <QAction>
#include <QFile>
#include <QLabel>
#include <QPrinter>
#include <QRegularExpression>
#include <QStatusBar>
#include <QSvgRenderer>
#include <QTemporaryDir>
#include <QtTest>

namespace {

TCurveRequest Request(const QString& sModel, const QStringList& texts)
{
    return {*ModelOfIdent(sModel), texts};
}

TGraphRecord Build(const std::vector<TCurveRequest>& requests, TCurveKind kind)
{
    TGraphRecord record;
    TRecordFailure failure;
    if (!BuildGraphRecord(requests, kind, GraphSizeForDpi(96), QLocale::c(), record, failure))
        qFatal("the test's curves are rejected: %s", qPrintable(failure.sMessage));
    return record;
}

// Hill's full equation: Fmax = c/b - a, Vmax = c/a - b, Pmax below Fmax·Vmax/4.
// The first gives axes of 110 g, 11 cm/s and 260 cm·g/s (Pmax 240.6 is not
// reached by the whole Fmax·Vmax); the second fits them (Fmax 80, Vmax 8),
// the third does not (Fmax 200, Vmax 20). Functions, not constants: the
// model table is not to be read before every file's constants are made.
TCurveRequest HillFirst()
{
    return Request(sHill1, {"10", "1", "110"});
}

TCurveRequest HillFitting()
{
    return Request(sHill1, {"10", "1", "90"});
}

TCurveRequest HillLarger()
{
    return Request(sHill1, {"20", "2", "440"});
}

QImage RenderSvg(const QByteArray& svg, int width, int height)
{
    QSvgRenderer renderer(svg);
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    renderer.render(&painter, QRectF(0, 0, width, height));
    return image;
}

QImage RenderPdf(const QString& fileName, int dpi)
{
    const QString prefix = fileName + QStringLiteral("-page");
    RunTool(QStringLiteral("pdftoppm"),
            {QStringLiteral("-r"), QString::number(dpi), QStringLiteral("-png"), QStringLiteral("-singlefile"),
             fileName, prefix});
    return QImage(prefix + QStringLiteral(".png")).convertToFormat(QImage::Format_RGB32);
}

// A picture of a record on a device, and where its drawing units land: the
// pixel of unit (x, y) is (left + x·scale, top + y·scale).
struct TPicture {
    QImage image;
    double left = 0, top = 0, scale = 1;
};

TPicture Picture(const TGraphRecord& record, const QString& device, const QString& folder)
{
    if (device == QLatin1String("bitmap"))
        return {RenderGraph(record, QLocale::c()), 0, 0, 1};
    if (device == QLatin1String("svg"))
        return {RenderSvg(GraphSvg(record, QLocale::c()), record.iWidth, record.iHeight), 0, 0, 1};
    static int files = 0;
    const QString fileName = folder + QStringLiteral("/picture%1.pdf").arg(++files);
    if (device == QLatin1String("pdf")) {
        WriteGraph(TExportFormat::Pdf, fileName, record, QImage(), QLocale::c());
        return {RenderPdf(fileName, 96), 0, 0, 1};
    }
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(fileName);
    printer.setPageSize(QPageSize(QPageSize::A4));
    PrintGraphPage(printer, record, QLocale::c());
    constexpr int dpi = 150;
    const QRectF paint = printer.pageLayout().paintRect(QPageLayout::Inch);
    return {RenderPdf(fileName, dpi), paint.left() * dpi, paint.top() * dpi, paint.width() * dpi / record.iWidth};
}

// The record with the points of every curve after the first taken out: what
// is left when those curves are not drawn (their legend lines stay).
TGraphRecord WithoutLaterCurves(TGraphRecord record)
{
    for (size_t i = 1; i < record.curves.size(); ++i) {
        TComputation& r = record.curves[i].computation;
        r.curve.aF.clear();
        r.curve.aV.clear();
        r.power.aP.clear();
    }
    return record;
}

// The bounding box of the pixels that are not white.
QRect InkBox(const QImage& image, const QRect& within)
{
    QRect box;
    for (int y = within.top(); y <= within.bottom(); ++y)
        for (int x = within.left(); x <= within.right(); ++x)
            if ((image.pixel(x, y) & 0xFFFFFF) != 0xFFFFFF)
                box |= QRect(x, y, 1, 1);
    return box;
}

// The points of every <polyline> of an SVG drawn in a colour.
QList<QList<QPointF>> PolylinesOf(const QString& svg, const QColor& colour)
{
    QList<QList<QPointF>> lines;
    // Qt writes each polyline inside a group that names its stroke colour.
    const QString stroke = QStringLiteral("stroke=\"%1\"").arg(colour.name());
    QString current;
    const QRegularExpression tag(QStringLiteral("<(g|polyline)\\b([^>]*)>"));
    for (auto it = tag.globalMatch(svg); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        if (m.captured(1) == QLatin1String("g")) {
            current = m.captured(2);
            continue;
        }
        if (!current.contains(stroke))
            continue;
        const QRegularExpressionMatch points
            = QRegularExpression(QStringLiteral("points=\"([^\"]*)\"")).match(m.captured(2));
        QList<QPointF> line;
        for (const QString& pair : points.captured(1).split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
            const QStringList xy = pair.split(QLatin1Char(','));
            line << QPointF(xy.value(0).toDouble(), xy.value(1).toDouble());
        }
        lines << line;
    }
    return lines;
}

} // namespace

class TestFigures : public QObject {
    Q_OBJECT

private slots:
    void curvesStayInsideTheFrame_data();
    void curvesStayInsideTheFrame();
    void legendKeptInsideTheBitmap();
    void legendTellsCurvesApart_data();
    void legendTellsCurvesApart();
    void axesFitAllCurves();
    void windowOffersToFitTheAxes();
    void relativeAxisTitles_data();
    void relativeAxisTitles();
    void svgCurvesAreExactPaths();
    void legendNamesModelAndParameters_data();
    void legendNamesModelAndParameters();
    void presentationScalesWithTheWindow();
    void presentationFollowsAndSaves();
    void pngSavedAtAScale_data();
    void pngSavedAtAScale();

private:
    QTemporaryDir dir;
};

void TestFigures::curvesStayInsideTheFrame_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<bool>("exceed");
    QTest::addColumn<QString>("device");
    for (const char* kind : {"V", "P"})
        for (bool exceed : {false, true})
            for (const char* device : {"bitmap", "svg", "pdf", "print"})
                QTest::addRow("%s, %s, %s", kind, exceed ? "exceeding" : "fitting", device)
                    << QString::fromLatin1(kind) << exceed << QString::fromLatin1(device);
}

// Everything the later curves add to the picture lies inside the frame the
// curves are kept in; and they do add something.
void TestFigures::curvesStayInsideTheFrame()
{
    QFETCH(QString, kind);
    QFETCH(bool, exceed);
    QFETCH(QString, device);
    const TGraphRecord record = Build({HillFirst(), exceed ? HillLarger() : HillFitting()},
                                      kind == QLatin1String("V") ? TCurveKind::V : TCurveKind::P);
    QCOMPARE(CurvesExceedAxes(record), exceed);

    const TPicture all = Picture(record, device, dir.path());
    const TPicture first = Picture(WithoutLaterCurves(record), device, dir.path());
    QVERIFY(!all.image.isNull());
    QCOMPARE(all.image.size(), first.image.size());
    // A device that smooths edges may tint a pixel beyond a line's end.
    const double slack = device == QLatin1String("bitmap") ? 0.0 : 1.0;
    const QRectF frame = QRectF(CurveClipRect(record)).adjusted(-slack, -slack, slack, slack);
    int changed = 0;
    for (int y = 0; y < all.image.height(); ++y) {
        for (int x = 0; x < all.image.width(); ++x) {
            const QRgb a = all.image.pixel(x, y);
            const QRgb b = first.image.pixel(x, y);
            if (std::abs(qRed(a) - qRed(b)) + std::abs(qGreen(a) - qGreen(b)) + std::abs(qBlue(a) - qBlue(b)) < 60)
                continue;
            ++changed;
            // The pixel's area in drawing units.
            const QRectF unit((x - all.left) / all.scale, (y - all.top) / all.scale, 1 / all.scale, 1 / all.scale);
            if (!frame.intersects(unit))
                QFAIL(qPrintable(QStringLiteral("a curve at pixel (%1, %2), unit (%3, %4), outside the frame")
                                     .arg(x)
                                     .arg(y)
                                     .arg(unit.x())
                                     .arg(unit.y())));
        }
    }
    QVERIFY2(changed > 100, qPrintable(QString::number(changed)));
}

// A legend line too long for the margin is shortened with an ellipsis before
// the bitmap's border, on the bitmap and in the SVG alike; the short ones
// stand as they are.
void TestFigures::legendKeptInsideTheBitmap()
{
    TGraphRecord record = Build({HillFirst(), HillFitting()}, TCurveKind::V);
    const QImage plain = RenderGraph(record, QLocale::c());
    const QString longText = QString(60, QLatin1Char('9'));
    record.curves[1].sKText = longText;
    const QImage image = RenderGraph(record, QLocale::c());
    const int border = record.iWidth - 1;
    for (int y = 0; y < image.height(); ++y)
        QCOMPARE(image.pixel(border, y) & 0xFFFFFF, 0u);
    // The second legend line reaches the last column inside the border.
    const TGraphFrame f = FrameForImage(record.iWidth, record.iHeight);
    const QRect line(f.iXRight, f.iYTop - 15, record.iWidth - 1 - f.iXRight, 20);
    QVERIFY(InkBox(image, line).right() > InkBox(plain, line).right());
    const QString svg = QString::fromUtf8(GraphSvg(record, QLocale::c()));
    QVERIFY(!svg.contains(longText));
    QVERIFY(svg.contains(QStringLiteral("K = 999")));
    QVERIFY(svg.contains(QStringLiteral("\u2026")));
    QVERIFY(svg.contains(QStringLiteral(">K = ") + record.curves[0].sKText + QLatin1Char('<')));
}

void TestFigures::legendTellsCurvesApart_data()
{
    QTest::addColumn<int>("legend");
    QTest::addColumn<QString>("a"); // the first curve's a as typed
    QTest::newRow("K values: one label for both") << int(TLegend::K) << "10";
    QTest::newRow("model and parameters: a label each") << int(TLegend::Params) << "10";
    QTest::newRow("model and parameters longer than the room")
        << int(TLegend::Params) << QStringLiteral("10.") + QString(80, QLatin1Char('0'));
}

// Two curves of the same K (a / Fmax = 0.1) and different parameters: the K
// legend gives both the same label, pixel for pixel, from the end of the load
// axis; the legend of models and parameters a label each, right-aligned 5
// units before the border, shortened with an ellipsis rather than reaching
// the vertical axis. The table of values names each curve whole.
void TestFigures::legendTellsCurvesApart()
{
    QFETCH(int, legend);
    QFETCH(QString, a);
    TGraphRecord record = Build({Request(sHill1, {a, "1", "110"}), Request(sHill1, {"5", "1", "55"})}, TCurveKind::V);
    QCOMPARE(record.curves[0].sKText, QStringLiteral("0.100"));
    QCOMPARE(record.curves[1].sKText, QStringLiteral("0.100"));
    record.legend = TLegend(legend);
    const bool params = record.legend == TLegend::Params;
    const bool elided = a.size() > 2;
    const QString second = params
        ? QStringLiteral("Hill's equation, full form: a = 5 g, b = 1 cm/s, c = 55 g\u00B7cm/s")
        : QStringLiteral("K = 0.100");
    QCOMPARE(LegendLine(record, record.curves[1]), second);
    QCOMPARE(LegendLine(record, record.curves[0]) == second, !params);

    // Each label is the ink of its curve's colour in its row of the legend,
    // above the curves.
    const QImage image = RenderGraph(record, QLocale::c());
    const TGraphFrame f = FrameForImage(record.iWidth, record.iHeight);
    QRect boxes[2];
    QList<QPoint> inks[2];
    for (int i = 0; i < 2; ++i) {
        const QRgb colour = VelocityColour(i + 1).rgb() & 0xFFFFFF;
        const int top = f.iYTop - 35 + 20 * i;
        for (int y = top; y < top + 18; ++y)
            for (int x = 1; x < record.iWidth - 1; ++x)
                if ((image.pixel(x, y) & 0xFFFFFF) == colour)
                    boxes[i] |= QRect(x, y, 1, 1);
        QVERIFY(!boxes[i].isEmpty());
        for (int y = boxes[i].top(); y <= boxes[i].bottom(); ++y)
            for (int x = boxes[i].left(); x <= boxes[i].right(); ++x)
                if ((image.pixel(x, y) & 0xFFFFFF) == colour)
                    inks[i] << QPoint(x, y) - boxes[i].topLeft();
    }
    QCOMPARE(inks[0] == inks[1], !params);
    for (const QRect& box : boxes) {
        if (!params) {
            QVERIFY(box.left() >= f.iXRight);
            continue;
        }
        const int end = record.iWidth - 6; // 5 units before the border
        QVERIFY2(box.right() < end && box.right() >= end - 7, // the last letter's bearing
                 qPrintable(QStringLiteral("a label ends at %1").arg(box.right())));
        QVERIFY2(box.left() >= f.iXLeft + 6, qPrintable(QStringLiteral("a label begins at %1").arg(box.left())));
    }
    if (params) {
        QVERIFY(boxes[1].width() < boxes[0].width());
        // Shortened, the label fills the room to within a letter.
        QCOMPARE(boxes[0].left() < f.iXLeft + 6 + 16, elided);
    }

    // A vector file holds the labels as text: whole, or shortened.
    const QString svg = QString::fromUtf8(GraphSvg(record, QLocale::c()));
    QVERIFY(svg.contains(params ? QStringLiteral("full form: a = 5 g, b = 1 cm/s") : QStringLiteral(">K = 0.100<")));
    QCOMPARE(svg.contains(QStringLiteral("full form: a = ") + a + QStringLiteral(" g, b = 1 cm/s")), params && !elided);
    QCOMPARE(svg.contains(QStringLiteral("\u2026")), elided);

    TCurveValuesModel table;
    table.SetRecord(record, QLocale::c());
    const int column = table.ColumnOf(TCurveValuesModel::TColumn::Curve);
    QCOMPARE(table.data(table.index(0, column)).toString(), LegendLine(record, record.curves[0]));
    QCOMPARE(table.data(table.index(0, column)).toString().contains(a + QStringLiteral(" g")), params);
    // So does the screen reader's walk along the curves.
    const QString said
        = WalkAnnouncement(record, ReadOut(record, QPointF(f.iXLeft + 10, (f.iYTop + f.iYBottom) / 2.0), QLocale::c()));
    QVERIFY2(said.contains(QStringLiteral("; ") + second + QStringLiteral(": V = ")), qPrintable(said));
}

void TestFigures::axesFitAllCurves()
{
    TGraphRecord record = Build({HillFirst(), HillLarger()}, TCurveKind::V);
    QCOMPARE(record.axisMax.rFAxisMax, 110.0);
    QCOMPARE(record.axisMax.rVAxisMax, 11.0);
    QVERIFY(CurvesExceedAxes(record));
    const QImage before = RenderGraph(record, QLocale::c());

    record.bAxesHoldAll = true;
    LayOutGraph(record);
    // Fmax 200 and Vmax 20 of the larger curve: the next multiple of 10 and
    // the next whole number strictly above.
    QCOMPARE(record.axisMax.rFAxisMax, 210.0);
    QCOMPARE(record.axisMax.rVAxisMax, 21.0);
    QVERIFY(!CurvesExceedAxes(record));
    const QImage after = RenderGraph(record, QLocale::c());
    QVERIFY(after != before);
    // The larger curve starts at V = 20 of 21 on the velocity axis, in the
    // second curve's colour, at the left axis.
    const TGraphFrame f = FrameForImage(record.iWidth, record.iHeight);
    const int row = f.iYBottom - qRound(20.0 / 21.0 * (f.iYBottom - f.iYTop));
    bool found = false;
    for (int dy = -2; dy <= 2 && !found; ++dy)
        for (int x = f.iXLeft; x <= f.iXLeft + 3 && !found; ++x)
            found = QColor(after.pixel(x, row + dy)) == VelocityColour(2);
    QVERIFY2(found, "the larger curve does not start at V = 20");

    // A new graph is scaled by its first curve again.
    record.Clear();
    QVERIFY(!record.bAxesHoldAll);
}

void TestFigures::windowOffersToFitTheAxes()
{
    TRecordingDialogs dialogs;
    TTestMuscles w(&dialogs);
    w.show();
    TDocument& document = w.Document();
    auto* entry = w.findChild<QAction*>(QStringLiteral("mGraphFitAxes"));
    QVERIFY(entry);
    QVERIFY(w.mGraph->actions().contains(entry));
    QVERIFY(!entry->isEnabled());
    QVERIFY(!w.statusBar()->isVisible());

    document.SetKind(TCurveKind::V);
    document.SetMultCurves(true);
    auto draw = [&](const QStringList& texts) {
        for (int i = 0; i < texts.size(); ++i)
            document.SetText(std::array{TParamField::ParamA, TParamField::ParamB, TParamField::ParamC}[i], texts[i]);
        QVERIFY(document.Compute(QLocale::c()).sMessage.isEmpty());
        document.Draw(QLocale::c());
    };
    draw({"10", "1", "110"});
    draw({"10", "1", "90"});
    QVERIFY(!entry->isEnabled());
    QVERIFY(!w.statusBar()->isVisible());
    // The window's bitmap of two fitting curves is the record's picture.
    QCOMPARE(w.GraphBitmap().convertToFormat(QImage::Format_RGB32), RenderGraph(document.Graph()));

    draw({"20", "2", "440"});
    QVERIFY(entry->isEnabled());
    QVERIFY(w.statusBar()->isVisible());
    auto* message = w.statusBar()->findChild<QLabel*>(QStringLiteral("laAxesExceeded"));
    QVERIFY(message && message->text().contains(QStringLiteral("beyond the axes")));

    entry->trigger();
    QVERIFY(document.Graph().bAxesHoldAll);
    QCOMPARE(document.Graph().axisMax.rFAxisMax, 210.0);
    QVERIFY(!entry->isEnabled());
    QVERIFY(!w.statusBar()->isVisible());
    QCOMPARE(w.GraphBitmap().convertToFormat(QImage::Format_RGB32), RenderGraph(document.Graph()));
    QVERIFY(dialogs.calls.isEmpty());
}

void TestFigures::relativeAxisTitles_data()
{
    QTest::addColumn<QString>("model");
    QTest::addColumn<QStringList>("texts");
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QStringList>("titles");
    const QString prime = QStringLiteral("\u2032");
    const QStringList fullVP{"F [g]", "V [cm/s]", "P (cm\u00B7g/s)"};
    QTest::newRow("Hill full, VP, titles with units") << sHill1 << QStringList{"10", "1", "110"} << "VP" << fullVP;
    QTest::newRow("Hill full, P") << sHill1 << QStringList{"10", "1", "110"} << "P"
                                  << QStringList{"F [g]", "P (cm\u00B7g/s)", ""};
    QTest::newRow("Hill normalized, VP") << sHill2 << QStringList{"0.25"} << "VP"
                                         << QStringList{"F" + prime, "V" + prime, "P" + prime};
    QTest::newRow("Hill normalized, V") << sHill2 << QStringList{"0.25"} << "V"
                                        << QStringList{"F" + prime, "V" + prime, ""};
    QTest::newRow("kinetics 2-state, P") << sKinetics1 << QStringList{"2", "8"} << "P"
                                         << QStringList{"F" + prime, "P" + prime, ""};
    QTest::newRow("kinetics 3-state, VP")
        << sKinetics2 << QStringList{"2", "3", "24"} << "VP" << QStringList{"F" + prime, "V" + prime, "P" + prime};
}

// The titles in the record, in the SVG as text and in the PDF.
void TestFigures::relativeAxisTitles()
{
    QFETCH(QString, model);
    QFETCH(QStringList, texts);
    QFETCH(QString, kind);
    QFETCH(QStringList, titles);
    const TCurveKind k = kind == QLatin1String("V") ? TCurveKind::V
        : kind == QLatin1String("P")                ? TCurveKind::P
                                                    : TCurveKind::VP;
    const TGraphRecord record = Build({Request(model, texts)}, k);
    QCOMPARE((QStringList{record.titles.sAxisX, record.titles.sAxisY1, record.titles.sAxisY2}), titles);
    const QString svg = QString::fromUtf8(GraphSvg(record, QLocale::c()));
    for (const QString& title : titles)
        if (!title.isEmpty())
            QVERIFY2(svg.contains(QLatin1Char('>') + title.toHtmlEscaped() + QLatin1Char('<')), qPrintable(title));
    const QString fileName = dir.filePath(QStringLiteral("titles.pdf"));
    WriteGraph(TExportFormat::Pdf, fileName, record, QImage(), QLocale::c());
    const QString text = QString::fromUtf8(RunTool(QStringLiteral("pdftotext"), {fileName, QStringLiteral("-")}));
    QVERIFY2(text.contains(titles[1]), qPrintable(text));
}

// Three normalized curves of K = 0.1, 0.25 and 1: each one polyline of its
// 1000 points, where V′ = K(1 − F′)/(K + F′) puts them, not on whole pixels.
void TestFigures::svgCurvesAreExactPaths()
{
    const std::vector<double> ks{0.1, 0.25, 1.0};
    std::vector<TCurveRequest> requests;
    for (double k : ks)
        requests.push_back(Request(sHill2, {QString::number(k)}));
    const TGraphRecord record = Build(requests, TCurveKind::V);
    const QByteArray bytes = GraphSvg(record, QLocale::c());
    const QString svg = QString::fromUtf8(bytes);
    const TGraphFrame f = FrameForImage(record.iWidth, record.iHeight);
    const double W = f.iXRight - f.iXLeft;
    const double H = f.iYBottom - f.iYTop;
    QCOMPARE(record.axisMax.rFAxisMax, 1.0);
    QCOMPARE(record.axisMax.rVAxisMax, 1.0);
    for (size_t c = 0; c < ks.size(); ++c) {
        const QList<QList<QPointF>> lines = PolylinesOf(svg, VelocityColour(int(c) + 1));
        QCOMPARE(lines.size(), 1);
        const QList<QPointF>& points = lines.first();
        QCOMPARE(points.size(), 1000);
        int offPixel = 0;
        for (int i = 0; i < 1000; ++i) {
            const double load = i / 1000.0;
            const double v = ks[c] * (1 - load) / (ks[c] + load);
            const QPointF expected(f.iXLeft + load * W, f.iYBottom - v * H);
            // Qt writes six significant digits: 0.001 of a unit at most off.
            QVERIFY2(std::abs(points[i].x() - expected.x()) < 2e-3 && std::abs(points[i].y() - expected.y()) < 2e-3,
                     qPrintable(QStringLiteral("curve %1 point %2: (%3, %4), expected (%5, %6)")
                                    .arg(c + 1)
                                    .arg(i)
                                    .arg(points[i].x())
                                    .arg(points[i].y())
                                    .arg(expected.x())
                                    .arg(expected.y())));
            offPixel += points[i].y() != std::round(points[i].y());
        }
        QVERIFY(offPixel > 900);
    }
    // Three paths and the axes, not thousands of two-point segments.
    QVERIFY2(svg.count(QLatin1String("<polyline")) < 40, qPrintable(QString::number(svg.count("<polyline"))));
    QVERIFY2(bytes.size() < 150000, qPrintable(QString::number(bytes.size())));
}

void TestFigures::legendNamesModelAndParameters_data()
{
    QTest::addColumn<QString>("model");
    QTest::addColumn<QStringList>("texts");
    QTest::addColumn<bool>("fitted");
    QTest::addColumn<QString>("legend");
    QTest::newRow("Hill full") << sHill1 << QStringList{"10", "1", " 110"} << false
                               << "Hill's equation, full form: a = 10 g, b = 1 cm/s, c = 110 g\u00B7cm/s";
    QTest::newRow("Hill full, fitted") << sHill1 << QStringList{"10", "1", "110"} << true
                                       << "Hill's equation, full form: a = 10 g, b = 1 cm/s, c = 110 g\u00B7cm/s (fit)";
    QTest::newRow("kinetics 3-state, subscripts")
        << sKinetics2 << QStringList{"2", "3", "24"} << false
        << "Cross-bridge kinetics, 3-state model: c\u2081\u2082 = 2 s\u207B\u00B9, c\u2082\u2083 = 3 s\u207B\u00B9, k "
           "= 24 s\u207B\u00B2";
}

void TestFigures::legendNamesModelAndParameters()
{
    QFETCH(QString, model);
    QFETCH(QStringList, texts);
    QFETCH(bool, fitted);
    QFETCH(QString, legend);
    TGraphRecord record = Build({Request(model, texts)}, TCurveKind::V);
    if (fitted)
        record.curves.front().measured = {{10.0, 20.0}, {5.0, 3.0}};
    QCOMPARE(CurveLegend(record.curves.front()), legend);
}

// The same graph at twice the size: every text twice as tall.
void TestFigures::presentationScalesWithTheWindow()
{
    const TGraphRecord record = Build({HillFirst(), HillFitting()}, TCurveKind::V);
    QImage pictures[2];
    QRect titles[2];
    QRect legends[2];
    for (int i = 0; i < 2; ++i) {
        const QSize size(800 * (i + 1), 600 * (i + 1));
        pictures[i] = QImage(size, QImage::Format_RGB32);
        pictures[i].fill(Qt::white);
        QPainter painter(&pictures[i]);
        PaintPresentation(painter, size, record, QStringLiteral("Two muscles"), QLocale::c());
        painter.end();
        const TPresentationLayout layout = LayOutPresentation(record, size, true);
        const double s = layout.rScale;
        QVERIFY(std::abs(s - (i + 1) * 800.0 / 932.0) < 1e-9);
        titles[i] = InkBox(pictures[i], QRect(0, 0, size.width(), int(layout.iTitleHeight * s)));
        legends[i]
            = InkBox(pictures[i],
                     QRect(0, int(layout.iLegendTop * s), size.width(), size.height() - int(layout.iLegendTop * s)));
        QVERIFY(!titles[i].isEmpty());
        QVERIFY(!legends[i].isEmpty());
    }
    for (const auto* boxes : {titles, legends}) {
        const double ratio = double(boxes[1].height()) / boxes[0].height();
        QVERIFY2(ratio > 1.8 && ratio < 2.2, qPrintable(QString::number(ratio)));
        const double wide = double(boxes[1].width()) / boxes[0].width();
        QVERIFY2(wide > 1.8 && wide < 2.2, qPrintable(QString::number(wide)));
    }
}

void TestFigures::presentationFollowsAndSaves()
{
    TRecordingDialogs dialogs;
    TTestMuscles w(&dialogs);
    auto* entry = w.findChild<QAction*>(QStringLiteral("mViewPresentation"));
    QVERIFY(entry);
    QCOMPARE(PresentationOf(&w), nullptr);
    entry->trigger();
    TfPresentation* view = PresentationOf(&w);
    QVERIFY(view);
    entry->trigger();
    QCOMPARE(PresentationOf(&w), view);
    QCOMPARE(view->acFullScreen->shortcut(), QKeySequence(Qt::Key_F11));

    const QImage empty = view->Picture(QSize(640, 400));
    TDocument& document = w.Document();
    document.SetText(TParamField::ParamA, QStringLiteral("10"));
    document.SetText(TParamField::ParamB, QStringLiteral("1"));
    document.SetText(TParamField::ParamC, QStringLiteral("110"));
    QVERIFY(document.Compute(QLocale::c()).sMessage.isEmpty());
    document.Draw(QLocale::c());
    const QImage drawn = view->Picture(QSize(640, 400));
    QVERIFY(drawn != empty);

    view->resize(700, 450);
    view->SetTitle(QStringLiteral("Frog sartorius"));
    const QString fileName = dir.filePath(QStringLiteral("presentation.png"));
    view->askFileName = [&] { return fileName; };
    view->SavePicture();
    const QImage saved(fileName);
    QCOMPARE(saved.size(), view->size());
    QCOMPARE(saved.convertToFormat(QImage::Format_RGB32), view->Picture(view->size()));
    QVERIFY(dialogs.calls.isEmpty());
}

void TestFigures::pngSavedAtAScale_data()
{
    QTest::addColumn<int>("scale");
    QTest::newRow("1x, the bitmap") << 1;
    QTest::newRow("2x") << 2;
    QTest::newRow("4x") << 4;
}

// A PNG at 2× or 4× is the graph of a screen that many times as dense: the
// same drawing with every length that many times.
void TestFigures::pngSavedAtAScale()
{
    QFETCH(int, scale);
    TRecordingDialogs dialogs;
    TTestMuscles w(&dialogs);
    TDocument& document = w.Document();
    document.SetText(TParamField::ParamA, QStringLiteral("10"));
    document.SetText(TParamField::ParamB, QStringLiteral("1"));
    document.SetText(TParamField::ParamC, QStringLiteral("110"));
    QVERIFY(document.Compute(QLocale::c()).sMessage.isEmpty());
    document.Draw(QLocale::c());
    const QString fileName = dir.filePath(QStringLiteral("scaled%1.png").arg(scale));
    TGraphCommands& commands = w.GraphCommands();
    commands.askFileName = [&](TGraphCommands::TFileKind) { return fileName; };
    commands.iPngScale = scale;
    commands.SaveGraph();
    const QImage saved = QImage(fileName).convertToFormat(QImage::Format_RGB32);
    const QImage bitmap = w.GraphBitmap().convertToFormat(QImage::Format_RGB32);
    QCOMPARE(saved.size(), bitmap.size() * scale);
    if (scale == 1)
        QCOMPARE(saved, bitmap);
    // Every line of the bitmap as a block of scale × scale pixels: the
    // one-pixel frame at the left edge is `scale` columns wide.
    for (int x = 0; x < scale; ++x)
        QCOMPARE(saved.pixel(x, saved.height() / 2) & 0xFFFFFF, 0u);
    QCOMPARE(saved.pixel(scale, saved.height() / 2) & 0xFFFFFF, 0xFFFFFFu);
    QVERIFY(dialogs.calls.isEmpty());
}

TENSI_TEST_MAIN(TestFigures)
#include "tst_figures.moc"
