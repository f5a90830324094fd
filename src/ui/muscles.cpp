// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/muscles.h"

#include "core/compute.h"
#include "core/errors.h"
#include "core/huxley.h"
#include "core/modelid.h"
#include "core/numbers.h"
#include "core/texts.h"
#include "core/units.h"
#include "ui/curveaccess.h"
#include "ui/dialogs.h"
#include "ui/fitaxes.h"
#include "ui/legendsetting.h"
#include "ui/graphcommands.h"
#include "ui/graphview.h"
#include "ui/help.h"
#include "ui/layout.h"
#include "ui/palette.h"
#include "ui/presentation.h"
#include "ui/radiokeys.h"
#include "ui/crossbridge.h"
#include "ui/experiment.h"
#include "ui/measured.h"
#include "ui/sessioncommands.h"
#include "ui/windowkit.h"
#include "ui/assignments.h"
#include "document/document.h"
#include "i18n/language.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScopedValueRollback>

#include <algorithm>

namespace {

// The background of fields that show values rather than take them; SetCream passes it, or no
// colour at all, to SetFieldBase.
const QColor clCream(0xFF, 0xFB, 0xF0);

// Every parameter field, in the order of the model table's fields.
constexpr TParamField aParamFields[]
    = {TParamField::ParamA,    TParamField::ParamB,    TParamField::ParamC, TParamField::ParamK,
       TParamField::Kinetics1, TParamField::Kinetics2, TParamField::KGApp,  TParamField::HuxleyF1,
       TParamField::HuxleyG1,  TParamField::HuxleyG2,  TParamField::HuxleyH};

// With cream false SetFieldBase receives an empty optional instead of clCream, so one helper both
// sets and lifts the cream look.
void SetCream(QLineEdit* edit, bool cream)
{
    SetFieldBase(edit, cream ? std::optional(clCream) : std::nullopt);
}

// Every field is right-aligned. A cream field is also read-only and takes focus only on a click,
// so Tab passes over it while a click can still select its text.
QLineEdit* NewEdit(QWidget* parent, bool cream)
{
    auto* edit = new QLineEdit(parent);
    edit->setAlignment(Qt::AlignRight);
    if (cream) {
        edit->setReadOnly(true);
        edit->setFocusPolicy(Qt::ClickFocus);
        SetCream(edit, true);
    }
    return edit;
}

} // namespace

// The order matters: CreateControls builds the widgets that FormCreate sizes and fills and that
// ConnectHandlers connects to. The helpers installed after them add entries to mGraph, mSettings
// and the Help menu, so CreateMenu must come first. NameObjects runs last, once every member it
// names exists.
TfMuscles::TfMuscles(TDocument* shown, TDialogs* dialogs, TfHelp* help)
    : dialogs(dialogs), fHelp(help), document(shown)
{
    CreateMenu();
    CreateControls();
    FormCreate();
    ConnectHandlers();
    FollowPaletteChanges(this);
    // The two lambdas are read on each use, so the graph commands always see the document's
    // current graph record and the bitmap as GraphBitmap leaves it.
    graphCommands = new TGraphCommands(
        this, imGraph, mGraph, dialogs, [this]() -> const TGraphRecord& { return document->Graph(); },
        [this]() -> const QImage& { return GraphBitmap(); });
    InstallLegendSetting(this, mSettings, document);
    InstallFitAxes(this, mGraph, document);
    InstallExperiment(this, mGraph, document, dialogs);
    InstallMeasuredData(this, mGraph, document, dialogs);
    curveAccess = new TCurveAccess(this, mGraph, imGraph, document, dialogs);
    InstallCrossBridgeView(this, mGraph, document, dialogs);
    InstallPresentation(this, mHelp->menuAction(), document, dialogs);
    sessionCommands = new TSessionCommands(this, document, dialogs);
    new TClassCommands(this, sessionCommands, document, dialogs);
    NameObjects();
}

TfMuscles::~TfMuscles() = default;

const TGraphRecord& TfMuscles::GraphRecord() const
{
    return document->Graph();
}

const TMusclesState& TfMuscles::State() const
{
    st.iImageWidth = iImageWidth;
    st.iImageHeight = iImageHeight;
    // The graph's plotting frame is derived from the bitmap's size alone, so it changes only if
    // iImageWidth or iImageHeight do.
    const TGraphFrame frame = FrameForImage(iImageWidth, iImageHeight);
    st.iXLeft = frame.iXLeft;
    st.iXRight = frame.iXRight;
    st.iYTop = frame.iYTop;
    st.iYBottom = frame.iYBottom;
    st.iCurve = document->NextCurve();
    if (document->Computed())
        st.computed = *document->Computed();
    const TGraphRecord& graph = document->Graph();
    st.rFAxisMax = graph.axisMax.rFAxisMax;
    st.rVAxisMax = graph.axisMax.rVAxisMax;
    st.rPAxisMax = graph.axisMax.rPAxisMax;
    st.model = document->Model();
    st.sAxisX = graph.titles.sAxisX;
    st.sAxisY1 = graph.titles.sAxisY1;
    st.sAxisY2 = graph.titles.sAxisY2;
    st.bHillFull = document->HillFullChosen();
    st.bKinetics2 = document->Kinetics2Chosen();
    return st;
}

// With no canvas yet, nothing has been drawn, so the document's graph is drawn first; Canvas()
// creates the canvas on the way. The flush then puts every pending drawing into the bitmap before
// it is returned.
const QImage& TfMuscles::GraphBitmap() const
{
    if (!canvas)
        ::DrawGraphRecord(Canvas(), document->Graph(), QLocale());
    canvas->Flush();
    return imGraph->Bitmap();
}

