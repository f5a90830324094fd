// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/models.h"
#include "core/params.h"
#include "core/scales.h"
#include "graph/canvas.h"
#include "graph/graph.h"
#include "graph/record.h"

#include <QMainWindow>
#include <memory>

class QAction;
class QLabel;
class QLineEdit;
class QMenu;
class QMenuBar;
class QPushButton;
class QRadioButton;
class TDialogs;
class TfHelp;
class TGraphCommands;
class TGraphView;
struct TComputation;

// Everything the main window knows besides its controls.
struct TMusclesState {
    int iImageWidth = 0; // the graph bitmap, in drawing units
    int iImageHeight = 0;
    int iXLeft = 0; // the graph frame on the bitmap
    int iXRight = 0;
    int iYTop = 0;
    int iYBottom = 0;
    // -1: the next Compute starts a new graph; 0: the one curve of a
    // single-curve graph; 1 to 5: the next curve of a multiple-curve graph.
    int iCurve = 0;
    // The results of the last Compute, curve and power points included.
    TComputation computed;
    double rFAxisMax = 0.0;
    double rVAxisMax = 0.0;
    double rPAxisMax = 0.0;
    QString sModel; // "Hill1", "Hill2", "Kinetics1" or "Kinetics2"
    QString sAxisX;
    QString sAxisY1;
    QString sAxisY2;
    bool bHillFull = false;  // the Hill variant last chosen
    bool bKinetics2 = false; // the kinetics variant last chosen (2-state)
};

// The main window: the graph on the left, the model's fields and buttons on
// the right, and the Model, Settings and Help menus.
class TfMuscles : public QMainWindow {
public:
    // `dialogs` shows every message; `help` is the help window the Help menu
    // fills. Neither is owned; without a help window the window makes its own
    // when it is first needed.
    TfMuscles(TDialogs* dialogs, TfHelp* help = nullptr);
    ~TfMuscles() override;

    void SetHelpWindow(TfHelp* help) { fHelp = help; }
    const TMusclesState& State() const { return st; }
    const QImage& GraphBitmap() const;
    // What each curve on the graph was made from; empty when the graph is.
    const TGraphRecord& GraphRecord() const { return graph; }
    // Copy, save, export and print of the graph, in the Graph menu.
    TGraphCommands& GraphCommands() { return *graphCommands; }
    // Puts measured points on the curve the last Draw added, as its markers,
    // and draws the graph again with them.
    void AttachMeasuredToLastCurve(const TMeasuredPoints& points);

    // Menu
    QMenuBar* mMenu;
    QMenu* mModel;
    QAction* mModelHill;
    QAction* mModelKinetic;
    QAction* mModelExit;
    QMenu* mSettings;
    QMenu* mSettingsCurve;
    QAction* mSettingsCurveV;
    QAction* mSettingsCurveP;
    QAction* mSettingsCurveVP;
    QAction* mSettingsMultCurves;
    QMenu* mGraph; // the commands on the graph: copy, save, export, print, measured data
    QMenu* mHelp;
    QAction* mHelpPhysio;
    QAction* mHelpHelp;
    QAction* mHelpAbout;
    // Controls
    QLabel* StaticText1;
    TGraphView* imGraph;
    QLabel* laModel;
    QLineEdit* edEquation;
    QRadioButton* rbHillFull;
    QRadioButton* rbHillNorm;
    QRadioButton* rbKinetics2;
    QRadioButton* rbKinetics3;
    QLabel* laParamA;
    QLabel* laParamB;
    QLabel* laParamC;
    QLabel* laParamK;
    QLabel* laKinetics1;
    QLabel* laKinetics2;
    QLabel* laKGApp;
    QLabel* laFMax;
    QLabel* laVMax;
    QLabel* laPMax;
    QLabel* laUKinetics1;
    QLabel* laUKinetics2;
    QLabel* laUFMax;
    QLabel* laUVMax;
    QLabel* laUPMax;
    QLineEdit* edParamA;
    QLineEdit* edParamB;
    QLineEdit* edParamC;
    QLineEdit* edParamK;
    QLineEdit* edKinetics1;
    QLineEdit* edKinetics2;
    QLineEdit* edKGApp;
    QLineEdit* edFMax;
    QLineEdit* edVMax;
    QLineEdit* edPMax;
    QPushButton* btCompute;
    QPushButton* btDraw;
    QPushButton* btClear;

    // Handlers. Each is what its menu entry, button or radio button runs; the
    // connections run them through the error guard.
    void mModelHillClick();
    void mModelKineticClick();
    void mModelExitClick();
    void mSettingsCurveVClick();
    void mSettingsCurvePClick();
    void mSettingsCurveVPClick();
    void mSettingsMultCurvesClick();
    void mHelpPhysioClick();
    void mHelpHelpClick();
    void mHelpAboutClick();
    void btComputeClick();
    void btDrawClick();
    void btClearClick();
    void rbHillFullChange();
    void rbHillNormChange();
    void rbKinetics2Change();
    void rbKinetics3Change();

private:
    void CreateMenu();
    void CreateControls();
    void ConnectHandlers();
    void FormCreate();
    void NameObjects();

    void SetModel(const QString& sModel);
    void ClearForm();
    void ClearGraph();
    void GraphChanged();
    void SetEditable(QLineEdit* edit, bool editable);
    void SetCaption(QLabel* label, const QString& caption);
    void ReplaceInCaption(QLabel* label, const QString& before, const QString& after);
    void UncheckModelRadios();
    void CheckCurve(QAction* checked);
    void LoadHelp(const QString& fileName, bool rewriteSubscripts);
    TParamTexts ParamTexts() const;
    QLineEdit* FieldOf(TParamField field) const;
    void ShowInvalidParameters(const TParamFailure& failure);
    void CommitComputation(TComputation result);
    QString CurveKind() const;
    void StartNewGraph();
    template <class Handler> void Guard(Handler handler);

    TDialogs* dialogs;
    TfHelp* fHelp;
    std::unique_ptr<TfHelp> ownHelp; // made when first asked for, unless given
    TMusclesState st;
    TGraphRecord graph;
    std::unique_ptr<TCanvas> canvas;
    TGraphCommands* graphCommands = nullptr; // owned by the window as its child
};
