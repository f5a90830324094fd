// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/measured.h"

#include "core/modelid.h"
#include "core/numbers.h"
#include "core/units.h"
#include "data/csv.h"
#include "data/dataerror.h"
#include "data/measuredtable.h"
#include "data/tablepage.h"
#include "export/savefile.h"
#include "ui/backgroundwork.h"
#include "ui/dialogs.h"
#include "ui/residualview.h"
#include "ui/sessioncommands.h"
#include "ui/statusline.h"
#include "ui/windowkit.h"
#include "document/document.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QTableWidget>
#include <QVBoxLayout>

#include <cmath>
#include <initializer_list>
#include <utility>

namespace {

const QString sWindowName = QStringLiteral("fMeasured");

// A result in the regional format, six significant digits, no grouping; an
// undefined one (a standard error from as many points as unknowns) as a dash.
QString ShownResult(double value)
{
    if (!std::isfinite(value))
        return QStringLiteral("\u2014");
    QLocale locale;
    locale.setNumberOptions(locale.numberOptions() | QLocale::OmitGroupSeparator);
    return locale.toString(value, 'g', 6);
}

// A cell of the results table: read-only, right-aligned (centred for the
// intervals), described to a screen reader as `description`.
QTableWidgetItem* NewResultCell(const QString& description, Qt::Alignment alignment = Qt::AlignRight)
{
    auto* cell = new QTableWidgetItem;
    cell->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    cell->setTextAlignment(alignment | Qt::AlignVCenter);
    cell->setData(Qt::AccessibleDescriptionRole, description);
    return cell;
}

// Runs `paste` for the paste key of the platform (Ctrl+V) pressed in the
// widget it filters; the table view has no paste of its own.
class TPasteKey : public QObject {
public:
    TPasteKey(QObject* parent, std::function<void()> paste) : QObject(parent), paste(std::move(paste)) { }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->matches(QKeySequence::Paste)) {
            paste();
            return true;
        }
        return QObject::eventFilter(watched, event);
    }

private:
    std::function<void()> paste;
};

} // namespace

TfMeasured::TfMeasured(QWidget* main, TDocument* document, TDialogs* dialogs)
    : QWidget(main, Qt::Window), fMain(main), document(document), dialogs(dialogs), table(document->MeasuredTable()),
      work(new TBackgroundWork(this, dialogs, [this](bool busy) { SetBusy(busy); }))
{
    setObjectName(sWindowName);
    setWindowTitle(tr("Measured data"));
    askPrinter = [this](QPrinter& p) { return AskWithPrintDialog(p, this, tr("Print table")); };
    CreateControls();
    ConnectHandlers();
    ShowFit();
    UpdateTableCommands();
    NameObjects();
}

TfMeasured::~TfMeasured() = default;

