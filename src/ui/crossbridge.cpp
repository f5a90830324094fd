// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/crossbridge.h"

#include "core/errors.h"
#include "core/modelid.h"
#include "core/numbers.h"
#include "crossbridge/bridgeexport.h"
#include "data/measuredtable.h"
#include "document/document.h"
#include "graph/canvas.h"
#include "ui/dialogs.h"
#include "ui/graphview.h"
#include "ui/statusline.h"
#include "ui/windowkit.h"

#include <QAction>
#include <QClipboard>
#include <QFileDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QSlider>
#include <QVBoxLayout>

#include <cmath>

namespace {

const QString sCrossBridgeWindowName = QStringLiteral("fCrossBridge");

// The slider's steps: thousandths of P0, the curve's own loads and the
// isometric load.
constexpr int iLoadSteps = 1000;

} // namespace

TfCrossBridge::TfCrossBridge(QWidget* main, TDocument* document, TDialogs* dialogs)
    : QWidget(main, Qt::Window), document(document), dialogs(dialogs)
{
    setObjectName(sCrossBridgeWindowName);
    setWindowTitle(tr("Cross-bridge view"));
    askFileName = [this] {
        return QFileDialog::getSaveFileName(this, tr("Save chart as"), QStringLiteral("crossbridges.png"),
                                            tr("PNG image (*.png);;SVG drawing (*.svg);;PDF document (*.pdf)"));
    };
    askPrinter = [this](QPrinter& p) { return AskWithPrintDialog(p, this, tr("Print chart")); };
    CreateControls();
    ConnectHandlers();
    NameObjects();
    resize(1000, 600);
    ShowComputation();
}

TfCrossBridge::~TfCrossBridge() = default;

void TfCrossBridge::CreateControls()
{
    auto* top = new QVBoxLayout(this);
    const TChartControls chartControls = AddChartMenu(this, top);
    acCopy = chartControls.acCopy;
    acSave = chartControls.acSave;
    acPrint = chartControls.acPrint;
    lbMuscle = chartControls.lbMuscle;

    auto* row = new QHBoxLayout;
    auto* caption = new QLabel(tr("&Load F\u2032:"), this);
    slLoad = new QSlider(Qt::Horizontal, this);
    slLoad->setRange(0, iLoadSteps);
    slLoad->setSingleStep(1);
    slLoad->setPageStep(50);
    slLoad->setAccessibleName(tr("Load, in thousandths of the isometric force"));
    caption->setBuddy(slLoad);
    edLoad = new QLineEdit(this);
    edLoad->setAlignment(Qt::AlignRight);
    edLoad->setMaximumWidth(90);
    edLoad->setAccessibleName(tr("Load F\u2032"));
    edLoad->setToolTip(tr("The load as a fraction of the isometric force P\u2080, from 0 to 1"));
    btAddMeasured = new QPushButton(tr("A&dd to measured data"), this);
    btAddMeasured->setToolTip(tr("Hand ten points of the curve (F\u2032 = 0, 0.1, \u2026, 0.9) to the measured "
                                 "data, to fit Hill's equation to them"));
    row->addWidget(caption);
    row->addWidget(slLoad, 1);
    row->addWidget(edLoad);
    row->addWidget(btAddMeasured);
    top->addLayout(row);

    imChart = new TGraphView(this);
    imChart->setMinimumSize(800, 400);
    imChart->setAccessibleName(tr("Attached bridges, energy, work and efficiency"));
    imChart->setContextMenuPolicy(Qt::ActionsContextMenu);
    imChart->addActions(chartControls.Actions());
    top->addWidget(imChart, 1);
}

template <class Handler> void TfCrossBridge::Guard(Handler handler)
{
    RunGuarded(*dialogs, this, [this, handler] { (this->*handler)(); });
}

void TfCrossBridge::ConnectHandlers()
{
    connect(slLoad, &QSlider::valueChanged, this, [this](int value) {
        if (!bMoving)
            RunGuarded(*dialogs, this, [this, value] { SetLoad(double(value) / iLoadSteps); });
    });
    connect(edLoad, &QLineEdit::returnPressed, this, [this] { Guard(&TfCrossBridge::edLoadEntered); });
    connect(btAddMeasured, &QPushButton::clicked, this, [this] { Guard(&TfCrossBridge::btAddMeasuredClick); });
    connect(acCopy, &QAction::triggered, this, [this] { Guard(&TfCrossBridge::CopyChart); });
    connect(acSave, &QAction::triggered, this, [this] { Guard(&TfCrossBridge::SaveChart); });
    connect(acPrint, &QAction::triggered, this, [this] { Guard(&TfCrossBridge::PrintChart); });
    connect(document, &TDocument::computationDone, this,
            [this] { RunGuarded(*this->dialogs, this, [this] { ShowComputation(); }); });
    connect(document, &TDocument::modelChanged, this,
            [this] { RunGuarded(*this->dialogs, this, [this] { ShowComputation(); }); });
}

