// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/experiment.h"

#include "core/errors.h"
#include "core/modelid.h"
#include "core/numbers.h"
#include "core/texts.h"
#include "core/units.h"
#include "data/fit.h"
#include "data/measuredtable.h"
#include "document/document.h"
#include "experiment/experimentrun.h"
#include "experiment/loads.h"
#include "experiment/muscle.h"
#include "experiment/mystery.h"
#include "experiment/sarcomere.h"
#include "experiment/traceexport.h"
#include "graph/canvas.h"
#include "ui/dialogs.h"
#include "ui/graphview.h"
#include "ui/statusline.h"
#include "ui/windowkit.h"

#include <QAction>
#include <QCheckBox>
#include <QClipboard>
#include <QFileInfo>
#include <QFileDialog>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include <cmath>

namespace {

// The object name InstallExperiment registers the window under and ExperimentWindowOf looks it up
// by, so both find the same window.
const QString sExperimentWindowName = QStringLiteral("fExperiment");

// A setting as the window shows it: up to six significant digits in the
// regional format, no grouping.
QString ShownSetting(double value)
{
    QLocale locale;
    locale.setNumberOptions(locale.numberOptions() | QLocale::OmitGroupSeparator);
    // With 'g' and six digits, 12345.678 shows as "12345.7" and 1234567 in exponent form,
    // "1.23457e+06", with the locale's decimal separator.
    return locale.toString(value, 'g', 6);
}

// A setting as typed: a finite number, 0 or more.
double ReadExperimentSetting(const QLineEdit* edit, const QString& name)
{
    const double value = StrToFloat(edit->text());
    // Zero passes; a negative value throws with the setting's name in the message, before the
    // caller has changed anything.
    if (value < 0)
        throw TAppError(TfExperiment::tr("%1 must not be negative!").arg(name));
    return value;
}

} // namespace

// run is taken from the document once, and every command and view below goes through it.
TfExperiment::TfExperiment(QWidget* main, TDocument* document, TDialogs* dialogs)
    : QWidget(main, Qt::Window), document(document), dialogs(dialogs), run(document->Experiment())
{
    setObjectName(sExperimentWindowName);
    setWindowTitle(tr("Experiment"));
    // SaveChart and PrintChart ask only through these two members; an empty file name means the
    // dialog was cancelled.
    askFileName = [this] {
        return QFileDialog::getSaveFileName(this, tr("Save chart as"), QStringLiteral("experiment.png"),
                                            tr("PNG image (*.png);;SVG drawing (*.svg);;PDF document (*.pdf);;"
                                               "CSV table (*.csv)"));
    };
    askPrinter = [this](QPrinter& p) { return AskWithPrintDialog(p, this, tr("Print chart")); };
    // CreateControls must run first: ConnectHandlers and NameObjects use the member pointers it
    // sets.
    CreateControls();
    ConnectHandlers();
    NameObjects();
    // The settings of a session opened before the window was first shown,
    // length noise in µm included.
    ShowSetup();
    // ShowRun fills in the units, the results, the muscle label and the chart for the experiment
    // as it stands.
    ShowRun();
}

TfExperiment::~TfExperiment() = default;

