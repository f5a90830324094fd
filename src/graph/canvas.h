// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QFont>
#include <QImage>
#include <QPaintDevice>
#include <QPainter>
#include <QTransform>
#include <QPoint>
#include <QPolygon>
#include <QPolygonF>
#include <QRect>
#include <QSize>
#include <functional>
#include <memory>

// A drawing surface over a paint device (the graph bitmap, or an SVG, PDF or
// printer device replaying the same drawing) that keeps its pen (colour, width),
// brush colour and font (colour, bold) between calls, like a pen plotter:
// every operation draws with whatever was set last. Drawing is aliased, so
// every pixel lands exactly where the coordinates say, and text is placed by
// its top-left corner. On a device whose pixel ratio is a whole number n (a
// QImage with setDevicePixelRatio(n)) coordinates, pen widths and the font are
// in units of n pixels: lines and outlines cover the same units as at ratio 1,
// each as an n × n block, and text is drawn at n times the resolution.
//
// A bitmap takes every point rounded to its drawing units, as designed. A
// device whose units are not whole device pixels (an SVG, a PDF, a printer,
// or a painter that scales the drawing) takes a curve as one path through its
// points as computed, with round joins and caps.
//
// Consecutive LineTo calls are gathered into one polyline and drawn together
// when anything else happens; Flush() draws what is pending and releases the
// bitmap so that it can be shown.
class TCanvas {
public:
    // The font metrics that place text are taken from the device, so text
    // stands where it stands on the bitmap whatever the device's resolution.
    explicit TCanvas(QPaintDevice* device);
    // Draws with a painter that is already active, in its coordinates (a
    // printed page scales the graph to its width); the painter stays active.
    explicit TCanvas(QPainter& painter);
    ~TCanvas();
    TCanvas(const TCanvas&) = delete;
    TCanvas& operator=(const TCanvas&) = delete;

    // The one font family and pixel size of every text on the graph.
    static QFont DefaultFont();

    QPaintDevice* Device() const { return device; }
    // True when curves go to the device through their exact points.
    bool Precise() const { return precise; }

    void SetPenColor(const QColor& color);
    void SetPenWidth(int width);
    void SetBrushColor(const QColor& color);
    void SetFontColor(const QColor& color);
    void SetFontBold(bool bold);

    QColor PenColor() const { return penColor; }
    int PenWidth() const { return penWidth; }
    QColor BrushColor() const { return brushColor; }
    QColor FontColor() const { return fontColor; }
    bool FontBold() const { return fontBold; }

    void MoveTo(int x, int y);
    void LineTo(int x, int y);
    // A segment from (x1, y1) to (x2, y2), both end points drawn.
    void Line(int x1, int y1, int x2, int y2);
    // Filled with the brush and outlined with the pen; the outline covers the
    // columns x1 to x2 - 1 and rows y1 to y2 - 1.
    void Rectangle(int x1, int y1, int x2, int y2);
    // Many rectangles, each as Rectangle(left, top, left + width, top +
    // height) would draw it, handed to the device as one path. Fills and
    // outlines are drawn together, so rectangles that share a pixel must go
    // to separate calls, in the order they are to cover one another.
    void Rectangles(const QList<QRect>& rects);
    // Text with its top-left corner at (x, y), in the font colour.
    void TextOut(int x, int y, const QString& text);
    // The same, shortened with an ellipsis where it would reach column
    // `right`.
    void TextOutBefore(int x, int y, const QString& text, int right);
    // Text ending just before column `right`, its top at row y, shortened
    // with an ellipsis where it would begin before column `left`.
    void TextOutEndingAt(int left, int y, const QString& text, int right);

    // Curves drawn from now on stay inside `rect`, in drawing units; an empty
    // rectangle lets them go anywhere.
    void SetCurveClip(const QRect& rect);
    QRect CurveClip() const { return curveClip; }
    // A curve through its points, in the pen: `pixels` as the bitmap rounds
    // them, `exact` as computed (the same number of points). A bitmap draws
    // each step as a segment with its own caps, as LineTo does; a precise
    // device one path through the exact points, cut where it leaves the clip.
    void Polyline(const QPolygon& pixels, const QPolygonF& exact);

    void Flush();

private:
    QPainter& Painter();
    void DrawPendingLines();
    // Segments as LineTo draws them, each with its own caps.
    void DrawSegments(QPainter& p, const QList<QLine>& segments);
    void ApplyPen();

    QPaintDevice* device;
    int unit; // device pixels per drawing unit: the device's pixel ratio, a whole number
    bool precise = false;
    QRect curveClip;
    std::unique_ptr<QPainter> painter;
    QPainter* borrowed = nullptr; // the caller's painter, if given
    QTransform baseTransform;     // the caller's painter's own transform, kept under the unit's shift
    QColor penColor = Qt::black;
    int penWidth = 1;
    QColor brushColor = Qt::white;
    QColor fontColor = Qt::black;
    bool fontBold = false;
    QFont normalFont;
    QFont boldFont;
    int normalAscent = 0;
    int boldAscent = 0;
    QPoint penPos;
    QPolygon pendingLines; // the pen position before the first LineTo, then each point
};

// A new white bitmap of `size` drawing units, `unit` device pixels each (its
// device pixel ratio), with what `draw` puts on it through a canvas: the
// picture every chart's bitmap is.
QImage RenderOnBitmap(const QSize& size, int unit, const std::function<void(TCanvas& canvas)>& draw);
