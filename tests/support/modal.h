// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QApplication>
#include <QTimer>
#include <QWidget>

#include <functional>

// Hands the application's modal dialog to `answer` as soon as it shows, from
// the event loop its exec() runs: call it just before the command that opens
// the dialog. It looks every 10 ms, `tries` times at most, so a dialog that
// never comes leaves `answer` uncalled rather than the test waiting forever.
inline void AnswerModalDialog(QObject* context, std::function<void(QWidget* dialog)> answer, int tries = 100,
                              int delay = 0)
{
    QTimer::singleShot(delay, context, [=] {
        if (QWidget* dialog = QApplication::activeModalWidget())
            answer(dialog);
        else if (tries > 1)
            AnswerModalDialog(context, answer, tries - 1, 10);
    });
}