void TfCrossBridge::NameObjects()
{
    ::NameObjects({TENSI_NAMED(slLoad), TENSI_NAMED(edLoad), TENSI_NAMED(btAddMeasured), TENSI_NAMED(imChart)});
    btAddMeasured->setAccessibleName(tr("Add to measured data"));
}

void TfCrossBridge::ShowComputation()
{
    const TComputation* computed = document->Computed();
    const TGraphSize size = imChart->AllocateBitmap();
    const bool huxley = document->Model() == TModel::Huxley && computed && computed->model == TModel::Huxley;
    chart = huxley ? BridgeChartOf(*computed, rLoad, size.iWidth, size.iHeight) : TBridgeChart();
    chart.iWidth = size.iWidth;
    chart.iHeight = size.iHeight;
    if (huxley)
        lbMuscle->setText(BridgeParametersLine(chart, QLocale()));
    else if (document->Model() == TModel::Huxley)
        lbMuscle->setText(tr("Press Compute in the main window: the view shows the muscle computed last."));
    else
        lbMuscle->setText(tr("Choose Huxley's sliding filament model in the main window's Model menu and press "
                             "Compute."));
    for (QWidget* control : std::initializer_list<QWidget*>{slLoad, edLoad, btAddMeasured})
        control->setEnabled(huxley);
    for (QAction* action : {acCopy, acSave, acPrint})
        action->setEnabled(huxley);
    SetLoad(rLoad);
}

void TfCrossBridge::SetLoad(double load)
{
    rLoad = std::clamp(load, 0.0, 1.0);
    SetBridgeLoad(chart, rLoad);
    {
        const QScopedValueRollback moving(bMoving, true);
        slLoad->setValue(int(std::lround(rLoad * iLoadSteps)));
        edLoad->setText(FormatFixed(rLoad, 3, QLocale()));
    }
    Redraw();
}

void TfCrossBridge::edLoadEntered()
{
    const double load = StrToFloat(edLoad->text());
    if (load < 0 || load > 1)
        throw TAppError(tr("The load F\u2032 must lie between 0 and 1!"));
    SetLoad(load);
}

void TfCrossBridge::Redraw()
{
    TCanvas canvas(&imChart->Bitmap());
    DrawBridgeChart(canvas, chart);
    canvas.Flush();
    imChart->update();
}

const QImage& TfCrossBridge::ChartBitmap() const
{
    return imChart->Bitmap();
}

void TfCrossBridge::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    const TGraphSize size = imChart->AllocateBitmap();
    if (size.iWidth != chart.iWidth || size.iHeight != chart.iHeight) {
        chart.iWidth = size.iWidth;
        chart.iHeight = size.iHeight;
        Redraw();
    }
}

void TfCrossBridge::btAddMeasuredClick()
{
    const TComputation* computed = document->Computed();
    if (chart.IsEmpty() || !computed || computed->model != TModel::Huxley)
        return;
    document->MeasuredTable()->AppendPoints(BridgeTenPoints(*computed));
    ConfirmOnStatusLine(this, tr("Ten points of the curve added to the measured data"));
}

void TfCrossBridge::CopyChart()
{
    if (chart.IsEmpty())
        return;
    QGuiApplication::clipboard()->setImage(ChartBitmap());
    ConfirmOnStatusLine(this, tr("Chart copied"));
}

void TfCrossBridge::SaveChart()
{
    if (chart.IsEmpty())
        return;
    const QString fileName = askFileName();
    if (fileName.isEmpty())
        return;
    WriteBridgeChart(fileName, chart, ChartBitmap(), QLocale());
    ConfirmOnStatusLine(this, tr("Chart saved as %1").arg(QFileInfo(fileName).fileName()));
}

void TfCrossBridge::PrintChart()
{
    if (chart.IsEmpty())
        return;
    PrintPage(
        printer, askPrinter, [this](QPagedPaintDevice& page) { PrintBridgePage(page, chart, QLocale()); },
        tr("Unable to print the chart"));
}

void InstallCrossBridgeView(QWidget* main, QMenu* graphMenu, TDocument* document, TDialogs* dialogs)
{
    graphMenu->addSeparator();
    QAction* entry = AddWindowEntry(main, graphMenu, TfCrossBridge::tr("Cross-&bridge view\u2026"),
                                    QStringLiteral("mGraphCrossBridge"), sCrossBridgeWindowName,
                                    [main, document, dialogs] { return new TfCrossBridge(main, document, dialogs); });
    entry->setToolTip(TfCrossBridge::tr("The attached bridges and the energy of Huxley's model at a load"));
    auto follow = [entry, document] { entry->setEnabled(document->Model() == TModel::Huxley); };
    follow();
    QObject::connect(document, &TDocument::modelChanged, entry, follow);
}

TfCrossBridge* CrossBridgeWindowOf(const QWidget* main)
{
    return OwnWindow<TfCrossBridge>(main, sCrossBridgeWindowName);
}
