// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "data/fit.h"
#include "data/tablepage.h"
#include "graph/record.h"
#include "ondemand/ondemand.h"

#include <QPointer>
#include <QWidget>
#include <functional>
#include <optional>

class QAction;
class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableView;
class QTableWidget;
class QMenu;
class QMenuBar;
class QPrinter;
class TBackgroundWork;
class TDialogs;
class TDocument;
class TMeasuredTable;
class TResidualView;

// Asks for the name of a file to import (bSave false) or to save the table
// or its printed pages to (bSave true); an empty name means the user
// cancelled.
using TDataFileNameHook = std::function<QString(QWidget* parent, bool bSave)>;

// The "Measured data" window: a table of loads and shortening velocities the
// user types, pastes or imports, the fit of Hill's full equation to them, and
// "Use in the model", which makes the fitted curve the document's model and
// draws it with the points. A modeless window of its own, owned by the main
// window; the table and the fit are the document's.
class TfMeasured : public QWidget {
    Q_OBJECT

public:
    TfMeasured(QWidget* main, TDocument* document, TDialogs* dialogs);
    ~TfMeasured() override;

    TMeasuredTable* Table() const { return table; }
    // The fit the window shows: the document's last fit of the table as it
    // stands.
    const std::optional<THillFit>& Fit() const;

    // Replaces the file dialogs, for tests.
    TDataFileNameHook fileNameHook;
    // Asks how to print; false when the user cancels. The print dialog by
    // default; tests point the printer at a PDF file instead.
    std::function<bool(QPrinter&)> askPrinter;

    // The Table menu: the table with its fit on paper or in a PDF file;
    // both are disabled while the table has no rows.
    QMenuBar* mbTable;
    QMenu* mTable;
    QAction* acPrint;
    QAction* acExportPdf;

    QTableView* tvPoints;
    QPushButton* btAddRow;
    QPushButton* btDeleteRows;
    QPushButton* btPaste;
    QPushButton* btImport;
    QPushButton* btSave;
    QPushButton* btClear;
    QCheckBox* cbFixFMax;
    QLineEdit* edFixFMax;
    QCheckBox* cbRelativeWeights; // weights 1 / V²
    QPushButton* btFit;
    QPushButton* btUse;
    // The results, in the regional number format: a row each for a, b, c,
    // Fmax, Vmax, K and Pmax (in aFitQuantities' order), then the residual SD,
    // R² and the number of points; columns of the value, the standard error
    // ("fixed" for a fixed Fmax), the 95 % interval as "low to high" and the
    // unit.
    QTableWidget* twResults;
    enum TResultRow { rrSd = int(aFitQuantities.size()), rrR2, rrN, iResultRows };
    enum TResultColumn { rcValue, rcError, rcInterval, rcUnit, iResultColumns };
    QString ResultText(int row, TResultColumn column) const;
    QLabel* lbCorrelation; // the correlations of a, b and c
    QLabel* lbWarnings;    // what the fit found doubtful in the data; hidden when nothing
    TResidualView* pvResiduals;

    // Handlers; the buttons run them through the error guard.
    void btAddRowClick();
    void btDeleteRowsClick();
    void btPasteClick();
    void btImportClick();
    void btSaveClick();
    void btClearClick();
    void btFitClick();
    void btUseClick();
    void PrintTable();
    void ExportPdf();

    // The pages' texts: the window's title and the session's name, the
    // table's cells as the table shows them, and the fit as the results
    // table, the correlations, the warnings and the residual plot show it.
    TTablePrint PrintedTable() const;

    // Import and Fit read and fit on a thread of their own; while they run
    // the table and the buttons are locked and, after a moment, a progress
    // dialog offers Cancel.
    bool IsBusy() const;
    TBackgroundWork* Work() const { return work; }

private:
    void CreateControls();
    void ConnectHandlers();
    void NameObjects();
    void ShowFit();
    void SetBusy(bool busy);
    void UpdateTableCommands();
    QString AskFileName(bool save);

    QWidget* fMain;
    TDocument* document;
    TDialogs* dialogs;
    TMeasuredTable* table;
    TBackgroundWork* work;
    QPointer<QWidget> focusBeforeWork; // given back when the work ends
    QLabel* lbResidualTitle;
    TPrinterPtr printer; // made at the first Print, kept for the next
};

// Adds "Measured data…" at the end of the main window's Graph menu, after a
// separator. The window is made when the command is first chosen.
void InstallMeasuredData(QWidget* main, QMenu* graphMenu, TDocument* document, TDialogs* dialogs);

// The measured-data window of a main window; nullptr until it is first
// opened.
TfMeasured* MeasuredWindowOf(const QWidget* main);