// The canvas is created on first use over imGraph's bitmap. Its existence marks that drawing has
// begun, which RedrawGraph and GraphChanged both test.
TCanvas& TfMuscles::Canvas() const
{
    if (!canvas)
        canvas = std::make_unique<TCanvas>(&imGraph->Bitmap());
    return *canvas;
}

// The window as designed: the presentation of "Hill1".
void TfMuscles::CreateMenu()
{
    mMenu = menuBar();
    mModel = mMenu->addMenu(tr("&Model"));
    mModelHill = mModel->addAction(tr("&Hill's muscle model"));
    mModelKinetic = mModel->addAction(tr("&Cross-bridge kinetics model"));
    mModelHuxley = mModel->addAction(tr("Huxley's &sliding filament model"));
    mModelExit = mModel->addAction(tr("E&xit"));
    mSettings = mMenu->addMenu(tr("&Settings"));
    mSettingsCurve = mSettings->addMenu(tr("&Curve to be drawn"));
    mSettingsCurveV = mSettingsCurve->addAction(tr("&Shortening velocity"));
    mSettingsCurveP = mSettingsCurve->addAction(tr("&Output power"));
    mSettingsCurveVP = mSettingsCurve->addAction(tr("&Velocity and power"));
    mSettingsMultCurves = mSettings->addAction(tr("&Multiple curves graph"));
    mGraph = mMenu->addMenu(tr("&Graph"));
    mHelp = mMenu->addMenu(tr("&Help"));
    mHelpPhysio = mHelp->addAction(tr("&Physiology help"));
    mHelpHelp = mHelp->addAction(tr("Application &help"));
    mHelpAbout = mHelp->addAction(tr("&About"));
    // Only the curve entries and the multiple-curves entry carry check marks; ShowSettings later
    // sets them from the document.
    for (QAction* entry : {mSettingsCurveV, mSettingsCurveP, mSettingsCurveVP, mSettingsMultCurves})
        entry->setCheckable(true);
    // Velocity and power is checked at the start. Multiple curves stays disabled until
    // ShowSettings finds that the document's CanMultCurves allows it.
    mSettingsCurveVP->setChecked(true);
    mSettingsMultCurves->setEnabled(false);
    mHelpHelp->setShortcut(QKeySequence::HelpContents); // F1
}

