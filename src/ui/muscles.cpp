// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/muscles.h"

#include "core/compute.h"
#include "core/errors.h"
#include "core/modelid.h"
#include "core/numbers.h"
#include "core/texts.h"
#include "ui/dialogs.h"
#include "ui/graphcommands.h"
#include "ui/graphview.h"
#include "ui/help.h"
#include "ui/layout.h"
#include "ui/palette.h"
#include "ui/radiokeys.h"
#include "ui/measured.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>

#include <algorithm>

namespace {

const QColor clCream(0xFF, 0xFB, 0xF0);

void SetCream(QLineEdit* edit, bool cream)
{
    SetFieldBase(edit, cream ? std::optional(clCream) : std::nullopt);
}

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

TfMuscles::TfMuscles(TDialogs* dialogs, TfHelp* help) : dialogs(dialogs), fHelp(help)
{
    CreateMenu();
    CreateControls();
    FormCreate();
    ConnectHandlers();
    FollowPaletteChanges(this);
    graphCommands = new TGraphCommands(
        this, imGraph, mGraph, dialogs, [this]() -> const TGraphRecord& { return graph; },
        [this]() -> const QImage& { return GraphBitmap(); });
    InstallMeasuredData(this, dialogs);
    NameObjects();
}

TfMuscles::~TfMuscles() = default;

const QImage& TfMuscles::GraphBitmap() const
{
    canvas->Flush();
    return imGraph->Bitmap();
}

// The window as designed: the presentation of "Hill1".
void TfMuscles::CreateMenu()
{
    mMenu = menuBar();
    mModel = mMenu->addMenu(QStringLiteral("Model"));
    mModelHill = mModel->addAction(QStringLiteral("Hill's muscle model"));
    mModelKinetic = mModel->addAction(QStringLiteral("Cross-bridge kinetics model"));
    mModelExit = mModel->addAction(QStringLiteral("Exit"));
    mSettings = mMenu->addMenu(QStringLiteral("Settings"));
    mSettingsCurve = mSettings->addMenu(QStringLiteral("Curve to be drawn"));
    mSettingsCurveV = mSettingsCurve->addAction(QStringLiteral("Shortening velocity"));
    mSettingsCurveP = mSettingsCurve->addAction(QStringLiteral("Output power"));
    mSettingsCurveVP = mSettingsCurve->addAction(QStringLiteral("Velocity and power"));
    mSettingsMultCurves = mSettings->addAction(QStringLiteral("Multiple curves graph"));
    mGraph = mMenu->addMenu(QStringLiteral("Graph"));
    mHelp = mMenu->addMenu(QStringLiteral("Help"));
    mHelpPhysio = mHelp->addAction(QStringLiteral("Physiology help"));
    mHelpHelp = mHelp->addAction(QStringLiteral("Application help"));
    mHelpAbout = mHelp->addAction(QStringLiteral("About"));
    for (QAction* entry : {mSettingsCurveV, mSettingsCurveP, mSettingsCurveVP, mSettingsMultCurves})
        entry->setCheckable(true);
    mSettingsCurveVP->setChecked(true);
    mSettingsMultCurves->setEnabled(false);
}

void TfMuscles::CreateControls()
{
    const TDesignScale s(this);
    setWindowTitle(QStringLiteral("Tensigraph"));
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint
                   | Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint);
    setFont(s.Font(17));
    auto* client = new QWidget(this);
    setCentralWidget(client);
    client->setFixedSize(s(1565), s(665));
    move(s(125), s(71));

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
    imGraph->SetRecord(&graph);
    s.Place(imGraph, 10, 56, 1165, 600);