void TfExperiment::CreateControls()
{
    auto* top = new QVBoxLayout(this);
    // The copy, save and print actions must exist before chartView below, which puts them on every
    // chart's context menu.
    const TChartControls chartControls = AddChartMenu(this, top);
    acCopy = chartControls.acCopy;
    acSave = chartControls.acSave;
    acPrint = chartControls.acPrint;
    lbMuscle = chartControls.lbMuscle;

    // The isotonic page is tab 0; the two pages made by page() become tabs 1 and 2, the indexes
    // ShowRun, CopyChart, SaveChart and PrintChart test.
    twModes = new QTabWidget(this);
    twModes->setAccessibleName(tr("Experiments"));
    auto* isotonic = new QWidget(twModes);
    auto* isotonicLayout = new QVBoxLayout(isotonic);
    twModes->addTab(isotonic, tr("&Isotonic"));

    auto* controls = new QGridLayout;
    // The buddy lets the label's & mnemonic move the focus to its field.
    auto label = [this](const QString& text, QWidget* buddy) {
        auto* l = new QLabel(text, this);
        l->setBuddy(buddy);
        return l;
    };
    auto edit = [this](const QString& accessible) {
        auto* e = new QLineEdit(this);
        e->setAlignment(Qt::AlignRight);
        e->setAccessibleName(accessible);
        return e;
    };
    edLoad = edit(tr("Afterload"));
    lbLoadUnit = new QLabel(this);
    btStimulate = new QPushButton(tr("S&timulate"), this);
    btStimulate->setDefault(true);
    controls->addWidget(label(tr("&Afterload:"), edLoad), 0, 0);
    controls->addWidget(edLoad, 0, 1);
    controls->addWidget(lbLoadUnit, 0, 2);
    controls->addWidget(btStimulate, 0, 3);
    edSeries = edit(tr("Loads of a series"));
    edSeries->setPlaceholderText(tr("e.g. 10; 20; 40; 60"));
    btSeries = new QPushButton(tr("Run a &series"), this);
    controls->addWidget(label(tr("&Loads:"), edSeries), 1, 0);
    controls->addWidget(edSeries, 1, 1, 1, 2);
    controls->addWidget(btSeries, 1, 3);
    btAddMeasured = new QPushButton(tr("A&dd to measured data"), this);
    btClear = new QPushButton(tr("Clea&r chart"), this);
    controls->addWidget(btAddMeasured, 0, 4);
    controls->addWidget(btClear, 1, 4);
    cbMystery = new QCheckBox(tr("&Mystery muscle"), this);
    cbMystery->setAccessibleName(tr("Mystery muscle"));
    btReveal = new QPushButton(tr("Re&veal"), this);
    controls->addWidget(cbMystery, 2, 0, 1, 3);
    controls->addWidget(btReveal, 2, 3);
    isotonicLayout->addLayout(controls);
    lbMystery = new QLabel(this);
    lbMystery->setTextFormat(Qt::RichText);
    lbMystery->setAccessibleName(tr("The mystery muscle and the fit"));
    isotonicLayout->addWidget(lbMystery);

    auto* settings = new QGridLayout;
    // The fields start from the experiment's current setup; ShowSetup at the end of the
    // constructor rewrites them with more digits.
    const TExperimentSetup defaults = run->Setup();
    int column = 0;
    // Puts name, field and unit in three grid columns starting at column, captured by reference:
    // with column = 3 they go in columns 3, 4 and 5. It returns the unit label so a caller can
    // change its text later.
    auto setting = [&](QLineEdit*& field, const QString& name, const QString& unit, double value, int row) {
        field = edit(name);
        field->setText(ShownSetting(value));
        field->setMaximumWidth(90);
        settings->addWidget(label(name + QLatin1Char(':'), field), row, column);
        settings->addWidget(field, row, column + 1);
        auto* unitLabel = new QLabel(unit, this);
        settings->addWidget(unitLabel, row, column + 2);
        return unitLabel;
    };
    setting(edTetanus, tr("Tetanus"), QStringLiteral("ms"), defaults.rTetanus, 0);
    setting(edActivation, tr("Activation time constant"), QStringLiteral("ms"), defaults.rActivationTime, 1);
    setting(edMuscleLength, tr("Muscle length L0"), QStringLiteral("cm"), defaults.rMuscleLength, 2);
    column = 3;
    // Fractions are stored and percentages shown: a stored 0.03 shows as 3.
    setting(edSeriesStretch, tr("Series elastic stretch at Fmax"), tr("% of L0"), 100 * defaults.rSeriesStretch, 0);
    setting(edMaxShortening, tr("Maximum shortening"), tr("% of L0"), 100 * defaults.rMaxShortening, 1);
    // Shown through ShownSetting only until ShowSetup writes it with every digit.
    setting(edSeed, tr("Seed"), QString(), double(defaults.seed), 2);
    column = 6;
    // Both noise units are left empty here; ShowRun sets them, since they depend on whether the
    // model is normalized.
    lbForceNoiseUnit = setting(edForceNoise, tr("Force noise SD"), QString(), defaults.rForceNoise, 0);
    lbLengthNoiseUnit = setting(edLengthNoise, tr("Length noise SD"), QString(), defaults.rLengthNoise, 1);
    setting(edScatter, tr("Trial scatter"), QStringLiteral("%"), 100 * defaults.rScatter, 2);
    column = 0;
    setting(edStartLength, tr("Starting length"), QStringLiteral("\u00B5m"), defaults.rStartLength, 3);
    setting(edRelaxation, tr("Relaxation time constant"), QStringLiteral("ms"), defaults.rRelaxationTime, 4);
    column = 3;
    setting(edDelay, tr("Delay"), QStringLiteral("ms"), defaults.rDelay, 3);
    column = 6;
    setting(edFrequency, tr("Frequency"), QStringLiteral("Hz"), defaults.rFrequency, 3);
    // Columns 0 to 8 hold the three blocks; the stretch on column 9 takes the spare width, keeping
    // the blocks to the left.
    settings->setColumnStretch(9, 1);
    top->addLayout(settings);
    // Stretch factor 1 gives the tabs all spare height, below the settings grid.
    top->addWidget(twModes, 1);

    auto chartView = [this](const QString& accessible) {
        auto* view = new TGraphView(this);
        view->setMinimumSize(700, 380);
        view->setAccessibleName(accessible);
        view->setContextMenuPolicy(Qt::ActionsContextMenu);
        view->addActions({acCopy, acSave, acPrint});
        return view;
    };
    // A short read-only text under each chart, one line per measurement.
    auto results = [this](const QString& accessible) {
        auto* edit = new QPlainTextEdit(this);
        edit->setReadOnly(true);
        edit->setAccessibleName(accessible);
        edit->setMaximumHeight(110);
        return edit;
    };
    imChart = chartView(tr("Force and shortening against time"));
    isotonicLayout->addWidget(imChart, 1);
    meResults = results(tr("Contractions measured"));
    isotonicLayout->addWidget(meResults);

    // The length–tension series and the twitch-and-tetanus series, each a
    // row to type and run and a chart of traces and relation.
    auto page = [&](const QString& title, QLineEdit*& field, const QString& label, const QString& accessible,
                    const QString& example, QPushButton*& button, const QString& buttonText,
                    const QString& buttonName, TGraphView*& view,
                    const QString& viewName, QPlainTextEdit*& text, const QString& textName) {
        // The reference parameters let one lambda set each page's member pointers; the field is
        // aligned left, as it holds a typed list rather than one number.
        auto* widget = new QWidget(twModes);
        auto* layout = new QVBoxLayout(widget);
        auto* row = new QHBoxLayout;
        field = edit(accessible);
        field->setAlignment(Qt::AlignLeft);
        field->setPlaceholderText(example);
        button = new QPushButton(buttonText, widget);
        button->setAccessibleName(buttonName);
        auto* caption = new QLabel(label, widget);
        caption->setBuddy(field);
        row->addWidget(caption);
        row->addWidget(field, 1);
        row->addWidget(button);
        layout->addLayout(row);
        view = chartView(viewName);
        layout->addWidget(view, 1);
        text = results(textName);
        layout->addWidget(text);
        twModes->addTab(widget, title);
    };
    page(tr("L&ength\u2013tension"), edLengths, tr("Sarcomere lengths (\u00B5m):"), tr("Sarcomere lengths"),
         tr("e.g. 1.6; 1.9; 2.1; 2.5; 2.9; 3.3; 3.6"), btLengthTension, tr("R&un"),
         tr("Run the length\u2013tension series"), imLengthTension,
         tr("Force against time and against sarcomere length"), meLengthTension, tr("Isometric forces measured"));
    page(tr("T&witch and tetanus"), edFrequencies, tr("Frequencies (Hz):"), tr("Stimulus frequencies"),
         tr("e.g. 1; 5; 10; 20; 50; 100"), btFrequencies, tr("R&un"), tr("Run the frequency series"),
         imFrequencies,
         tr("Force against time and peak force against frequency"), meFrequencies, tr("Peak forces measured"));
}