void TfMuscles::CreateControls()
{
    // Every position and size below is in design units passed through s, so the layout scales with
    // the screen.
    const TDesignScale s(this);
    setWindowTitle(QStringLiteral("Tensigraph"));
    // CustomizeWindowHint limits the decorations to the hints listed, so the window has no
    // maximize button and, with the fixed client size, cannot be enlarged.
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint
                   | Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint);
    setFont(s.Font(17));
    auto* client = new QWidget(this);
    setCentralWidget(client);
    client->setFixedSize(s(1565), s(665));
    move(s(125), s(71));

    // Place sets the design width, and SetCaption then widens or narrows the label to its text.
    // The width given here is therefore only a starting size.
    auto label = [&](const QString& caption, int left, int top, int width, int height) {
        auto* l = new QLabel(caption, client);
        s.Place(l, left, top, width, height);
        SetCaption(l, caption);
        return l;
    };
    auto edit = [&](int left, int top, bool cream) {
        QLineEdit* e = NewEdit(client, cream);
        s.Place(e, left, top, 77, 31);
        return e;
    };
    // A radio button is never narrower than its design width, but it grows to its size hint so a
    // longer translated caption is not cut off.
    auto radio = [&](const QString& caption, int left, int top, int width) {
        auto* r = new QRadioButton(caption, client);
        s.Place(r, left, top, width, 27);
        r->resize(std::max(r->width(), r->sizeHint().width()), r->height());
        return r;
    };
    auto button = [&](const QString& caption, int left, int top) {
        auto* b = new QPushButton(caption, client);
        s.Place(b, left, top, 94, 31);
        return b;
    };

    StaticText1 = s.NewHeading(client, 523);

    imGraph = new TGraphView(client);
    imGraph->SetRecord(&document->Graph());
    s.Place(imGraph, 10, 56, 1165, 600);
    imGraph->setAccessibleName(tr("Graph"));

    laModel = label(tr("Hill's muscle model."), 1192, 56, 150, 23);
    QFont underlined = laModel->font();
    underlined.setUnderline(true);
    laModel->setFont(underlined);
    // Underlining changes the text's width, so SetCaption runs again to fit the label to the
    // underlined caption.
    SetCaption(laModel, laModel->text());
    rbHillFull = radio(tr(" Full equation"), 1192, 95, 128);
    rbHillNorm = radio(tr(" Normalized"), 1381, 95, 117);
    // Unlike the parameter fields, the equation is wider (306 units) and centred, so it is built
    // with NewEdit directly; it is cream and therefore read-only.
    edEquation = NewEdit(client, true);
    edEquation->setAlignment(Qt::AlignCenter);
    edEquation->setText(QStringLiteral("(F + a)(V + b) = c"));
    edEquation->setAccessibleName(tr("Model equation"));
    s.Place(edEquation, 1192, 136, 306, 31);
    laParamA = label(tr("Parameter a"), 1192, 188, 92, 23);
    edParamA = edit(1421, 184, false);
    laParamB = label(tr("Parameter b"), 1192, 228, 93, 23);
    edParamB = edit(1421, 224, false);
    laParamC = label(tr("Parameter c"), 1192, 268, 91, 23);
    edParamC = edit(1421, 264, false);
    laParamK = label(tr("Constant K"), 1192, 308, 84, 23);
    // K starts cream. ShowModel makes it editable only for Hill's normalized form.
    edParamK = edit(1421, 304, true);
    laFMax = label(tr("Maximum load Fmax"), 1192, 348, 159, 23);
    edFMax = edit(1421, 344, true);
    laUFMax = label(UnitOf(TQuantity::Load), 1506, 348, 10, 23);
    laVMax = label(tr("Maximum velocity Vmax"), 1192, 388, 185, 23);
    edVMax = edit(1421, 384, true);
    laUVMax = label(UnitOf(TQuantity::Velocity), 1506, 388, 37, 23);
    laPMax = label(tr("Maximum power Pmax"), 1192, 428, 175, 23);
    edPMax = edit(1421, 424, true);
    laUPMax = label(UnitOf(TQuantity::Power), 1506, 428, 51, 23);
    laKinetics1 = label(tr("Attachment rate fApp"), 1192, 468, 166, 23);
    edKinetics1 = edit(1421, 464, false);
    // The plain "-1" is swapped for superscript characters by FormCreate.
    laUKinetics1 = label(QStringLiteral("s-1"), 1506, 468, 23, 23);
    // FormCreate turns S2, S3 and c23 in this caption into subscripts. For the 3-state model,
    // ShowModel gives laKinetics1 a caption of the same form.
    laKinetics2 = label(tr("S2 \u2192 S3 transition rate c23"), 1192, 503, 204, 23);
    edKinetics2 = edit(1421, 499, false);
    laUKinetics2 = label(QStringLiteral("s-1"), 1506, 503, 23, 23);
    laKGApp = label(tr("Detachment rate costant k"), 1192, 538, 203, 23);
    edKGApp = edit(1421, 534, false);
    rbKinetics2 = radio(tr(" 2-state model"), 1192, 573, 135);
    rbKinetics3 = radio(tr(" 3-state model"), 1381, 573, 135);
    // Huxley's model: f1, g1 and g2 on the rows of a, b and c, h on the
    // first free row below the results and Vmax in muscle lengths per second
    // on the next.
    laHuxleyTerms = label(ModelInfo(TModel::Huxley).sEquationTerms, 1192, 97, 306, 23);
    laHuxleyF1 = label(tr("Attachment rate f\u2081"), 1192, 188, 150, 23);
    // Huxley's fields share coordinates with Hill's and the kinetics fields. This works because
    // ShowModel shows only one family's controls at a time.
    edHuxleyF1 = edit(1421, 184, false);
    laUHuxleyF1 = label(PerSecond(1), 1506, 188, 23, 23);
    laHuxleyG1 = label(tr("Detachment rate g\u2081"), 1192, 228, 150, 23);
    edHuxleyG1 = edit(1421, 224, false);
    laUHuxleyG1 = label(PerSecond(1), 1506, 228, 23, 23);
    laHuxleyG2 = label(tr("Detachment rate g\u2082"), 1192, 268, 150, 23);
    edHuxleyG2 = edit(1421, 264, false);
    laUHuxleyG2 = label(PerSecond(1), 1506, 268, 23, 23);
    laUHuxleyVMax = label(QStringLiteral("\u00B5m/s"), 1506, 388, 37, 23);
    laHuxleyH = label(tr("Attachment range h"), 1192, 468, 150, 23);
    edHuxleyH = edit(1421, 464, false);
    laUHuxleyH = label(QStringLiteral("nm"), 1506, 468, 23, 23);
    //: %1 is the sarcomere length in micrometres, e.g. 2.1
    laHuxleyLengths = label(tr("Vmax at %1 \u00B5m sarcomeres").arg(QLocale().toString(rHuxleySarcomereLength)), 1192,
                            508, 200, 23);
    edHuxleyLengths = edit(1421, 504, true);
    laUHuxleyLengths = label(QStringLiteral("L/s"), 1506, 508, 30, 23);
    laHuxleyF1->setToolTip(tr("The rate at which a bridge attaches at x = h; it rises from 0 at x = 0"));
    laHuxleyG1->setToolTip(tr("The rate at which a bridge pulling forwards (x \u2265 0) detaches at x = h"));
    laHuxleyG2->setToolTip(tr("The rate at which a bridge carried past x = 0, resisting the sliding, detaches"));
    laHuxleyH->setToolTip(tr("The largest distance x from its site at which a bridge attaches"));
    laHuxleyLengths->setToolTip(
        tr("The unloaded velocity in muscle lengths per second, for sarcomeres of %1 \u00B5m in series")
            .arg(QLocale().toString(rHuxleySarcomereLength)));
    laUHuxleyVMax->setToolTip(tr("The sliding velocity of one half-sarcomere"));

    btCompute = button(tr("Compute"), 1192, 625);
    btDraw = button(tr("Draw"), 1327, 625);
    btClear = button(tr("Clear"), 1463, 624);

    // Draw stays disabled until the document's canDrawChanged signal or ShowModel enables it.
    // Clear takes focus only on a click, so Tab passes over it.
    rbHillFull->setChecked(true);
    btDraw->setEnabled(false);
    btClear->setFocusPolicy(Qt::ClickFocus);
    // These are only initial states; ShowModel, called from FormCreate, sets the final visibility
    // for the document's model.
    for (QWidget* hidden :
         std::initializer_list<QWidget*>{laKinetics1, edKinetics1, laUKinetics1, laKinetics2, edKinetics2, laUKinetics2,
                                         laKGApp, edKGApp, rbKinetics2, rbKinetics3})
        hidden->setVisible(false);
    for (QWidget* hidden : HuxleyControls())
        hidden->setVisible(false);

    // A screen reader announces each field by its label.
    const std::pair<QLineEdit*, QLabel*> named[]
        = {{edParamA, laParamA},     {edParamB, laParamB},       {edParamC, laParamC},
           {edParamK, laParamK},     {edFMax, laFMax},           {edVMax, laVMax},
           {edPMax, laPMax},         {edKinetics1, laKinetics1}, {edKinetics2, laKinetics2},
           {edKGApp, laKGApp},       {edHuxleyF1, laHuxleyF1},   {edHuxleyG1, laHuxleyG1},
           {edHuxleyG2, laHuxleyG2}, {edHuxleyH, laHuxleyH},     {edHuxleyLengths, laHuxleyLengths}};
    // The field's accessible name is set here because a label has no buddy until this point. From
    // then on, SetCaption renames the field whenever its caption changes.
    for (const auto& [field, caption] : named) {
        caption->setBuddy(field);
        field->setAccessibleName(caption->text());
    }

    // The tab order follows the input fields first, then results, buttons and radio buttons. Each
    // pair is chained in turn, and at run time Qt skips hidden widgets and those that take only
    // click focus.
    QWidget* order[]
        = {edParamA,   edParamB,    edParamC,   edKinetics1, edKinetics2, edKGApp,    edHuxleyF1,      edHuxleyG1,
           edHuxleyG2, edHuxleyH,   edParamK,   edFMax,      edVMax,      edPMax,     edHuxleyLengths, btCompute,
           btDraw,     StaticText1, rbHillFull, rbHillNorm,  btClear,     edEquation, rbKinetics2,     rbKinetics3};
    for (size_t i = 0; i + 1 < std::size(order); ++i)
        QWidget::setTabOrder(order[i], order[i + 1]);
}

