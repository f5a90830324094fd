// SPDX-License-Identifier: GPL-3.0-or-later
#include "graph/canvas.h"

#include <QFontMetrics>
#include <QPainterPath>
#include <QTransform>
#include <algorithm>

namespace {

// The devices whose drawing units are whole pixels: the bitmaps.
bool IsBitmap(const QPaintDevice* device)
{
    return device->devType() == QInternal::Image || device->devType() == QInternal::Pixmap;
}

// The parts of a polyline inside a rectangle, each cut exactly where it
// crosses the rectangle's edge (Liang and Barsky's clipping of each segment).
QList<QPolygonF> ClipPolyline(const QPolygonF& line, const QRectF& rect)
{
    QList<QPolygonF> parts;
    QPolygonF part;
    auto finish = [&] {
        if (part.size() >= 2)
            parts.append(part);
        part.clear();
    };
    for (qsizetype i = 1; i < line.size(); ++i) {
        const QPointF a = line[i - 1];
        const QPointF b = line[i];
        const double dx = b.x() - a.x();
        const double dy = b.y() - a.y();
        double t0 = 0.0, t1 = 1.0;
        bool inside = true;
        const double p[4] = {-dx, dx, -dy, dy};
        const double q[4] = {a.x() - rect.left(), rect.right() - a.x(), a.y() - rect.top(), rect.bottom() - a.y()};
        for (int k = 0; k < 4 && inside; ++k) {
            if (p[k] == 0.0) {
                inside = q[k] >= 0.0;
                continue;
            }
            const double t = q[k] / p[k];
            if (p[k] < 0.0)
                t0 = std::max(t0, t);
            else
                t1 = std::min(t1, t);
            inside = t0 <= t1;
        }
        if (!inside) {
            finish();
            continue;
        }
        const QPointF from = t0 > 0.0 ? QPointF(a.x() + t0 * dx, a.y() + t0 * dy) : a;
        const QPointF to = t1 < 1.0 ? QPointF(a.x() + t1 * dx, a.y() + t1 * dy) : b;
        if (t0 > 0.0 || part.isEmpty()) {
            finish();
            part << from;
        }
        part << to;
        if (t1 < 1.0)
            finish();
    }
    finish();
    return parts;
}

} // namespace

TCanvas::TCanvas(QPaintDevice* device)
    : device(device), unit(std::max(1, qRound(device->devicePixelRatioF()))), precise(!IsBitmap(device)),
      normalFont(DefaultFont()), boldFont(DefaultFont())
{
    boldFont.setBold(true);
    normalAscent = QFontMetrics(normalFont, device).ascent();
    boldAscent = QFontMetrics(boldFont, device).ascent();
}

TCanvas::TCanvas(QPainter& painter) : TCanvas(painter.device())
{
    borrowed = &painter;
    baseTransform = painter.transform();
    // A painter that scales the drawing leaves no whole pixels to round to.
    precise = precise || baseTransform.type() > QTransform::TxTranslate;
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
    DrawSegments(Painter(), segments);
}

void TCanvas::DrawSegments(QPainter& p, const QList<QLine>& segments)
{
    if (unit == 1) {
        p.drawLines(segments);
        return;
    }
    // A segment of no length (two points of a curve on one pixel) lights a
    // square of the pen's width about its point at one pixel per unit, but
    // Qt strokes it, once the drawing is scaled, as a bar along the x axis
    // as long as the pen is wide in device pixels: at 4 pixels per unit a
    // spike 4 units either side of the curve. It is filled as that square
    // instead, so the picture stays the 1-unit one enlarged.
    QList<QLine> lines;
    lines.reserve(segments.size());
    QList<QRect> dots;
    for (const QLine& segment : segments) {
        if (segment.p1() == segment.p2())
            dots.append(QRect(segment.x1() - penWidth / 2, segment.y1() - penWidth / 2, penWidth, penWidth));
        else
            lines.append(segment);
    }
    p.drawLines(lines);
    if (dots.isEmpty())
        return;
    // The squares lie on whole units, without the odd pens' shift.
    const QTransform penTransform = p.transform();
    p.setTransform(baseTransform);
    for (const QRect& dot : dots)
        p.fillRect(dot, penColor);
    p.setTransform(penTransform);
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
    DrawSegments(Painter(), {QLine(x1, y1, x2, y2)});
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

void TCanvas::TextOutBefore(int x, int y, const QString& text, int right)
{
    const QFontMetrics metrics(fontBold ? boldFont : normalFont, device);
    TextOut(x, y, metrics.elidedText(text, Qt::ElideRight, std::max(0, right - x)));
}

void TCanvas::TextOutEndingAt(int left, int y, const QString& text, int right)
{
    const QFontMetrics metrics(fontBold ? boldFont : normalFont, device);
    const QString shown = metrics.elidedText(text, Qt::ElideRight, std::max(0, right - left));
    TextOut(right - metrics.horizontalAdvance(shown), y, shown);
}

void TCanvas::SetCurveClip(const QRect& rect)
{
    DrawPendingLines();
    curveClip = rect;
}

void TCanvas::Polyline(const QPolygon& pixels, const QPolygonF& exact)
{
    DrawPendingLines();
    QPainter& p = Painter();
    if (!precise) {
        if (pixels.isEmpty())
            return;
        penPos = pixels.last();
        if (pixels.size() < 2)
            return;
        QList<QLine> segments;
        segments.reserve(pixels.size() - 1);
        for (qsizetype i = 1; i < pixels.size(); ++i)
            segments.append(QLine(pixels[i - 1], pixels[i]));
        if (curveClip.isEmpty()) {
            DrawSegments(p, segments);
            return;
        }
        // The clip is set in whole units, without the odd pens' shift.
        const QTransform penTransform = p.transform();
        p.save();
        p.setTransform(baseTransform);
        p.setClipRect(curveClip, Qt::IntersectClip);
        p.setTransform(penTransform);
        DrawSegments(p, segments);
        p.restore();
        return;
    }
    if (exact.isEmpty())
        return;
    penPos = exact.last().toPoint();
    QPen pen = p.pen();
    pen.setCapStyle(Qt::RoundCap);
    pen.setJoinStyle(Qt::RoundJoin);
    p.setPen(pen);
    // Exact points deserve smooth edges where the device draws pixels (a
    // presentation on the screen); vector files keep the hint to themselves.
    const bool smooth = p.testRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::Antialiasing, true);
    if (curveClip.isEmpty()) {
        p.drawPolyline(exact);
    } else {
        // Cut by geometry rather than by the painter's clip, which not every
        // vector device keeps (an SVG drops it): the line's middle stays half
        // a pen inside the rectangle, so its ink stays inside the rectangle.
        const double half = penWidth / 2.0;
        const QRectF inner = QRectF(curveClip).adjusted(half, half, -half, -half);
        for (const QPolygonF& part : ClipPolyline(exact, inner))
            p.drawPolyline(part);
    }
    p.setRenderHint(QPainter::Antialiasing, smooth);
    ApplyPen();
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

QImage RenderOnBitmap(const QSize& size, int unit, const std::function<void(TCanvas& canvas)>& draw)
{
    QImage image(size.width() * unit, size.height() * unit, QImage::Format_RGB32);
    image.setDevicePixelRatio(unit);
    image.fill(Qt::white);
    TCanvas canvas(&image);
    draw(canvas);
    canvas.Flush();
    return image;
}
