// SPDX-License-Identifier: GPL-3.0-or-later
// The floor for start to finished picture: the least a Qt program does to
// write a 1165 × 600 PNG of a graph. A QGuiApplication on the offscreen
// platform, one QImage filled white, one QPainter that writes 40 labels and
// draws Hill's curve a = 10, b = 1, c = 110 as a polyline through 1000
// points, and the PNG written through QSaveFile. No axes laid out, no record
// kept: what is left is Qt's own start, painting and PNG encoding.
// Usage: bench_picture_bare out.png
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPointF>
#include <QSaveFile>
#include <QString>

#include <cstdio>
#include <vector>

int main(int argc, char* argv[])
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s out.png\n", argv[0]);
        return 2;
    }
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);

    const int width = 1165;
    const int height = 600;
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    QFont font = painter.font();
    font.setPixelSize(14);
    painter.setFont(font);

    for (int i = 0; i < 40; ++i) {
        const int x = 20 + (i % 10) * 110;
        const int y = 30 + (i / 10) * 150;
        painter.drawText(x, y, QStringLiteral("label %1").arg(i * 2.5, 0, 'f', 1));
    }

    const double a = 10.0, b = 1.0, c = 110.0;
    const double fMax = (c - a * b) / b;
    const double vMax = (c - a * b) / a;
    std::vector<QPointF> points;
    points.reserve(1000);
    for (int i = 0; i < 1000; ++i) {
        const double load = i * fMax / 1000;
        const double velocity = c / (load + a) - b;
        points.emplace_back(65 + load / fMax * (width - 165), (height - 35) - velocity / vMax * (height - 100));
    }
    painter.setPen(QPen(Qt::blue, 2));
    painter.drawPolyline(points.data(), int(points.size()));
    painter.end();

    QSaveFile file(QString::fromLocal8Bit(argv[1]));
    if (!file.open(QIODevice::WriteOnly) || !image.save(&file, "PNG") || !file.commit()) {
        std::fprintf(stderr, "cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
