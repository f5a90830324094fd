// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/measured.h"

#include "core/modelid.h"
#include "core/numbers.h"
#include "data/csv.h"
#include "data/dataerror.h"
#include "data/fitcli.h"
#include "data/measuredtable.h"
#include "ui/dialogs.h"
#include "ui/muscles.h"

#include <QAction>
#include <QCheckBox>
#include <QClipboard>
#include <QFileDialog>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QVBoxLayout>

#include <cmath>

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

QLineEdit* NewResult(QWidget* parent, const QString& accessibleName)
{
    auto* edit = new QLineEdit(parent);
    edit->setReadOnly(true);
    edit->setFocusPolicy(Qt::ClickFocus);
    edit->setAlignment(Qt::AlignRight);
    edit->setAccessibleName(accessibleName);
    return edit;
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

TfMeasured::TfMeasured(TfMuscles* main, TDialogs* dialogs)
    : QWidget(main, Qt::Window), fMain(main), dialogs(dialogs), table(new TMeasuredTable(this))
{
    setObjectName(sWindowName);
    setWindowTitle(QStringLiteral("Measured data"));
    CreateControls();
    ConnectHandlers();
    TableChanged();
    NameObjects();
}

void TfMeasured::CreateControls()
{
    auto* top = new QHBoxLayout(this);

    auto* left = new QVBoxLayout;
    tvPoints = new QTableView(this);
    tvPoints->setModel(table);
    tvPoints->setAccessibleName(QStringLiteral("Loads and velocities"));
    tvPoints->setSelectionBehavior(QAbstractItemView::SelectRows);
    tvPoints->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    tvPoints->setMinimumWidth(260);
    left->addWidget(tvPoints);
    auto* rowButtons = new QGridLayout;
    btAddRow = new QPushButton(QStringLiteral("&Add row"), this);
    btDeleteRows = new QPushButton(QStringLiteral("&Delete rows"), this);
    btPaste = new QPushButton(QStringLiteral("&Paste"), this);
    btClear = new QPushButton(QStringLiteral("C&lear"), this);
    btImport = new QPushButton(QStringLiteral("&Import\u2026"), this);
    btSave = new QPushButton(QStringLiteral("&Save\u2026"), this);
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
    cbFixFMax = new QCheckBox(QStringLiteral("Fix F&max at"), this);
    edFixFMax = new QLineEdit(this);
    edFixFMax->setAlignment(Qt::AlignRight);
    edFixFMax->setAccessibleName(QStringLiteral("Fixed Fmax"));
    edFixFMax->setEnabled(false);
    fmaxRow->addWidget(cbFixFMax);
    fmaxRow->addWidget(edFixFMax);
    fmaxRow->addWidget(new QLabel(QStringLiteral("g"), this));
    right->addLayout(fmaxRow);
    btFit = new QPushButton(QStringLiteral("&Fit Hill's equation"), this);
    right->addWidget(btFit);

    auto* results = new QGridLayout;
    results->addWidget(new QLabel(QStringLiteral("Value"), this), 0, 1);
    results->addWidget(new QLabel(QStringLiteral("Standard error"), this), 0, 2);
    int row = 1;
    auto line = [&](const QString& name, const QString& unit, QLineEdit*& value, QLineEdit** error) {
        results->addWidget(new QLabel(name, this), row, 0);
        value = NewResult(this, name);
        results->addWidget(value, row, 1);
        if (error) {
            *error = NewResult(this, QStringLiteral("Standard error of ") + name);
            results->addWidget(*error, row, 2);
        }
        results->addWidget(new QLabel(unit, this), row, 3);
        ++row;
    };
    line(QStringLiteral("a"), QStringLiteral("g"), edA, &edSeA);
    line(QStringLiteral("b"), QStringLiteral("cm/s"), edB, &edSeB);
    line(QStringLiteral("c"), QStringLiteral("g\u00B7cm/s"), edC, &edSeC);
    line(QStringLiteral("Fmax"), QStringLiteral("g"), edFMax, nullptr);
    line(QStringLiteral("Vmax"), QStringLiteral("cm/s"), edVMax, nullptr);
    line(QStringLiteral("K"), QString(), edK, nullptr);
    line(QStringLiteral("Pmax"), QStringLiteral("cm\u00B7g/s"), edPMax, nullptr);
    line(QStringLiteral("Residual SD"), QStringLiteral("cm/s"), edSd, nullptr);
    line(QStringLiteral("R\u00B2"), QString(), edR2, nullptr);
    line(QStringLiteral("Points"), QString(), edN, nullptr);
    right->addLayout(results);
    btUse = new QPushButton(QStringLiteral("&Use in the model"), this);
    right->addWidget(btUse);
    right->addStretch(1);
    top->addLayout(right);

    // Ctrl+V in the table pastes as the Paste button does.
    tvPoints->installEventFilter(new TPasteKey(this, [this] { Guard(&TfMeasured::btPasteClick); }));
}

template <class Handler> void TfMeasured::Guard(Handler handler)
{
    RunGuarded(*dialogs, this, [this, handler] { (this->*handler)(); });
}

void TfMeasured::ConnectHandlers()
{
    auto onClick = [this](QPushButton* b, void (TfMeasured::*handler)()) {
        connect(b, &QPushButton::clicked, this, [this, handler] { Guard(handler); });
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

    // A fit belongs to the table it was made from.
    auto changed = [this] { TableChanged(); };
    connect(table, &QAbstractItemModel::dataChanged, this, changed);
    connect(table, &QAbstractItemModel::rowsInserted, this, changed);
    connect(table, &QAbstractItemModel::rowsRemoved, this, changed);
    connect(table, &QAbstractItemModel::modelReset, this, changed);
}

void TfMeasured::TableChanged()
{
    fit.reset();
    fitted = {};
    for (QLineEdit* e : {edA, edSeA, edB, edSeB, edC, edSeC, edFMax, edVMax, edK, edPMax, edSd, edR2, edN})
        e->clear();
    btUse->setEnabled(false);
}

void TfMeasured::ShowFit()
{
    const THillFit& r = *fit;
    const std::pair<QLineEdit*, double> shown[]
        = {{edA, r.a},        {edSeA, r.seA},    {edB, r.b},  {edSeB, r.seB},    {edC, r.c},    {edSeC, r.seC},
           {edFMax, r.rFMax}, {edVMax, r.rVMax}, {edK, r.rK}, {edPMax, r.rPMax}, {edSd, r.rSd}, {edR2, r.rR2}};
    for (const auto& [edit, value] : shown)
        edit->setText(ShownResult(value));
    edN->setText(FormatInteger(r.iN));
    btUse->setEnabled(true);
}

void TfMeasured::ShowInFront()
{
    show();
    raise();
    activateWindow();
}

QString TfMeasured::AskFileName(bool save)
{
    if (fileNameHook)
        return fileNameHook(this, save);
    const QString filter = QStringLiteral("CSV files (*.csv *.txt);;All files (*)");
    if (save)
        return QFileDialog::getSaveFileName(this, QStringLiteral("Save measured data"), QString(), filter);
    return QFileDialog::getOpenFileName(this, QStringLiteral("Import measured data"), QString(), filter);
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
    table->SetPoints(ReadMeasuredFile(name));
}

void TfMeasured::btSaveClick()
{
    const TMeasuredPoints points = table->Points();
    if (points.aF.empty())
        throw TDataError(QStringLiteral("The table holds no loads and velocities to save."));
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
    const THillFit result = FitHill(points, fmax);
    fit = result;
    fitted = std::move(points);
    ShowFit();
}

void TfMeasured::btUseClick()
{
    if (!fit)
        return;
    // The main window's own commands, as the user would give them: each runs
    // through that window's error guard and reports its own errors.
    TfMuscles& m = *fMain;
    if (!IsHillFamily(m.State().sModel))
        m.mModelHill->trigger();
    if (m.State().sModel != sHill1)
        m.rbHillFull->setChecked(true);
    if (m.State().sModel != sHill1)
        return;
    const TParamTexts texts = FittedHillTexts(*fit);
    m.edParamA->setText(texts.sParamA);
    m.edParamB->setText(texts.sParamB);
    m.edParamC->setText(texts.sParamC);
    m.btCompute->click();
    if (!m.btDraw->isEnabled())
        return;
    m.btDraw->click();
    const TGraphRecord& record = m.GraphRecord();
    if (record.IsEmpty() || record.curves.back().computation.params.size() < 3
        || record.curves.back().computation.params[0].sText != texts.sParamA)
        return;
    m.AttachMeasuredToLastCurve(fitted);
    m.raise();
    m.activateWindow();
}

void InstallMeasuredData(TfMuscles* main, TDialogs* dialogs)
{
    main->mGraph->addSeparator();
    QAction* entry = main->mGraph->addAction(QStringLiteral("Measured data\u2026"));
    entry->setObjectName(QStringLiteral("mGraphMeasured"));
    entry->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_M));
    QObject::connect(entry, &QAction::triggered, main, [main, dialogs] {
        TfMeasured* window = MeasuredWindowOf(main);
        if (!window)
            window = new TfMeasured(main, dialogs);
        window->ShowInFront();
    });
}

