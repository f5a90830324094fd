// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QProxyStyle>

// The application's style, with the icons of the menu bar's and toolbars'
// overflow buttons read when first painted rather than when the button is
// made. QMenuBar makes its overflow button in its constructor, and Qt's styles
// read that icon from a PNG added without a size, which makes Qt load and ask
// every image format plugin (about 0.7 MiB and a few milliseconds at start)
// for a button that shows only when the menus do not fit. Everything else,
// and the icon itself once painted, is the base style's.
class TDeferredIconStyle : public QProxyStyle {
    Q_OBJECT
public:
    explicit TDeferredIconStyle(QStyle* base);

    QIcon standardIcon(StandardPixmap which, const QStyleOption* option = nullptr,
                       const QWidget* widget = nullptr) const override;
};

// Wraps the application's current style (whichever the desktop or -style
// chose) in a TDeferredIconStyle. Does nothing if it is wrapped already, if
// a style sheet is set, or if the style cannot be made again by its name.
void UseDeferredStyleIcons();
