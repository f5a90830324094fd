// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ui/dialogs.h"

// Counts the messages instead of showing them: a Compute that fails would
// otherwise wait for a click that never comes.
class TCountingDialogs : public TDialogs {
public:
    QMessageBox::StandardButton MessageDlg(QWidget*, const QString&, const QString&, TMsgDlgType,
                                           QMessageBox::StandardButtons) override
    {
        ++iMessages;
        return QMessageBox::Ok;
    }
    int iMessages = 0;
};
