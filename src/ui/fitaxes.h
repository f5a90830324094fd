// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QMainWindow;
class QMenu;
class TDocument;

// "Fit axes to all curves": an entry of the Graph menu, enabled while a later
// curve of the document's graph reaches beyond the axes of its first, and a
// status line that says so with the same command as a button. The status
// line is shown only while there is something to say.
void InstallFitAxes(QMainWindow* main, QMenu* graphMenu, TDocument* document);
