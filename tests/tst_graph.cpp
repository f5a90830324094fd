// SPDX-License-Identifier: GPL-3.0-or-later
// The graph, pixel by pixel on a QImage: the canvas, clearing, the axes and
// their titles, the curves with their scales, ticks, maximum-power marker and
// K legend, and the axis-scale arithmetic underneath.

#include "support/testmain.h"
#include "support/param_texts.h"
#include "support/pixels.h"
#include "core/models.h"
#include "core/numbers.h"
#include "core/scales.h"
#include "graph/canvas.h"
#include "graph/graph.h"
#include "graph/render.h"

#include <QFontInfo>
#include <QPaintEngine>
#include <QLocale>
#include <QtTest>

#include <algorithm>
#include <cmath>
#include <limits>
#include <random>

namespace {

// The four plain colours the pixel checks compare against, written without an alpha byte, in the
// form the comparisons with Rgb below use.
constexpr QRgb rgbWhite = 0xFFFFFF;
constexpr QRgb rgbBlack = 0x000000;
constexpr QRgb rgbBlue = 0x0000FF;
constexpr QRgb rgbRed = 0xFF0000;

// Axis titles handed to DrawAxes; the power title carries a middle dot, so the corner check also
// covers a glyph outside ASCII.
const QString sAxisF = QStringLiteral("F [g]");
const QString sAxisV = QStringLiteral("V [cm/s]");
const QString sAxisP = QStringLiteral("P (cm\u00B7g/s)");

// Text is placed by its top-left corner: the ink starts at most three pixels
// right of it (the glyph's bearing) and below it (the room above capitals).
// Text placed by its baseline would start ten pixels higher.
bool InkStartsAt(const QRect& ink, QPoint corner)
{
    // An empty ink box fails, so text that never appears counts as misplaced. Example: for corner
    // (20, 30) the ink's left edge must lie in 20..23 and its top in 30..33.
    return !ink.isEmpty() && ink.left() >= corner.x() && ink.left() <= corner.x() + 3 && ink.top() >= corner.y()
        && ink.top() <= corner.y() + 3;
}

// Builds the failure message for QVERIFY2: the ink box found and the corner expected, as UTF-8
// bytes.
QByteArray Describe(const QRect& ink, QPoint corner)
{
    return QStringLiteral("ink at (%1, %2) size %3x%4, corner (%5, %6)")
        .arg(ink.left())
        .arg(ink.top())
        .arg(ink.width())
        .arg(ink.height())
        .arg(corner.x())
        .arg(corner.y())
        .toUtf8();
}

// The black pixels of one row or column, the one-pixel frame left out.
QList<int> BlackInRow(const QImage& image, int y, int x0 = 1, int x1 = -1)
{
    // With the defaults the scan runs from column 1 to width - 2, so the black frame ClearGraph
    // leaves at columns 0 and width - 1 is never reported; at width 1165 that is columns 1..1163.
    QList<int> found;
    for (int x = x0; x <= (x1 < 0 ? image.width() - 2 : x1); ++x)
        if (Rgb(image, x, y) == rgbBlack)
            found << x;
    return found;
}

QList<int> BlackInColumn(const QImage& image, int x, int y0 = 1, int y1 = -1)
{
    // Same as BlackInRow, down a column: rows 1..height - 2 by default, or y0..y1 when y1 is
    // given.
    QList<int> found;
    for (int y = y0; y <= (y1 < 0 ? image.height() - 2 : y1); ++y)
        if (Rgb(image, x, y) == rgbBlack)
            found << y;
    return found;
}

// Where the ticks of a set stand: origin + direction × offset, ascending,
// only those inside [lo, hi].
QList<int> TickPixels(const TTickSet& set, int origin, int direction, int lo, int hi)
{
    QList<int> pixels;
    for (const TTick& tick : set.ticks) {
        // direction is +1 for the load axis, which grows right, and -1 for vertical axes, because
        // image rows grow downward: origin 565 with offset 100 gives row 465.
        const int p = origin + direction * tick.iOffset;
        if (p >= lo && p <= hi)
            pixels << p;
    }
    // A -1 direction yields rows in descending order, so they are sorted to match BlackInColumn,
    // which scans top down.
    std::sort(pixels.begin(), pixels.end());
    return pixels;
}

// A bitmap with its canvas and frame, cleared over a grey fill as a new
// graph is.
struct TSheet {
    // The sheet draws through canvas onto image; Picture flushes the canvas before handing the
    // image out.
    QImage image;
    TCanvas canvas;
    TGraphFrame frame;

    // Margins: left 65, right width - 100, top 65, bottom height - 35; at 1165 x 600 the frame is
    // 65..1065 by 65..565. The grey fill comes first so any pixel ClearGraph misses shows grey
    // instead of passing for white.
    explicit TSheet(int width = 1165, int height = 600)
        : image(width, height, QImage::Format_RGB32), canvas(&image), frame{65, width - 100, 65, height - 35}
    {
        image.fill(Qt::gray);
        ClearGraph(canvas, width, height);
    }
    // Frame spans in pixels, 1000 and 500 at the default size; they are the lengths handed to
    // Ticks and used when a test works out where a value lands.
    int W() const { return frame.iXRight - frame.iXLeft; }
    int H() const { return frame.iYBottom - frame.iYTop; }
    // Flushes first so pending drawing reaches the image. The reference stays tied to the sheet,
    // so a test that draws again and compares takes a copy.
    const QImage& Picture()
    {
        canvas.Flush();
        return image;
    }
};

// What one Compute leaves for Draw: the maxima and the three arrays.
struct TResult {
    // The maxima of one curve plus its load, velocity and power arrays, which Plot copies into a
    // TPlot.
    double rFMax = 0, rVMax = 0, rFAtPMax = 0, rVAtPMax = 0, rPMax = 0;
    TValues aF, aV, aP;

    // The K text is always "0.100"; the legend test compares the legend's ink with a bold "K =
    // 0.100" drawn on its own. bMultCurves says the graph holds several curves, which decides
    // whether a legend is drawn.
    TPlot Plot(const QString& sKind, int iCurve, bool bMultCurves = false) const
    {
        TPlot plot;
        plot.kind = KindId(sKind);
        plot.sKText = QStringLiteral("0.100");
        plot.rFMax = rFMax;
        plot.rVMax = rVMax;
        plot.rFAtPMax = rFAtPMax;
        plot.rVAtPMax = rVAtPMax;
        plot.rPMax = rPMax;
        plot.iCurve = iCurve;
        plot.aF = aF;
        plot.aV = aV;
        plot.aP = aP;
        plot.bMultCurves = bMultCurves;
        return plot;
    }
    // An exact equality search: the Pmax row exists only when rVAtPMax is one of the velocities.
    // vpMarker moves the value one step up to make this false, and Maxima's empty arrays always
    // give false.
    bool HasPmaxRow() const { return std::find(aV.begin(), aV.end(), rVAtPMax) != aV.end(); }
};

// A model curve with its loads and velocities scaled, and its power curve.
TResult Curve(TForceVelocity curve, double fScale = 1, double vScale = 1)
{
    // The model curve arrives by value and is scaled in place; the power curve is then computed
    // from the scaled arrays, so the power maxima follow both scales, while rFMax and rVMax are
    // the model's maxima times the same factors.
    TResult r;
    for (double& f : curve.aF)
        f *= fScale;
    for (double& v : curve.aV)
        v *= vScale;
    const TPower power = PowerCurve(curve.aF, curve.aV);
    r.rFMax = curve.rFMax * fScale;
    r.rVMax = curve.rVMax * vScale;
    r.rFAtPMax = power.rFAtPMax;
    r.rVAtPMax = power.rVAtPMax;
    r.rPMax = power.rPMax;
    r.aF = curve.aF;
    r.aV = curve.aV;
    r.aP = power.aP;
    return r;
}

TResult Hill1(double a, double b, double c, double fScale = 1, double vScale = 1)
{
    // Hill1 passes a, b and c with K at 0; Hill2 passes only K.
    return Curve(HillCurve(QStringLiteral("Hill1"), a, b, c, 0), fScale, vScale);
}

TResult Hill2(double K)
{
    return Curve(HillCurve(QStringLiteral("Hill2"), 0, 0, 0, K));
}

// Maxima without any curve points: only scales, ticks and labels show.
TResult Maxima(double rFMax, double rVMax, double rPMax)
{
    // No points, so DrawCurves can only derive scales, ticks and labels from these maxima;
    // rVAtPMax of -1 matches no velocity, and with no arrays HasPmaxRow is false anyway.
    TResult r;
    r.rFMax = rFMax;
    r.rVMax = rVMax;
    r.rPMax = rPMax;
    r.rVAtPMax = -1;
    return r;
}

// Draw as the Draw command does: axes and titles, then the curves.
void DrawAll(TSheet& sheet, const TPlot& plot, TAxisMax& axisMax)
{
    // The left title is the power title for P and the velocity title otherwise; only VP gets a
    // right-hand power title, the other kinds an empty string.
    const bool vp = plot.kind == TCurveKind::VP;
    DrawAxes(sheet.canvas, plot.kind, sheet.frame, sAxisF, plot.kind == TCurveKind::P ? sAxisP : sAxisV,
             vp ? sAxisP : QString());
    DrawCurves(sheet.canvas, sheet.frame, plot, axisMax);
}

// Sets the default locale for one test and puts the old one back.
class TLocaleGuard {
public:
    // The member saved is constructed before this body runs, so it holds the old default locale
    // before the new one is set; the destructor puts it back even when a check returns early.
    explicit TLocaleGuard(const QString& name) { QLocale::setDefault(QLocale(name)); }
    ~TLocaleGuard() { QLocale::setDefault(saved); }

private:
    QLocale saved;
};

} // namespace

class TestGraph : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();

    // Axis-scale arithmetic.
    void roundPixel_data();
    void roundPixel();
    void roundPixelKeepsNaNInRange();
    void mapToPixel_data();
    void mapToPixel();
    void frameForImage_data();
    void frameForImage();
    void axisScales_data();
    void axisScales();
    void ticks_data();
    void ticks();
    void tickLabelsUseOneDigitSystem_data();
    void tickLabelsUseOneDigitSystem();

    // The canvas.
    void canvasLine_data();
    void canvasLine();
    void canvasRectangle();
    void canvasWideLines();
    void canvasKeepsState();
    void canvasTextCorner_data();
    void canvasTextCorner();

    // Clearing and axes.
    void clearGraph_data();
    void clearGraph();
    void drawAxes_data();
    void drawAxes();

    // Curves, ticks, marker, legend.
    void curveColours_data();
    void curveColours();
    void curveIsOneBandTwoPixelsHigh();
    void ticksDrawn_data();
    void ticksDrawn();
    void vpMarker_data();
    void vpMarker();
    void vpSpanAboveTheBitmap();
    void legend_data();
    void legend();
    void measuredMarkers_data();
    void measuredMarkers();
    void laterCurves_data();
    void laterCurves();
    void sameStateSamePixels_data();
    void sameStateSamePixels();
    void extremeStates_data();
    void extremeStates();
};

