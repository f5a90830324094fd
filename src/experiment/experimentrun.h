// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/params.h"
#include "experiment/contraction.h"
#include "experiment/experimentstate.h"
#include "experiment/isometric.h"
#include "experiment/mystery.h"

#include <QObject>
#include <optional>
#include <vector>

// The experiment of one document: the apparatus's settings, the muscle the
// contractions were made with and the contractions in the order they were
// made. The trials are numbered from 1 in that order, so the seed and the
// sequence of loads reproduce every number. A contraction with another
// muscle (another model or other parameters) starts a new recording.
class TExperimentRun : public QObject {
    Q_OBJECT

public:
    using QObject::QObject;

    const TExperimentSetup& Setup() const { return setup; }
    // Throws TAppError with CheckSetup's message for settings out of range,
    // and with ExperimentSizeProblem's for settings under which the
    // contractions made so far would exceed the experiment's limits; the
    // settings and the contractions then stay as they were.
    void SetSetup(const TExperimentSetup& newSetup);

    const std::optional<TModelParams>& Params() const { return params; }
    const std::vector<TContraction>& Contractions() const { return contractions; }
    bool Normalized() const;

    // Simulates and measures one contraction of the muscle against the load
    // (finite, ≥ 0) and keeps it. The parameters must pass CheckParams. The
    // mystery muscle, while there is one, takes the given muscle's place.
    // Throws TAppError for a muscle that cannot be simulated or a contraction
    // beyond the experiment's limits (see experimentlimits.h); the
    // experiment then stays as it was.
    const TContraction& Stimulate(const TModelParams& muscle, double load);
    // The same under new settings, which the experiment takes on with the
    // contraction: all or nothing.
    const TContraction& Stimulate(const TModelParams& muscle, double load, const TExperimentSetup& newSetup);
    // The same for each load in turn, with one change signal at the end. The
    // series is kept whole or not at all: one that would take the experiment
    // beyond its limits is refused before any contraction is simulated, and
    // one whose simulation fails leaves the experiment as it was.
    void RunSeries(const TModelParams& muscle, const std::vector<double>& loads);
    // The same under new settings, as Stimulate. A mystery muscle whose seed
    // is not the new settings' is drawn again from their seed, and its
    // recording begins anew with the series.
    void RunSeries(const TModelParams& muscle, const std::vector<double>& loads, const TExperimentSetup& newSetup);
    // Forgets the contractions; the trials count from 1 again.
    void Clear();

    // ---- The mystery muscle ----
    // While there is one, the contractions are made with it rather than with
    // the main window's muscle, and its parameters stay hidden until Reveal.
    const std::optional<TMystery>& Mystery() const { return mystery; }
    bool MysteryHidden() const { return mystery && !mystery->bRevealed; }
    // Draws a mystery muscle from the seed, hidden, and starts a new
    // recording with it; isometric series of an earlier mystery muscle are
    // forgotten, those of the main window's muscle kept.
    void StartMystery(std::uint64_t seed);
    void RevealMystery();
    // Back to the main window's muscle: the mystery muscle's recording and
    // isometric series are forgotten with it, so nothing it made is shown
    // unhidden afterwards.
    void EndMystery();
    // An assignment's mystery muscle is the student's to find: while locked,
    // StartMystery, RevealMystery and EndMystery throw TAppError and change
    // nothing, and new settings with another seed change the noise but not
    // the muscle.
    void LockMystery(bool locked) { bMysteryLocked = locked; }
    bool MysteryLocked() const { return bMysteryLocked; }

    // ---- Isometric experiments ----
    // They are kept in sessions with the settings and the muscle they ran
    // with, and, as the contractions, have no undo steps.
    // One isometric tetanus at each sarcomere length (µm, from 1.27 to
    // 3.65) under `newSetup`, which the experiment takes on: the
    // length–tension series replaces the one before. The mystery muscle,
    // while there is one, takes the given muscle's place. At most
    // iMaxIsometricSeries lengths. Throws TAppError and changes nothing for
    // bad settings or lengths, or a series beyond the experiment's limits.
    void RunLengthTension(const TModelParams& muscle, const std::vector<double>& lengths,
                          const TExperimentSetup& newSetup);
    const std::vector<TLengthTensionPoint>& LengthTension() const { return lengthTension.points; }
    // The muscle of the length–tension series (the mystery muscle's while
    // there is one); nothing before the first series.
    const std::optional<TModelParams>& LengthTensionMuscle() const { return lengthTension.muscle; }
    const TLengthTensionSeries& LengthTensionSeries() const { return lengthTension; }
    void ClearLengthTension();

    // One isometric contraction with the muscle's ends held at the starting
    // length for each frequency (above 0, at most 1000 Hz), each under
    // `newSetup` with its own frequency, the experiment taking on `newSetup`
    // otherwise: the series replaces the one before. As RunLengthTension for
    // the mystery muscle and for errors.
    void RunFrequencies(const TModelParams& muscle, const std::vector<double>& frequencies,
                        const TExperimentSetup& newSetup);
    const std::vector<TFrequencyResponse>& Frequencies() const { return frequencies.responses; }
    // The fused tetanus's force at the starting length, which the peaks are
    // compared with (IsometricForceAboveRest at full activation).
    double TetanicForce() const { return frequencies.rTetanicForce; }
    const std::optional<TModelParams>& FrequencyMuscle() const { return frequencies.muscle; }
    const TFrequencySeries& FrequencySeries() const { return frequencies; }
    void ClearFrequencies();

    // ---- The whole experiment ----
    TExperimentState State() const;
    // Replaces everything (a session opened, a new document); the state must
    // hold settings that pass CheckSetup. Emits replaced() and changed().
    void Load(TExperimentState state);

    // The loads and measured velocities of the contractions not yet handed
    // to the measured data (those with a velocity; those measured before full
    // activation only with `includeEarly`), and marks them all handed.
    std::vector<std::pair<double, double>> TakeNewResults(bool includeEarly = false);
    // How many of the contractions not yet handed have a velocity measured
    // before full activation.
    size_t NewEarlyResults() const;
    // How many contractions have been handed so far.
    size_t HandedOver() const { return handed; }

signals:
    // Contractions were added or cleared, or the settings changed.
    void changed();
    // The isometric series changed (run, cleared, or replaced by Load).
    void isometricChanged();
    // The settings were replaced as a whole: the window shows them again.
    void replaced();

private:
    // Clears each isometric series made with a mystery muscle.
    void ForgetMysterySeries();
    // Makes the contractions under `newSetup`; `followSeed` draws a mystery
    // muscle of another seed again from the setup's.
    void Make(const TModelParams& muscle, const std::vector<double>& loads, const TExperimentSetup& newSetup,
              bool followSeed);

    TExperimentSetup setup;
    std::optional<TModelParams> params;
    std::optional<TMystery> mystery;
    std::vector<TContraction> contractions;
    size_t handed = 0;
    bool bMysteryLocked = false;
    TLengthTensionSeries lengthTension;
    TFrequencySeries frequencies;
};