void TfExperiment::ConnectHandlers()
{
    // Each handler throws TAppError on bad input and catches nothing, so every one is connected
    // through ConnectCommand with dialogs.
    const std::pair<QPushButton*, void (TfExperiment::*)()> buttons[]
        = {{btStimulate, &TfExperiment::btStimulateClick},     {btSeries, &TfExperiment::btSeriesClick},
           {btAddMeasured, &TfExperiment::btAddMeasuredClick}, {btClear, &TfExperiment::btClearClick},
           {btReveal, &TfExperiment::btRevealClick},           {btLengthTension, &TfExperiment::btLengthTensionClick},
           {btFrequencies, &TfExperiment::btFrequenciesClick}};
    for (const auto& [button, handler] : buttons)
        ConnectCommand(button, &QPushButton::clicked, this, dialogs, handler);
    // Pressing Enter in a list runs the same series as its button.
    ConnectCommand(edLengths, &QLineEdit::returnPressed, this, dialogs, &TfExperiment::btLengthTensionClick);
    ConnectCommand(edFrequencies, &QLineEdit::returnPressed, this, dialogs, &TfExperiment::btFrequenciesClick);
    // ShowIsometric redraws both isometric charts and ends with ShowRun.
    connect(run, &TExperimentRun::isometricChanged, this, &TfExperiment::ShowIsometric);
    // Switching tabs runs ShowRun again, so copy, save and print are enabled by the chart now
    // shown.
    connect(twModes, &QTabWidget::currentChanged, this, [this] { ShowRun(); });
    ConnectCommand(cbMystery, &QCheckBox::clicked, this, dialogs, &TfExperiment::cbMysteryClick);
    ConnectCommand(edLoad, &QLineEdit::returnPressed, this, dialogs, &TfExperiment::btStimulateClick);
    ConnectCommand(edSeries, &QLineEdit::returnPressed, this, dialogs, &TfExperiment::btSeriesClick);
    ConnectCommand(acCopy, &QAction::triggered, this, dialogs, &TfExperiment::CopyChart);
    ConnectCommand(acSave, &QAction::triggered, this, dialogs, &TfExperiment::SaveChart);
    ConnectCommand(acPrint, &QAction::triggered, this, dialogs, &TfExperiment::PrintChart);
    // A replaced experiment reloads every field from its setup; a changed one only redraws.
    connect(run, &TExperimentRun::replaced, this, &TfExperiment::ShowSetup);
    connect(run, &TExperimentRun::changed, this, &TfExperiment::ShowRun);
    connect(document, &TDocument::modelChanged, this, &TfExperiment::ShowRun);
    connect(document, &TDocument::textsChanged, this, &TfExperiment::ShowRun);
    // A new fit changes the fit column of the revealed table.
    connect(document, &TDocument::fitChanged, this, &TfExperiment::ShowMystery);
    // textEdited fires only on typing, not on setText, so ShowSetup writing the seed never starts
    // a new mystery muscle.
    connect(edSeed, &QLineEdit::textEdited, this, &TfExperiment::SeedEdited);
}