// Runs once before all tests, so every row starts from the C locale.
void TestGraph::initTestCase()
{
    // Labels are compared as written with a point unless a row says otherwise.
    QLocale::setDefault(QLocale::c());
    // The run stops here unless the default font resolves to DejaVu Sans, since the ink positions
    // and sizes checked below depend on that font's glyphs.
    QCOMPARE(QFontInfo(TCanvas::DefaultFont()).family(), QStringLiteral("DejaVu Sans"));
}

// ---------------------------------------------------------------------------
// Axis-scale arithmetic

void TestGraph::roundPixel_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<int>("expected");

    // Exact halves go to the even neighbour: 170.5 to 170, 171.5 to 172, and the same for
    // negatives.
    QTest::newRow("170.5 goes down to even 170") << 170.5 << 170;
    QTest::newRow("171.5 goes up to even 172") << 171.5 << 172;
    QTest::newRow("-170.5 goes to even -170") << -170.5 << -170;
    QTest::newRow("-171.5 goes to even -172") << -171.5 << -172;
    QTest::newRow("0.5 goes to 0") << 0.5 << 0;
    QTest::newRow("just below a half rounds down") << 2.4999999 << 2;
    QTest::newRow("just above a half rounds up") << 2.5000001 << 3;
    // iPixelLimit is the clamp bound; values beyond it in either direction, infinities included,
    // come back as plus or minus the limit.
    QTest::newRow("the limit itself is kept") << double(iPixelLimit) << iPixelLimit;
    // 3e9 exceeds the range of int, so a plain conversion would overflow; the expected result is
    // the clamp.
    QTest::newRow("beyond int range clamps high") << 3e9 << iPixelLimit;
    QTest::newRow("1e300 clamps high") << 1e300 << iPixelLimit;
    QTest::newRow("-1e300 clamps low") << -1e300 << -iPixelLimit;
    QTest::newRow("+inf clamps high") << std::numeric_limits<double>::infinity() << iPixelLimit;
    QTest::newRow("-inf clamps low") << -std::numeric_limits<double>::infinity() << -iPixelLimit;
}

void TestGraph::roundPixel()
{
    QFETCH(double, value);
    QFETCH(int, expected);
    QCOMPARE(RoundPixel(value), expected);
}

void TestGraph::roundPixelKeepsNaNInRange()
{
    // NaN has no order, so the only requirement is that the result stays within the clamp bounds.
    const int p = RoundPixel(std::numeric_limits<double>::quiet_NaN());
    QVERIFY(p >= -iPixelLimit && p <= iPixelLimit);
}

void TestGraph::mapToPixel_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<double>("fullScale");
    QTest::addColumn<int>("length");
    QTest::addColumn<int>("expected");

    // 500 × (0.21 / 6) is 17.4999..., while (500 × 0.21) / 6 is 17.5 exactly.
    QTest::newRow("quotient first: 0.21 of 6 on 500 is 17") << 0.21 << 6.0 << 500 << 17;
    QTest::newRow("quotient first: 0.27 of 6 on 500 is 23") << 0.27 << 6.0 << 500 << 23;
    QTest::newRow("zero maps to the origin") << 0.0 << 310.0 << 1000 << 0;
    QTest::newRow("full scale maps to the length") << 310.0 << 310.0 << 1000 << 1000;
    // 1 of 2 on 341 is 170.5, which goes to even 170; on 343 it is 171.5, which goes to 172.
    QTest::newRow("half of 341 goes to 170") << 1.0 << 2.0 << 341 << 170;
    QTest::newRow("half of 343 goes to 172") << 1.0 << 2.0 << 343 << 172;
    // Values beyond full scale are not clipped: 220 of 110 on 1000 pixels is 2000.
    QTest::newRow("twice the scale is twice the length") << 220.0 << 110.0 << 1000 << 2000;
    QTest::newRow("a later curve 1e6 larger lands far beyond") << 1e8 << 110.0 << 1000 << iPixelLimit;
    QTest::newRow("1e300 on a scale of 10 lands far beyond") << 1e300 << 10.0 << 1000 << iPixelLimit;
    QTest::newRow("-1e300 lands far below") << -1e300 << 10.0 << 1000 << -iPixelLimit;
    // A negative length maps toward smaller offsets: 30 of 60 on -53 is -26.5, which goes to even
    // -26.
    QTest::newRow("a negative span maps the other way") << 30.0 << 60.0 << -53 << -26;
}

void TestGraph::mapToPixel()
{
    QFETCH(double, value);
    QFETCH(double, fullScale);
    QFETCH(int, length);
    QFETCH(int, expected);
    QCOMPARE(MapToPixel(value, fullScale, length), expected);
}

// The frame keeps margins of 65, 100, 65 and 35 pixels whatever the size.
void TestGraph::frameForImage_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QRect>("frame"); // left, top, right, bottom as QRect's corners

    // 932 x 480 gives right 932 - 100 = 832 and bottom 480 - 35 = 445; 1048 x 540 gives 948 and
    // 505.
    QTest::newRow("the design's 1165 x 600") << QSize(1165, 600) << QRect(QPoint(65, 65), QPoint(1065, 565));
    QTest::newRow("96 dpi, 932 x 480") << QSize(932, 480) << QRect(QPoint(65, 65), QPoint(832, 445));
    QTest::newRow("ratio 2.25 in units of 2, 1048 x 540")
        << QSize(1048, 540) << QRect(QPoint(65, 65), QPoint(948, 505));
}

void TestGraph::frameForImage()
{
    QFETCH(QSize, size);
    QFETCH(QRect, frame);
    // The frame is compared as a QRect built from its four edges, so one comparison covers left,
    // top, right and bottom.
    const TGraphFrame f = FrameForImage(size.width(), size.height());
    QCOMPARE(QRect(QPoint(f.iXLeft, f.iYTop), QPoint(f.iXRight, f.iYBottom)), frame);
}

void TestGraph::axisScales_data()
{
    QTest::addColumn<double>("rFMax");
    QTest::addColumn<double>("rVMax");
    QTest::addColumn<double>("rPMax");
    QTest::addColumn<double>("eF");
    QTest::addColumn<double>("eV");
    QTest::addColumn<double>("eP");

    // Outside the normalized case the load axis ends at the next multiple of 10 above the maximum,
    // the velocity axis at the next whole number and power at the next multiple of 10: 300, 5 and
    // 60 give 310, 6 and 70.
    QTest::newRow("300/5/60 gives 310/6/70") << 300.0 << 5.0 << 60.0 << 310.0 << 6.0 << 70.0;
    // 299.5 is below 300, so 300 is already above it and ends the axis.
    QTest::newRow("299.5 ends the load axis at 300") << 299.5 << 5.0 << 60.0 << 300.0 << 6.0 << 70.0;
    QTest::newRow("velocity 4.2 gives 5") << 300.0 << 4.2 << 60.0 << 310.0 << 5.0 << 70.0;
    QTest::newRow("whole multiples go one step up") << 100.0 << 10.0 << 60.0 << 110.0 << 11.0 << 70.0;
    QTest::newRow("Hill a=10 b=1 c=110") << 100.0 << 10.0 << 53.667 << 110.0 << 11.0 << 60.0;
    // Tiny maxima still get a load axis of 10, velocity 1 and power 10.
    QTest::newRow("tiny maxima give 10/1/10") << 1e-300 << 1e-300 << 1e-300 << 10.0 << 1.0 << 10.0;
    QTest::newRow("enormous maxima stay finite") << 1e300 << 1e300 << 1e300 << 1e300 << 1e300 << 1e300;
    // These rows have Fmax exactly 1: load and velocity end at 1 whatever the velocity maximum,
    // and power goes up in steps of 0.01 from at least 0.1, a whole step being kept as it is (0.25
    // stays 0.25, 0.251 becomes 0.26).
    QTest::newRow("normalized ignores the velocity") << 1.0 << 7.5 << 0.05 << 1.0 << 1.0 << 0.1;
    QTest::newRow("normalized 0.1 stays 0.1") << 1.0 << 1.0 << 0.1 << 1.0 << 1.0 << 0.1;
    QTest::newRow("normalized 0.105 gives 0.11") << 1.0 << 1.0 << 0.105 << 1.0 << 1.0 << 0.11;
    QTest::newRow("normalized 0.25 gives 0.25") << 1.0 << 1.0 << 0.25 << 1.0 << 1.0 << 0.25;
    QTest::newRow("normalized 0.251 gives 0.26") << 1.0 << 1.0 << 0.251 << 1.0 << 1.0 << 0.26;
    // 4990 additions of 0.01 fall just short of 50, so one more step follows.
    QTest::newRow("normalized 50: the sum falls short, 50.01") << 1.0 << 1.0 << 50.0 << 1.0 << 1.0 << 50.01;
    QTest::newRow("normalized 1e300 does not step forever") << 1.0 << 1.0 << 1e300 << 1.0 << 1.0 << 1e300;
    // The next double above 1 is not treated as normalized: load goes to 10, velocity 1 to 2 and
    // power 0.2 to 10.
    QTest::newRow("just above 1 is not normalized") << 1.0000000000000002 << 1.0 << 0.2 << 10.0 << 2.0 << 10.0;
}

void TestGraph::axisScales()
{
    QFETCH(double, rFMax);
    QFETCH(double, rVMax);
    QFETCH(double, rPMax);
    QFETCH(double, eF);
    QFETCH(double, eV);
    QFETCH(double, eP);

    const TAxisMax s = AxisScales(rFMax, rVMax, rPMax);
    // Close enough to tell 0.25 from 0.26; the sums of 0.01 are not exact.
    auto near = [](double a, double b) { return std::abs(a - b) <= 1e-9 * std::max(1.0, std::abs(b)); };
    QVERIFY2(near(s.rFAxisMax, eF), QByteArray::number(s.rFAxisMax, 'g', 17));
    QVERIFY2(near(s.rVAxisMax, eV), QByteArray::number(s.rVAxisMax, 'g', 17));
    QVERIFY2(near(s.rPAxisMax, eP), QByteArray::number(s.rPAxisMax, 'g', 17));
    // The power scale is never below the maximum it must show.
    QVERIFY(s.rPAxisMax >= rPMax);
}

