// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/errors.h"

#include <QCoreApplication>

#include <exception>
#include <new>

// Runs the command and turns whatever it throws into one error report for the parent widget, so
// nothing escapes to the caller. An application error keeps its own message; running out of memory
// gets a fixed translated text; any other standard exception gets its what() read in the local
// 8-bit encoding; anything else becomes "Unknown error". bad_alloc must be caught before
// std::exception, which would otherwise take it.
template <class Command> void RunGuarded(TDialogs& dialogs, QWidget* parent, Command&& command)
{
    try {
        command();
    } catch (const TAppError& error) {
        ReportError(dialogs, parent, error.Message());
    } catch (const std::bad_alloc&) {
        ReportError(dialogs, parent, QCoreApplication::translate("Dialogs", sOutOfMemorySource));
    } catch (const std::exception& error) {
        ReportError(dialogs, parent, QString::fromLocal8Bit(error.what()));
    } catch (...) {
        ReportError(dialogs, parent, QCoreApplication::translate("Dialogs", "Unknown error"));
    }
}
