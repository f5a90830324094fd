// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "crossbridge/bridgechart.h"
#include "ondemand/ondemand.h"

#include <QWidget>
#include <functional>

class QAction;
class QLabel;
class QLineEdit;
class QMenu;
class QPrinter;
class QPushButton;
class QSlider;
class TDialogs;
class TDocument;
class TGraphView;

// The "Cross-bridge view" window of Huxley's model: at a load the student
// moves along the curve with a slider or types, the attached bridges n(x)
// with the rates f(x) and g(x), and beside them the energy rate, the work
// rate and the efficiency against the load (the Fenn effect). It shows the
// main window's last computation of Huxley's model, and "Add to measured
// data" hands ten points of its curve to the measured-data table, where
// Hill's equation is fitted to them.
class TfCrossBridge : public QWidget {
    Q_OBJECT

public:
    TfCrossBridge(QWidget* main, TDocument* document, TDialogs* dialogs);
    ~TfCrossBridge() override;

    QLabel* lbMuscle;
    QSlider* slLoad; // F' in thousandths, 0 to 1000
    QLineEdit* edLoad;
    QPushButton* btAddMeasured;
    TGraphView* imChart;
    QAction* acCopy;
    QAction* acSave;
    QAction* acPrint;

    // Moves the load (a fraction of P0, 0 to 1) and draws the chart again.
    void SetLoad(double load);
    // Handlers; the controls and actions run them through the error guard.
    void edLoadEntered();
    void btAddMeasuredClick();
    void CopyChart();
    void SaveChart();
    void PrintChart();

    // The chart's record as drawn, and its bitmap.
    const TBridgeChart& Chart() const { return chart; }
    const QImage& ChartBitmap() const;

    // The file dialog by default; tests put their own answer in its place.
    std::function<QString()> askFileName;
    // The print dialog by default; tests point the printer at a PDF file.
    std::function<bool(QPrinter&)> askPrinter;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void CreateControls();
    void ConnectHandlers();
    void NameObjects();
    // Takes the document's last computation of Huxley's model, if it has one.
    void ShowComputation();
    void Redraw();
    template <class Handler> void Guard(Handler handler);

    TDocument* document;
    TDialogs* dialogs;
    TBridgeChart chart;
    double rLoad = 0.3;
    bool bMoving = false; // true while the slider and the field follow a change
    TPrinterPtr printer;
};

// Adds "Cross-bridge view…" to the main window's Graph menu, enabled while
// Huxley's model is chosen. The window is made when the command is first
// chosen.
void InstallCrossBridgeView(QWidget* main, QMenu* graphMenu, TDocument* document, TDialogs* dialogs);

// The cross-bridge window of a main window; nullptr until it is first opened.
TfCrossBridge* CrossBridgeWindowOf(const QWidget* main);