void TfMuscles::FormCreate()
{
    // The bitmap is as large as the image in device pixels; the frame's
    // margins are fixed drawing units, a unit being one device pixel or,
    // on a dense screen, a whole number of them.
    const TGraphSize size = imGraph->AllocateBitmap();
    // The size is kept for State, which derives the graph's frame from it.
    iImageWidth = size.iWidth;
    iImageHeight = size.iHeight;
    imGraph->SetBlankFrame(true);
    // The document receives the same size the bitmap was given.
    document->SetGraphSize(size);

    // Each kinetics control keeps its own x but takes the y of the Hill control whose row it
    // shares. For example, rbKinetics2, designed at y 573, moves to rbHillFull's y of 95 (scaled).
    // laKGApp is left out because ShowModel places it for each model.
    const std::pair<QWidget*, QWidget*> overlays[]
        = {{rbKinetics2, rbHillFull}, {rbKinetics3, rbHillNorm}, {laKinetics1, laParamA}, {edKinetics1, edParamA},
           {laUKinetics1, laParamA},  {laKinetics2, laParamB},   {edKinetics2, edParamB}, {laUKinetics2, laParamB}};
    for (const auto& [control, row] : overlays)
        control->move(control->x(), row->y());

    // Only the first occurrence is replaced, and a translated caption lacking the text stays as it
    // is. sSubscripts is indexed by the digit, so "S2" becomes "S" followed by sSubscripts[2].
    ReplaceInCaption(laKinetics2, QStringLiteral("S2"), QStringLiteral("S") + sSubscripts[2]);
    ReplaceInCaption(laKinetics2, QStringLiteral("S3"), QStringLiteral("S") + sSubscripts[3]);
    ReplaceInCaption(laKinetics2, QStringLiteral("c23"), QStringLiteral("c") + sSubscripts[2] + sSubscripts[3]);
    ReplaceInCaption(laUKinetics1, QStringLiteral("-1"), QStringLiteral("\u207B\u00B9"));
    ReplaceInCaption(laUKinetics2, QStringLiteral("-1"), QStringLiteral("\u207B\u00B9"));

    // The signals are connected before ShowModel and RedrawGraph, so the window reflects the
    // document from this point on. RedrawGraph draws any curves the document already holds.
    FollowDocument();
    ShowModel();
    RedrawGraph();
    edParamA->setFocus();
}

// Each handler runs as one command; the graph shows what it left.
void TfMuscles::Guard(void (TfMuscles::*handler)())
{
    // GraphChanged follows each handler, refreshing the view, the graph commands and State even
    // when the handler left the graph alone.
    RunCommand(*dialogs, this, handler);
    GraphChanged();
}

