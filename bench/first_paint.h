// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QCoreApplication>
#include <QEvent>
#include <QObject>
#include <QTimer>
#include <QWidget>

#include <cstdio>

// Ends the event loop right after the first paint of a window: the whole
// repaint (the window and all its children) and its flush to the screen run
// within one event, so quitting from a zero timer lets them finish first.
// Start-up time is then the time from process start to exit.
class TQuitAfterFirstPaint : public QObject {
public:
    explicit TQuitAfterFirstPaint(QWidget* window) : QObject(window) { window->installEventFilter(this); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && !bPainted) {
            bPainted = true;
            QTimer::singleShot(0, QCoreApplication::instance(), &QCoreApplication::quit);
        }
        return QObject::eventFilter(watched, event);
    }

private:
    bool bPainted = false;
};

// With --size, prints the window's size ("1252x553") to standard
// output, so that the bare window can be given the same size.
inline void PrintSizeIfAsked(int argc, char** argv, const QWidget& window)
{
    for (int i = 1; i < argc; ++i) {
        if (qstrcmp(argv[i], "--size") == 0) {
            const QSize size = window.size();
            std::printf("%dx%d\n", size.width(), size.height());
            std::fflush(stdout);
        }
    }
}
