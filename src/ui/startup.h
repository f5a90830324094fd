// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ui/dialogs.h"
#include "ui/muscles.h"

#include <memory>

class QApplication;

// The program's window as start-up makes it, and what it needs for as long
// as it is open. The help window and the dialogs are made when first needed.
class TApplicationWindows {
public:
    TApplicationWindows();
    TfMuscles& Main() { return *fMuscles; }

private:
    TQtDialogs dialogs;
    std::unique_ptr<TfMuscles> fMuscles;
};

// Names the application (its name, version and desktop entry); the program
// and the start-up benchmark both call it before making the windows.
void NameApplication();

// Makes the main window and shows it, offers the work left by a crash and
// opens the session file, if one is given.
std::unique_ptr<TApplicationWindows> StartWindows(const QString& sessionFile = QString());