void TfMeasured::CreateControls()
{
    auto* top = new QHBoxLayout(this);
    mbTable = new QMenuBar(this);
    mTable = mbTable->addMenu(tr("&Table"));
    mTable->setAccessibleName(tr("Table"));
    acPrint = mTable->addAction(tr("&Print table\u2026"));
    acPrint->setShortcut(QKeySequence::Print);
    acPrint->setStatusTip(tr("Print the table with its fit, on as many pages as it needs"));
    acExportPdf = mTable->addAction(tr("&Export as PDF\u2026"));
    acExportPdf->setStatusTip(tr("Write the printed pages of the table and its fit to a PDF file"));
    top->setMenuBar(mbTable);

    auto* left = new QVBoxLayout;
    tvPoints = new QTableView(this);
    tvPoints->setModel(table);
    tvPoints->setAccessibleName(tr("Loads and velocities"));
    tvPoints->setSelectionBehavior(QAbstractItemView::SelectRows);
    tvPoints->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    tvPoints->setMinimumWidth(260);
    left->addWidget(tvPoints);
    auto* rowButtons = new QGridLayout;
    btAddRow = new QPushButton(tr("&Add row"), this);
    btDeleteRows = new QPushButton(tr("&Delete rows"), this);
    btPaste = new QPushButton(tr("&Paste"), this);
    btClear = new QPushButton(tr("C&lear"), this);
    btImport = new QPushButton(tr("&Import\u2026"), this);
    btSave = new QPushButton(tr("&Save\u2026"), this);
    rowButtons->addWidget(btAddRow, 0, 0);
    rowButtons->addWidget(btDeleteRows, 0, 1);
    rowButtons->addWidget(btPaste, 0, 2);
    rowButtons->addWidget(btImport, 1, 0);
    rowButtons->addWidget(btSave, 1, 1);
    rowButtons->addWidget(btClear, 1, 2);
    left->addLayout(rowButtons);
    top->addLayout(left, 1);

    auto* right = new QVBoxLayout;
    auto* fmaxRow = new QHBoxLayout;
    cbFixFMax = new QCheckBox(tr("Fix F&max at"), this);
    edFixFMax = new QLineEdit(this);
    edFixFMax->setAlignment(Qt::AlignRight);
    edFixFMax->setAccessibleName(tr("Fixed Fmax"));
    edFixFMax->setEnabled(false);
    fmaxRow->addWidget(cbFixFMax);
    fmaxRow->addWidget(edFixFMax);
    fmaxRow->addWidget(new QLabel(UnitOf(TQuantity::Load), this));
    right->addLayout(fmaxRow);
    cbRelativeWeights = new QCheckBox(tr("&Relative errors (weights 1/V\u00B2)"), this);
    cbRelativeWeights->setAccessibleName(tr("Relative errors"));
    cbRelativeWeights->setToolTip(
        tr("Weigh each velocity by 1/V\u00B2, for errors that grow with the velocity (a fixed percentage of it). "
           "Leave it off when every velocity is measured with about the same error in cm/s."));
    right->addWidget(cbRelativeWeights);
    btFit = new QPushButton(tr("&Fit Hill's equation"), this);
    right->addWidget(btFit);

    twResults = new QTableWidget(iResultRows, iResultColumns, this);
    twResults->setAccessibleName(tr("Results of the fit"));
    twResults->setHorizontalHeaderLabels({tr("Value"), tr("Standard error"), tr("95 % interval"), QString()});
    twResults->setEditTriggers(QAbstractItemView::NoEditTriggers);
    twResults->setFocusPolicy(Qt::ClickFocus);
    twResults->setShowGrid(false);
    twResults->setFrameShape(QFrame::NoFrame);
    twResults->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    twResults->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    twResults->setSizeAdjustPolicy(QAbstractScrollArea::AdjustToContents);
    twResults->verticalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    twResults->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    twResults->verticalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    // Room for six significant digits with a sign and an exponent, so the
    // table keeps its size as results come and go.
    const int number = fontMetrics().horizontalAdvance(QStringLiteral("\u22128.88888e+88")) + 12;
    twResults->horizontalHeader()->setMinimumSectionSize(number);
    twResults->setColumnWidth(rcInterval, std::max(150, 2 * number));
    QStringList names;
    for (TFitQuantity quantity : aFitQuantities)
        names << FitQuantityName(quantity);
    names << tr("Residual SD") << QStringLiteral("R\u00B2") << tr("Points");
    twResults->setVerticalHeaderLabels(names);
    for (int row = 0; row < iResultRows; ++row) {
        const QString& name = names[row];
        twResults->setItem(row, rcValue, NewResultCell(name));
        if (row < rrSd) {
            twResults->setItem(row, rcError, NewResultCell(tr("Standard error of %1").arg(name)));
            twResults->setItem(row, rcInterval, NewResultCell(tr("95 % interval of %1").arg(name), Qt::AlignCenter));
        }
        auto* unit = new QTableWidgetItem(row < rrSd ? FitQuantityUnit(aFitQuantities[size_t(row)])
                                              : row == rrSd ? UnitOf(TQuantity::Velocity)
                                                            : QString());
        unit->setFlags(Qt::ItemIsEnabled);
        twResults->setItem(row, rcUnit, unit);
    }
    const QString r2Tip = tr("R\u00B2 = 1 \u2212 \u03A3(V \u2212 fitted V)\u00B2 / \u03A3(V \u2212 mean V)\u00B2, the "
                             "share of the velocities' spread that the curve accounts for. Almost any falling curve "
                             "comes close to 1: the residual SD, the intervals and the residual plot say more.");
    twResults->verticalHeaderItem(rrR2)->setToolTip(r2Tip);
    twResults->item(rrR2, rcValue)->setToolTip(r2Tip);
    right->addWidget(twResults);
    lbCorrelation = new QLabel(this);
    lbCorrelation->setAccessibleName(tr("Correlations of a, b and c"));
    lbCorrelation->setWordWrap(true);
    // "\u00B1" ends its literal: lupdate reads every hex digit after \u, and
    // would take "\u00B11" for one character.
    lbCorrelation->setToolTip(tr("How closely the errors of a, b and c go together: near \u00B1"
                                 "1 they trade off "
                                 "against one another, and their standard errors say little about how well Fmax, "
                                 "Vmax and K are known; those have standard errors of their own."));
    // The correlations, the warnings and the residual plot stand in a column
    // of their own, so the window stays no taller than before.
    auto* beside = new QVBoxLayout;
    beside->addWidget(lbCorrelation);
    lbWarnings = new QLabel(this);
    lbWarnings->setWordWrap(true);
    lbWarnings->setAccessibleName(tr("Warnings of the fit"));
    lbWarnings->setVisible(false);
    beside->addWidget(lbWarnings);
    lbResidualTitle = new QLabel(tr("Residuals: measured \u2212 fitted velocity [%1] against the load [%2]")
                                     .arg(UnitOf(TQuantity::Velocity), UnitOf(TQuantity::Load)),
                                 this);
    lbResidualTitle->setWordWrap(true);
    beside->addWidget(lbResidualTitle);
    pvResiduals = new TResidualView(this);
    pvResiduals->setAccessibleName(tr("Residual plot"));
    beside->addWidget(pvResiduals);
    beside->addStretch(1);
    btUse = new QPushButton(tr("&Use in the model"), this);
    right->addWidget(btUse);
    right->addStretch(1);
    top->addLayout(right);
    top->addLayout(beside, 1);

    // Ctrl+V in the table pastes as the Paste button does.
    tvPoints->installEventFilter(
        new TPasteKey(this, [this] { RunCommand(*this->dialogs, this, &TfMeasured::btPasteClick); }));
}