void TfMuscles::ConnectHandlers()
{
    // Checkable entries: Qt flips the check mark before the handler runs;
    // the handlers set every check mark themselves, so the flip is undone.
    auto onMenu = [this](QAction* entry, void (TfMuscles::*handler)()) {
        connect(entry, &QAction::triggered, this, [this, entry, handler](bool checked) {
            // For example, clicking the checked Velocity and power entry makes Qt uncheck it with
            // checked false. setChecked(true) restores the mark, and the mark then changes only if
            // the handler changes the document and ShowSettings follows.
            if (entry->isCheckable())
                entry->setChecked(!checked);
            Guard(handler);
        });
    };
    onMenu(mModelHill, &TfMuscles::mModelHillClick);
    onMenu(mModelKinetic, &TfMuscles::mModelKineticClick);
    onMenu(mModelHuxley, &TfMuscles::mModelHuxleyClick);
    onMenu(mModelExit, &TfMuscles::mModelExitClick);
    onMenu(mSettingsCurveV, &TfMuscles::mSettingsCurveVClick);
    onMenu(mSettingsCurveP, &TfMuscles::mSettingsCurvePClick);
    onMenu(mSettingsCurveVP, &TfMuscles::mSettingsCurveVPClick);
    onMenu(mSettingsMultCurves, &TfMuscles::mSettingsMultCurvesClick);
    onMenu(mHelpPhysio, &TfMuscles::mHelpPhysioClick);
    onMenu(mHelpHelp, &TfMuscles::mHelpHelpClick);
    onMenu(mHelpAbout, &TfMuscles::mHelpAboutClick);

    auto onClick = [this](QPushButton* b, void (TfMuscles::*handler)()) {
        connect(b, &QPushButton::clicked, this, [this, handler] { Guard(handler); });
    };
    onClick(btCompute, &TfMuscles::btComputeClick);
    onClick(btDraw, &TfMuscles::btDrawClick);
    onClick(btClear, &TfMuscles::btClearClick);

    auto onChange = [this](QRadioButton* r, void (TfMuscles::*handler)()) {
        // toggled fires both for the button being unchecked and for the one being checked. That is
        // why each radio handler tests isChecked and bFollowing itself.
        connect(r, &QRadioButton::toggled, this, [this, handler] { Guard(handler); });
    };
    onChange(rbHillFull, &TfMuscles::rbHillFullChange);
    onChange(rbHillNorm, &TfMuscles::rbHillNormChange);
    onChange(rbKinetics2, &TfMuscles::rbKinetics2Change);
    onChange(rbKinetics3, &TfMuscles::rbKinetics3Change);
    new TRadioGroupKeys({rbHillFull, rbHillNorm, rbKinetics2, rbKinetics3}, this);

    // What is typed goes to the document as it is typed.
    for (TParamField field : aParamFields) {
        QLineEdit* edit = FieldOf(field);
        // K's limit is left to ShowModel, which sets it for each model.
        if (field != TParamField::ParamK)
            edit->setMaxLength(iMaxParamTextLength);
        connect(edit, &QLineEdit::textChanged, this, [this, field](const QString& text) {
            // bFollowing is true while the window writes the document's own texts into the fields
            // (ShowTexts, ShowModel). This keeps those writes from being sent back to the
            // document.
            if (!bFollowing)
                document->SetText(field, text);
        });
    }
}

// The window follows the document whoever changes it: this window, the
// measured-data window or a test.
void TfMuscles::FollowDocument()
{
    // Focus goes to the first typed field of the new model: a for Hill1, K for Hill2 (its only
    // editable Hill field), the first rate for kinetics and f1 for Huxley.
    connect(document, &TDocument::modelChanged, this, [this] {
        ShowModel();
        const TModel model = document->Model();
        (IsHillFamily(model)           ? (model == TModel::Hill1 ? edParamA : edParamK)
             : IsKineticsFamily(model) ? edKinetics1
                                       : edHuxleyF1)
            ->setFocus();
    });
    connect(document, &TDocument::textsChanged, this, &TfMuscles::ShowTexts);
    connect(document, &TDocument::computationDone, this, &TfMuscles::ShowResults);
    // The signal's bool is passed straight to setEnabled, so Draw follows the document with no
    // handler in this window.
    connect(document, &TDocument::canDrawChanged, btDraw, &QWidget::setEnabled);
    connect(document, &TDocument::settingsChanged, this, &TfMuscles::ShowSettings);
    connect(document, &TDocument::graphChanged, this, &TfMuscles::RedrawGraph);
}

// ---- Small helpers over the controls ----

void TfMuscles::SetCaption(QLabel* label, const QString& caption)
{
    label->setText(caption);
    label->resize(label->sizeHint().width(), label->height());
    if (QWidget* field = label->buddy())
        field->setAccessibleName(caption);
}

// Only the first match is replaced, and nothing happens if there is none. For example, replacing
// "Fmax" with "F'max" in "Maximum load Fmax" gives "Maximum load F'max". A second identical call
// then finds no "Fmax", so ShowModel can repeat these calls without adding primes.
void TfMuscles::ReplaceInCaption(QLabel* label, const QString& before, const QString& after)
{
    QString caption = label->text();
    const qsizetype at = caption.indexOf(before);
    if (at >= 0)
        SetCaption(label, caption.replace(at, before.size(), after));
}

// Mirrors NewEdit's cream setup in both directions. An editable field takes Tab focus again and
// loses the cream background.
void TfMuscles::SetEditable(QLineEdit* edit, bool editable)
{
    edit->setReadOnly(!editable);
    edit->setFocusPolicy(editable ? Qt::StrongFocus : Qt::ClickFocus);
    SetCream(edit, !editable);
}

void TfMuscles::GraphChanged()
{
    // Drawing on the canvas is flushed into the bitmap before the view repaints.
    if (canvas)
        canvas->Flush();
    imGraph->update();
    // graphCommands may be null: FormCreate reaches GraphChanged through RedrawGraph before the
    // constructor creates it.
    if (graphCommands)
        graphCommands->Update();
    State(); // a test may hold the state by reference
}

// ---- The document shown ----

void TfMuscles::RedrawGraph()
{
    // Until something is drawn the view paints the empty graph itself.
    if (canvas || !document->Graph().curves.empty())
        ::DrawGraphRecord(Canvas(), document->Graph(), QLocale());
    // Runs even when nothing was drawn, so the view, graph commands and State still refresh.
    GraphChanged();
}

void TfMuscles::ShowTexts()
{
    // QScopedValueRollback restores the earlier value rather than false. When ShowModel calls this
    // while already following, bFollowing stays true until ShowModel ends.
    const QScopedValueRollback following(bFollowing, true);
    for (TParamField field : aParamFields) {
        QLineEdit* edit = FieldOf(field);
        // Only fields that differ are set. Text being typed comes back through textsChanged
        // unchanged, so its field is skipped and setText does not move the cursor.
        if (edit->text() != document->Text(field))
            edit->setText(document->Text(field));
    }
}

