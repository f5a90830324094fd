// SPDX-License-Identifier: GPL-3.0-or-later
// The application style the program starts with: the menu bar's overflow
// button gets its icon only when the button is painted, and then the same
// pixels as from the style underneath.
#include "support/testmain.h"
#include "ui/deferredicons.h"

#include <QMenuBar>
#include <QProxyStyle>
#include <QStyleFactory>
#include <QStyleOption>

namespace {

// The base style, counting the overflow icons asked of it.
class TCountingStyle : public QProxyStyle {
public:
    explicit TCountingStyle(QStyle* base) : QProxyStyle(base) { }
    QIcon standardIcon(StandardPixmap which, const QStyleOption* option, const QWidget* widget) const override
    {
        if (which == SP_ToolBarHorizontalExtensionButton || which == SP_ToolBarVerticalExtensionButton)
            ++iOverflowIcons;
        return QProxyStyle::standardIcon(which, option, widget);
    }
    mutable int iOverflowIcons = 0;
};

// A menu bar with more menus than its width holds, so that the overflow
// button shows, painted as on the screen.
QImage NarrowMenuBar(int width)
{
    QMenuBar bar;
    for (const char* title : {"&Model", "&Settings", "&Graph", "&Help", "&Window", "&Tools"})
        bar.addMenu(QString::fromLatin1(title))->addAction(QStringLiteral("Entry"));
    bar.resize(width, bar.sizeHint().height());
    bar.show();
    QCoreApplication::processEvents();
    return bar.grab().toImage();
}

} // namespace

class TestStartup : public QObject {
    Q_OBJECT

private slots:
    void cleanup();
    void overflowIconWaitsForItsPaint();
    void overflowIconIsTheStyles_data();
    void overflowIconIsTheStyles();
    void wrapsTheStyleOnce();
};

void TestStartup::cleanup() { QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion"))); }

void TestStartup::overflowIconWaitsForItsPaint()
{
    const QImage plain = NarrowMenuBar(120);
    auto* counting = new TCountingStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    QApplication::setStyle(new TDeferredIconStyle(counting));
    {
        QMenuBar wide;
        wide.addMenu(QStringLiteral("&Model"));
        wide.resize(600, wide.sizeHint().height());
        wide.show();
        QCoreApplication::processEvents();
        wide.grab();
        QCOMPARE(counting->iOverflowIcons, 0);
    }
    const QImage deferred = NarrowMenuBar(120);
    QVERIFY(counting->iOverflowIcons > 0);
    QCOMPARE(deferred, plain);
}

void TestStartup::overflowIconIsTheStyles_data()
{
    QTest::addColumn<int>("which");
    QTest::addColumn<int>("mode");
    QTest::addColumn<double>("ratio");
    QTest::addColumn<bool>("rightToLeft");
    const auto horizontal = int(QStyle::SP_ToolBarHorizontalExtensionButton);
    const auto vertical = int(QStyle::SP_ToolBarVerticalExtensionButton);
    QTest::newRow("horizontal") << horizontal << int(QIcon::Normal) << 1.0 << false;
    QTest::newRow("horizontal, right to left") << horizontal << int(QIcon::Normal) << 1.0 << true;
    QTest::newRow("horizontal, disabled") << horizontal << int(QIcon::Disabled) << 1.0 << false;
    QTest::newRow("horizontal, active, 1.25") << horizontal << int(QIcon::Active) << 1.25 << false;
    QTest::newRow("horizontal, 2") << horizontal << int(QIcon::Normal) << 2.0 << false;
    QTest::newRow("vertical, 2, disabled") << vertical << int(QIcon::Disabled) << 2.0 << false;
}

void TestStartup::overflowIconIsTheStyles()
{
    QFETCH(int, which);
    QFETCH(int, mode);
    QFETCH(double, ratio);
    QFETCH(bool, rightToLeft);
    std::unique_ptr<QStyle> base(QStyleFactory::create(QStringLiteral("Fusion")));
    TDeferredIconStyle deferred(QStyleFactory::create(QStringLiteral("Fusion")));
    QStyleOption option;
    option.direction = rightToLeft ? Qt::RightToLeft : Qt::LeftToRight;
    const auto sp = QStyle::StandardPixmap(which);
    const QIcon expected = base->standardIcon(sp, &option);
    const QIcon icon = deferred.standardIcon(sp, &option);
    QVERIFY(!icon.isNull());
    QCOMPARE(icon.availableSizes(), expected.availableSizes());
    for (const int side : {12, 16, 24, 32}) {
        const QSize size(side, side);
        QCOMPARE(icon.actualSize(size, QIcon::Mode(mode)), expected.actualSize(size, QIcon::Mode(mode)));
        const QPixmap got = icon.pixmap(size, ratio, QIcon::Mode(mode));
        const QPixmap want = expected.pixmap(size, ratio, QIcon::Mode(mode));
        QCOMPARE(got.devicePixelRatio(), want.devicePixelRatio());
        QCOMPARE(got.toImage(), want.toImage());
    }
}

void TestStartup::wrapsTheStyleOnce()
{
    UseDeferredStyleIcons();
    auto* style = qobject_cast<TDeferredIconStyle*>(QApplication::style());
    QVERIFY(style);
    QCOMPARE(style->baseStyle()->name().toLower(), QStringLiteral("fusion"));
    UseDeferredStyleIcons();
    QCOMPARE(QApplication::style(), style);
}

TENSI_TEST_MAIN(TestStartup)
#include "tst_startup.moc"
