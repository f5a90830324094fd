// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "graph/readout.h"

#include <QFont>
#include <QPointF>
#include <QRect>
#include <QRegion>
#include <QSize>

class QPainter;

// The crosshair and the value label that follow the pointer over the graph
// view. They are painted over the bitmap, never into it, so what is copied,
// saved or printed stays the graph alone. Positions are in the view's
// logical coordinates; the record is read in its own drawing units, the
// bitmap spanning the whole view.
class TReadoutOverlay {
public:
    // The pointer is at `pos` over a view of `viewSize` showing `record`
    // (may be null). Returns the area to repaint: where the overlay was and
    // where it is now.
    QRegion MoveTo(const TGraphRecord* record, QPointF pos, QSize viewSize, const QFont& font);
    // The pointer has left: returns the area the overlay covered.
    QRegion Hide();
    // Computes the overlay again at the last pointer position, for a record
    // that may have changed since.
    void Refresh(const TGraphRecord* record, QSize viewSize, const QFont& font);

    void Paint(QPainter& painter) const;

    bool IsShown() const { return readout.bInside; }
    const TReadout& Readout() const { return readout; }
    QRect CrosshairRect() const { return crosshair; }
    QRect LabelRect() const { return label; }

    // The crosshair's colour, a grey no curve or axis is drawn in.
    static QColor CrosshairColour();

private:
    QRegion Covered() const;

    bool bPointer = false; // a pointer position is known
    QPointF pointer;
    TReadout readout;
    std::vector<TReadoutLine> lines;
    QRect crosshair; // the line, in view coordinates
    QRect label;     // the label's box, border included
    QFont labelFont;
    int iLineHeight = 0;
    int iAscent = 0;
};