void TfMeasured::ConnectHandlers()
{
    auto onClick = [this](QPushButton* b, void (TfMeasured::*handler)()) {
        ConnectCommand(b, &QPushButton::clicked, this, dialogs, handler);
    };
    onClick(btAddRow, &TfMeasured::btAddRowClick);
    onClick(btDeleteRows, &TfMeasured::btDeleteRowsClick);
    onClick(btPaste, &TfMeasured::btPasteClick);
    onClick(btImport, &TfMeasured::btImportClick);
    onClick(btSave, &TfMeasured::btSaveClick);
    onClick(btClear, &TfMeasured::btClearClick);
    onClick(btFit, &TfMeasured::btFitClick);
    onClick(btUse, &TfMeasured::btUseClick);
    connect(cbFixFMax, &QCheckBox::toggled, edFixFMax, &QWidget::setEnabled);
    ConnectCommand(acPrint, &QAction::triggered, this, dialogs, &TfMeasured::PrintTable);
    ConnectCommand(acExportPdf, &QAction::triggered, this, dialogs, &TfMeasured::ExportPdf);
    for (auto signal : {&QAbstractItemModel::rowsInserted, &QAbstractItemModel::rowsRemoved})
        connect(table, signal, this, &TfMeasured::UpdateTableCommands);
    connect(table, &QAbstractItemModel::modelReset, this, &TfMeasured::UpdateTableCommands);

    connect(document, &TDocument::fitChanged, this, &TfMeasured::ShowFit);
}