    laModel = label(QStringLiteral("Hill's muscle model."), 1192, 56, 150, 23);
    QFont underlined = laModel->font();
    underlined.setUnderline(true);
    laModel->setFont(underlined);
    SetCaption(laModel, laModel->text());
    rbHillFull = radio(QStringLiteral(" Full equation"), 1192, 95, 128);
    rbHillNorm = radio(QStringLiteral(" Normalized"), 1381, 95, 117);
    edEquation = NewEdit(client, true);
    edEquation->setAlignment(Qt::AlignCenter);
    edEquation->setText(QStringLiteral("(F + a)(V + b) = c"));
    edEquation->setAccessibleName(QStringLiteral("Model equation"));
    s.Place(edEquation, 1192, 136, 306, 31);
    laParamA = label(QStringLiteral("Parameter a"), 1192, 188, 92, 23);
    edParamA = edit(1421, 184, false);
    laParamB = label(QStringLiteral("Parameter b"), 1192, 228, 93, 23);
    edParamB = edit(1421, 224, false);
    laParamC = label(QStringLiteral("Parameter c"), 1192, 268, 91, 23);
    edParamC = edit(1421, 264, false);
    laParamK = label(QStringLiteral("Constant K"), 1192, 308, 84, 23);
    edParamK = edit(1421, 304, true);
    laFMax = label(QStringLiteral("Maximum load Fmax"), 1192, 348, 159, 23);
    edFMax = edit(1421, 344, true);
    laUFMax = label(QStringLiteral("g"), 1506, 348, 10, 23);
    laVMax = label(QStringLiteral("Maximum velocity Vmax"), 1192, 388, 185, 23);
    edVMax = edit(1421, 384, true);
    laUVMax = label(QStringLiteral("cm/s"), 1506, 388, 37, 23);
    laPMax = label(QStringLiteral("Maximum power Pmax"), 1192, 428, 175, 23);
    edPMax = edit(1421, 424, true);
    laUPMax = label(QStringLiteral("cm\u00B7g/s"), 1506, 428, 51, 23);
    laKinetics1 = label(QStringLiteral("Attachment rate fApp"), 1192, 468, 166, 23);
    edKinetics1 = edit(1421, 464, false);
    laUKinetics1 = label(QStringLiteral("s-1"), 1506, 468, 23, 23);
    laKinetics2 = label(QStringLiteral("S2 \u2192 S3 transition rate c23"), 1192, 503, 204, 23);
    edKinetics2 = edit(1421, 499, false);
    laUKinetics2 = label(QStringLiteral("s-1"), 1506, 503, 23, 23);
    laKGApp = label(QStringLiteral("Detachment rate costant k"), 1192, 538, 203, 23);
    edKGApp = edit(1421, 534, false);
    rbKinetics2 = radio(QStringLiteral(" 2-state model"), 1192, 573, 135);
    rbKinetics3 = radio(QStringLiteral(" 3-state model"), 1381, 573, 135);
    btCompute = button(QStringLiteral("Compute"), 1192, 625);
    btDraw = button(QStringLiteral("Draw"), 1327, 625);
    btClear = button(QStringLiteral("Clear"), 1463, 624);

    rbHillFull->setChecked(true);
    btDraw->setEnabled(false);
    btClear->setFocusPolicy(Qt::ClickFocus);
    for (QWidget* hidden :
         std::initializer_list<QWidget*>{laKinetics1, edKinetics1, laUKinetics1, laKinetics2, edKinetics2, laUKinetics2,
                                         laKGApp, edKGApp, rbKinetics2, rbKinetics3})
        hidden->setVisible(false);

    // A screen reader announces each field by its label.
    const std::pair<QLineEdit*, QLabel*> named[]
        = {{edParamA, laParamA},       {edParamB, laParamB}, {edParamC, laParamC}, {edParamK, laParamK},
           {edFMax, laFMax},           {edVMax, laVMax},     {edPMax, laPMax},     {edKinetics1, laKinetics1},
           {edKinetics2, laKinetics2}, {edKGApp, laKGApp}};
    for (const auto& [field, caption] : named) {
        caption->setBuddy(field);
        field->setAccessibleName(caption->text());
    }

    QWidget* order[] = {edParamA,   edParamB, edParamC,   edKinetics1, edKinetics2, edKGApp,     edParamK,
                        edFMax,     edVMax,   edPMax,     btCompute,   btDraw,      StaticText1, rbHillFull,
                        rbHillNorm, btClear,  edEquation, rbKinetics2, rbKinetics3};
    for (size_t i = 0; i + 1 < std::size(order); ++i)
        QWidget::setTabOrder(order[i], order[i + 1]);
}

