// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/readoutoverlay.h"

#include "graph/graph.h"

#include <QFontMetrics>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace {

const int iPadding = 4;      // between the label's border and its text
const int iLabelOffset = 14; // from the pointer to the label's corner, clear of the cursor

} // namespace

QColor TReadoutOverlay::CrosshairColour()
{
    return QColor(0x90, 0x90, 0x90);
}

QRegion TReadoutOverlay::Covered() const
{
    QRegion region;
    if (!readout.bInside)
        return region;
    region += crosshair;
    region += label;
    return region;
}

void TReadoutOverlay::Refresh(const TGraphRecord* record, QSize viewSize, const QFont& font)
{
    readout = {};
    lines.clear();
    crosshair = label = QRect();
    if (!bPointer || !record || record->iWidth <= 0 || record->iHeight <= 0 || viewSize.isEmpty())
        return;

    // View coordinates to drawing units and back: the bitmap fills the view.
    const double toUnitX = double(record->iWidth) / viewSize.width();
    const double toUnitY = double(record->iHeight) / viewSize.height();
    readout = ReadOut(*record, QPointF(pointer.x() * toUnitX, pointer.y() * toUnitY));
    if (!readout.bInside)
        return;
    lines = readout.Lines();

    const TGraphFrame f = FrameForImage(record->iWidth, record->iHeight);
    const int x = int(std::floor(pointer.x()));
    const int top = int(std::floor(f.iYTop / toUnitY));
    const int bottom = int(std::ceil(f.iYBottom / toUnitY));
    crosshair = QRect(x, top, 1, bottom - top + 1);

    if (labelFont != font || iLineHeight == 0) {
        labelFont = font;
        const QFontMetrics metrics(labelFont);
        iLineHeight = metrics.height();
        iAscent = metrics.ascent();
    }
    const QFontMetrics metrics(labelFont);
    int textWidth = 0;
    for (const TReadoutLine& line : lines)
        textWidth = std::max(textWidth, metrics.horizontalAdvance(line.sText));
    const QSize size(textWidth + 2 * iPadding + 1, int(lines.size()) * iLineHeight + 2 * iPadding + 1);
    // Below right of the pointer, or on the other side where the view ends.
    QPoint corner(x + iLabelOffset, int(pointer.y()) + iLabelOffset);
    if (corner.x() + size.width() > viewSize.width())
        corner.setX(x - iLabelOffset - size.width());
    if (corner.y() + size.height() > viewSize.height())
        corner.setY(int(pointer.y()) - iLabelOffset - size.height());
    corner.setX(std::max(corner.x(), 0));
    corner.setY(std::max(corner.y(), 0));
    label = QRect(corner, size);
}

QRegion TReadoutOverlay::MoveTo(const TGraphRecord* record, QPointF pos, QSize viewSize, const QFont& font)
{
    QRegion dirty = Covered();
    bPointer = true;
    pointer = pos;
    Refresh(record, viewSize, font);
    return dirty + Covered();
}

QRegion TReadoutOverlay::Hide()
{
    const QRegion dirty = Covered();
    bPointer = false;
    readout = {};
    lines.clear();
    crosshair = label = QRect();
    return dirty;
}

void TReadoutOverlay::Paint(QPainter& painter) const
{
    if (!readout.bInside)
        return;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.fillRect(crosshair, CrosshairColour());

    painter.setPen(QColor(0x90, 0x90, 0x90));
    painter.setBrush(QColor(0xFF, 0xFF, 0xFF, 0xE6));
    painter.drawRect(label.adjusted(0, 0, -1, -1));
    painter.setFont(labelFont);
    int baseline = label.top() + iPadding + iAscent;
    for (const TReadoutLine& line : lines) {
        painter.setPen(line.colour);
        painter.drawText(QPoint(label.left() + iPadding, baseline), line.sText);
        baseline += iLineHeight;
    }
    painter.restore();
}