const std::optional<THillFit>& TfMeasured::Fit() const
{
    return document->Fit();
}

QString TfMeasured::ResultText(int row, TResultColumn column) const
{
    return twResults->item(row, column)->text();
}

// The document's fit, or empty results when there is none.
void TfMeasured::ShowFit()
{
    const std::optional<THillFit>& fit = document->Fit();
    if (!fit) {
        for (int row = 0; row < iResultRows; ++row)
            for (int column : {rcValue, rcError, rcInterval})
                if (QTableWidgetItem* cell = twResults->item(row, column))
                    cell->setText(QString());
        lbCorrelation->clear();
        lbWarnings->clear();
        lbWarnings->setVisible(false);
        pvResiduals->Clear();
        btUse->setEnabled(false);
        return;
    }
    const THillFit& r = *fit;
    for (int row = 0; row < rrSd; ++row) {
        const TEstimate e = EstimateOf(r, aFitQuantities[size_t(row)]);
        twResults->item(row, rcValue)->setText(ShownResult(e.rValue));
        twResults->item(row, rcError)->setText(e.bFixed ? tr("fixed") : ShownResult(e.rSe));
        twResults->item(row, rcInterval)
            ->setText(e.bFixed || !std::isfinite(e.rLow) ? QString()
                                                          : tr("%1 to %2").arg(ShownResult(e.rLow), ShownResult(e.rHigh)));
    }
    twResults->item(rrSd, rcValue)->setText(ShownResult(r.rSd));
    twResults->item(rrSd, rcUnit)
        ->setText(r.weights == TFitWeights::Relative ? tr("relative") : UnitOf(TQuantity::Velocity));
    twResults->item(rrR2, rcValue)->setText(ShownResult(r.rR2));
    twResults->item(rrN, rcValue)->setText(FormatInteger(r.iN));
    auto correlation = [&](int i, int j) {
        const double value = r.Correlation(i, j);
        return std::isfinite(value) ? QLocale().toString(value, 'f', 3) : QStringLiteral("\u2014");
    };
    lbCorrelation->setText(tr("Correlation: a and b %1, a and c %2, b and c %3")
                               .arg(correlation(0, 1), correlation(0, 2), correlation(1, 2)));
    lbWarnings->setText(r.asWarnings.join(QLatin1Char('\n')));
    lbWarnings->setVisible(!r.asWarnings.isEmpty());
    pvResiduals->SetResiduals(document->FittedPoints().aF, r.aResidual);
    btUse->setEnabled(true);
}

// An empty table has nothing to print.
void TfMeasured::UpdateTableCommands()
{
    for (QAction* entry : {acPrint, acExportPdf})
        entry->setEnabled(!work->IsBusy() && table->rowCount() > 0);
}

bool TfMeasured::IsBusy() const
{
    return work->IsBusy();
}

// While a file is read or a fit runs, nothing they depend on can change.
void TfMeasured::SetBusy(bool busy)
{
    if (busy) {
        QWidget* focused = QApplication::focusWidget();
        focusBeforeWork = focused && isAncestorOf(focused) ? focused : nullptr;
    }
    for (QWidget* control : std::initializer_list<QWidget*>{tvPoints, btAddRow, btDeleteRows, btPaste, btImport, btSave,
                                                            btClear, cbFixFMax, cbRelativeWeights, btFit})
        control->setEnabled(!busy);
    edFixFMax->setEnabled(!busy && cbFixFMax->isChecked());
    btUse->setEnabled(!busy && Fit().has_value());
    for (QAction* entry : {acPrint, acExportPdf})
        entry->setEnabled(!busy && table->rowCount() > 0);
    if (!busy && focusBeforeWork && focusBeforeWork->isEnabled())
        focusBeforeWork->setFocus();
}

