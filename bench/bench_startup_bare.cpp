// SPDX-License-Identifier: GPL-3.0-or-later
// The floor for start-up: an empty Qt Widgets window, shown, exiting after
// its first paint. --window-size WxH sets its size (the size of the
// program's main window, as bench_startup_tensigraph --size prints it).
#include "first_paint.h"

#include <QApplication>
#include <QMainWindow>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QSize size(1252, 551); // the main window at 96 dpi
    for (int i = 1; i + 1 < argc; ++i) {
        if (qstrcmp(argv[i], "--window-size") == 0) {
            const QList<QByteArray> wh = QByteArray(argv[i + 1]).split('x');
            if (wh.size() == 2)
                size = QSize(wh[0].toInt(), wh[1].toInt());
        }
    }

    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Floor"));
    window.setCentralWidget(new QWidget(&window));
    window.resize(size);
    new TQuitAfterFirstPaint(&window);
    window.show();
    const int result = app.exec();
    PrintSizeIfAsked(argc, argv, window);
    return result;
}