void TestGraph::ticks_data()
{
    QTest::addColumn<int>("axis");
    QTest::addColumn<bool>("normalized");
    QTest::addColumn<double>("rFAxisMax");
    QTest::addColumn<double>("rVAxisMax");
    QTest::addColumn<double>("rPAxisMax");
    QTest::addColumn<int>("length");
    QTest::addColumn<QString>("locale");
    QTest::addColumn<int>("count");
    QTest::addColumn<bool>("tooDense");
    QTest::addColumn<int>("firstOffset");
    QTest::addColumn<QString>("firstLabel");
    QTest::addColumn<int>("lastOffset");
    QTest::addColumn<QString>("lastLabel");

    // The axes are stored as ints so the data columns can carry them; ticks() casts them back.
    const int L = int(TTickAxis::Load), V = int(TTickAxis::Velocity), P = int(TTickAxis::Power);
    const QString C = QStringLiteral("C"), de = QStringLiteral("de_DE");

    // 310 on 1000 pixels with step 10: 31 ticks, the first at 10 / 310 * 1000 = 32.26, which
    // rounds to 32, the last at 1000.
    QTest::newRow("31 load ticks 10 to 310")
        << L << false << 310.0 << 6.0 << 70.0 << 1000 << C << 31 << false << 32 << "10" << 1000 << "310";
    // 10 / 300 * 1000 is 33.3, which rounds to 33.
    QTest::newRow("30 load ticks 10 to 300")
        << L << false << 300.0 << 6.0 << 70.0 << 1000 << C << 30 << false << 33 << "10" << 1000 << "300";
    // 1 / 6 * 500 is 83.3, which rounds to 83; power 10 / 70 * 500 is 71.4, which rounds to 71.
    QTest::newRow("6 velocity ticks 1 to 6")
        << V << false << 310.0 << 6.0 << 70.0 << 500 << C << 6 << false << 83 << "1" << 500 << "6";
    QTest::newRow("7 power ticks 10 to 70")
        << P << false << 310.0 << 6.0 << 70.0 << 500 << C << 7 << false << 71 << "10" << 500 << "70";
    // With the span shortened to 460, 10 / 60 * 460 is 76.7, which rounds to 77.
    QTest::newRow("power ticks share a span of 460")
        << P << false << 110.0 << 11.0 << 60.0 << 460 << C << 6 << false << 77 << "10" << 460 << "60";
    QTest::newRow("tick at 170.5 goes to 170")
        << V << false << 10.0 << 2.0 << 10.0 << 341 << C << 2 << false << 170 << "1" << 341 << "2";
    QTest::newRow("tick at 171.5 goes to 172")
        << V << false << 10.0 << 2.0 << 10.0 << 343 << C << 2 << false << 172 << "1" << 343 << "2";
    // Normalized load and velocity step by 0.1 with one decimal ("1.0"); normalized power steps by
    // 0.01 with two ("0.10").
    QTest::newRow("normalized load 0.1 to 1.0")
        << L << true << 1.0 << 1.0 << 0.1 << 1000 << C << 10 << false << 100 << "0.1" << 1000 << "1.0";
    QTest::newRow("normalized velocity 0.1 to 1.0")
        << V << true << 1.0 << 1.0 << 0.1 << 500 << C << 10 << false << 50 << "0.1" << 500 << "1.0";
    QTest::newRow("normalized power 0.1: ten ticks")
        << P << true << 1.0 << 1.0 << 0.1 << 500 << C << 10 << false << 50 << "0.01" << 500 << "0.10";
    QTest::newRow("normalized power 0.11: eleven ticks")
        << P << true << 1.0 << 1.0 << 0.11 << 500 << C << 11 << false << 45 << "0.01" << 500 << "0.11";
    QTest::newRow("normalized power 0.25: 25 ticks")
        << P << true << 1.0 << 1.0 << 0.2500000000000001 << 500 << C << 25 << false << 20 << "0.01" << 500 << "0.25";
    // A negative span puts the ticks below the axis: 0.01 / 0.39 * -53 is -1.36, which rounds to
    // -1, and the last lands at -53.
    QTest::newRow("normalized power below the axis on a negative span")
        << P << true << 1.0 << 1.0 << 0.39 << -53 << C << 39 << false << -1 << "0.01" << -53 << "0.39";
    QTest::newRow("de_DE load labels take a comma")
        << L << true << 1.0 << 1.0 << 0.1 << 1000 << de << 10 << false << 100 << "0,1" << 1000 << "1,0";
    QTest::newRow("de_DE power labels take a comma")
        << P << true << 1.0 << 1.0 << 0.1 << 500 << de << 10 << false << 50 << "0,01" << 500 << "0,10";
    // German takes a comma in decimals but writes 1010 without a group separator.
    QTest::newRow("de_DE integer labels are not grouped")
        << L << false << 1010.0 << 6.0 << 70.0 << 1000 << de << 101 << false << 10 << "10" << 1000 << "1010";
    // 500 ticks on 500 pixels are still listed; 501 are flagged as too dense and none are listed.
    QTest::newRow("as many ticks as pixels are listed")
        << V << false << 10.0 << 500.0 << 10.0 << 500 << C << 500 << false << 1 << "1" << 500 << "500";
    QTest::newRow("one tick more than pixels is flagged")
        << V << false << 10.0 << 501.0 << 10.0 << 500 << C << 0 << true << 0 << "" << 0 << "";
    QTest::newRow("enormous load scale is flagged")
        << L << false << 1e300 << 6.0 << 70.0 << 1000 << C << 0 << true << 0 << "" << 0 << "";
    QTest::newRow("enormous normalized power is flagged")
        << P << true << 1.0 << 1.0 << 1e300 << 500 << C << 0 << true << 0 << "" << 0 << "";
    // A zero span leaves no room for any tick, so the set is flagged.
    QTest::newRow("a zero span is flagged")
        << P << false << 10.0 << 6.0 << 70.0 << 0 << C << 0 << true << 0 << "" << 0 << "";
    // A load axis of 4 is below the first tick at 10: the set is empty but not flagged.
    QTest::newRow("fewer than one tick lists none")
        << L << false << 4.0 << 6.0 << 70.0 << 1000 << C << 0 << false << 0 << "" << 0 << "";
}

void TestGraph::ticks()
{
    QFETCH(int, axis);
    QFETCH(bool, normalized);
    QFETCH(double, rFAxisMax);
    QFETCH(double, rVAxisMax);
    QFETCH(double, rPAxisMax);
    QFETCH(int, length);
    QFETCH(QString, locale);
    QFETCH(int, count);
    QFETCH(bool, tooDense);
    QFETCH(int, firstOffset);
    QFETCH(QString, firstLabel);
    QFETCH(int, lastOffset);
    QFETCH(QString, lastLabel);

    // The guard restores the default locale however the test leaves, early returns included.
    TLocaleGuard guard(locale);
    // The scales are passed as a brace list in the order load, velocity, power.
    const TTickSet set = Ticks(TTickAxis(axis), normalized, {rFAxisMax, rVAxisMax, rPAxisMax}, length);
    QCOMPARE(set.bTooDense, tooDense);
    QCOMPARE(int(set.ticks.size()), count);
    if (count == 0)
        return;
    QCOMPARE(set.ticks.front().iOffset, firstOffset);
    QCOMPARE(set.ticks.front().sLabel, firstLabel);
    QCOMPARE(set.ticks.back().iOffset, lastOffset);
    QCOMPARE(set.ticks.back().sLabel, lastLabel);
    // Ticks run away from the origin one after another, none at 0.
    const int dir = length < 0 ? -1 : 1;
    for (size_t k = 1; k < set.ticks.size(); ++k)
        QVERIFY(dir * set.ticks[k].iOffset > dir * set.ticks[k - 1].iOffset);
}

// ---------------------------------------------------------------------------
// The canvas

void TestGraph::canvasLine_data()
{
    QTest::addColumn<QLine>("line");
    QTest::addColumn<QList<QPoint>>("lit");

    // Both endpoints are lit, so a line from x 2 to 6 lights five pixels.
    QTest::newRow("horizontal lights both ends")
        << QLine(2, 3, 6, 3) << QList<QPoint>{{2, 3}, {3, 3}, {4, 3}, {5, 3}, {6, 3}};
    QTest::newRow("vertical lights both ends") << QLine(4, 1, 4, 4) << QList<QPoint>{{4, 1}, {4, 2}, {4, 3}, {4, 4}};
    QTest::newRow("slanted lights both ends")
        << QLine(1, 1, 6, 4) << QList<QPoint>{{1, 1}, {2, 1}, {3, 2}, {4, 3}, {5, 3}, {6, 4}};
    // Reversing the endpoints must light exactly the same pixels, so the result does not depend on
    // drawing direction.
    QTest::newRow("slanted backwards lights the same")
        << QLine(6, 4, 1, 1) << QList<QPoint>{{1, 1}, {2, 1}, {3, 2}, {4, 3}, {5, 3}, {6, 4}};
    QTest::newRow("a point lights one pixel") << QLine(5, 5, 5, 5) << QList<QPoint>{{5, 5}};
}

void TestGraph::canvasLine()
{
    QFETCH(QLine, line);
    QFETCH(QList<QPoint>, lit);

    QImage image(10, 8, QImage::Format_RGB32);
    image.fill(Qt::white);
    {
        TCanvas canvas(&image);
        canvas.Line(line.x1(), line.y1(), line.x2(), line.y2());
    }
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            QVERIFY2(Rgb(image, x, y) == (lit.contains(QPoint(x, y)) ? rgbBlack : rgbWhite),
                     qPrintable(QStringLiteral("pixel (%1, %2)").arg(x).arg(y)));
}

void TestGraph::canvasRectangle()
{
    // Rectangle(0, 0, w, h) outlines the outermost rows and columns; a smaller
    // one outlines x1 .. x2 - 1 and y1 .. y2 - 1, filled with the brush.
    // The brush set before a flush still fills after it.
    QImage image(12, 9, QImage::Format_RGB32);
    image.fill(Qt::gray);
    TCanvas canvas(&image);
    canvas.SetBrushColor(Qt::yellow);
    canvas.Rectangle(0, 0, 12, 9);
    canvas.SetBrushColor(Qt::cyan);
    // A flush between setting the brush and drawing checks that the brush outlives the flush.
    canvas.Flush();
    canvas.Rectangle(3, 2, 8, 6);
    canvas.Flush();
    QCOMPARE(canvas.BrushColor(), QColor(Qt::cyan));
    for (int y = 0; y < 9; ++y)
        for (int x = 0; x < 12; ++x) {
            const bool frame = x == 0 || y == 0 || x == 11 || y == 8;
            const bool inside = x >= 3 && x <= 7 && y >= 2 && y <= 5;
            const bool edge = inside && (x == 3 || x == 7 || y == 2 || y == 5);
            // Frame and inner outline are black, the inner rectangle's interior cyan, and
            // everything else inside the outer rectangle yellow.
            const QRgb expected = frame || edge ? rgbBlack : inside ? Rgb(QColor(Qt::cyan)) : Rgb(QColor(Qt::yellow));
            QVERIFY2(Rgb(image, x, y) == expected, qPrintable(QStringLiteral("pixel (%1, %2)").arg(x).arg(y)));
        }
}

