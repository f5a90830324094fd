// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QCoreApplication>
#include <QFont>
#include <QFontMetrics>
#include <QLabel>
#include <QWidget>
#include <QtMath>

#include <algorithm>

// The windows are designed for 120 pixels per inch. Qt turns a denser screen
// into a device pixel ratio already, so logical positions are the design
// values × logical DPI / 120 and are not multiplied by the ratio again.
class TDesignScale {
public:
    explicit TDesignScale(const QWidget* widget) : rScale(widget->logicalDpiY() / 120.0) { }

    int operator()(int designValue) const { return qRound(designValue * rScale); }

    void Place(QWidget* widget, int left, int top, int width, int height) const
    {
        widget->setGeometry((*this)(left), (*this)(top), (*this)(width), (*this)(height));
    }

    // A font whose character cell (ascent plus descent) is the design
    // height, scaled.
    QFont Font(int designHeight, const QString& family = QString()) const
    {
        const int cell = std::max((*this)(designHeight), 1);
        QFont font;
        if (!family.isEmpty())
            font.setFamily(family);
        int size = cell;
        font.setPixelSize(size);
        while (size > 1 && QFontMetrics(font).height() > cell)
            font.setPixelSize(--size);
        return font;
    }

    // The bold, centred title line both windows show at the top.
    QLabel* NewHeading(QWidget* parent, int left) const
    {
        auto* heading = new QLabel(QCoreApplication::translate("Heading", "Physiology: Tetanized Tensigraph."), parent);
        heading->setAlignment(Qt::AlignCenter);
        QFont font = Font(20);
        font.setBold(true);
        heading->setFont(font);
        Place(heading, left, 5, 518, 30);
        return heading;
    }

private:
    double rScale;
};