QString TfMeasured::AskFileName(bool save)
{
    if (fileNameHook)
        return fileNameHook(this, save);
    const QString filter = tr("CSV files (*.csv *.txt);;All files (*)");
    if (save)
        return QFileDialog::getSaveFileName(this, tr("Save measured data"), QString(), filter);
    return QFileDialog::getOpenFileName(this, tr("Import measured data"), QString(), filter);
}

// ---- Handlers ----

void TfMeasured::btAddRowClick()
{
    table->AddRow();
    const QModelIndex cell = table->index(table->rowCount() - 1, 0);
    tvPoints->setCurrentIndex(cell);
    tvPoints->edit(cell);
}

void TfMeasured::btDeleteRowsClick()
{
    std::vector<int> rows;
    for (const QModelIndex& index : tvPoints->selectionModel()->selectedIndexes())
        rows.push_back(index.row());
    if (rows.empty() && tvPoints->currentIndex().isValid())
        rows.push_back(tvPoints->currentIndex().row());
    table->RemoveRows(rows);
}

void TfMeasured::btPasteClick()
{
    table->AppendPoints(ParsePastedTable(QGuiApplication::clipboard()->text(), QLocale()));
}

void TfMeasured::btImportClick()
{
    const QString name = AskFileName(false);
    if (name.isEmpty())
        return;
    work->Run(
        tr("Importing measured data\u2026"), [name] { return ReadMeasuredFile(name); },
        [this](const TMeasuredPoints& points) { table->SetPoints(points); });
}

void TfMeasured::btSaveClick()
{
    const TMeasuredPoints points = table->Points();
    if (points.aF.empty())
        throw TDataError(tr("The table holds no loads and velocities to save."));
    const QString name = AskFileName(true);
    if (name.isEmpty())
        return;
    SaveMeasuredFile(name, points);
}

void TfMeasured::btClearClick()
{
    table->Clear();
}

void TfMeasured::btFitClick()
{
    TMeasuredPoints points = table->Points();
    std::optional<double> fmax;
    if (cbFixFMax->isChecked())
        fmax = StrToFloat(edFixFMax->text());
    const TFitWeights weights = cbRelativeWeights->isChecked() ? TFitWeights::Relative : TFitWeights::Equal;
    work->Run(
        tr("Fitting Hill's equation\u2026"),
        [points = std::move(points), fmax, weights] { return std::make_pair(FitHill(points, fmax, weights), points); },
        [this](std::pair<THillFit, TMeasuredPoints> result) {
            document->SetFit(std::move(result.first), std::move(result.second));
        });
}

void TfMeasured::btUseClick()
{
    if (!Fit())
        return;
    document->UseFit(*Fit(), document->FittedPoints(), QLocale());
    fMain->raise();
    fMain->activateWindow();
}