void TestGraph::canvasWideLines()
{
    // A two-pixel pen lights the row above a horizontal line and the column
    // left of a vertical one.
    QImage image(20, 20, QImage::Format_RGB32);
    image.fill(Qt::white);
    {
        TCanvas canvas(&image);
        canvas.SetPenWidth(2);
        canvas.Line(3, 10, 16, 10);
        canvas.Line(10, 2, 10, 6);
    }
    // Columns 4..15 leave the line's ends out and check rows 8 to 11: rows 9 and 10 black, the
    // rows either side white.
    for (int x = 4; x <= 15; ++x) {
        QCOMPARE(Rgb(image, x, 8), rgbWhite);
        QCOMPARE(Rgb(image, x, 9), rgbBlack);
        QCOMPARE(Rgb(image, x, 10), rgbBlack);
        QCOMPARE(Rgb(image, x, 11), rgbWhite);
    }
    // Columns 9 and 10 black for the vertical line, 8 and 11 white, over rows 3..5 clear of its
    // ends.
    for (int y = 3; y <= 5; ++y) {
        QCOMPARE(Rgb(image, 8, y), rgbWhite);
        QCOMPARE(Rgb(image, 9, y), rgbBlack);
        QCOMPARE(Rgb(image, 10, y), rgbBlack);
        QCOMPARE(Rgb(image, 11, y), rgbWhite);
    }
}

void TestGraph::canvasKeepsState()
{
    QImage image(200, 120, QImage::Format_RGB32);
    image.fill(Qt::white);
    TCanvas canvas(&image);
    const QColor green(0x00, 0x80, 0x00);

    // Pen and font state are set once, before any drawing; nothing is set again before the second
    // line and text.
    canvas.SetPenColor(green);
    canvas.SetPenWidth(2);
    canvas.SetFontColor(Qt::red);
    canvas.SetFontBold(true);
    canvas.Line(10, 10, 60, 10);
    canvas.TextOut(10, 20, QStringLiteral("K = 1"));
    canvas.Flush();
    // After text and after a flush the pen is still the green two-pixel pen
    // and the font still red and bold.
    canvas.Line(10, 60, 60, 60);
    canvas.TextOut(10, 70, QStringLiteral("K = 1"));
    canvas.SetFontBold(false);
    canvas.TextOut(10, 95, QStringLiteral("K = 1"));
    canvas.Flush();

    QCOMPARE(canvas.PenColor(), green);
    QCOMPARE(canvas.PenWidth(), 2);
    QCOMPARE(canvas.FontColor(), QColor(Qt::red));
    // A two-pixel pen lights row y - 1 and row y, so both rows must be green at column 30 for each
    // line.
    for (int y : {10, 60}) {
        QCOMPARE(Rgb(image, 30, y - 1), Rgb(green));
        QCOMPARE(Rgb(image, 30, y), Rgb(green));
    }
    // Each box holds one of the three texts: the first bold, the bold one drawn after the flush,
    // and the normal one.
    const QRect bold1 = Ink(image, QRect(0, 15, 200, 25), rgbRed);
    const QRect bold2 = Ink(image, QRect(0, 65, 200, 25), rgbRed);
    const QRect normal = Ink(image, QRect(0, 90, 200, 25), rgbRed);
    QVERIFY(!bold1.isEmpty());
    // An equal box size shows the font was still bold after the flush.
    QCOMPARE(bold2.size(), bold1.size());
    QVERIFY2(normal.width() < bold1.width(), "the bold text is wider than the normal one");
    // Text leaves no pen-coloured pixel and lines no font-coloured one.
    QVERIFY(Ink(image, QRect(0, 15, 200, 25), Rgb(green)).isEmpty());
    // Rows 0..12 hold only the first line; red there would mean the font colour leaked into the
    // pen.
    QVERIFY(Ink(image, QRect(0, 0, 200, 13), rgbRed).isEmpty());
}

void TestGraph::canvasTextCorner_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("bold");
    QTest::addColumn<QPoint>("corner");

    QTest::newRow("load title") << sAxisF << false << QPoint(20, 30);
    QTest::newRow("velocity title") << sAxisV << false << QPoint(6, 6);
    QTest::newRow("power title with a middle dot") << sAxisP << false << QPoint(41, 57);
    QTest::newRow("digits of a label") << QStringLiteral("0.25") << false << QPoint(30, 40);
    QTest::newRow("bold legend") << QStringLiteral("K = 0.100") << true << QPoint(11, 70);
    QTest::newRow("downward arrow") << QStringLiteral("\u2193") << false << QPoint(50, 50);
}

void TestGraph::canvasTextCorner()
{
    QFETCH(QString, text);
    QFETCH(bool, bold);
    QFETCH(QPoint, corner);

    QImage image(200, 100, QImage::Format_RGB32);
    image.fill(Qt::white);
    {
        TCanvas canvas(&image);
        canvas.SetFontBold(bold);
        canvas.SetFontColor(Qt::blue);
        canvas.TextOut(corner.x(), corner.y(), text);
    }
    // The bounding box of every blue pixel in the image, i.e. of the whole text.
    const QRect ink = Ink(image, image.rect(), rgbBlue);
    QVERIFY2(InkStartsAt(ink, corner), Describe(ink, corner));
    // One line of 14-pixel text.
    QVERIFY(ink.height() <= 15);
    // The text is drawn in the font colour only: no other colour appears.
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            QVERIFY(Rgb(image, x, y) == rgbBlue || Rgb(image, x, y) == rgbWhite);
}

// ---------------------------------------------------------------------------
// Clearing and axes

void TestGraph::clearGraph_data()
{
    QTest::addColumn<QSize>("size");
    QTest::newRow("1165x600") << QSize(1165, 600);
    QTest::newRow("932x480") << QSize(932, 480);
}

void TestGraph::clearGraph()
{
    QFETCH(QSize, size);
    // TSheet fills grey and clears; the axes drawn next must all be wiped by the second
    // ClearGraph.
    TSheet sheet(size.width(), size.height()); // grey, then ClearGraph
    DrawAxes(sheet.canvas, TCurveKind::VP, sheet.frame, sAxisF, sAxisV, sAxisP);
    ClearGraph(sheet.canvas, size.width(), size.height());
    const QImage& image = sheet.Picture();
    for (int y = 0; y < size.height(); ++y)
        for (int x = 0; x < size.width(); ++x) {
            // After clearing, only the one-pixel border is black and every inner pixel white.
            const bool edge = x == 0 || y == 0 || x == size.width() - 1 || y == size.height() - 1;
            if (Rgb(image, x, y) != (edge ? rgbBlack : rgbWhite))
                QFAIL(qPrintable(QStringLiteral("pixel (%1, %2) is %3").arg(x).arg(y).arg(Rgb(image, x, y), 6, 16)));
        }
}

void TestGraph::drawAxes_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QSize>("size");

    // Each of the three kinds is drawn at each of the two sizes, six rows in all.
    for (const QSize size : {QSize(1165, 600), QSize(932, 480)})
        for (const char* kind : {"V", "P", "VP"})
            QTest::addRow("%s at %dx%d", kind, size.width(), size.height()) << QString::fromLatin1(kind) << size;
}

void TestGraph::drawAxes()
{
    QFETCH(QString, kind);
    QFETCH(QSize, size);

    TSheet sheet(size.width(), size.height());
    const TGraphFrame& f = sheet.frame;
    const bool vp = kind == QLatin1String("VP");
    const QString sY1 = kind == QLatin1String("P") ? sAxisP : sAxisV;
    // The right title is empty except for VP, as in DrawAll.
    DrawAxes(sheet.canvas, KindId(kind), f, sAxisF, sY1, vp ? sAxisP : QString());

    // DrawAxes leaves a black one-pixel pen and a font in the left title's colour: blue for V, red
    // for P and VP.
    QCOMPARE(sheet.canvas.PenColor(), QColor(Qt::black));
    QCOMPARE(sheet.canvas.PenWidth(), 1);
    QCOMPARE(sheet.canvas.FontColor(), QColor(kind == QLatin1String("V") ? Qt::blue : Qt::red));
    // A copy, because Picture returns the sheet's own image, which the second DrawAxes below draws
    // over.
    const QImage first = sheet.Picture().copy();

    if (size == QSize(1165, 600)) {
        QCOMPARE(f.iXLeft, 65);
        QCOMPARE(f.iXRight, 1065);
        QCOMPARE(f.iYTop, 65);
        QCOMPARE(f.iYBottom, 565);
    }

    // Every black pixel off the frame and away from the load title is on an
    // axis line, and every pixel of an axis line is black.
    auto onAxis = [&](int x, int y) {
        if (y == f.iYBottom && x >= f.iXLeft - 35 && x <= f.iXRight + 60)
            return true;
        const bool vertical = y >= f.iYTop - 35 && y <= f.iYBottom + 25;
        return vertical && (x == f.iXLeft || (vp && x == f.iXRight + 20));
    };
    // The load title sits below and right of the frame; its pixels are left to the title check
    // that follows.
    const QRect loadTitleArea(QPoint(f.iXRight + 24, f.iYBottom + 6), QPoint(size.width() - 2, size.height() - 2));
    for (int y = 1; y < size.height() - 1; ++y)
        for (int x = 1; x < size.width() - 1; ++x) {
            if (loadTitleArea.contains(x, y))
                continue;
            if ((Rgb(first, x, y) == rgbBlack) != onAxis(x, y))
                QFAIL(qPrintable(QStringLiteral("pixel (%1, %2) is %3").arg(x).arg(y).arg(Rgb(first, x, y), 6, 16)));
        }

    // The titles' ink starts at their corners, in their colours.
    const QPoint loadCorner(f.iXRight + 26, f.iYBottom + 8);
    const QRect loadInk = Ink(first, loadTitleArea, rgbBlack);
    QVERIFY2(InkStartsAt(loadInk, loadCorner), Describe(loadInk, loadCorner));
    const QRect blueInk = Ink(first, first.rect(), rgbBlue);
    const QRect redInk = Ink(first, first.rect(), rgbRed);
    // The left title's corner is (6, 6) and the right one's 26 right of the frame, at the top.
    const QPoint leftCorner(6, 6), rightCorner(f.iXRight + 26, 6);
    if (kind == QLatin1String("V")) {
        QVERIFY2(InkStartsAt(blueInk, leftCorner), Describe(blueInk, leftCorner));
        QVERIFY(redInk.isEmpty());
    } else if (kind == QLatin1String("P")) {
        QVERIFY2(InkStartsAt(redInk, leftCorner), Describe(redInk, leftCorner));
        QVERIFY(blueInk.isEmpty());
    } else {
        QVERIFY2(InkStartsAt(blueInk, leftCorner), Describe(blueInk, leftCorner));
        QVERIFY2(InkStartsAt(redInk, rightCorner), Describe(redInk, rightCorner));
    }
    // The blue velocity title never reaches the frame's right edge.
    QVERIFY(blueInk.right() < f.iXRight);
    if (!vp) { // nothing above the place of the right axis
        // Rows 1..iYTop - 36 sit above where a right axis would start (iYTop - 35); 29 rows at the
        // default size. The white ink's box must be the whole region.
        const QRect topRight(f.iXRight + 1, 1, size.width() - f.iXRight - 2, f.iYTop - 36);
        QCOMPARE(Ink(first, topRight, rgbWhite), topRight);
    }

    // A second call draws exactly the same pixels over the first.
    DrawAxes(sheet.canvas, KindId(kind), f, sAxisF, sY1, vp ? sAxisP : QString());
    QCOMPARE(sheet.Picture(), first);
}