void TfMuscles::FormCreate()
{
    // The bitmap is as large as the image in device pixels; the frame's
    // margins are fixed drawing units, a unit being one device pixel or,
    // on a dense screen, a whole number of them.
    const TGraphSize size = imGraph->AllocateBitmap();
    st.iImageWidth = size.iWidth;
    st.iImageHeight = size.iHeight;
    const TGraphFrame frame = FrameForImage(st.iImageWidth, st.iImageHeight);
    st.iXLeft = frame.iXLeft;
    st.iXRight = frame.iXRight;
    st.iYTop = frame.iYTop;
    st.iYBottom = frame.iYBottom;
    graph.iWidth = size.iWidth;
    graph.iHeight = size.iHeight;
    graph.iUnit = size.iUnit;
    canvas = std::make_unique<TCanvas>(&imGraph->Bitmap());

    const std::pair<QWidget*, QWidget*> overlays[]
        = {{rbKinetics2, rbHillFull}, {rbKinetics3, rbHillNorm}, {laKinetics1, laParamA}, {edKinetics1, edParamA},
           {laUKinetics1, laParamA},  {laKinetics2, laParamB},   {edKinetics2, edParamB}, {laUKinetics2, laParamB}};
    for (const auto& [control, row] : overlays)
        control->move(control->x(), row->y());

    ReplaceInCaption(laKinetics2, QStringLiteral("S2"), QStringLiteral("S") + sSubscripts[2]);
    ReplaceInCaption(laKinetics2, QStringLiteral("S3"), QStringLiteral("S") + sSubscripts[3]);
    ReplaceInCaption(laKinetics2, QStringLiteral("c23"), QStringLiteral("c") + sSubscripts[2] + sSubscripts[3]);
    ReplaceInCaption(laUKinetics1, QStringLiteral("-1"), QStringLiteral("\u207B\u00B9"));
    ReplaceInCaption(laUKinetics2, QStringLiteral("-1"), QStringLiteral("\u207B\u00B9"));

    st.sModel = sHill1;
    st.iCurve = -1;
    st.bHillFull = true;
    st.bKinetics2 = true;
    ClearForm();
    edParamA->setFocus();
}

template <class Handler> void TfMuscles::Guard(Handler handler)
{
    RunGuarded(*dialogs, this, [this, handler] { (this->*handler)(); });
    GraphChanged();
}

void TfMuscles::ConnectHandlers()
{
    // Checkable entries: Qt flips the check mark before the handler runs;
    // the handlers set every check mark themselves, so the flip is undone.
    auto onMenu = [this](QAction* entry, void (TfMuscles::*handler)()) {
        connect(entry, &QAction::triggered, this, [this, entry, handler](bool checked) {
            if (entry->isCheckable())
                entry->setChecked(!checked);
            Guard(handler);
        });
    };
    onMenu(mModelHill, &TfMuscles::mModelHillClick);
    onMenu(mModelKinetic, &TfMuscles::mModelKineticClick);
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
        connect(r, &QRadioButton::toggled, this, [this, handler] { Guard(handler); });
    };
    onChange(rbHillFull, &TfMuscles::rbHillFullChange);
    onChange(rbHillNorm, &TfMuscles::rbHillNormChange);
    onChange(rbKinetics2, &TfMuscles::rbKinetics2Change);
    onChange(rbKinetics3, &TfMuscles::rbKinetics3Change);
    new TRadioGroupKeys({rbHillFull, rbHillNorm, rbKinetics2, rbKinetics3}, this);
}

// ---- Small helpers over the controls ----

void TfMuscles::SetCaption(QLabel* label, const QString& caption)
{
    label->setText(caption);
    label->resize(label->sizeHint().width(), label->height());
    if (QWidget* field = label->buddy())
        field->setAccessibleName(caption);
}

void TfMuscles::ReplaceInCaption(QLabel* label, const QString& before, const QString& after)
{
    QString caption = label->text();
    const qsizetype at = caption.indexOf(before);
    if (at >= 0)
        SetCaption(label, caption.replace(at, before.size(), after));
}

void TfMuscles::SetEditable(QLineEdit* edit, bool editable)
{
    edit->setReadOnly(!editable);
    edit->setFocusPolicy(editable ? Qt::StrongFocus : Qt::ClickFocus);
    SetCream(edit, !editable);
}

void TfMuscles::GraphChanged()
{
    canvas->Flush();
    imGraph->update();
    graphCommands->Update();
}

// ---- Model control ----

void TfMuscles::ClearGraph()
{
    ::ClearGraph(*canvas, st.iImageWidth, st.iImageHeight);
    graph.Clear();
}

void TfMuscles::ClearForm()
{
    for (QLineEdit* field :
         {edParamA, edParamB, edParamC, edKinetics1, edKinetics2, edKGApp, edParamK, edFMax, edVMax, edPMax})
        field->clear();
    ClearGraph();
}