void TfMuscles::ShowResults()
{
    // With no computation the result fields keep what they show, which ShowModel has cleared.
    const TComputation* r = document->Computed();
    if (!r)
        return;
    const QLocale locale;
    edFMax->setText(FormatResult(r->curve.rFMax, locale));
    // Huxley's model gives the unloaded velocity in um/s, and in muscle
    // lengths per second beside it; its curve is drawn in V'.
    edVMax->setText(FormatResult(r->huxley ? r->huxley->rVMax : r->curve.rVMax, locale));
    edPMax->setText(FormatResult(r->power.rPMax, locale));
    if (r->huxley)
        edHuxleyLengths->setText(FormatResult(r->huxley->rLengthsPerSecond, locale));
}

void TfMuscles::ShowSettings()
{
    // Exactly one curve entry ends up checked, matching the document's kind.
    const TCurveKind kind = document->Kind();
    mSettingsCurveV->setChecked(kind == TCurveKind::V);
    mSettingsCurveP->setChecked(kind == TCurveKind::P);
    mSettingsCurveVP->setChecked(kind == TCurveKind::VP);
    mSettingsMultCurves->setChecked(document->MultCurves());
    mSettingsMultCurves->setEnabled(document->CanMultCurves());
}

// The presentation of the document's model: its radio button, captions,
// equation and fields, every field empty.
void TfMuscles::ShowModel()
{
    // The radio buttons and fields set below raise signals; bFollowing makes their handlers leave
    // the document alone.
    const QScopedValueRollback following(bFollowing, true);
    const TModel model = document->Model();
    QRadioButton* radio = model == TModel::Hill1 ? rbHillFull
        : model == TModel::Hill2                 ? rbHillNorm
        : model == TModel::Kinetics1             ? rbKinetics2
        : model == TModel::Kinetics2             ? rbKinetics3
                                                 : nullptr;
    // When the right button is already checked, nothing is touched, so no toggled signals fire.
    if (!radio || !radio->isChecked()) {
        // Qt keeps one button of an exclusive group checked; the group is
        // lifted while all four are unchecked. Huxley's model, a family of
        // one, has none checked.
        for (QRadioButton* r : {rbHillFull, rbHillNorm, rbKinetics2, rbKinetics3}) {
            r->setAutoExclusive(false);
            r->setChecked(false);
            r->setAutoExclusive(true);
        }
        if (radio)
            radio->setChecked(true);
    }

    const bool hill = IsHillFamily(model);
    const bool kinetics = IsKineticsFamily(model);
    const bool huxley = model == TModel::Huxley;
    for (QWidget* w : std::initializer_list<QWidget*>{rbHillFull, rbHillNorm, laParamA, laParamB, laParamC, edParamA,
                                                      edParamB, edParamC})
        w->setVisible(hill);
    for (QWidget* w : std::initializer_list<QWidget*>{rbKinetics2, rbKinetics3, laKinetics1, edKinetics1, laUKinetics1,
                                                      laKGApp, edKGApp})
        w->setVisible(kinetics);
    for (QWidget* w : HuxleyControls())
        w->setVisible(huxley);
    // full is false outside Hill1, so the results show primed captions and no units for every
    // other model.
    const bool full = model == TModel::Hill1;
    if (hill) {
        SetCaption(laModel, tr("Hill's muscle model."));
        laKinetics2->setVisible(false);
        edKinetics2->setVisible(false);
        laUKinetics2->setVisible(false);
        edEquation->setText(ModelInfo(model).sEquation);
        for (QLineEdit* e : {edParamA, edParamB, edParamC})
            SetEditable(e, full);
        // In the full form K is a result, so it is read-only; in the normalized form it is typed.
        SetEditable(edParamK, !full);
        // K is typed for the normalized form; otherwise the field shows the
        // computed K, which may take many digits.
        edParamK->setMaxLength(full ? 32767 : iMaxParamTextLength);
    } else if (kinetics) {
        SetCaption(laModel, tr("Cross-bridge kinetics model."));
        // For the 2-state model laKinetics1 names the attachment rate fApp. For the 3-state model
        // it names the rate c₁₂ between S₁ and S₂, and c₂₃ appears on the next row.
        const bool twoState = model == TModel::Kinetics1;
        const QString& s1 = sSubscripts[1];
        const QString& s2 = sSubscripts[2];
        edEquation->setText(ModelInfo(model).sEquation);
        if (twoState) {
            SetCaption(laKinetics1, tr("Attachment rate fApp"));
        } else {
            //: %1 and %2 are the states "S₁" and "S₂", %3 the rate's name "c₁₂"
            SetCaption(laKinetics1,
                       tr("%1 \u2192 %2 transition rate %3")
                           .arg(QStringLiteral("S") + s1, QStringLiteral("S") + s2, QStringLiteral("c") + s1 + s2));
        }
        laKinetics2->setVisible(!twoState);
        edKinetics2->setVisible(!twoState);
        laUKinetics2->setVisible(!twoState);
        // The detachment rate takes row b (2-state) or row c (3-state).
        laKGApp->move(laKGApp->x(), (twoState ? laParamB : laParamC)->y());
        edKGApp->move(edKGApp->x(), (twoState ? edParamB : edParamC)->y());
        SetEditable(edParamK, false);
        edParamK->setMaxLength(32767);
    } else {
        SetCaption(laModel, tr("Huxley's sliding filament model."));
        laKinetics2->setVisible(false);
        edKinetics2->setVisible(false);
        laUKinetics2->setVisible(false);
        edEquation->setText(ModelInfo(model).sEquation);
        SetEditable(edParamK, false);
        edParamK->setMaxLength(32767);
    }
    // For example, with Hill2 "Maximum load Fmax" becomes "Maximum load F'max", and switching back
    // to Hill1 reverses it. ReplaceInCaption makes either call harmless when the caption is
    // already in that form.
    if (full) {
        ReplaceInCaption(laFMax, QStringLiteral("F'max"), QStringLiteral("Fmax"));
        ReplaceInCaption(laVMax, QStringLiteral("V'max"), QStringLiteral("Vmax"));
        ReplaceInCaption(laPMax, QStringLiteral("P'max"), QStringLiteral("Pmax"));
    } else {
        ReplaceInCaption(laFMax, QStringLiteral("Fmax"), QStringLiteral("F'max"));
        ReplaceInCaption(laVMax, QStringLiteral("Vmax"), QStringLiteral("V'max"));
        ReplaceInCaption(laPMax, QStringLiteral("Pmax"), QStringLiteral("P'max"));
    }
    // Huxley's Vmax is a velocity in um/s, its load and power fractions.
    if (huxley)
        ReplaceInCaption(laVMax, QStringLiteral("V'max"), QStringLiteral("Vmax"));
    // Units appear only for Hill1, whose results are not normalized.
    for (QLabel* unit : {laUFMax, laUVMax, laUPMax})
        unit->setVisible(full);
    // The fields are emptied because results from another model would be misleading; ShowResults
    // fills them after the next computation.
    for (QLineEdit* field : {edFMax, edVMax, edPMax, edHuxleyLengths})
        field->clear();
    // Runs inside this method's bFollowing scope, so the model's texts fill the fields without
    // being written back.
    ShowTexts();
    // Draw depends on the document after a model change, not on the earlier state of the button.
    btDraw->setEnabled(document->CanDraw());
}