// ---------------------------------------------------------------------------
// Curves, ticks, marker and legend

void TestGraph::curveColours_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<int>("iCurve");
    QTest::addColumn<QRgb>("colour");
    QTest::addColumn<QRgb>("otherColour");

    // Colours by curve index 0..5 for velocity and for power; each row also names the other kind's
    // colour, which must not appear.
    const QRgb velocity[] = {0x0000FF, 0x008000, 0x32CD32, 0x0000FF, 0x800080, 0xFF00FF};
    const QRgb power[] = {0xFF0000, 0xFF8C00, 0xFF69B4, 0xFF0000, 0xD2691E, 0x800000};
    for (int i = 0; i <= 5; ++i) {
        QTest::addRow("velocity in colour %d", i) << "V" << i << velocity[i] << power[i];
        QTest::addRow("power in colour %d", i) << "P" << i << power[i] << velocity[i];
    }
}

void TestGraph::curveColours()
{
    QFETCH(QString, kind);
    QFETCH(int, iCurve);
    QFETCH(QRgb, colour);
    QFETCH(QRgb, otherColour);

    const TResult hill = Hill1(10, 1, 110);
    TSheet sheet;
    const TGraphFrame& f = sheet.frame;
    // Passed as scales already fixed by the graph's first curve; rows with iCurve above 0 also set
    // bMultCurves.
    TAxisMax axisMax{110, 11, 60}; // what the graph's first curve fixed
    DrawCurves(sheet.canvas, f, hill.Plot(kind, iCurve, iCurve > 0), axisMax);
    const QImage& image = sheet.Picture();

    QCOMPARE(Rgb(kind == QLatin1String("V") ? VelocityColour(iCurve) : PowerColour(iCurve)), colour);
    const bool velocity = kind == QLatin1String("V");
    const TValues& values = velocity ? hill.aV : hill.aP;
    const double full = velocity ? 11.0 : 60.0;
    int checked = 0;
    for (size_t i = 0; i < hill.aF.size(); ++i) {
        // Where point i should land: 65 + Round(1000 * F / 110) across, and the bottom minus the
        // value's share of 500 up.
        const int x = f.iXLeft + Round(sheet.W() * (hill.aF[i] / 110.0));
        const int y = f.iYBottom - Round(sheet.H() * (values[i] / full));
        // Points within 5 pixels of either axis are skipped, since ticks reach 5 pixels into the
        // frame there.
        if (x <= f.iXLeft + 5 || y >= f.iYBottom - 5)
            continue; // the ticks cross the axes there
        if (Rgb(image, x, y) != colour)
            QFAIL(qPrintable(
                QStringLiteral("point %1 at (%2, %3) is %4").arg(i).arg(x).arg(y).arg(Rgb(image, x, y), 6, 16)));
        ++checked;
    }
    // Most points must have been checked, so skipping near the axes cannot hide a curve that was
    // not drawn.
    QVERIFY(checked > 800);
    // No pixel of the other kind's colour anywhere in the image.
    QVERIFY2(Ink(image, image.rect(), otherColour).isEmpty(), "only the chosen curve is drawn");
}

void TestGraph::curveIsOneBandTwoPixelsHigh()
{
    // A level curve: one unbroken band two pixels high from its first point
    // to its last.
    TResult level = Maxima(100, 10, 50);
    // A level velocity of 5 from load 0 upward; the scales come from Maxima 100/10/50, since
    // axisMax starts default.
    for (int i = 0; i < iCurvePoints; ++i) {
        level.aF.push_back(i * 0.1);
        level.aV.push_back(5.0);
        level.aP.push_back(i * 0.5);
    }
    TSheet sheet;
    const TGraphFrame& f = sheet.frame;
    TAxisMax axisMax;
    DrawCurves(sheet.canvas, f, level.Plot(QStringLiteral("V"), 0), axisMax);
    const QImage& image = sheet.Picture();
    // Maxima 100/10/50 give a velocity scale of 11, so the row is 565 - Round(500 * 5 / 11) = 565
    // - Round(227.3) = 338.
    const int row = f.iYBottom - Round(sheet.H() * (5.0 / 11.0)); // 338
    const int lastColumn = f.iXLeft + Round(sheet.W() * (99.9 / 110.0));
    for (int x = f.iXLeft + 6; x <= lastColumn; ++x) { // a velocity tick crosses it at the axis
        // The band lies on rows row - 1 and row, the row above included as with any two-pixel pen,
        // with white just outside it.
        QCOMPARE(Rgb(image, x, row - 2), rgbWhite);
        QCOMPARE(Rgb(image, x, row - 1), rgbBlue);
        QCOMPARE(Rgb(image, x, row), rgbBlue);
        QCOMPARE(Rgb(image, x, row + 1), rgbWhite);
    }
    // Two columns past the last point the row is white again.
    QCOMPARE(Rgb(image, lastColumn + 2, row), rgbWhite);
}

void TestGraph::ticksDrawn_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("model");
    QTest::addColumn<double>("p1");
    QTest::addColumn<double>("p2");
    QTest::addColumn<double>("p3");
    QTest::addColumn<QSize>("size");

    const QSize big(1165, 600), small(932, 480);
    // Rows differ by kind and by whether a Pmax row exists; the maxima rows have no points, so
    // only ticks and labels are drawn.
    QTest::newRow("V 300/5/60") << "V"
                                << "maxima" << 300.0 << 5.0 << 60.0 << big;
    QTest::newRow("P 300/5/60: power on the left") << "P"
                                                   << "maxima" << 300.0 << 5.0 << 60.0 << big;
    QTest::newRow("VP without a Pmax row spans the height") << "VP"
                                                            << "maxima" << 300.0 << 5.0 << 60.0 << big;
    QTest::newRow("VP Hill: power spans the Pmax row") << "VP"
                                                       << "Hill1" << 10.0 << 1.0 << 110.0 << big;
    QTest::newRow("V normalized") << "V"
                                  << "Hill2" << 0.25 << 0.0 << 0.0 << big;
    QTest::newRow("P normalized 0.25: 25 ticks") << "P"
                                                 << "maxima" << 1.0 << 1.0 << 0.25 << big;
    QTest::newRow("VP normalized Hill") << "VP"
                                        << "Hill2" << 0.25 << 0.0 << 0.0 << big;
    // A power maximum of 1e6 gives more power ticks than the 500-pixel height, so the left axis
    // gets none.
    QTest::newRow("P with too many power ticks draws none") << "P"
                                                            << "maxima" << 300.0 << 5.0 << 1e6 << big;
    QTest::newRow("V Hill at 932x480") << "V"
                                       << "Hill1" << 10.0 << 1.0 << 110.0 << small;
    QTest::newRow("VP Hill at 932x480") << "VP"
                                        << "Hill1" << 10.0 << 1.0 << 110.0 << small;
}

void TestGraph::ticksDrawn()
{
    QFETCH(QString, kind);
    QFETCH(QString, model);
    QFETCH(double, p1);
    QFETCH(double, p2);
    QFETCH(double, p3);
    QFETCH(QSize, size);

    const TResult r = model == QLatin1String("Hill1") ? Hill1(p1, p2, p3)
        : model == QLatin1String("Hill2")             ? Hill2(p1)
                                                      : Maxima(p1, p2, p3);
    TSheet sheet(size.width(), size.height());
    const TGraphFrame& f = sheet.frame;
    TAxisMax axisMax;
    DrawCurves(sheet.canvas, f, r.Plot(kind, 0), axisMax);
    const QImage& image = sheet.Picture();

    // The same test the scale arithmetic uses: Fmax exactly 1 means normalized scales.
    const bool normalized = r.rFMax == 1.0;
    const bool vp = kind == QLatin1String("VP");
    const bool leftVelocity = kind != QLatin1String("P");
    const int W = sheet.W(), H = sheet.H();
    // The power span: for VP with a Pmax row it is the distance from the bottom to that row,
    // otherwise the full height. For Hill 10/1/110 at the default size this is 460.
    const int S = vp && r.HasPmaxRow() ? f.iYBottom - Round(H * (r.rVAtPMax / axisMax.rVAxisMax)) : H;
    const int w = size.width();

    // The expected tick sets come from the scales DrawCurves has just written into axisMax.
    const TTickSet load = Ticks(TTickAxis::Load, normalized, axisMax, W);
    const TTickSet left = Ticks(leftVelocity ? TTickAxis::Velocity : TTickAxis::Power, normalized, axisMax, H);
    const TTickSet right = vp ? Ticks(TTickAxis::Power, normalized, axisMax, S) : TTickSet{};
    QVERIFY(!load.ticks.empty());
    // The left set may be empty only because it was flagged too dense.
    QVERIFY(!left.ticks.empty() || left.bTooDense);

    // Each tick runs five pixels either side of its axis, and no further.
    const QList<int> loadColumns = TickPixels(load, f.iXLeft, 1, 1, w - 2);
    QCOMPARE(BlackInRow(image, f.iYBottom - 5), loadColumns);
    QCOMPARE(BlackInRow(image, f.iYBottom + 5), loadColumns);
    QCOMPARE(BlackInRow(image, f.iYBottom - 6), QList<int>());
    QCOMPARE(BlackInRow(image, f.iYBottom + 6), QList<int>());
    // Left ticks are read in columns iXLeft +- 5, above the load axis only, so the axis itself is
    // not counted.
    const QList<int> leftRows = TickPixels(left, f.iYBottom, -1, 1, f.iYBottom - 1);
    QCOMPARE(BlackInColumn(image, f.iXLeft - 5, 1, f.iYBottom - 1), leftRows);
    QCOMPARE(BlackInColumn(image, f.iXLeft + 5, 1, f.iYBottom - 1), leftRows);
    QCOMPARE(BlackInColumn(image, f.iXLeft - 6, 1, f.iYBottom - 1), QList<int>());
    QCOMPARE(BlackInColumn(image, f.iXLeft + 6, 1, f.iYBottom - 1), QList<int>());
    const QList<int> rightRows = TickPixels(right, f.iYBottom, -1, 1, f.iYBottom - 1);
    // The right axis is 20 right of the frame, so its ticks fill columns iXRight + 15..25.
    QCOMPARE(BlackInColumn(image, f.iXRight + 15, 1, f.iYBottom - 1), rightRows);
    QCOMPARE(BlackInColumn(image, f.iXRight + 25, 1, f.iYBottom - 1), rightRows);
    QCOMPARE(BlackInColumn(image, f.iXRight + 14, 1, f.iYBottom - 1), QList<int>());
    QCOMPARE(BlackInColumn(image, f.iXRight + 26, 1, f.iYBottom - 1), QList<int>());
    // The top power tick lands at iYBottom - S; for span 460 at the default size that is row 105.
    if (vp && !right.ticks.empty()) // the top power tick marks the power span
        QCOMPARE(rightRows.front(), f.iYBottom - S);

    // The first and last label of each set, by their corners, in their colours.
    struct TLabels {
        const TTickSet& set;
        bool bLoad;
        QPoint offset; // the label's corner relative to the tick (load) or
                       // to (label column, tick row)
        int iColumn;
        QRgb colour;
    };
    const QRgb leftColour = leftVelocity ? rgbBlue : rgbRed;
    // Whole-number velocity labels start 25 left of the axis; power and normalized labels, which
    // are wider, 35.
    const int leftColumn = f.iXLeft - (leftVelocity && !normalized ? 25 : 35);
    // Left labels sit 10 or 11 rows above their tick; whole-number power labels take 10.
    const int leftDy = !leftVelocity && !normalized ? -10 : -11;
    // Load labels are 10 or 11 columns left of their tick and 8 below the axis; the right set's
    // labels start 35 right of the frame.
    const TLabels sets[] = {
        {load, true, {normalized ? -11 : -10, 8}, 0, rgbBlack},
        {left, false, {0, leftDy}, leftColumn, leftColour},
        {right, false, {0, -11}, f.iXRight + 35, rgbRed},
    };
    for (const TLabels& labels : sets) {
        if (labels.set.ticks.empty())
            continue;
        // Only the first and last label of each set are placed and checked.
        for (const TTick* tick : {&labels.set.ticks.front(), &labels.set.ticks.back()}) {
            const QPoint corner = labels.bLoad
                ? QPoint(f.iXLeft + tick->iOffset + labels.offset.x(), f.iYBottom + labels.offset.y())
                : QPoint(labels.iColumn, f.iYBottom - tick->iOffset + labels.offset.y());
            // The search box reaches 2 pixels before the corner, so ink starting too early is
            // caught rather than cut off.
            const QRect ink = Ink(image, QRect(corner - QPoint(2, 2), QSize(14, 18)), labels.colour);
            QVERIFY2(InkStartsAt(ink, corner), Describe(ink, corner) + " label " + tick->sLabel.toUtf8());
        }
    }
}