void TfMuscles::SetModel(const QString& sModel)
{
    const bool hill = IsHillFamily(sModel);
    for (QWidget* w : std::initializer_list<QWidget*>{rbHillFull, rbHillNorm, laParamA, laParamB, laParamC, edParamA,
                                                      edParamB, edParamC})
        w->setVisible(hill);
    for (QWidget* w : std::initializer_list<QWidget*>{rbKinetics2, rbKinetics3, laKinetics1, edKinetics1, laUKinetics1,
                                                      laKGApp, edKGApp})
        w->setVisible(!hill);
    const bool full = sModel == sHill1;
    if (hill) {
        SetCaption(laModel, QStringLiteral("Hill's muscle model."));
        laKinetics2->setVisible(false);
        edKinetics2->setVisible(false);
        laUKinetics2->setVisible(false);
        edEquation->setText(full ? QStringLiteral("(F + a)(V + b) = c") : QStringLiteral("F' = K(1 - V') / (K + V')"));
        for (QLineEdit* e : {edParamA, edParamB, edParamC})
            SetEditable(e, full);
        SetEditable(edParamK, !full);
    } else {
        SetCaption(laModel, QStringLiteral("Cross-bridge kinetics model."));
        const bool twoState = sModel == sKinetics1;
        const QString& s1 = sSubscripts[1];
        const QString& s2 = sSubscripts[2];
        edEquation->setText(FindModel(sModel)->sEquation);
        if (twoState) {
            SetCaption(laKinetics1, QStringLiteral("Attachment rate fApp"));
        } else {
            SetCaption(laKinetics1,
                       QStringLiteral("S") + s1 + QStringLiteral(" \u2192 S") + s2
                           + QStringLiteral(" transition rate c") + s1 + s2);
        }
        laKinetics2->setVisible(!twoState);
        edKinetics2->setVisible(!twoState);
        laUKinetics2->setVisible(!twoState);
        // The detachment rate takes row b (2-state) or row c (3-state).
        laKGApp->move(laKGApp->x(), (twoState ? laParamB : laParamC)->y());
        edKGApp->move(edKGApp->x(), (twoState ? edParamB : edParamC)->y());
        SetEditable(edParamK, false);
    }
    if (full) {
        ReplaceInCaption(laFMax, QStringLiteral("F'max"), QStringLiteral("Fmax"));
        ReplaceInCaption(laVMax, QStringLiteral("V'max"), QStringLiteral("Vmax"));
        ReplaceInCaption(laPMax, QStringLiteral("P'max"), QStringLiteral("Pmax"));
    } else {
        ReplaceInCaption(laFMax, QStringLiteral("Fmax"), QStringLiteral("F'max"));
        ReplaceInCaption(laVMax, QStringLiteral("Vmax"), QStringLiteral("V'max"));
        ReplaceInCaption(laPMax, QStringLiteral("Pmax"), QStringLiteral("P'max"));
    }
    for (QLabel* unit : {laUFMax, laUVMax, laUPMax})
        unit->setVisible(full);
    ClearForm();
    btDraw->setEnabled(false);
    (hill ? (full ? edParamA : edParamK) : edKinetics1)->setFocus();
}

void TfMuscles::UncheckModelRadios()
{
    // Qt keeps one button of an exclusive group checked; the group is lifted
    // while all four are unchecked. Each change still runs its handler.
    for (QRadioButton* r : {rbHillFull, rbHillNorm, rbKinetics2, rbKinetics3}) {
        r->setAutoExclusive(false);
        r->setChecked(false);
        r->setAutoExclusive(true);
    }
}

void TfMuscles::mModelHillClick()
{
    UncheckModelRadios();
    st.sModel = st.bHillFull ? sHill1 : sHill2;
    (st.bHillFull ? rbHillFull : rbHillNorm)->setChecked(true);
    SetModel(st.sModel);
    st.iCurve = -1;
}

void TfMuscles::mModelKineticClick()
{
    UncheckModelRadios();
    st.sModel = st.bKinetics2 ? sKinetics1 : sKinetics2;
    (st.bKinetics2 ? rbKinetics2 : rbKinetics3)->setChecked(true);
    SetModel(st.sModel);
    st.iCurve = -1;
}

void TfMuscles::mModelExitClick()
{
    close();
}

void TfMuscles::CheckCurve(QAction* checked)
{
    for (QAction* entry : {mSettingsCurveV, mSettingsCurveP, mSettingsCurveVP})
        entry->setChecked(entry == checked);
    if (checked == mSettingsCurveVP)
        mSettingsMultCurves->setChecked(false);
    mSettingsMultCurves->setEnabled(checked != mSettingsCurveVP);
    st.iCurve = -1;
}

