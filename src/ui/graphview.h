#pragma once

#include <QImage>
#include <QWidget>

// Shows the graph bitmap one bitmap pixel to one device pixel, so the graph
// stays crisp on dense screens.
class TGraphView : public QWidget {
public:
    explicit TGraphView(QWidget* parent = nullptr);

    // The bitmap, as large as the view in device pixels.
    QImage& Bitmap() { return bitmap; }
    // Makes the bitmap as large as the view in device pixels.
    void AllocateBitmap();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QImage bitmap;
};
