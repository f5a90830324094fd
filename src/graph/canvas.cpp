// SPDX-License-Identifier: GPL-3.0-or-later
#include "graph/canvas.h"

#include <QFontMetrics>
#include <QPainterPath>
#include <QTransform>
#include <algorithm>

TCanvas::TCanvas(QPaintDevice* device)
    : device(device), unit(std::max(1, qRound(device->devicePixelRatioF()))), normalFont(DefaultFont()),
      boldFont(DefaultFont())
{
    boldFont.setBold(true);
    normalAscent = QFontMetrics(normalFont, device).ascent();
    boldAscent = QFontMetrics(boldFont, device).ascent();
}

TCanvas::TCanvas(QPainter& painter) : TCanvas(painter.device())
{
    borrowed = &painter;
    baseTransform = painter.transform();
    borrowed->setRenderHint(QPainter::Antialiasing, false);
    borrowed->setRenderHint(QPainter::TextAntialiasing, false);
    ApplyPen();
}

TCanvas::~TCanvas()
{
    Flush();
}

QFont TCanvas::DefaultFont()
{
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(14);
    font.setStyleStrategy(QFont::NoAntialias);
    return font;
}

QPainter& TCanvas::Painter()
{
    if (borrowed)
        return *borrowed;
    if (!painter) {
        painter = std::make_unique<QPainter>(device);
        painter->setRenderHint(QPainter::Antialiasing, false);
        painter->setRenderHint(QPainter::TextAntialiasing, false);
        ApplyPen();
    }
    return *painter;
}

void TCanvas::ApplyPen()
{
    QPainter* active = borrowed ? borrowed : painter.get();
    if (!active)
        return;
    QPen pen(penColor);
    pen.setWidth(penWidth);
    pen.setCapStyle(Qt::SquareCap);
    // A mitred corner keeps the corner pixel of a rectangle outline at any
    // number of pixels per unit; at 1 pixel per unit an odd-width outline
    // lights the same pixels with either join, while an even-width one loses
    // its left corner pixels to a bevel, as it always has.
    pen.setJoinStyle(penWidth % 2 != 0 ? Qt::MiterJoin : Qt::BevelJoin);
    active->setPen(pen);
    // An odd pen width covers whole pixels on either side of the coordinate
    // at 1 pixel per unit (width 1 lights the row y itself); scaled to n pixels
    // it would be centred on the unit's top-left corner instead, n / 2 pixels
    // too far up and left. Shifting by that much puts every line on the same
    // units as at 1 pixel per unit; even widths already are.
    const qreal shift = penWidth % 2 != 0 ? qreal(unit / 2) / unit : 0.0;
    active->setTransform(QTransform::fromTranslate(shift, shift) * baseTransform);
}

void TCanvas::DrawPendingLines()
{
    if (pendingLines.size() < 2) {
        pendingLines.clear();
        return;
    }
    // Each LineTo is a segment of its own with its own caps, as if drawn one
    // by one; handing them over together is several times faster than one
    // wide polyline, whose joins Qt computes at length.
    QList<QLine> segments;
    segments.reserve(pendingLines.size() - 1);
    for (qsizetype i = 1; i < pendingLines.size(); ++i)
        segments.append(QLine(pendingLines[i - 1], pendingLines[i]));
    pendingLines.clear();
    Painter().drawLines(segments);
}

void TCanvas::Flush()
{
    DrawPendingLines();
    painter.reset();
}

void TCanvas::SetPenColor(const QColor& color)
{
    DrawPendingLines();
    penColor = color;
    ApplyPen();
}

void TCanvas::SetPenWidth(int width)
{
    DrawPendingLines();
    penWidth = width;
    ApplyPen();
}

void TCanvas::SetBrushColor(const QColor& color)
{
    brushColor = color;
}

void TCanvas::SetFontColor(const QColor& color)
{
    fontColor = color;
}

void TCanvas::SetFontBold(bool bold)
{
    fontBold = bold;
}

void TCanvas::MoveTo(int x, int y)
{
    DrawPendingLines();
    penPos = QPoint(x, y);
}

void TCanvas::LineTo(int x, int y)
{
    if (pendingLines.isEmpty())
        pendingLines << penPos;
    penPos = QPoint(x, y);
    pendingLines << penPos;
}

void TCanvas::Line(int x1, int y1, int x2, int y2)
{
    DrawPendingLines();
    Painter().drawLine(x1, y1, x2, y2);
    penPos = QPoint(x2, y2);
}

void TCanvas::Rectangle(int x1, int y1, int x2, int y2)
{
    DrawPendingLines();
    QPainter& p = Painter();
    p.setBrush(brushColor);
    p.drawRect(x1, y1, x2 - x1 - 1, y2 - y1 - 1);
    p.setBrush(Qt::NoBrush);
}

void TCanvas::Rectangles(const QList<QRect>& rects)
{
    DrawPendingLines();
    if (rects.isEmpty())
        return;
    QPainterPath path;
    for (const QRect& r : rects)
        path.addRect(r.x(), r.y(), r.width() - 1, r.height() - 1);
    QPainter& p = Painter();
    p.setBrush(brushColor);
    p.drawPath(path);
    p.setBrush(Qt::NoBrush);
}

void TCanvas::TextOut(int x, int y, const QString& text)
{
    DrawPendingLines();
    QPainter& p = Painter();
    p.setFont(fontBold ? boldFont : normalFont);
    p.setPen(fontColor);
    p.setTransform(baseTransform); // text is placed on whole units: no shift
    // drawText takes the baseline; the corner is one ascent above it.
    p.drawText(x, y + (fontBold ? boldAscent : normalAscent), text);
    ApplyPen();
}
