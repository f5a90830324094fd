// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QStringList>
#include <QTextStream>

// Runs the command line: parses the arguments (the program's name first, Qt's
// own options already taken out), computes and draws the curves exactly as
// the window would, in the C locale, and writes the output file. Help and
// version go to `out`, every message to `err`. Returns 0 on success, 2 for a
// bad command line (a parameter the window would reject included) and 1
// when the work fails, running out of memory included. Needs a QGuiApplication, no widget and no display.
int RunCommandLine(const QStringList& arguments, QTextStream& out, QTextStream& err);
