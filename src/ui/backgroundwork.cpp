// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/backgroundwork.h"

#include <QProgressDialog>

namespace {

// Work that ends sooner shows no progress dialog at all.
constexpr int iProgressDelayMs = 400;

} // namespace

TBackgroundWork::TBackgroundWork(QWidget* window, TDialogs* dialogs, std::function<void(bool busy)> busyChanged)
    : QObject(window), window(window), dialogs(dialogs), busyChanged(std::move(busyChanged))
{
}

TBackgroundWork::~TBackgroundWork()
{
    current = nullptr;
}

void TBackgroundWork::Begin(const QString& label, QObject* watcher)
{
    current = watcher;
    if (busyChanged)
        busyChanged(true);
    // A busy indicator (no steps are known) with Cancel, shown after a
    // moment; modal to the window only.
    progress = new QProgressDialog(label, QStringLiteral("Cancel"), 0, 0, window);
    progress->setWindowTitle(window->windowTitle());
    progress->setAccessibleName(label);
    progress->setWindowModality(Qt::WindowModal);
    progress->setMinimumDuration(iProgressDelayMs);
    progress->setAutoClose(false);
    progress->setAutoReset(false);
    connect(progress, &QProgressDialog::canceled, this, &TBackgroundWork::Cancel);
}

void TBackgroundWork::End()
{
    current = nullptr;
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