// Every control is named after its member, so tests and tools find it by that
// name within this window.
void TfExperiment::NameObjects()
{
    ::NameObjects({TENSI_NAMED(edLoad),          TENSI_NAMED(btStimulate),     TENSI_NAMED(edSeries),
                   TENSI_NAMED(btSeries),        TENSI_NAMED(btAddMeasured),   TENSI_NAMED(btClear),
                   TENSI_NAMED(cbMystery),       TENSI_NAMED(btReveal),        TENSI_NAMED(lbMystery),
                   TENSI_NAMED(edSeed),          TENSI_NAMED(edForceNoise),    TENSI_NAMED(edLengthNoise),
                   TENSI_NAMED(edScatter),       TENSI_NAMED(edTetanus),       TENSI_NAMED(edActivation),
                   TENSI_NAMED(edSeriesStretch), TENSI_NAMED(edMaxShortening), TENSI_NAMED(edMuscleLength),
                   TENSI_NAMED(edStartLength),   TENSI_NAMED(edDelay),         TENSI_NAMED(edFrequency),
                   TENSI_NAMED(edRelaxation),    TENSI_NAMED(twModes),         TENSI_NAMED(edLengths),
                   TENSI_NAMED(btLengthTension), TENSI_NAMED(imLengthTension), TENSI_NAMED(meLengthTension),
                   TENSI_NAMED(edFrequencies),   TENSI_NAMED(btFrequencies),   TENSI_NAMED(imFrequencies),
                   TENSI_NAMED(meFrequencies),   TENSI_NAMED(imChart),         TENSI_NAMED(meResults)});
    // The button texts carry & for their mnemonics; these names give the plain words.
    btStimulate->setAccessibleName(tr("Stimulate"));
    btSeries->setAccessibleName(tr("Run a series"));
    btAddMeasured->setAccessibleName(tr("Add to measured data"));
    btClear->setAccessibleName(tr("Clear chart"));
    btReveal->setAccessibleName(tr("Reveal"));
}

// Reads every setting: a bad one throws before anything changes. The
// experiment takes the settings on with the command that uses them.
TExperimentSetup TfExperiment::ReadSetup() const
{
    // Read first: it decides the unit the length noise was typed in.
    const bool normalized = ShowsNormalized();
    // Starting from the current setup keeps the values no field shows, such as rRecordAfter, which
    // Redraw uses.
    TExperimentSetup setup = run->Setup();
    setup.rTetanus = ReadExperimentSetting(edTetanus, tr("The tetanus"));
    setup.rActivationTime = ReadExperimentSetting(edActivation, tr("The activation time constant"));
    // Typed as a percentage of L0: 3 becomes 0.03.
    setup.rSeriesStretch = ReadExperimentSetting(edSeriesStretch, tr("The series elastic stretch")) / 100;
    setup.rMaxShortening = ReadExperimentSetting(edMaxShortening, tr("The maximum shortening")) / 100;
    setup.rMuscleLength = ReadExperimentSetting(edMuscleLength, tr("The muscle length"));
    setup.rStartLength = ReadExperimentSetting(edStartLength, tr("The starting length"));
    setup.rDelay = ReadExperimentSetting(edDelay, tr("The delay"));
    setup.rFrequency = ReadExperimentSetting(edFrequency, tr("The frequency"));
    setup.rRelaxationTime = ReadExperimentSetting(edRelaxation, tr("The relaxation time constant"));
    const double seed = ReadExperimentSetting(edSeed, tr("The seed"));
    // A fractional seed such as 2.5 or one above rMaxSeed is refused rather than cut down.
    if (seed != std::floor(seed) || seed > rMaxSeed)
        throw TAppError(tr("The seed must be a whole number of at most 16 digits!"));
    // The cast comes only after the check, so it never truncates a fraction.
    setup.seed = std::uint64_t(seed);
    setup.rForceNoise = ReadExperimentSetting(edForceNoise, tr("The force noise"));
    // Length noise is typed in µm for Hill's full equation, in L0 otherwise.
    setup.rLengthNoise
        = ReadExperimentSetting(edLengthNoise, tr("The length noise")) / (normalized ? 1.0 : rMicrometresPerCm);
    setup.rScatter = ReadExperimentSetting(edScatter, tr("The trial scatter")) / 100;
    // CheckSetup judges the settings together; the setup is only returned, and the run takes it on
    // with the command, so a refusal here changes nothing.
    const QString problem = CheckSetup(setup);
    if (!problem.isEmpty())
        throw TAppError(Exclaimed(problem));
    return setup;
}

// The fields show the experiment's settings after a session was opened or a
// new one begun, with 15 significant digits: whatever was typed reads back
// as it was, and 3 % stays "3" although 100 × 0.03 is not 3 exactly.
void TfExperiment::ShowSetup()
{
    QLocale locale;
    locale.setNumberOptions(locale.numberOptions() | QLocale::OmitGroupSeparator);
    // Fifteen significant digits are enough for a typed decimal to read back unchanged, while 100
    // × 0.03 still shows as "3".
    auto shown = [&locale](double value) { return locale.toString(value, 'g', 15); };
    const TExperimentSetup& setup = run->Setup();
    const bool normalized = ShowsNormalized();
    edTetanus->setText(shown(setup.rTetanus));
    edActivation->setText(shown(setup.rActivationTime));
    edSeriesStretch->setText(shown(100 * setup.rSeriesStretch));
    edMaxShortening->setText(shown(100 * setup.rMaxShortening));
    edMuscleLength->setText(shown(setup.rMuscleLength));
    edStartLength->setText(shown(setup.rStartLength));
    edDelay->setText(shown(setup.rDelay));
    edFrequency->setText(shown(setup.rFrequency));
    edRelaxation->setText(shown(setup.rRelaxationTime));
    // The seed is written with QString::number, all its digits and no locale formatting, unlike
    // the other fields.
    edSeed->setText(QString::number(setup.seed));
    edForceNoise->setText(shown(setup.rForceNoise));
    // The inverse of the division in ReadSetup.
    edLengthNoise->setText(shown(setup.rLengthNoise * (normalized ? 1.0 : rMicrometresPerCm)));
    edScatter->setText(shown(100 * setup.rScatter));
    // The lengths and frequencies of the series a session kept, to run them
    // again or change them.
    QStringList lengths, frequencies;
    // An empty series leaves its field empty, so the placeholder example shows.
    for (const TLengthTensionPoint& p : run->LengthTension())
        lengths << shown(p.rLength);
    for (const TFrequencyResponse& r : run->Frequencies())
        frequencies << shown(r.rFrequency);
    edLengths->setText(lengths.join(QStringLiteral("; ")));
    edFrequencies->setText(frequencies.join(QStringLiteral("; ")));
}