// ---- Model control ----

void TfMuscles::mModelHillClick()
{
    // The document chooses the Hill form. The window changes only through modelChanged, like every
    // other model change.
    document->SetModel(document->ModelOfFamily(true));
}

void TfMuscles::mModelKineticClick()
{
    document->SetModel(document->ModelOfFamily(false));
}

void TfMuscles::mModelHuxleyClick()
{
    document->SetModel(TModel::Huxley);
}

void TfMuscles::mModelExitClick()
{
    close();
}

void TfMuscles::mSettingsCurveVClick()
{
    document->SetKind(TCurveKind::V);
}

void TfMuscles::mSettingsCurvePClick()
{
    document->SetKind(TCurveKind::P);
}

void TfMuscles::mSettingsCurveVPClick()
{
    document->SetKind(TCurveKind::VP);
}

void TfMuscles::mSettingsMultCurvesClick()
{
    // Toggles the document's setting; ShowSettings then sets the check mark through
    // settingsChanged.
    document->SetMultCurves(!document->MultCurves());
}

void TfMuscles::btClearClick()
{
    document->ClearGraph();
}

void TfMuscles::rbHillFullChange()
{
    // ShowModel checks radio buttons while bFollowing is set, and the test keeps that from
    // changing the model a second time.
    if (!bFollowing && rbHillFull->isChecked())
        document->SetModel(TModel::Hill1);
}

void TfMuscles::rbHillNormChange()
{
    if (!bFollowing && rbHillNorm->isChecked())
        document->SetModel(TModel::Hill2);
}

void TfMuscles::rbKinetics2Change()
{
    if (!bFollowing && rbKinetics2->isChecked())
        document->SetModel(TModel::Kinetics1);
}

void TfMuscles::rbKinetics3Change()
{
    if (!bFollowing && rbKinetics3->isChecked())
        document->SetModel(TModel::Kinetics2);
}

// ---- Compute and Draw ----

QLineEdit* TfMuscles::FieldOf(TParamField field) const
{
    switch (field) {
    case TParamField::ParamA:
        return edParamA;
    case TParamField::ParamB:
        return edParamB;
    case TParamField::ParamC:
        return edParamC;
    case TParamField::ParamK:
        return edParamK;
    case TParamField::Kinetics1:
        return edKinetics1;
    case TParamField::Kinetics2:
        return edKinetics2;
    case TParamField::KGApp:
        return edKGApp;
    case TParamField::HuxleyF1:
        return edHuxleyF1;
    case TParamField::HuxleyG1:
        return edHuxleyG1;
    case TParamField::HuxleyG2:
        return edHuxleyG2;
    case TParamField::HuxleyH:
        return edHuxleyH;
    case TParamField::None:
        break;
    }
    return nullptr;
}

// Builds a new list on each call. CreateControls uses it to hide these controls, and ShowModel
// uses it to show them only for Huxley's model.
std::vector<QWidget*> TfMuscles::HuxleyControls() const
{
    return {laHuxleyTerms, laHuxleyF1,    edHuxleyF1,      laUHuxleyF1,     laHuxleyG1,      edHuxleyG1,
            laUHuxleyG1,   laHuxleyG2,    edHuxleyG2,      laUHuxleyG2,     laHuxleyH,       edHuxleyH,
            laUHuxleyH,    laUHuxleyVMax, laHuxleyLengths, edHuxleyLengths, laUHuxleyLengths};
}