TfMeasured* MeasuredWindowOf(const TfMuscles* main)
{
    return dynamic_cast<TfMeasured*>(main->findChild<QWidget*>(sWindowName, Qt::FindDirectChildrenOnly));
}

// Every control is named after its member, so tests and tools find it by that
// name within this window.
void TfMeasured::NameObjects()
{
    const std::pair<QObject*, const char*> named[] = {
        {tvPoints, "tvPoints"},
        {btAddRow, "btAddRow"},
        {btDeleteRows, "btDeleteRows"},
        {btPaste, "btPaste"},
        {btImport, "btImport"},
        {btSave, "btSave"},
        {btClear, "btClear"},
        {cbFixFMax, "cbFixFMax"},
        {edFixFMax, "edFixFMax"},
        {btFit, "btFit"},
        {btUse, "btUse"},
        {edA, "edA"},
        {edSeA, "edSeA"},
        {edB, "edB"},
        {edSeB, "edSeB"},
        {edC, "edC"},
        {edSeC, "edSeC"},
        {edFMax, "edFMax"},
        {edVMax, "edVMax"},
        {edK, "edK"},
        {edPMax, "edPMax"},
        {edSd, "edSd"},
        {edR2, "edR2"},
        {edN, "edN"},
    };
    for (const auto& [object, name] : named)
        object->setObjectName(QLatin1String(name));
}