bool TfExperiment::ShowsNormalized() const
{
    // A mystery muscle counts as not normalized whatever the main window's model, so its loads and
    // noise are shown in absolute units.
    return !run->Mystery() && ModelInfo(document->Model()).bNormalized;
}

TModelParams TfExperiment::Muscle() const
{
    // The main window's own messages for a bad parameter.
    TParamFailure failure;
    // ExperimentMuscle fills failure; it is checked before the optional is dereferenced.
    const std::optional<TModelParams> muscle = document->ExperimentMuscle(failure);
    if (failure.Failed())
        throw TAppError(Exclaimed(failure.sMessage));
    return *muscle;
}

void TfExperiment::btStimulateClick()
{
    // Load, muscle and setup are all read, and may throw, before Stimulate is called, so bad input
    // leaves the run untouched.
    const double load = ReadLoad(edLoad->text());
    const TModelParams muscle = Muscle();
    run->Stimulate(muscle, load, ReadSetup());
}

void TfExperiment::btSeriesClick()
{
    // The typed list is split into numbers, as in the placeholder "10; 20; 40; 60".
    const std::vector<double> loads = ReadLoadList(edSeries->text());
    const TModelParams muscle = Muscle();
    run->RunSeries(muscle, loads, ReadSetup());
}

void TfExperiment::btLengthTensionClick()
{
    const std::vector<double> lengths = ReadLoadList(edLengths->text());
    for (double length : lengths) {
        // The comparisons are negated so a NaN fails them too and is refused.
        if (!(length >= rMinSarcomere) || !(length <= rMaxSarcomere))
            throw TAppError(Exclaimed(tr("A sarcomere length must lie between 1.27 and 3.65 \u00B5m")));
    }
    const TModelParams muscle = Muscle();
    run->RunLengthTension(muscle, lengths, ReadSetup());
}

void TfExperiment::btFrequenciesClick()
{
    const std::vector<double> frequencies = ReadLoadList(edFrequencies->text());
    for (double frequency : frequencies) {
        // Refuses 0, negative values and NaN, as well as values above rMaxFrequency.
        if (!(frequency > 0) || frequency > rMaxFrequency)
            throw TAppError(Exclaimed(tr("A frequency must lie above 0 and at most 1000 Hz")));
    }
    const TModelParams muscle = Muscle();
    run->RunFrequencies(muscle, frequencies, ReadSetup());
}

// The isometric series as charts and lines; their bitmaps at the views' size.
void TfExperiment::ShowIsometric()
{
    const bool hidden = run->MysteryHidden();
    // Sizes the view's bitmap to the view, so the charts are built for the size they are drawn at.
    const TGraphSize ltSize = imLengthTension->AllocateBitmap();
    // A reset chart that keeps the bitmap size draws bare axes and counts as empty for copy, save
    // and print.
    lengthTensionChart = TIsometricChart();
    lengthTensionChart.iWidth = ltSize.iWidth;
    lengthTensionChart.iHeight = ltSize.iHeight;
    // Built only once a length-tension series has a muscle recorded with it.
    if (run->LengthTensionMuscle())
        lengthTensionChart = LengthTensionChartOf(run->LengthTension(), *run->LengthTensionMuscle(), ltSize.iWidth,
                                                  ltSize.iHeight);
    if (hidden && lengthTensionChart.relation.series.size() == 5) {
        // The muscle's own curves and axes scaled to its Fmax would give it
        // away: the axes reach the top of the range the muscles are drawn
        // from, as the isotonic chart's do.
        lengthTensionChart.relation.series[0].y.clear();
        lengthTensionChart.relation.series[1].y.clear();
        // Both axes end at 1.1 times the larger of the range top and the highest total measured:
        // with a range top of 50 and totals up to 60, they end at 66.
        double top = MysteryFMaxRange.rHigh;
        for (const TLengthTensionPoint& p : run->LengthTension())
            top = std::max(top, p.Total());
        lengthTensionChart.traces.rYMax = lengthTensionChart.relation.rYMax = 1.1 * top;
    }
    {
        // The canvas lives only in this block; it is flushed and gone before update() asks the
        // view to repaint.
        TCanvas canvas(&imLengthTension->Bitmap());
        DrawIsometricChart(canvas, lengthTensionChart);
        canvas.Flush();
    }
    imLengthTension->update();
    meLengthTension->setPlainText(lengthTensionChart.summary.join(QLatin1Char('\n')));

    const TGraphSize fSize = imFrequencies->AllocateBitmap();
    frequencyChart = TIsometricChart();
    frequencyChart.iWidth = fSize.iWidth;
    frequencyChart.iHeight = fSize.iHeight;
    if (run->FrequencyMuscle())
        frequencyChart = FrequencyChartOf(run->Frequencies(), run->TetanicForce(), *run->FrequencyMuscle(),
                                          fSize.iWidth, fSize.iHeight);
    {
        TCanvas canvas(&imFrequencies->Bitmap());
        DrawIsometricChart(canvas, frequencyChart);
        canvas.Flush();
    }
    imFrequencies->update();
    meFrequencies->setPlainText(frequencyChart.summary.join(QLatin1Char('\n')));
    // Last, so the actions' state follows the charts just built.
    ShowRun();
}

