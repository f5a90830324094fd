// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/deferredicons.h"

#include <QApplication>
#include <QIconEngine>
#include <QPainter>
#include <QPointer>
#include <QStyleFactory>
#include <QStyleOption>

#include <optional>

namespace {

// An icon that asks the style for the real one on first use and then hands
// every request to it unchanged (sizes as asked, scale 1, so Qt's own
// device-pixel-ratio handling runs once, around this engine).
class TDeferredIconEngine final : public QIconEngine {
public:
    TDeferredIconEngine(QStyle* style, QStyle::StandardPixmap which, const QStyleOption* option, const QWidget* widget)
        : style(style), which(which), widget(widget)
    {
        if (option)
            this->option = *option;
    }

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override
    {
        Icon().paint(painter, rect, Qt::AlignCenter, mode, state);
    }

    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        return Icon().pixmap(size, 1.0, mode, state);
    }

    QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        return pixmap(size, mode, state).size();
    }

    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override
    {
        return Icon().availableSizes(mode, state);
    }

    // Asked when the button is made: answered without reading the icon.
    bool isNull() override { return icon ? icon->isNull() : style.isNull(); }

    QString key() const override { return QStringLiteral("TDeferredIconEngine"); }

    QIconEngine* clone() const override { return new TDeferredIconEngine(*this); }

private:
    TDeferredIconEngine(const TDeferredIconEngine&) = default;

    const QIcon& Icon()
    {
        if (!icon)
            icon = style ? style->standardIcon(which, option ? &*option : nullptr, widget) : QIcon();
        return *icon;
    }

    QPointer<QStyle> style;
    QStyle::StandardPixmap which;
    std::optional<QStyleOption> option;
    QPointer<const QWidget> widget;
    std::optional<QIcon> icon;
};

} // namespace

TDeferredIconStyle::TDeferredIconStyle(QStyle* base) : QProxyStyle(base) { }

QIcon TDeferredIconStyle::standardIcon(StandardPixmap which, const QStyleOption* option, const QWidget* widget) const
{
    if (which == SP_ToolBarHorizontalExtensionButton || which == SP_ToolBarVerticalExtensionButton)
        return QIcon(new TDeferredIconEngine(baseStyle(), which, option, widget));
    return QProxyStyle::standardIcon(which, option, widget);
}

void UseDeferredStyleIcons()
{
    QStyle* current = QApplication::style();
    if (!current || qobject_cast<TDeferredIconStyle*>(current) || !qApp->styleSheet().isEmpty())
        return;
    QStyle* base = QStyleFactory::create(current->name());
    if (!base)
        return;
    QApplication::setStyle(new TDeferredIconStyle(base));
}
