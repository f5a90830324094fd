// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/errors.h"

#include <exception>

template <class Command> void RunGuarded(TDialogs& dialogs, QWidget* parent, Command&& command)
{
    try {
        command();
    } catch (const TAppError& error) {
        ReportError(dialogs, parent, error.Message());
    } catch (const std::exception& error) {
        ReportError(dialogs, parent, QString::fromLocal8Bit(error.what()));
    } catch (...) {
        ReportError(dialogs, parent, QStringLiteral("Unknown error"));
    }
}
