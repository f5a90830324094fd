// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "assign/grading.h"
#include "graph/render.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

// The exit statuses of the command line.
inline constexpr int iExitOk = 0;
inline constexpr int iExitFailed = 1;     // the work failed: a result out of range, a file not written
inline constexpr int iExitBadCommand = 2; // the command line is wrong

// The densities the command line draws at: 932 × 480 at 96 dpi is the
// window's bitmap; much less leaves no room inside the fixed margins, much
// more makes bitmaps of hundreds of megabytes.
inline constexpr int iMinDpi = 48;
inline constexpr int iMaxDpi = 600;

// What one run is asked to make.
struct TCliRequest {
    TCurveKind kind = TCurveKind::VP;
    int iDpi = 96;
    QString sOutput;                   // empty only with --fit: then the report alone
    std::vector<TCurveRequest> curves; // one to five, in the order given
    QString sFitFile;                  // --fit: measured loads and velocities to fit Hill's equation to
    std::optional<double> fmax;        // --fmax: the isometric force the fit keeps fixed
    // --isotonic: the afterloads of a simulated series (empty: no series),
    // --noise: the length noise (µm, or L0 for the relative models), --seed.
    std::vector<double> isotonicLoads;
    double rNoise = 0.0;
    quint64 seed = 1;
    // --length-tension: the sarcomere lengths of an isometric series (empty:
    // none); --start-length: the isotonic series' starting sarcomere length.
    std::vector<double> lengthTension;
    std::optional<double> startLength;
    // --stimulate: the frequencies of isometric contractions (empty: none).
    std::vector<double> frequencies;
    QString sSessionFile;              // a session file whose graph is drawn, in place of the curves
    bool bRelativeWeights = false;     // --weights relative: the fit weighs each point by 1 / V²
    bool bFitAxes = false;             // --fit-axes: axes that hold every curve, not the first alone
    // --legend: what each curve's legend line names; unset, curves have the
    // K legend and a session its own.
    std::optional<TLegend> legend;
    double rSeconds = 3.0;             // --seconds: how long each curve sounds in a .wav output
    // --assign: the class roster, --secret the teacher's secret (as the
    // bytes given), the folder in sOutput and the lesson, if any, in
    // sSessionFile.
    QString sRoster;
    QByteArray secret;
    // --grade: the key and the students' files; --tolerance in percent; the
    // grades go to sOutput, or to standard output when it is empty.
    QString sGradeKey;
    QStringList gradeFiles;
    double rTolerancePercent = rDefaultTolerancePercent;
};

// What the parser made of the arguments: a request, a text to print on
// standard output and stop (--help, --version), or an error message that
// names the bad option or value.
struct TCliParse {
    enum class TAction { Run, Show, Fail } action = TAction::Fail;
    TCliRequest request;
    QString sText; // --help or --version
    QString sError;
};

// Reads the arguments (the program's name first, Qt's own options already
// taken out): [--curve v|p|vp] [--dpi N] [--legend k|params] --output FILE MODEL NAME=VALUE...,
// [--dpi N] [--legend k|params] --output FILE SESSION.tensigraph, or --fit DATA.csv [--fmax F] [--weights equal|relative]
// [--curve ...] [--dpi N] [--output FILE], or --assign ROSTER.csv --secret
// WORD --output DIR [LESSON.tensigraph], or --grade KEY.csv FILE...
// [--tolerance PERCENT] [--output FILE].
// Checks every option, model and parameter name and that each model has all
// its parameters; the values themselves are read when the curves are
// computed. Writes nothing.
TCliParse ParseCommandLine(const QStringList& arguments);

// True when the arguments ask for the command line rather than the window:
// anything besides Qt's own options (-platform xcb, -style fusion, ...).
bool WantsCommandLine(const QStringList& arguments);

// The session file the window is to open: the one argument besides Qt's own
// options when it ends in ".tensigraph" ("tensigraph lesson.tensigraph", as
// the desktop starts the program for a file); empty otherwise.
QString SessionFileArgument(const QStringList& arguments);
