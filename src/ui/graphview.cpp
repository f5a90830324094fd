// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/graphview.h"

#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>

TGraphView::TGraphView(QWidget* parent) : QWidget(parent)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMouseTracking(true);
}

TGraphSize TGraphView::AllocateBitmap()
{
    const TGraphSize size = GraphSizeForView(width(), height(), devicePixelRatioF());
    bitmap = QImage(size.iWidth * size.iUnit, size.iHeight * size.iUnit, QImage::Format_RGB32);
    bitmap.setDevicePixelRatio(size.iUnit);
    bitmap.fill(Qt::white);
    return size;
}

void TGraphView::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    const qreal ratio = devicePixelRatioF();
    const QRectF shown(0, 0, bitmap.width() / ratio, bitmap.height() / ratio);
    // A bitmap of whole drawing units can fall short of the view by less
    // than a unit at the right and bottom.
    if (shown.width() < width() || shown.height() < height())
        painter.fillRect(rect(), Qt::white);
    painter.drawImage(shown, bitmap);
    // A whole repaint follows a change of the graph: read it afresh where
    // the pointer is.
    if (QRegion(rect()).subtracted(event->region()).isEmpty())
        overlay.Refresh(record, size(), font());
    overlay.Paint(painter);
}

void TGraphView::mouseMoveEvent(QMouseEvent* event)
{
    update(overlay.MoveTo(record, event->position(), size(), font()));
    QWidget::mouseMoveEvent(event);
}

void TGraphView::leaveEvent(QEvent* event)
{
    update(overlay.Hide());
    QWidget::leaveEvent(event);
}