void TfExperiment::btAddMeasuredClick()
{
    // A table that holds rows (another muscle's, a class's own) is not
    // mixed with the new ones unasked.
    bool replace = false;
    // An empty table skips the question and the rows are added.
    if (const int rows = document->MeasuredTable()->rowCount()) {
        const QMessageBox::StandardButton answer = dialogs->MessageDlgWithWords(
            this, tr("Add to measured data"),
            tr("Rows in the measured data: %1. Add the new measurements after them, or put them in their place?")
                .arg(rows),
            TMsgDlgType::mtConfirmation, QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel,
            {{QMessageBox::Yes, tr("&Add")}, {QMessageBox::No, tr("&Replace")}});
        // Cancel, or closing the message, adds nothing.
        if (answer != QMessageBox::Yes && answer != QMessageBox::No)
            return;
        // The No button carries the word "Replace".
        replace = answer == QMessageBox::No;
    }
    // A velocity measured before full activation is below the muscle's own:
    // it joins the measured data only when the student says so.
    bool includeEarly = false;
    // A count of 0 skips the question and leaves early velocities out.
    if (const size_t early = run->NewEarlyResults()) {
        includeEarly = dialogs->MessageDlg(this, tr("Add to measured data"),
                                           tr("Velocities measured before the muscle was fully active: %1. "
                                              "They lie below its own. Add them too?")
                                               .arg(early),
                                           TMsgDlgType::mtConfirmation, QMessageBox::Yes | QMessageBox::No)
            == QMessageBox::Yes;
    }
    // The document adds the rows.
    document->AddExperimentToMeasuredData(includeEarly, replace);
}

void TfExperiment::btClearClick()
{
    // Only the run is cleared here; the window redraws through the run's signals.
    run->Clear();
}

void TfExperiment::cbMysteryClick()
{
    // The box follows the experiment: it stays as it was when a setting
    // cannot be read.
    const bool wanted = cbMystery->isChecked();
    // Resets the box to the run's state at once; the run's signals update it if the state then
    // changes.
    cbMystery->setChecked(run->Mystery().has_value());
    // Turning the mystery off needs no settings, so it cannot fail on a bad field.
    if (!wanted) {
        run->EndMystery();
        return;
    }
    // May throw, leaving the box as reset above.
    const TExperimentSetup setup = ReadSetup();
    // A new mystery muscle's recording begins empty, so the settings fit it.
    if (!run->Mystery() || run->Mystery()->seed != setup.seed)
        run->StartMystery(setup.seed);
    // The settings are applied in both cases.
    run->SetSetup(setup);
}

std::optional<std::uint64_t> TfExperiment::TypedSeed() const
{
    bool ok = false;
    // Parsed in the locale's format, trimmed, and without throwing, as it runs while the seed is
    // typed.
    const double seed = QLocale().toDouble(edSeed->text().trimmed(), &ok);
    // Gives nothing for text that is not a number, negatives, NaN, fractions or values above 2^53,
    // the largest range in which a double holds every whole number exactly.
    if (!ok || !(seed >= 0) || seed != std::floor(seed) || seed > 9007199254740992.0)
        return std::nullopt;
    return std::uint64_t(seed);
}

void TfExperiment::SeedEdited()
{
    const std::optional<TMystery>& mystery = run->Mystery();
    const std::optional<std::uint64_t> seed = TypedSeed();
    // The switch happens at once only with a mystery muscle on, a readable seed other than its own
    // and nothing recorded; otherwise ShowMuscle notes the seed for the next contraction.
    if (mystery && seed && *seed != mystery->seed && run->Contractions().empty()) {
        // Nothing recorded is lost: the seed's muscle takes the lever now,
        // and the settings keep its seed.
        TExperimentSetup setup = run->Setup();
        setup.seed = *seed;
        run->StartMystery(*seed);
        run->SetSetup(setup);
        return;
    }
    ShowMuscle();
}

void TfExperiment::btRevealClick()
{
    // Revealing changes the run; the table appears through the run's signals.
    run->RevealMystery();
}

