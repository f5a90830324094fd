// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/modelid.h"
#include "core/models.h"
#include "core/params.h"
#include "data/measuredtable.h"
#include "experiment/experimentstate.h"
#include "graph/record.h"

#include <QMap>
#include <QString>
#include <optional>
#include <vector>

// The longest notes a session holds: some thirty pages of text.
inline constexpr int iMaxNotesLength = 100000;

// A student's answer to an assignment: the mystery muscle's Fmax (g), Vmax
// (cm/s) and K (a / Fmax, no unit), each finite and above 0.
struct TAnswers {
    double rFMax = 0.0;
    double rVMax = 0.0;
    double rK = 0.0;
    bool operator==(const TAnswers& other) const
    {
        return rFMax == other.rFMax && rVMax == other.rVMax && rK == other.rK;
    }
    bool operator!=(const TAnswers& other) const { return !(*this == other); }
};

// What makes a session a student's assignment: the student's id and, once
// given, the answers. Its mystery muscle stays hidden and cannot be changed.
struct TAssignment {
    QString sStudent;
    std::optional<TAnswers> answers;
};

// Everything a document holds, as one value: what a session file stores and
// what an undo step puts back. The graph's bitmap size is the window's, not
// the document's, and is kept when a state is put back.
struct TDocumentState {
    TModel model = TModel::Hill1;
    bool bHillFull = true; // the variant last chosen in each family
    bool bKinetics2 = true;
    TParamTexts texts; // every field as typed
    TCurveKind kind = TCurveKind::VP;
    bool bMultCurves = false;
    std::optional<TComputation> computed; // the last Compute's results
    bool bCanDraw = false;
    int iNextCurve = -1; // the Draw counter (TDrawRules)
    TGraphRecord graph;
    std::vector<TMeasuredRow> measured; // the measured-data table, row by row
    TExperimentState experiment;        // the simulated experiment's settings, contractions and series
    QString notes;                      // the author's notes, shown when the session opens
    // The notes in other languages, by language code ("de", "fr", "es"), as
    // the worked examples have them. A document keeps the notes of its own
    // language alone (ChooseNotesLanguage).
    QMap<QString, QString> translatedNotes;
    std::optional<TAssignment> assignment;
};

// Puts the notes in `language` ("" for English) in place of the notes, where
// the session has them translated, and drops the translations: what a
// window shows and saves is the text in its own language.
inline void ChooseNotesLanguage(TDocumentState& state, const QString& language)
{
    if (const auto found = state.translatedNotes.constFind(language); found != state.translatedNotes.cend())
        state.notes = found.value();
    state.translatedNotes.clear();
}

// The parts of a state an undo step puts back.
enum TStatePart : unsigned {
    spModel = 1,       // the model, its variants and the parameter texts
    spResults = 2,     // the last results and whether Draw is possible
    spGraph = 4,       // the graph, the Draw counter, the curve kind and the multiple-curve setting
    spTable = 8,       // the measured-data table
    spExperiment = 16, // the experiment (a whole document only: it has no undo steps)
    spNotes = 32,      // the notes
    spAssignment = 64, // the assignment and its answers
    spAll = 127,
};