void TfMuscles::mSettingsCurveVClick()
{
    CheckCurve(mSettingsCurveV);
}

void TfMuscles::mSettingsCurvePClick()
{
    CheckCurve(mSettingsCurveP);
}

void TfMuscles::mSettingsCurveVPClick()
{
    CheckCurve(mSettingsCurveVP);
}

void TfMuscles::mSettingsMultCurvesClick()
{
    mSettingsMultCurves->setChecked(!mSettingsMultCurves->isChecked());
    st.iCurve = -1;
}

void TfMuscles::btClearClick()
{
    ClearGraph();
    st.iCurve = -1;
}

void TfMuscles::rbHillFullChange()
{
    if (rbHillFull->isChecked()) {
        st.sModel = sHill1;
        SetModel(st.sModel);
        st.bHillFull = true;
    }
    st.iCurve = -1;
}

void TfMuscles::rbHillNormChange()
{
    if (rbHillNorm->isChecked()) {
        st.sModel = sHill2;
        SetModel(st.sModel);
        st.bHillFull = false;
    }
    st.iCurve = -1;
}

void TfMuscles::rbKinetics2Change()
{
    if (rbKinetics2->isChecked()) {
        st.sModel = sKinetics1;
        SetModel(st.sModel);
        st.bKinetics2 = true;
    }
    st.iCurve = -1;
}

void TfMuscles::rbKinetics3Change()
{
    if (rbKinetics3->isChecked()) {
        st.sModel = sKinetics2;
        SetModel(st.sModel);
        st.bKinetics2 = false;
    }
    st.iCurve = -1;
}

// ---- Compute ----

TParamTexts TfMuscles::ParamTexts() const
{
    return {edParamA->text(),    edParamB->text(),    edParamC->text(), edParamK->text(),
            edKinetics1->text(), edKinetics2->text(), edKGApp->text()};
}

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
    case TParamField::None:
        break;
    }
    return nullptr;
}

void TfMuscles::ShowInvalidParameters(const TParamFailure& failure)
{
    if (QLineEdit* field = FieldOf(failure.field))
        field->setFocus();
    dialogs->MessageDlg(this, QStringLiteral("Invalid parameters"), failure.sMessage + QLatin1Char('!'),
                        TMsgDlgType::mtError, QMessageBox::Ok);
}

void TfMuscles::StartNewGraph()
{
    ClearGraph();
    st.iCurve = mSettingsMultCurves->isChecked() ? 1 : 0;
}

void TfMuscles::CommitComputation(TComputation r)
{
    const QLocale locale;
    edFMax->setText(FormatResult(r.curve.rFMax, locale));
    edVMax->setText(FormatResult(r.curve.rVMax, locale));
    if (r.bShowK)
        edParamK->setText(FormatResult(r.rK, locale));
    edPMax->setText(FormatResult(r.power.rPMax, locale));
    st.computed = std::move(r);
    btDraw->setEnabled(true);
}

void TfMuscles::btComputeClick()
{
    // A new graph begins even when the parameters then fail.
    if (st.iCurve == -1)
        StartNewGraph();
    TParamFailure failure;
    std::optional<TComputation> result = ComputeModel(st.sModel, ParamTexts(), failure, QLocale());
    if (failure.Failed()) {
        ShowInvalidParameters(failure);
        return;
    }
    CommitComputation(std::move(*result));
}

// ---- Draw ----

QString TfMuscles::CurveKind() const
{
    if (mSettingsCurveV->isChecked())
        return sKindV;
    if (mSettingsCurveP->isChecked())
        return sKindP;
    return sKindVP;
}

void TfMuscles::btDrawClick()
{
    // After Clear or a change of settings the counter asks for a new graph;
    // the last results are drawn on it as the first curve.
    if (st.iCurve == -1)
        StartNewGraph();
    const QString sKind = CurveKind();
    const TAxisTitles titles = AxisTitlesOf(sKind);
    st.sAxisX = titles.sAxisX;
    st.sAxisY1 = titles.sAxisY1;
    st.sAxisY2 = titles.sAxisY2;

    // Every curve of a graph shares its kind and its mode: changing either
    // starts a new graph.
    graph.sKind = sKind;
    graph.titles = titles;
    graph.bMultCurves = mSettingsMultCurves->isChecked();
    graph.curves.push_back({st.computed, edParamK->text(), st.iCurve, {}});
    DrawRecordCurve(*canvas, graph, graph.curves.size() - 1, QLocale());
    st.rFAxisMax = graph.axisMax.rFAxisMax;
    st.rVAxisMax = graph.axisMax.rVAxisMax;
    st.rPAxisMax = graph.axisMax.rPAxisMax;

    if (mSettingsMultCurves->isChecked()) {
        ++st.iCurve;
        if (st.iCurve == 6)
            st.iCurve = -1;
    } else {
        st.iCurve = -1;
    }
    btDraw->setEnabled(false);
}