// While hidden, the window shows nothing of the mystery muscle's parameters
// and the force axis reaches the top of the range the muscles are drawn
// from, not the muscle's own Fmax. Revealed, a table puts a, b, c, Fmax,
// Vmax and K beside the measured data's fit, when there is one.
void TfExperiment::ShowMystery()
{
    const std::optional<TMystery>& mystery = run->Mystery();
    cbMystery->setChecked(mystery.has_value());
    // An assignment's muscle is the student's to find: it stays on and hidden.
    btReveal->setEnabled(run->MysteryHidden() && !run->MysteryLocked());
    cbMystery->setEnabled(!run->MysteryLocked());
    // With no muscle, or one not yet revealed, the table is cleared and hidden.
    if (!mystery || !mystery->bRevealed) {
        lbMystery->clear();
        lbMystery->setVisible(false);
        return;
    }
    const std::optional<THillFit>& fit = document->Fit();
    const THill1Params p = mystery->Params();
    // Built from the revealed a, b and c, to give the muscle's Fmax and Vmax.
    const TMuscle muscle{TModelParams(p)};
    const std::pair<TFitQuantity, double> rows[] = {
        {TFitQuantity::A, p.a},
        {TFitQuantity::B, p.b},
        {TFitQuantity::C, p.c},
        {TFitQuantity::FMax, muscle.FMax()},
        {TFitQuantity::VMax, muscle.VMax()},
        {TFitQuantity::K, p.a / muscle.FMax()},
    };
    // Every text is escaped before it goes into the rich-text table; the fit's column is added
    // only when a fit exists.
    QString html = QStringLiteral("<table cellspacing=\"6\"><tr><th></th><th align=\"right\">%1</th>")
                       .arg(tr("Mystery muscle").toHtmlEscaped());
    if (fit)
        html += QStringLiteral("<th align=\"right\">%1</th>").arg(tr("Fit of the measured data").toHtmlEscaped());
    html += QStringLiteral("<th></th></tr>");
    for (const auto& [quantity, value] : rows) {
        html += QStringLiteral("<tr><td>%1</td><td align=\"right\">%2</td>")
                    .arg(FitQuantityName(quantity).toHtmlEscaped(), ShownSetting(value).toHtmlEscaped());
        if (fit) {
            const TEstimate e = EstimateOf(*fit, quantity);
            QString shown = ShownSetting(e.rValue);
            // A fixed quantity, or one whose standard error is not finite, shows its value alone.
            if (!e.bFixed && std::isfinite(e.rSe))
                shown += QStringLiteral(" \u00B1 ") + ShownSetting(e.rSe);
            html += QStringLiteral("<td align=\"right\">%1</td>").arg(shown.toHtmlEscaped());
        }
        html += QStringLiteral("<td>%1</td></tr>").arg(FitQuantityUnit(quantity).toHtmlEscaped());
    }
    html += QStringLiteral("</table>");
    lbMystery->setText(html);
    lbMystery->setVisible(true);
}

// The muscle on the lever. While the mystery muscle is on, the label follows
// the seed field as it is typed: a seed other than the recording's muscle's
// is the one the next contraction draws its muscle from.
void TfExperiment::ShowMuscle()
{
    // An assignment's muscle is described first, whether revealed or not.
    if (const std::optional<TMystery>& mystery = run->Mystery(); mystery && run->MysteryLocked()) {
        lbMuscle->setText(tr("Muscle: the mystery muscle of this assignment (seed %1): find its Fmax, Vmax and K")
                              .arg(mystery->seed));
    } else if (mystery) {
        QString text = mystery->bRevealed
            ? tr("Muscle: the mystery muscle of seed %1, Hill's full equation, revealed below").arg(mystery->seed)
            : tr("Muscle: a mystery muscle drawn from seed %1; its parameters stay hidden "
                 "until Reveal")
                  .arg(mystery->seed);
        // Only a readable seed that differs from the muscle's adds the note.
        const std::optional<std::uint64_t> seed = TypedSeed();
        if (seed && *seed != mystery->seed)
            text += QLatin1Char('\n')
                + tr("The next contraction draws the mystery muscle of seed %1 and begins a new recording.")
                      .arg(*seed);
        lbMuscle->setText(text);
    } else {
        const TModelInfo& info = ModelInfo(document->Model());
        QStringList params;
        const QStringList texts = ModelTexts(document->Model(), document->Texts());
        // Pairs only as many parameters as both lists hold.
        for (size_t i = 0; i < info.params.size() && qsizetype(i) < texts.size(); ++i)
            params << info.params[i].sDisplay + QStringLiteral(" = ") + texts[qsizetype(i)].trimmed();
        lbMuscle->setText(tr("Muscle: %1; %2").arg(info.sTitle, params.join(QStringLiteral(", "))));
    }
}

void TfExperiment::ShowRun()
{
    const bool normalized = ShowsNormalized();
    ShowMuscle();
    ShowMystery();
    // Loads and force noise are fractions of Fmax for a normalized model, in the load unit
    // otherwise.
    lbLoadUnit->setText(normalized ? tr("of Fmax") : UnitOf(TQuantity::Load));
    // A normalized model does not use the muscle length, so its field is disabled.
    edMuscleLength->setEnabled(!normalized);
    lbForceNoiseUnit->setText(normalized ? tr("of Fmax") : UnitOf(TQuantity::Load));
    lbLengthNoiseUnit->setText(normalized ? tr("of L0") : QStringLiteral("\u00B5m"));
    QStringList lines;
    for (const TContraction& c : run->Contractions())
        lines << ContractionSummary(c, run->Normalized(), QLocale());
    meResults->setPlainText(lines.join(QLatin1Char('\n')));
    // Moves to the end so the latest contraction stays in view.
    meResults->moveCursor(QTextCursor::End);
    // Enabled while some contractions are not yet handed over: 5 recorded and 3 handed over leave
    // it on.
    btAddMeasured->setEnabled(run->HandedOver() < run->Contractions().size());
    bool any = !run->Contractions().empty();
    // Tabs 1 and 2 judge by their isometric chart, tab 0 by the contractions.
    if (twModes->currentIndex() == 1)
        any = !lengthTensionChart.IsEmpty();
    else if (twModes->currentIndex() == 2)
        any = !frequencyChart.IsEmpty();
    for (QAction* action : {acCopy, acSave, acPrint})
        action->setEnabled(any);
    Redraw();
}

