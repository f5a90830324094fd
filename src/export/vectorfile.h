// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QImage>
#include <QPainter>
#include <QIODevice>
#include <QPagedPaintDevice>
#include <QPaintDevice>
#include <QSize>
#include <QString>
#include <functional>

class TCanvas;

// A picture that leaves the program as a vector file: drawn by one callback
// on an SVG or PDF device of `size` drawing units, one unit being 1/96 inch,
// so every line and label stands where it stands on the bitmap and text
// stays text. The callback draws on the device it is given, as it draws on
// the window's bitmap.
using TDrawing = std::function<void(QPaintDevice& device)>;

struct TVectorPicture {
    QSize size;    // in drawing units
    QString title; // the file's own title
    TDrawing draw;
};

// A picture drawn on a canvas over the device, by the routines that draw the
// bitmap; `draw` is kept in the picture.
TVectorPicture CanvasPicture(const QSize& size, const QString& title, std::function<void(TCanvas& canvas)> draw);

void WriteSvgPicture(QIODevice& device, const TVectorPicture& picture);
void WritePdfPicture(QIODevice& device, const TVectorPicture& picture);
// A bitmap as it is, as PNG; throws TAppError when the writer fails.
void WritePng(QIODevice& device, const QImage& bitmap);

// Draws a picture of `size` drawing units across the top of a printed page,
// scaled to the page's width, on a canvas over the page's active painter and
// through the same routines as on the bitmap: the printer gets vectors and
// text. Returns the scale (device pixels per drawing unit).
double DrawAtPageTop(QPainter& painter, double pageWidth, const QSize& size,
                     const std::function<void(TCanvas& canvas)>& draw);

// A chart's printed page: the chart of `size` drawing units across the top
// as DrawAtPageTop draws it, and under it, a line and a half below, text in
// 10-point DejaVu Sans, so that it keeps its size on any printer.
class TChartPage {
public:
    TChartPage(QPagedPaintDevice& device, const QSize& size, const std::function<void(TCanvas& canvas)>& draw);
    TChartPage(const TChartPage&) = delete;
    TChartPage& operator=(const TChartPage&) = delete;

    // `text` on the next line, in `colour`; false, writing nothing, once the
    // page is full.
    bool WriteLine(const QString& text, const QColor& colour = Qt::black);
    // `text` from the next line down to the foot of the page, its words
    // wrapped at the page's width.
    void WriteParagraph(const QString& text);

private:
    QPagedPaintDevice& device;
    QPainter painter;
    double pageWidth;
    double line = 0.0; // the text's line spacing, in device pixels
    double y = 0.0;    // the top of the next line
};

// What a writer puts on a device, as bytes.
QByteArray BytesWritten(const std::function<void(QIODevice&)>& write);