TTablePrint TfMeasured::PrintedTable() const
{
    TTablePrint print;
    const auto* session = fMain->findChild<TSessionCommands*>();
    print.sTitle = session && !session->FileName().isEmpty()
        ? tr("%1: %2").arg(windowTitle(), QFileInfo(session->FileName()).fileName())
        : windowTitle();
    print.locale = QLocale();

    print.asHeader << QString();
    for (int column = 0; column < table->columnCount(); ++column)
        print.asHeader << table->headerData(column, Qt::Horizontal).toString();
    for (int row = 0; row < table->rowCount(); ++row) {
        QStringList cells{table->headerData(row, Qt::Vertical).toString()};
        for (int column = 0; column < table->columnCount(); ++column)
            cells << table->data(table->index(row, column)).toString();
        print.aRows.push_back(cells);
    }

    if (!Fit())
        return print;
    const TModelInfo& hill = ModelInfo(TModel::Hill1);
    print.sFitTitle
        = (Fit()->weights == TFitWeights::Relative ? tr("Fit \u2014 %1: %2; relative errors (weights 1/V\u00B2)")
                                                   : tr("Fit \u2014 %1: %2; equal weights"))
              .arg(ModelTitle(hill), hill.sEquation);
    print.asResultHeader << QString();
    for (int column = 0; column < iResultColumns; ++column) {
        const QTableWidgetItem* header = twResults->horizontalHeaderItem(column);
        print.asResultHeader << (header ? header->text() : QString());
    }
    for (int row = 0; row < iResultRows; ++row) {
        QStringList cells{twResults->verticalHeaderItem(row)->text()};
        for (int column = 0; column < iResultColumns; ++column) {
            const QTableWidgetItem* cell = twResults->item(row, column);
            cells << (cell ? cell->text() : QString());
        }
        print.aResults.push_back(cells);
    }
    if (!lbCorrelation->text().isEmpty())
        print.asNotes << lbCorrelation->text();
    if (!lbWarnings->text().isEmpty())
        print.asNotes << lbWarnings->text().split(QLatin1Char('\n'));
    print.sResidualCaption = lbResidualTitle->text();
    print.aLoads = document->FittedPoints().aF;
    print.aResiduals = Fit()->aResidual;
    return print;
}

void TfMeasured::PrintTable()
{
    if (table->rowCount() == 0)
        return;
    const TTablePrint print = PrintedTable();
    PrintPage(
        printer, askPrinter, [&print](QPagedPaintDevice& page) { PrintTablePages(page, print); },
        tr("Unable to print the table"));
}

void TfMeasured::ExportPdf()
{
    if (table->rowCount() == 0)
        return;
    QString name = fileNameHook
        ? fileNameHook(this, true)
        : QFileDialog::getSaveFileName(this, tr("Export table as PDF"), QStringLiteral("measured-data.pdf"),
                                       tr("PDF document (*.pdf)"));
    if (name.isEmpty())
        return;
    if (QFileInfo(name).suffix().isEmpty())
        name += QStringLiteral(".pdf");
    const TTablePrint print = PrintedTable();
    WriteFileSafely(name, [&print](QIODevice& device) { WriteTablePdf(device, print); });
    ConfirmOnStatusLine(this, tr("Table exported to %1").arg(QFileInfo(name).fileName()));
}

void InstallMeasuredData(QWidget* main, QMenu* graphMenu, TDocument* document, TDialogs* dialogs)
{
    graphMenu->addSeparator();
    AddWindowEntry(main, graphMenu, TfMeasured::tr("&Measured data\u2026"), QStringLiteral("mGraphMeasured"),
                   sWindowName, [main, document, dialogs] { return new TfMeasured(main, document, dialogs); })
        ->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_M));
}

TfMeasured* MeasuredWindowOf(const QWidget* main)
{
    return OwnWindow<TfMeasured>(main, sWindowName);
}

// Every control is named after its member, so tests and tools find it by that
// name within this window.
void TfMeasured::NameObjects()
{
    ::NameObjects({TENSI_NAMED(tvPoints),          TENSI_NAMED(btAddRow),      TENSI_NAMED(btDeleteRows),
                   TENSI_NAMED(btPaste),           TENSI_NAMED(btImport),      TENSI_NAMED(btSave),
                   TENSI_NAMED(btClear),           TENSI_NAMED(cbFixFMax),     TENSI_NAMED(edFixFMax),
                   TENSI_NAMED(cbRelativeWeights), TENSI_NAMED(btFit),         TENSI_NAMED(btUse),
                   TENSI_NAMED(twResults),         TENSI_NAMED(lbCorrelation), TENSI_NAMED(lbWarnings),
                   TENSI_NAMED(pvResiduals),       TENSI_NAMED(mbTable),       TENSI_NAMED(mTable),
                   TENSI_NAMED(acPrint),           TENSI_NAMED(acExportPdf)});
}