void TfExperiment::Redraw()
{
    const TGraphSize size = imChart->AllocateBitmap();
    // With parameters set, the chart is built from the recorded contractions.
    if (run->Params()) {
        chart = TraceChartOf(run->Contractions(), *run->Params(), run->Setup(), size.iWidth, size.iHeight);
        // As on the length-tension chart, the force axis reaches the top of the range, not the
        // hidden muscle's Fmax.
        if (run->MysteryHidden())
            chart.rFMax = MysteryFMaxRange.rHigh;
    } else {
        // Empty axes for the main window's muscle until the first contraction.
        // Text that is not a number yet shows bare axes.
        chart = TTraceChart();
        // The main window's text may not parse; the exception and a failed read both leave the
        // empty chart.
        try {
            const TParamRead read = ReadParams(document->Model(), ModelTexts(document->Model(), document->Texts()));
            if (read.values && !read.failure.Failed())
                chart = TraceChartOf({}, *read.values, run->Setup(), size.iWidth, size.iHeight);
        } catch (const TAppError&) {
        }
        // Set after the optional build, so bare axes still get the right size, form and span: a
        // 500 ms tetanus with 200 ms recorded after gives 700 ms.
        chart.bNormalized = ModelInfo(document->Model()).bNormalized;
        chart.iWidth = size.iWidth;
        chart.iHeight = size.iHeight;
        chart.rTetanus = run->Setup().rTetanus;
        chart.rDuration = run->Setup().rTetanus + run->Setup().rRecordAfter;
    }
    TCanvas canvas(&imChart->Bitmap());
    DrawTraceChart(canvas, chart);
    canvas.Flush();
    imChart->update();
}

const QImage& TfExperiment::ChartBitmap() const
{
    return imChart->Bitmap();
}

void TfExperiment::resizeEvent(QResizeEvent* event)
{
    // Redraw reallocates the trace bitmap at the new size; ShowIsometric does the same for both
    // isometric charts and ends with ShowRun, which redraws the trace chart again.
    QWidget::resizeEvent(event);
    Redraw();
    ShowIsometric();
}

void TfExperiment::CopyChart()
{
    // Tabs 1 and 2 copy their own bitmap; an empty chart copies nothing and reports nothing.
    if (twModes->currentIndex() == 1 || twModes->currentIndex() == 2) {
        const bool lt = twModes->currentIndex() == 1;
        if ((lt ? lengthTensionChart : frequencyChart).IsEmpty())
            return;
        QGuiApplication::clipboard()->setImage((lt ? imLengthTension : imFrequencies)->Bitmap());
        ConfirmOnStatusLine(this, tr("Chart copied"));
        return;
    }
    if (chart.IsEmpty())
        return;
    QGuiApplication::clipboard()->setImage(ChartBitmap());
    ConfirmOnStatusLine(this, tr("Chart copied"));
}

void TfExperiment::SaveChart()
{
    if (twModes->currentIndex() == 1 || twModes->currentIndex() == 2) {
        const bool lt = twModes->currentIndex() == 1;
        const TIsometricChart& shown = lt ? lengthTensionChart : frequencyChart;
        if (shown.IsEmpty())
            return;
        // An empty name means the dialog was cancelled, and nothing is written.
        const QString fileName = askFileName();
        if (fileName.isEmpty())
            return;
        WriteIsometricChart(fileName, shown, (lt ? imLengthTension : imFrequencies)->Bitmap(), QLocale());
        ConfirmOnStatusLine(this, tr("Chart saved as %1").arg(QFileInfo(fileName).fileName()));
        return;
    }
    if (chart.IsEmpty())
        return;
    const QString fileName = askFileName();
    if (fileName.isEmpty())
        return;
    WriteTraceChart(fileName, chart, ChartBitmap(), QLocale());
    ConfirmOnStatusLine(this, tr("Chart saved as %1").arg(QFileInfo(fileName).fileName()));
}

void TfExperiment::PrintChart()
{
    if (twModes->currentIndex() == 1 || twModes->currentIndex() == 2) {
        const TIsometricChart& shown = twModes->currentIndex() == 1 ? lengthTensionChart : frequencyChart;
        if (shown.IsEmpty())
            return;
        // The printer member is handed to PrintPage each time, together with askPrinter and the
        // page painter.
        PrintPage(
            printer, askPrinter, [&shown](QPagedPaintDevice& page) { PrintIsometricPage(page, shown, QLocale()); },
            tr("Unable to print the chart"));
        return;
    }
    if (chart.IsEmpty())
        return;
    PrintPage(
        printer, askPrinter, [this](QPagedPaintDevice& page) { PrintTracePage(page, chart, QLocale()); },
        tr("Unable to print the chart"));
}

void InstallExperiment(QWidget* main, QMenu* graphMenu, TDocument* document, TDialogs* dialogs)
{
    graphMenu->addSeparator();
    // The entry builds the window with main as parent through this factory; Ctrl+Shift+E opens it.
    AddWindowEntry(main, graphMenu, TfExperiment::tr("E&xperiment\u2026"), QStringLiteral("mGraphExperiment"),
                   sExperimentWindowName, [main, document, dialogs] { return new TfExperiment(main, document, dialogs); })
        ->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_E));
}

TfExperiment* ExperimentWindowOf(const QWidget* main)
{
    // Found by the object name set in the constructor.
    return OwnWindow<TfExperiment>(main, sExperimentWindowName);
}
