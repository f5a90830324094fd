#pragma once

#include "graph/render.h"

#include <QImage>
#include <QWidget>

// Shows the graph bitmap one bitmap pixel to one device pixel, so the graph
// stays crisp on dense screens.
class TGraphView : public QWidget {
public:
    explicit TGraphView(QWidget* parent = nullptr);

    // The bitmap, as large as the view in device pixels (or the whole drawing
    // units that fit in it), with the unit as its device pixel ratio.
    QImage& Bitmap() { return bitmap; }
    // Makes the bitmap for the view's size and screen; returns its size in
    // drawing units and the unit.
    TGraphSize AllocateBitmap();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QImage bitmap;
};
