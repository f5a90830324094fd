#include "ui/graphview.h"

#include <QPainter>

TGraphView::TGraphView(QWidget* parent) : QWidget(parent)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void TGraphView::AllocateBitmap()
{
    const qreal ratio = devicePixelRatioF();
    bitmap = QImage(qRound(width() * ratio), qRound(height() * ratio), QImage::Format_RGB32);
    bitmap.fill(Qt::white);
}

void TGraphView::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const qreal ratio = devicePixelRatioF();
    painter.drawImage(QRectF(0, 0, bitmap.width() / ratio, bitmap.height() / ratio), bitmap);
}
