// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QMainWindow;
class QMenu;
class TDocument;

// Settings > Legend: whether each curve's legend line on a multiple-curve
// graph names its K ("K values", as designed) or its model and parameters
// ("Model and parameters"). The entries follow the document, which keeps the
// setting in sessions and hands it to every picture of the graph.
QMenu* InstallLegendSetting(QMainWindow* main, QMenu* settingsMenu, TDocument* document);