void TfMuscles::ShowInvalidParameters(const TParamFailure& failure)
{
    // Focus moves to the failing field before the message. A failure naming no field moves no
    // focus.
    if (QLineEdit* field = FieldOf(failure.field))
        field->setFocus();
    dialogs->MessageDlg(this, tr("Invalid parameters"), Exclaimed(failure.sMessage), TMsgDlgType::mtError,
                        QMessageBox::Ok);
}

void TfMuscles::btComputeClick()
{
    // Numbers are parsed in the user's locale. On success the results arrive through
    // computationDone and ShowResults, not here.
    const TParamFailure failure = document->Compute(QLocale());
    if (failure.Failed())
        ShowInvalidParameters(failure);
}

void TfMuscles::btDrawClick()
{
    // The new curve reaches the view through graphChanged and RedrawGraph.
    document->Draw(QLocale());
}

// ---- Help ----

void TfMuscles::LoadHelp(const QString& fileName, bool rewriteSubscripts, const QString& title)
{
    // Without a help window from the caller, one is created on first use and owned by ownHelp;
    // otherwise fHelp belongs to the caller.
    if (!fHelp) {
        ownHelp = std::make_unique<TfHelp>();
        fHelp = ownHelp.get();
    }
    fHelp->edHelp->clear();
    // The title names the text the window is to hold, the heading inside
    // stays the program's.
    fHelp->setWindowTitle(title);
    // The help file is looked up through LocalizedHelpFile, so the text follows the user's
    // language.
    QString text = LoadTextFile(LocalizedHelpFile(fileName));
    // Only the physiology text has its subscripts rewritten.
    if (rewriteSubscripts)
        text = RewriteSubscripts(text);
    fHelp->edHelp->setPlainText(text);
    ShowInFront(fHelp);
}

void TfMuscles::mHelpPhysioClick()
{
    LoadHelp(QStringLiteral("physio.txt"), true, tr("Physiology help \u2013 Tensigraph"));
}

void TfMuscles::mHelpHelpClick()
{
    LoadHelp(QStringLiteral("help.txt"), false, tr("Application help \u2013 Tensigraph"));
}

void TfMuscles::mHelpAboutClick()
{
    // The about text and its note come from AboutText and AboutNote, shown together in one
    // information dialog.
    dialogs->MessageDlgWithNote(this, tr("About \"Tensigraph\""), AboutText(), AboutNote(), TMsgDlgType::mtInformation,
                                QMessageBox::Ok);
}

// Every control, menu and menu entry is named after its member, so tests and
// tools find it by that name.
void TfMuscles::NameObjects()
{
    ::NameObjects({TENSI_NAMED(mMenu), TENSI_NAMED(mModel), TENSI_NAMED(mModelHill), TENSI_NAMED(mModelKinetic), TENSI_NAMED(mModelHuxley),
                   TENSI_NAMED(mModelExit), TENSI_NAMED(mSettings), TENSI_NAMED(mSettingsCurve),
                   TENSI_NAMED(mSettingsCurveV), TENSI_NAMED(mSettingsCurveP), TENSI_NAMED(mSettingsCurveVP),
                   TENSI_NAMED(mSettingsMultCurves), TENSI_NAMED(mGraph), TENSI_NAMED(mHelp),
                   TENSI_NAMED(mHelpPhysio), TENSI_NAMED(mHelpHelp), TENSI_NAMED(mHelpAbout),
                   TENSI_NAMED(StaticText1), TENSI_NAMED(imGraph), TENSI_NAMED(laModel), TENSI_NAMED(edEquation),
                   TENSI_NAMED(rbHillFull), TENSI_NAMED(rbHillNorm), TENSI_NAMED(rbKinetics2),
                   TENSI_NAMED(rbKinetics3), TENSI_NAMED(laParamA), TENSI_NAMED(laParamB), TENSI_NAMED(laParamC),
                   TENSI_NAMED(laParamK), TENSI_NAMED(laKinetics1), TENSI_NAMED(laKinetics2), TENSI_NAMED(laKGApp),
                   TENSI_NAMED(laFMax), TENSI_NAMED(laVMax), TENSI_NAMED(laPMax), TENSI_NAMED(laUKinetics1),
                   TENSI_NAMED(laUKinetics2), TENSI_NAMED(laUFMax), TENSI_NAMED(laUVMax), TENSI_NAMED(laUPMax),
                   TENSI_NAMED(edParamA), TENSI_NAMED(edParamB), TENSI_NAMED(edParamC), TENSI_NAMED(edParamK),
                   TENSI_NAMED(edKinetics1), TENSI_NAMED(edKinetics2), TENSI_NAMED(edKGApp), TENSI_NAMED(edFMax),
                   TENSI_NAMED(edVMax), TENSI_NAMED(edPMax), TENSI_NAMED(btCompute), TENSI_NAMED(btDraw),
                   TENSI_NAMED(btClear), TENSI_NAMED(laHuxleyTerms), TENSI_NAMED(laHuxleyF1), TENSI_NAMED(laHuxleyG1),
                   TENSI_NAMED(laHuxleyG2), TENSI_NAMED(laHuxleyH), TENSI_NAMED(laHuxleyLengths), TENSI_NAMED(laUHuxleyF1),
                   TENSI_NAMED(laUHuxleyG1), TENSI_NAMED(laUHuxleyG2), TENSI_NAMED(laUHuxleyH), TENSI_NAMED(laUHuxleyVMax),
                   TENSI_NAMED(laUHuxleyLengths), TENSI_NAMED(edHuxleyF1), TENSI_NAMED(edHuxleyG1), TENSI_NAMED(edHuxleyG2),
                   TENSI_NAMED(edHuxleyH), TENSI_NAMED(edHuxleyLengths)});
}