void TestGraph::vpMarker_data()
{
    QTest::addColumn<QString>("model");
    QTest::addColumn<double>("p1");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<bool>("missPmaxRow");

    QTest::newRow("Hill a=10 b=1 c=110 at 1165x600") << "Hill1" << 10.0 << QSize(1165, 600) << false;
    QTest::newRow("Hill a=10 b=1 c=110 at 932x480") << "Hill1" << 10.0 << QSize(932, 480) << false;
    QTest::newRow("normalized Hill K=0.25") << "Hill2" << 0.25 << QSize(1165, 600) << false;
    // Same curve as the first row, but rVAtPMax is moved so no velocity equals it.
    QTest::newRow("no velocity equals rVAtPMax: the span is the height") << "Hill1" << 10.0 << QSize(1165, 600) << true;
}

void TestGraph::vpMarker()
{
    QFETCH(QString, model);
    QFETCH(double, p1);
    QFETCH(QSize, size);
    QFETCH(bool, missPmaxRow);

    TResult r = model == QLatin1String("Hill1") ? Hill1(p1, 1, 110) : Hill2(p1);
    // Each of these curves has rVAtPMax among its velocities to begin with.
    QVERIFY(r.HasPmaxRow());
    if (missPmaxRow)
        r.rVAtPMax = std::nextafter(r.rVAtPMax, 1e300);
    QCOMPARE(r.HasPmaxRow(), !missPmaxRow);

    TSheet sheet(size.width(), size.height());
    const TGraphFrame& f = sheet.frame;
    TAxisMax axisMax;
    DrawCurves(sheet.canvas, f, r.Plot(QStringLiteral("VP"), 0), axisMax);
    const QImage& image = sheet.Picture();

    // The power span is the Pmax row itself, counted from the top edge.
    const int H = sheet.H();
    const int S = missPmaxRow ? H : f.iYBottom - Round(H * (r.rVAtPMax / axisMax.rVAxisMax));
    const int xm = Round(sheet.W() * (r.rFAtPMax / axisMax.rFAxisMax));
    // The marker's row: the maximum power as a share of the power scale, taken over span S from
    // the bottom.
    const int ym = f.iYBottom - Round(S * (r.rPMax / axisMax.rPAxisMax));
    const int x = f.iXLeft + xm;
    QVERIFY(ym > 60 && ym < f.iYBottom - 40);
    if (model == QLatin1String("Hill1") && size == QSize(1165, 600) && !missPmaxRow) {
        // ym follows as 565 - Round(460 * 53.667 / 60) = 565 - Round(411.5) = 154, with Pmax
        // 53.667 on a power scale of 60.
        QCOMPARE(S, 460); // 565 - Round(500 × 2.313 / 11)
        QCOMPARE(ym, 154);
    }

    // The horizontal line, out from the left axis on row ym and no other.
    for (int xx = f.iXLeft + 6; xx <= x; ++xx)
        QVERIFY2(Rgb(image, xx, ym) == rgbRed, qPrintable(QString::number(xx)));
    // The rows either side stay free of red up to 60 columns short of x, where the power curve
    // itself comes near ym.
    for (int xx = f.iXLeft + 6; xx <= x - 60; ++xx) { // the power curve nears ym beyond
        QVERIFY(Rgb(image, xx, ym - 1) != rgbRed);
        QVERIFY(Rgb(image, xx, ym + 1) != rgbRed);
    }
    // The vertical line, up from the load axis on column x and no other.
    for (int yy = ym; yy <= f.iYBottom - 6; ++yy)
        QVERIFY2(Rgb(image, x, yy) == rgbRed, qPrintable(QString::number(yy)));
    // Starting 10 rows below ym keeps the curve's own pixels near the top out of the check.
    for (int yy = ym + 10; yy <= f.iYBottom - 6; ++yy) {
        QVERIFY(Rgb(image, x - 1, yy) != rgbRed);
        QVERIFY(Rgb(image, x + 1, yy) != rgbRed);
    }
    // The arrow above the top of the power curve, and "Pmax" above it.
    const QPoint arrow(x - 2, ym - 30), text(x - 15, ym - 50);
    const QRect arrowInk = Ink(image, QRect(arrow - QPoint(3, 3), QSize(12, 18)), rgbRed);
    QVERIFY2(InkStartsAt(arrowInk, arrow), Describe(arrowInk, arrow));
    // A narrow arrow of at most 8 pixels, and text at least 30 wide, tell the two apart.
    QVERIFY(arrowInk.width() <= 8);
    const QRect textInk = Ink(image, QRect(text - QPoint(3, 3), QSize(60, 18)), rgbRed);
    QVERIFY2(InkStartsAt(textInk, text), Describe(textInk, text));
    QVERIFY(textInk.width() >= 30);
}

void TestGraph::vpSpanAboveTheBitmap()
{
    // Hill a=0.25 b=1 c=1.25 has Fmax exactly 1, so it gets the normalized
    // scales while its velocity at maximum power is 1.24: the Pmax row is
    // -53, above the bitmap. That row is the power span all the same, so the
    // power curve, the marker and the power ticks turn below the load axis.
    const TResult r = Hill1(0.25, 1, 1.25);
    QCOMPARE(r.rFMax, 1.0);
    TSheet sheet;
    const TGraphFrame& f = sheet.frame;
    TAxisMax axisMax;
    DrawCurves(sheet.canvas, f, r.Plot(QStringLiteral("VP"), 0), axisMax);
    const QImage& image = sheet.Picture();

    const int S = f.iYBottom - Round(sheet.H() * (r.rVAtPMax / axisMax.rVAxisMax));
    // Here S is negative, so the power span points down from the load axis.
    QCOMPARE(S, -53);
    // Everything above the load axis right of the left ticks; no red may appear there.
    const QRect aboveAxis(f.iXLeft + 6, 1, sheet.W(), f.iYBottom - 2);
    QVERIFY2(Ink(image, aboveAxis, rgbRed).isEmpty(), "no power drawn above the load axis");
    // The power drawing appears in the 40 rows below the load axis instead.
    QVERIFY(!Ink(image, QRect(f.iXLeft + 6, f.iYBottom, sheet.W(), 40), rgbRed).isEmpty());
    const TTickSet power = Ticks(TTickAxis::Power, true, axisMax, S);
    // A normalized power scale of 0.39 gives 39 ticks, as the ticks rows show.
    QCOMPARE(int(power.ticks.size()), 39);
    // Only ticks that land between the row below the axis and the bottom frame can be seen.
    const QList<int> rows = TickPixels(power, f.iYBottom, -1, f.iYBottom + 1, image.height() - 2);
    QVERIFY(rows.size() > 20);
    QCOMPARE(BlackInColumn(image, f.iXRight + 15, f.iYBottom + 1), rows);
}

void TestGraph::legend_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<int>("iCurve");
    QTest::addColumn<bool>("multCurves");
    QTest::addColumn<int>("row");

    for (int i = 1; i <= 5; ++i) {
        // Curve i's legend line has its corner at row 10 + 20 * i: 30 for curve 1, 110 for curve
        // 5.
        QTest::addRow("velocity curve %d on row %d", i, 10 + 20 * i) << "V" << i << true << 10 + 20 * i;
        QTest::addRow("power curve %d on row %d", i, 10 + 20 * i) << "P" << i << true << 10 + 20 * i;
    }
    QTest::newRow("single velocity curve: no legend") << "V" << 0 << false << -1;
    QTest::newRow("single power curve: no legend") << "P" << 0 << false << -1;
}

void TestGraph::legend()
{
    QFETCH(QString, kind);
    QFETCH(int, iCurve);
    QFETCH(bool, multCurves);
    QFETCH(int, row);

    const TResult hill = Hill1(10, 1, 110);
    TSheet sheet;
    const TGraphFrame& f = sheet.frame;
    TAxisMax axisMax{110, 11, 60};
    DrawCurves(sheet.canvas, f, hill.Plot(kind, iCurve, multCurves), axisMax);
    // The legend's bold is switched off again before DrawCurves returns.
    QCOMPARE(sheet.canvas.FontBold(), false);
    const QImage& image = sheet.Picture();

    // The graph's top-right corner holds the legend line and nothing else.
    const QRect corner(f.iXRight - 3, 1, image.width() - f.iXRight + 1, f.iYTop + 70);
    if (row < 0) {
        // Without a legend the white pixels' box must be the whole region.
        QCOMPARE(Ink(image, corner, rgbWhite), corner);
        return;
    }
    const QRgb colour = Rgb(kind == QLatin1String("V") ? VelocityColour(iCurve) : PowerColour(iCurve));
    const QRect ink = Ink(image, corner, colour);
    QVERIFY2(InkStartsAt(ink, QPoint(f.iXRight, row)), Describe(ink, QPoint(f.iXRight, row)));
    QVERIFY(ink.height() <= 15);
    // Inside the region only white and the legend colour appear.
    for (int y = corner.top(); y <= corner.bottom(); ++y)
        for (int x = corner.left(); x <= corner.right(); ++x)
            QVERIFY(Rgb(image, x, y) == rgbWhite || Rgb(image, x, y) == colour);

    // "K = " and the K text, in bold.
    QImage scratch(200, 40, QImage::Format_RGB32);
    scratch.fill(Qt::white);
    {
        TCanvas canvas(&scratch);
        canvas.SetFontColor(Qt::black);
        canvas.SetFontBold(true);
        canvas.TextOut(5, 5, QStringLiteral("K = 0.100"));
    }
    // The legend's ink must have the size of a bold "K = 0.100" drawn on its own.
    QCOMPARE(ink.size(), Ink(scratch, scratch.rect(), rgbBlack).size());
}

