#include "ui/graphview.h"

#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>

TGraphView::TGraphView(QWidget* parent) : QWidget(parent)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMouseTracking(true);
}

void TGraphView::AllocateBitmap()
{
    const qreal ratio = devicePixelRatioF();
    bitmap = QImage(qRound(width() * ratio), qRound(height() * ratio), QImage::Format_RGB32);
    bitmap.fill(Qt::white);
}

void TGraphView::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    const qreal ratio = devicePixelRatioF();
    painter.drawImage(QRectF(0, 0, bitmap.width() / ratio, bitmap.height() / ratio), bitmap);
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
