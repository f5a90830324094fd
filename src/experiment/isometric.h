// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/models.h"
#include "core/params.h"
#include "experiment/contraction.h"

#include <QString>
#include <cstdint>
#include <optional>
#include <vector>

class TMuscle;

// One isometric tetanus at a sarcomere length held constant, as Gordon,
// Huxley & Julian held a segment of a fibre with their servo: the force
// against time and what it shows, the active force above the resting force
// and the passive force itself. Forces in the model's units.
struct TLengthTensionPoint {
    double rLength = 0.0;  // µm
    double rActive = 0.0;  // the highest force less the resting force
    double rPassive = 0.0; // the resting force of the parallel elastic element
    TValues aTime, aForce; // ms from the stimulus; the total force
    double Total() const { return rActive + rPassive; }
};

// Simulates the tetanus of the setup's stimulus at sarcomere length `length`
// (within 1.27 to 3.65 µm), sampled as the setup says.
TLengthTensionPoint SimulateLengthTension(const TMuscle& muscle, const TExperimentSetup& setup, double length);

// An isometric contraction with the muscle's ends held at the setup's
// starting length, under the setup's stimulus: the series elastic element is
// stretched as the force rises, as in a twitch or tetanus of a whole muscle.
// The force is read above the resting force.
TContraction SimulateIsometric(const TMuscle& muscle, const TExperimentSetup& setup, int trial = 0);

// The highest force of a contraction's recording.
double PeakForce(const TContraction& contraction);

// One isometric contraction of a frequency series: the stimulus frequency
// (Hz; 1 Hz or less: one pulse, a twitch), the recording and its peak force
// above rest.
struct TFrequencyResponse {
    double rFrequency = 0.0;
    TContraction contraction;
    double rPeak = 0.0;
};

// A length–tension series as it was run: the settings and the muscle it ran
// with and a tetanus at each length, in the order typed. `muscle` is empty
// while there is no series; `mysterySeed` names the mystery muscle it was
// made with, whose parameters a session does not show.
struct TLengthTensionSeries {
    TExperimentSetup setup;
    std::optional<TModelParams> muscle;
    std::optional<std::uint64_t> mysterySeed;
    std::vector<TLengthTensionPoint> points;
};

// A frequency series as it was run: each contraction under `setup` with its
// own frequency, and the fused tetanus's force the peaks are compared with.
struct TFrequencySeries {
    TExperimentSetup setup;
    std::optional<TModelParams> muscle;
    std::optional<std::uint64_t> mysterySeed;
    std::vector<TFrequencyResponse> responses;
    double rTetanicForce = 1.0;
};

// The most lengths or frequencies a series holds, as a series of loads.
inline constexpr std::size_t iMaxIsometricSeries = 100;

// Why a series of these lengths (µm) or frequencies (Hz) cannot be run under
// `setup`, in the words of the window's messages without a closing mark;
// empty when it can: the settings, each length within 1.27 to 3.65 µm or
// frequency above 0 and at most 1000 Hz, at most iMaxIsometricSeries of
// them and the experiment's limit of samples.
QString LengthTensionProblem(const std::vector<double>& lengths, const TExperimentSetup& setup);
QString FrequencySeriesProblem(const std::vector<double>& frequencies, const TExperimentSetup& setup);

// The series, simulated from what it is run with: the same arguments give
// the same numbers bit for bit, so that a session keeps only them. The
// arguments must pass the Problem functions above; the frequency series
// throws TAppError as SimulateContraction does.
TLengthTensionSeries SimulateLengthTensionSeries(const TModelParams& muscle, const TExperimentSetup& setup,
                                                 const std::vector<double>& lengths);
TFrequencySeries SimulateFrequencySeries(const TModelParams& muscle, const TExperimentSetup& setup,
                                         const std::vector<double>& frequencies);
