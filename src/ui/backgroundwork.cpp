// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/backgroundwork.h"

#include <QCoreApplication>
#include <QProgressDialog>

namespace {

// Work that ends sooner shows no progress dialog at all.
constexpr int iProgressDelayMs = 1000;

} // namespace

TBackgroundWork::TBackgroundWork(QWidget* window, TDialogs* dialogs, std::function<void(bool busy)> busyChanged)
    : QObject(window), window(window), dialogs(dialogs), busyChanged(std::move(busyChanged)), delay(new QTimer(this))
{
    delay->setSingleShot(true);
    delay->setInterval(iProgressDelayMs);
    connect(delay, &QTimer::timeout, this, &TBackgroundWork::ShowProgress);
}

TBackgroundWork::~TBackgroundWork()
{
    current = nullptr;
}

void TBackgroundWork::Begin(const QString& label, QObject* watcher)
{
    current = watcher;
    sLabel = label;
    if (busyChanged)
        busyChanged(true);
    delay->start();
}

// A busy indicator (no steps are known) with Cancel, modal to the window only.
void TBackgroundWork::ShowProgress()
{
    if (!current || progress)
        return;
    progress = new QProgressDialog(sLabel, QCoreApplication::translate("TBackgroundWork", "Cancel"), 0, 0, window);
    progress->setWindowTitle(window->windowTitle());
    progress->setAccessibleName(sLabel);
    progress->setWindowModality(Qt::WindowModal);
    progress->setMinimumDuration(0);
    progress->setAutoClose(false);
    progress->setAutoReset(false);
    connect(progress, &QProgressDialog::canceled, this, &TBackgroundWork::Cancel);
    progress->show();
}

void TBackgroundWork::End()
{
    current = nullptr;
    delay->stop();
    if (progress) {
        progress->hide();
        progress->deleteLater();
        progress = nullptr;
    }
    if (busyChanged)
        busyChanged(false);
}

void TBackgroundWork::Cancel()
{
    if (current)
        End();
}