void TestGraph::laterCurves_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<int>("iCurve");

    for (int i = 1; i <= 5; ++i) {
        QTest::addRow("velocity curve %d", i) << "V" << i;
        QTest::addRow("power curve %d", i) << "P" << i;
    }
}

void TestGraph::laterCurves()
{
    QFETCH(QString, kind);
    QFETCH(int, iCurve);

    // The graph's first curve fixed 110/11/60; this one has other maxima.
    const TResult r = Hill1(10, 1, 310); // Fmax 300, Vmax 30, Pmax 209
    TSheet sheet;
    // The first curve's scales, which a later curve must not change.
    TAxisMax axisMax{110, 11, 60};
    DrawCurves(sheet.canvas, sheet.frame, r.Plot(kind, iCurve, true), axisMax);
    const QImage& image = sheet.Picture();
    int black = 0;
    // Black pixels inside the border come only from ticks and labels.
    for (int y = 1; y < image.height() - 1; ++y)
        black += BlackInRow(image, y).size();

    if (iCurve == 1) {
        // Curve 1 counts as the graph's first curve: its own maxima 300 and 30 give new scales 310
        // and 31.
        QCOMPARE(axisMax.rFAxisMax, 310.0);
        QCOMPARE(axisMax.rVAxisMax, 31.0);
        QVERIFY2(black > 0, "the first curve draws its ticks and load labels");
    } else {
        // Later curves keep the stored scales and draw no ticks or labels.
        QCOMPARE(axisMax.rFAxisMax, 110.0);
        QCOMPARE(axisMax.rVAxisMax, 11.0);
        QCOMPARE(axisMax.rPAxisMax, 60.0);
        QCOMPARE(black, 0);
        // Plotted on the stored scale, the larger curve runs past the frame.
        const QRgb colour = Rgb(kind == QLatin1String("V") ? VelocityColour(iCurve) : PowerColour(iCurve));
        const QRect ink = Ink(image, QRect(0, 0, sheet.frame.iXRight, image.height()), colour);
        // The ink reaches row 1 or above, so the curve leaves through the top.
        QVERIFY(!ink.isEmpty() && ink.top() <= 1);
    }
}

void TestGraph::sameStateSamePixels_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<int>("iCurve");

    QTest::newRow("V single") << "V" << 0;
    QTest::newRow("P single") << "P" << 0;
    QTest::newRow("VP single") << "VP" << 0;
    QTest::newRow("P first of several, with legend") << "P" << 1;
}

void TestGraph::sameStateSamePixels()
{
    QFETCH(QString, kind);
    QFETCH(int, iCurve);

    const TResult hill = Hill1(10, 1, 110);
    const TPlot plot = hill.Plot(kind, iCurve, iCurve > 0);
    // Two sheets and two scale states, drawn independently with one plot.
    TSheet one, two;
    TAxisMax axisOne, axisTwo;
    DrawAll(one, plot, axisOne);
    DrawAll(two, plot, axisTwo);
    const QImage first = one.Picture().copy();
    // Two draws from equal states must give the same pixels.
    QCOMPARE(two.Picture(), first);
    // Drawing the same again over the picture changes no pixel.
    DrawAll(one, plot, axisOne);
    QCOMPARE(one.Picture(), first);
}

void TestGraph::extremeStates_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("model");
    QTest::addColumn<double>("fScale");
    QTest::addColumn<double>("vScale");
    QTest::addColumn<bool>("laterCurve");

    // Hill a=10 b=1 c=110 with its loads and velocities scaled.
    QTest::newRow("VP Fmax 1e300 Pmax 5e299") << "VP"
                                              << "Hill1" << 1e298 << 1.0 << false;
    QTest::newRow("VP all maxima near 1e150") << "VP"
                                              << "Hill1" << 1e148 << 1e149 << false;
    QTest::newRow("P Pmax near 1e300") << "P"
                                       << "Hill1" << 1e150 << 1e148 << false;
    QTest::newRow("V tiny maxima") << "V"
                                   << "Hill1" << 1e-150 << 1e-150 << false;
    QTest::newRow("VP tiny maxima") << "VP"
                                    << "Hill1" << 1e-150 << 1e-150 << false;
    QTest::newRow("VP normalized with velocity 1e300") << "VP"
                                                       << "Hill2" << 1.0 << 1e300 << false;
    QTest::newRow("P normalized with power near 1e3") << "P"
                                                      << "Hill2" << 1.0 << 1e4 << false;
    QTest::newRow("later P curve 1e6 larger") << "P"
                                              << "Hill1" << 1e6 << 1e6 << true;
    QTest::newRow("later V curve 1e300 larger") << "V"
                                                << "Hill1" << 1.0 << 1e300 << true;
    QTest::newRow("later P curve 1e-300 smaller") << "P"
                                                  << "Hill1" << 1e-150 << 1e-150 << true;
}

void TestGraph::extremeStates()
{
    QFETCH(QString, kind);
    QFETCH(QString, model);
    QFETCH(double, fScale);
    QFETCH(double, vScale);
    QFETCH(bool, laterCurve);

    const TForceVelocity base
        = model == QLatin1String("Hill1") ? HillCurve(model, 10, 1, 110, 0) : HillCurve(model, 0, 0, 0, 0.25);
    const TResult r = Curve(base, fScale, vScale);
    // The scaled state must still have a finite, positive power maximum.
    QVERIFY(std::isfinite(r.rPMax) && r.rPMax > 0); // a state Compute accepts

    TSheet sheet;
    const TGraphFrame& f = sheet.frame;
    TAxisMax axisMax;
    int iCurve = 0;
    // The later-curve rows first draw Hill 10/1/110 as curve 1, which fixes the scales; the scaled
    // curve then goes in as curve 2.
    if (laterCurve) {
        const TResult first = Hill1(10, 1, 110);
        DrawAll(sheet, first.Plot(kind, 1, true), axisMax);
        iCurve = 2;
    }
    // A copy, so the scales can be compared after drawing.
    const TAxisMax before = axisMax;
    DrawCurves(sheet.canvas, f, r.Plot(kind, iCurve, laterCurve), axisMax);
    const QImage& image = sheet.Picture();

    if (laterCurve) {
        QCOMPARE(axisMax.rFAxisMax, before.rFAxisMax);
        QCOMPARE(axisMax.rVAxisMax, before.rVAxisMax);
        QCOMPARE(axisMax.rPAxisMax, before.rPAxisMax);
        // Only a curve larger than the stored scales is looked for at the top edge.
        if (r.rFMax > before.rFAxisMax || r.rVMax > before.rVAxisMax) {
            // Far beyond the scale: what shows of it leaves through the top
            // edge (the legend's corner left out).
            const QRgb colour = Rgb(kind == QLatin1String("V") ? VelocityColour(2) : PowerColour(2));
            const QRect ink = Ink(image, QRect(0, 0, f.iXRight, image.height()), colour);
            // The curve may show nothing at all; if it shows, it reaches the top.
            QVERIFY(ink.isEmpty() || ink.top() <= 1);
        }
        return;
    }
    // Even extreme maxima must leave every scale finite and above zero.
    for (double s : {axisMax.rFAxisMax, axisMax.rVAxisMax, axisMax.rPAxisMax})
        QVERIFY(std::isfinite(s) && s > 0);
    const bool normalized = r.rFMax == 1.0;
    // Far up the scale "the next multiple of 10" is the maximum itself, give
    // or take the last bit.
    auto covers = [](double scale, double max) { return scale >= max * (1 - 1e-15); };
    QVERIFY(covers(axisMax.rFAxisMax, r.rFMax) && covers(axisMax.rPAxisMax, r.rPMax));
    // A normalized velocity scale is 1 whatever the velocities, so it need not cover them.
    QVERIFY(normalized || covers(axisMax.rVAxisMax, r.rVMax));

    // The load ticks stand where the tick list says, or not at all when there
    // are more of them than pixels.
    const TTickSet load = Ticks(TTickAxis::Load, normalized, axisMax, sheet.W());
    // Both sides come from the same tick list: either the ticks are drawn or the flagged set lists
    // none.
    QCOMPARE(BlackInRow(image, f.iYBottom + 5), TickPixels(load, f.iXLeft, 1, 1, image.width() - 2));
}

void TestGraph::tickLabelsUseOneDigitSystem_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<bool>("normalized");
    // Whole-number and decimal labels for each locale; two of these locales write digits other
    // than 0..9 by default.
    for (const char* name : {"en_US", "de_DE", "ar_EG", "fa_IR"}) {
        QTest::addRow("%s, whole-number labels", name) << QString::fromLatin1(name) << false;
        QTest::addRow("%s, decimal labels", name) << QString::fromLatin1(name) << true;
    }
}

// Every tick label is written in the digits the result fields show: the
// locale's own, for whole numbers and decimals alike, and reads as the
// tick's value.
void TestGraph::tickLabelsUseOneDigitSystem()
{
    QFETCH(QString, locale);
    QFETCH(bool, normalized);
    const QLocale regional(locale);
    // The locale's zero; its ten digits are zero..zero + 9.
    const char16_t zero = regional.zeroDigit().at(0).unicode();
    // The digits of a result field in this locale.
    for (QChar ch : FormatResult(123.456, regional))
        if (ch.isDigit())
            QVERIFY(ch.unicode() >= zero && ch.unicode() <= zero + 9);

    // Hill 10/1/110's maxima give 110/11/60; the normalized case gives 1/1/0.25.
    const TAxisMax scales = normalized ? AxisScales(1, 1, 0.25) : AxisScales(100, 10, 53.667);
    for (TTickAxis axis : {TTickAxis::Load, TTickAxis::Velocity, TTickAxis::Power}) {
        // Ticks is called here with the locale passed in rather than taken from the default.
        const TTickSet set = Ticks(axis, normalized, scales, 500, regional);
        QVERIFY(!set.ticks.empty());
        for (size_t k = 0; k < set.ticks.size(); ++k) {
            const QString& label = set.ticks[k].sLabel;
            double value = 0, scale = 1;
            bool fraction = false;
            // Reads the label in the locale's digits; any non-digit is taken for the decimal
            // separator, after which each digit counts a tenth as much.
            for (QChar ch : label) {
                if (!ch.isDigit()) {
                    fraction = true; // the decimal separator
                    continue;
                }
                QVERIFY2(ch.unicode() >= zero && ch.unicode() <= zero + 9, qPrintable(label));
                const int digit = ch.unicode() - zero;
                if (fraction) {
                    scale /= 10;
                    value += digit * scale;
                } else {
                    value = value * 10 + digit;
                }
            }
            // The k-th label must read (k + 1) steps: 0.01 for normalized power, 0.1 for other
            // normalized axes, 1 for whole-number velocity and 10 for the rest; the third
            // normalized power label reads 0.03.
            const double step
                = normalized ? (axis == TTickAxis::Power ? 0.01 : 0.1) : (axis == TTickAxis::Velocity ? 1 : 10);
            QVERIFY2(std::abs(value - (k + 1) * step) < 1e-9, qPrintable(label));
        }
    }
}

