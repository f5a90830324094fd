// SPDX-License-Identifier: GPL-3.0-or-later
// The graph view shows its bitmap one bitmap pixel to one device pixel, at
// every density: the test runs on screens of ratio 1, 1.25 and 2
// (tensi_add_test's RATIO), and the picture the widget paints is compared
// with the bitmap.
#include "support/testmain.h"
#include "support/screen.h"
#include "ui/graphview.h"

#include <QRandomGenerator>
#include <QtTest>

class TestGraphView : public QObject {
    Q_OBJECT

private slots:
    void showsTheBitmapOneToOne();
};

void TestGraphView::showsTheBitmapOneToOne()
{
    const double ratio = ScreenRatio();
    TGraphView view;
    view.resize(932, 480);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    QCOMPARE(view.devicePixelRatioF(), ratio);
    view.AllocateBitmap();
    QImage& bitmap = view.Bitmap();
    QCOMPARE(bitmap.width(), qRound(932 * ratio));
    QCOMPARE(bitmap.height(), qRound(480 * ratio));

    // Noise from a fixed seed: any scaling or shift of one pixel shows.
    QRandomGenerator random(20261216);
    for (int y = 0; y < bitmap.height(); ++y)
        for (int x = 0; x < bitmap.width(); ++x)
            bitmap.setPixel(x, y, random.generate() | 0xFF000000);
    view.update();

    const QImage shown = view.grab().toImage().convertToFormat(QImage::Format_RGB32);
    QCOMPARE(shown.size(), bitmap.size());
    const QImage expected = bitmap.convertToFormat(QImage::Format_RGB32);
    for (int y = 0; y < shown.height(); ++y)
        for (int x = 0; x < shown.width(); ++x)
            if (shown.pixel(x, y) != expected.pixel(x, y))
                QFAIL(qPrintable(QString("pixel (%1, %2) differs").arg(x).arg(y)));
}

TENSI_TEST_MAIN(TestGraphView)
#include "tst_graphview.moc"