void TfMuscles::AttachMeasuredToLastCurve(const TMeasuredPoints& points)
{
    if (graph.curves.empty())
        return;
    graph.curves.back().measured = points;
    DrawGraphRecord(*canvas, graph, QLocale());
    GraphChanged();
}

// ---- Help ----

void TfMuscles::LoadHelp(const QString& fileName, bool rewriteSubscripts)
{
    if (!fHelp) {
        ownHelp = std::make_unique<TfHelp>();
        fHelp = ownHelp.get();
    }
    fHelp->edHelp->clear();
    QString text = LoadTextFile(fileName);
    if (rewriteSubscripts)
        text = RewriteSubscripts(text);
    fHelp->edHelp->setPlainText(text);
    fHelp->ShowInFront();
}

void TfMuscles::mHelpPhysioClick()
{
    LoadHelp(QStringLiteral("physio.txt"), true);
}

void TfMuscles::mHelpHelpClick()
{
    LoadHelp(QStringLiteral("help.txt"), false);
}

void TfMuscles::mHelpAboutClick()
{
    dialogs->MessageDlg(this, QStringLiteral("About \"Tensigraph\""), AboutText(), TMsgDlgType::mtInformation,
                        QMessageBox::Ok);
}

// Every control, menu and menu entry is named after its member, so tests and
// tools find it by that name.
void TfMuscles::NameObjects()
{
    const std::pair<QObject*, const char*> named[] = {
        {mMenu, "mMenu"},
        {mModel, "mModel"},
        {mModelHill, "mModelHill"},
        {mModelKinetic, "mModelKinetic"},
        {mModelExit, "mModelExit"},
        {mSettings, "mSettings"},
        {mSettingsCurve, "mSettingsCurve"},
        {mSettingsCurveV, "mSettingsCurveV"},
        {mSettingsCurveP, "mSettingsCurveP"},
        {mSettingsCurveVP, "mSettingsCurveVP"},
        {mSettingsMultCurves, "mSettingsMultCurves"},
        {mGraph, "mGraph"},
        {mHelp, "mHelp"},
        {mHelpPhysio, "mHelpPhysio"},
        {mHelpHelp, "mHelpHelp"},
        {mHelpAbout, "mHelpAbout"},
        {StaticText1, "StaticText1"},
        {imGraph, "imGraph"},
        {laModel, "laModel"},
        {edEquation, "edEquation"},
        {rbHillFull, "rbHillFull"},
        {rbHillNorm, "rbHillNorm"},
        {rbKinetics2, "rbKinetics2"},
        {rbKinetics3, "rbKinetics3"},
        {laParamA, "laParamA"},
        {laParamB, "laParamB"},
        {laParamC, "laParamC"},
        {laParamK, "laParamK"},
        {laKinetics1, "laKinetics1"},
        {laKinetics2, "laKinetics2"},
        {laKGApp, "laKGApp"},
        {laFMax, "laFMax"},
        {laVMax, "laVMax"},
        {laPMax, "laPMax"},
        {laUKinetics1, "laUKinetics1"},
        {laUKinetics2, "laUKinetics2"},
        {laUFMax, "laUFMax"},
        {laUVMax, "laUVMax"},
        {laUPMax, "laUPMax"},
        {edParamA, "edParamA"},
        {edParamB, "edParamB"},
        {edParamC, "edParamC"},
        {edParamK, "edParamK"},
        {edKinetics1, "edKinetics1"},
        {edKinetics2, "edKinetics2"},
        {edKGApp, "edKGApp"},
        {edFMax, "edFMax"},
        {edVMax, "edVMax"},
        {edPMax, "edPMax"},
        {btCompute, "btCompute"},
        {btDraw, "btDraw"},
        {btClear, "btClear"},
    };
    for (const auto& [object, name] : named)
        object->setObjectName(QLatin1String(name));
}