namespace {

// A paint device that draws nothing and counts the shapes handed to it:
// every rectangle, path, line and polygon call once.
class TCountingEngine : public QPaintEngine {
public:
    // Claims every feature, so QPainter passes its calls to this engine rather than breaking them
    // down.
    TCountingEngine() : QPaintEngine(QPaintEngine::AllFeatures) { }
    int iCalls = 0;
    // begin succeeds, so a QPainter opened on the device goes ahead.
    bool begin(QPaintDevice*) override { return true; }
    bool end() override { return true; }
    void updateState(const QPaintEngineState&) override { }
    // Each call counts once whatever its count argument, so a batch of shapes counts as a single
    // shape.
    void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override { ++iCalls; }
    void drawRects(const QRect*, int) override { ++iCalls; }
    void drawRects(const QRectF*, int) override { ++iCalls; }
    void drawPath(const QPainterPath&) override { ++iCalls; }
    void drawLines(const QLine*, int) override { ++iCalls; }
    void drawLines(const QLineF*, int) override { ++iCalls; }
    void drawPolygon(const QPoint*, int, PolygonDrawMode) override { ++iCalls; }
    void drawPolygon(const QPointF*, int, PolygonDrawMode) override { ++iCalls; }
    void drawTextItem(const QPointF&, const QTextItem&) override { ++iCalls; }
    Type type() const override { return QPaintEngine::User; }
};

class TCountingDevice : public QPaintDevice {
public:
    TCountingDevice(int width, int height) : iWidth(width), iHeight(height) { }
    // paintEngine is const, so the engine is mutable in order to be returned as writable.
    QPaintEngine* paintEngine() const override { return &engine; }
    int Calls() const { return engine.iCalls; }

protected:
    // A 96 dpi, 32-bit device of the given size; the engine's counts stand in for drawn pixels.
    int metric(PaintDeviceMetric m) const override
    {
        switch (m) {
        case PdmWidth:
            return iWidth;
        case PdmHeight:
            return iHeight;
        case PdmDpiX:
        case PdmDpiY:
        case PdmPhysicalDpiX:
        case PdmPhysicalDpiY:
            return 96;
        case PdmDevicePixelRatioScaled:
            // The pixel ratio in Qt's scaled form, devicePixelRatioFScale itself, i.e. a ratio of
            // 1.
            return int(devicePixelRatioFScale());
        case PdmDepth:
            return 32;
        default:
            return 1;
        }
    }

private:
    int iWidth, iHeight;
    mutable TCountingEngine engine;
};

// The graph of Hill1 10/1/110 (Fmax 100, Vmax 11) of the given kind.
TGraphRecord HillRecord(const QString& kind)
{
    const TCurveRequest request{TModel::Hill1, {QStringLiteral("10"), QStringLiteral("1"), QStringLiteral("110")}};
    TGraphRecord record;
    TRecordFailure failure;
    // Every marker test depends on this graph, so a failure to build it stops the run with its
    // message.
    if (!BuildGraphRecord({request}, KindId(kind), GraphSizeForDpi(96), QLocale::c(), record, failure))
        qFatal("%s", qPrintable(failure.sMessage));
    return record;
}

} // namespace

// Lets TMeasuredPoints be a data column.
Q_DECLARE_METATYPE(TMeasuredPoints)

void TestGraph::measuredMarkers_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<TMeasuredPoints>("points");
    QTest::addColumn<int>("maxShapes"); // handed to the device for the markers
    // Builds points on the Hill 10/1/110 curve, V = 110 / (F + 10) - 1: F 0 gives 10, F 100 gives
    // 0.
    auto onCurve = [](std::initializer_list<double> loads) {
        TMeasuredPoints p;
        for (double F : loads) {
            p.aF.push_back(F);
            p.aV.push_back(110 / (F + 10) - 1);
        }
        return p;
    };
    const TMeasuredPoints spread = onCurve({0, 12, 25, 37, 50, 62, 75, 87, 99});
    // The most shapes the markers may add; VP draws two colours, so its counts run higher.
    QTest::newRow("v, spread") << QStringLiteral("V") << spread << 1;
    QTest::newRow("p, spread") << QStringLiteral("P") << spread << 1;
    QTest::newRow("vp, spread") << QStringLiteral("VP") << spread << 4;
    // Squares that share pixels: each later one covers the earlier.
    QTest::newRow("v, overlapping neighbours") << QStringLiteral("V") << onCurve({30, 30.5, 31, 31.5, 32, 45, 45.2}) << 7;
    QTest::newRow("vp, overlapping neighbours") << QStringLiteral("VP") << onCurve({30, 30.5, 31, 31.5, 32}) << 10;
    // The same square again after another that covers part of it: the
    // second one is on top.
    QTest::newRow("v, a square drawn again on top") << QStringLiteral("V") << TMeasuredPoints{{40, 41, 40}, {3, 3.1, 3}} << 3;
    QTest::newRow("v, a square drawn again under") << QStringLiteral("V") << TMeasuredPoints{{41, 40, 41}, {3.1, 3, 3.1}} << 3;
    // Velocity and power markers of different points on one spot.
    QTest::newRow("vp, the colours cross") << QStringLiteral("VP") << TMeasuredPoints{{20, 40, 60}, {2, 1, 0.5}} << 6;
    // Thousands of scattered points, many on the same pixels.
    TMeasuredPoints cloud;
    // A fixed seed, so every run gets the same cloud.
    std::mt19937 generator(5);
    std::uniform_real_distribution<double> load(0, 100), noise(-0.3, 0.3);
    for (int i = 0; i < 5000; ++i) {
        const double F = load(generator);
        cloud.aF.push_back(F);
        // Noise could push a velocity below zero; it is clamped to 0.
        cloud.aV.push_back(std::max(0.0, 110 / (F + 10) - 1 + noise(generator)));
    }
    QTest::newRow("vp, a cloud of 5000") << QStringLiteral("VP") << cloud << 5000;
    // Thousands of points on one spot: one square.
    TMeasuredPoints same{std::vector<double>(5000, 50.0), std::vector<double>(5000, 110.0 / 60 - 1)};
    QTest::newRow("vp, 5000 on one spot") << QStringLiteral("VP") << same << 2;
}

// The markers leave the pixels of white squares outlined 2 units wide,
// drawn one by one in order (the velocity marker of a point, then its power
// marker), while the device is handed a few shapes, not one per point.
void TestGraph::measuredMarkers()
{
    QFETCH(QString, kind);
    QFETCH(TMeasuredPoints, points);
    QFETCH(int, maxShapes);
    TGraphRecord record = HillRecord(kind);
    // The graph without markers, painted over below one square at a time with QPainter as the
    // reference.
    QImage expected = RenderGraph(record, QLocale::c());
    {
        QPainter painter(&expected);
        painter.setRenderHint(QPainter::Antialiasing, false);
        painter.setBrush(Qt::white);
        const TGraphFrame f = FrameForImage(record.iWidth, record.iHeight);
        const int W = f.iXRight - f.iXLeft, H = f.iYBottom - f.iYTop;
        // Values below 0 or beyond the scale get no square. Each square is a 6 x 6 white rectangle
        // from (x - 3, y - 3) with a 2-wide pen, square caps and bevel joins.
        auto square = [&](int x, double value, double axisMax, int span, const QColor& colour) {
            if (value < 0 || value > axisMax)
                return;
            QPen pen(colour);
            pen.setWidth(2);
            pen.setCapStyle(Qt::SquareCap);
            pen.setJoinStyle(Qt::BevelJoin);
            painter.setPen(pen);
            // span is H for velocity and the record's power span for power, so power squares
            // follow the same span as the power curve.
            const int y = f.iYBottom - MapToPixel(value, axisMax, span);
            painter.drawRect(x - 3, y - 3, 6, 6);
        };
        for (size_t i = 0; i < points.aF.size(); ++i) {
            // Loads outside 0..the load scale give neither marker.
            if (points.aF[i] < 0 || points.aF[i] > record.axisMax.rFAxisMax)
                continue;
            const int x = f.iXLeft + MapToPixel(points.aF[i], record.axisMax.rFAxisMax, W);
            // For each point the velocity square comes before the power square, which therefore
            // lies on top.
            if (kind != QLatin1String("P"))
                square(x, points.aV[i], record.axisMax.rVAxisMax, H, VelocityColour(record.curves.back().iCurve));
            if (kind != QLatin1String("V"))
                square(x, points.aF[i] * points.aV[i], record.axisMax.rPAxisMax, record.iPowerSpan,
                       PowerColour(record.curves.back().iCurve));
        }
    }
    // The graph without markers, on a counting device, gives the baseline call count.
    TCountingDevice bare(record.iWidth, record.iHeight);
    {
        TCanvas canvas(&bare);
        DrawGraphRecord(canvas, record, QLocale::c());
    }
    // The points are attached to the last curve only now, after the reference and baseline were
    // drawn without them.
    record.curves.back().measured = points;
    const QImage drawn = RenderGraph(record, QLocale::c());
    QCOMPARE(drawn.size(), expected.size());
    for (int y = 0; y < drawn.height(); ++y) {
        for (int x = 0; x < drawn.width(); ++x) {
            if (Rgb(drawn, x, y) != Rgb(expected, x, y))
                QFAIL(qPrintable(QStringLiteral("pixel (%1, %2): %3, one by one %4")
                                     .arg(x)
                                     .arg(y)
                                     .arg(Rgb(drawn, x, y), 6, 16)
                                     .arg(Rgb(expected, x, y), 6, 16)));
        }
    }
    TCountingDevice marked(record.iWidth, record.iHeight);
    {
        TCanvas canvas(&marked);
        DrawGraphRecord(canvas, record, QLocale::c());
    }
    // The extra calls are the markers' shapes; they must stay within the row's bound.
    QVERIFY2(marked.Calls() - bare.Calls() <= maxShapes,
             qPrintable(QStringLiteral("%1 shapes for the markers").arg(marked.Calls() - bare.Calls())));
}

TENSI_TEST_MAIN(TestGraph)
#include "tst_graph.moc"
