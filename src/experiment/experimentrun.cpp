// SPDX-License-Identifier: GPL-3.0-or-later
#include "experiment/experimentrun.h"

#include "core/errors.h"
#include "core/modelid.h"
#include "core/texts.h"
#include "experiment/experimentlimits.h"
#include "experiment/muscle.h"

#include <QCoreApplication>

#include <algorithm>
#include <iterator>

namespace {

bool SameMuscle(const TModelParams& a, const TModelParams& b)
{
    return ModelOf(a) == ModelOf(b) && ParamValuesOf(a) == ParamValuesOf(b);
}

[[noreturn]] void RefuseLockedMystery()
{
    throw TAppError(Exclaimed(QCoreApplication::translate(
        "Experiment", "This session is an assignment: its mystery muscle stays as it is, hidden, until it is graded")));
}

} // namespace

void TExperimentRun::SetSetup(const TExperimentSetup& newSetup)
{
    QString problem = CheckSetup(newSetup);
    if (problem.isEmpty())
        problem = ExperimentSizeProblem(contractions.size(), newSetup);
    if (!problem.isEmpty())
        throw TAppError(Exclaimed(problem));
    setup = newSetup;
    emit changed();
}

bool TExperimentRun::Normalized() const
{
    return params && ModelInfo(ModelOf(*params)).bNormalized;
}

// Every contraction is simulated before anything changes, so that a failure
// (a muscle that cannot be simulated, memory running out) leaves the
// experiment, its chart and what a session saves of it as they were.
void TExperimentRun::Make(const TModelParams& given, const std::vector<double>& loads,
                          const TExperimentSetup& newSetup, bool followSeed)
{
    if (loads.empty())
        return;
    const QString problem = CheckSetup(newSetup);
    if (!problem.isEmpty())
        throw TAppError(Exclaimed(problem));
    // The mystery muscle is the seed's: a new seed draws a new one.
    std::optional<TMystery> newMystery = mystery;
    const bool redrawn = followSeed && !bMysteryLocked && newMystery && newMystery->seed != newSetup.seed;
    if (redrawn)
        newMystery = TMystery{newSetup.seed, false};
    const TModelParams muscle = newMystery ? TModelParams(newMystery->Params()) : given;
    // A contraction with another muscle starts a new recording.
    const bool sameRecording = !redrawn && params && SameMuscle(*params, muscle);
    const size_t kept = sameRecording ? contractions.size() : 0;
    const QString tooMuch = ExperimentSizeProblem(kept + loads.size(), newSetup);
    if (!tooMuch.isEmpty())
        throw TAppError(Exclaimed(tooMuch));

    const TMuscle simulated(muscle);
    std::vector<TContraction> made;
    made.reserve(loads.size());
    for (size_t i = 0; i < loads.size(); ++i)
        made.push_back(SimulateContraction(simulated, newSetup, loads[i], int(kept + i) + 1));

    setup = newSetup;
    mystery = newMystery;
    params = muscle;
    if (!sameRecording) {
        contractions.clear();
        handed = 0;
    }
    contractions.insert(contractions.end(), std::make_move_iterator(made.begin()),
                        std::make_move_iterator(made.end()));
    emit changed();
}

const TContraction& TExperimentRun::Stimulate(const TModelParams& muscle, double load)
{
    Make(muscle, {load}, setup, false);
    return contractions.back();
}

const TContraction& TExperimentRun::Stimulate(const TModelParams& muscle, double load,
                                              const TExperimentSetup& newSetup)
{
    Make(muscle, {load}, newSetup, true);
    return contractions.back();
}

void TExperimentRun::RunSeries(const TModelParams& muscle, const std::vector<double>& loads)
{
    Make(muscle, loads, setup, false);
}

void TExperimentRun::RunSeries(const TModelParams& muscle, const std::vector<double>& loads,
                               const TExperimentSetup& newSetup)
{
    Make(muscle, loads, newSetup, true);
}

void TExperimentRun::RunLengthTension(const TModelParams& given, const std::vector<double>& lengths,
                                      const TExperimentSetup& newSetup)
{
    const QString problem = LengthTensionProblem(lengths, newSetup);
    if (!problem.isEmpty())
        throw TAppError(Exclaimed(problem));
    TLengthTensionSeries made
        = SimulateLengthTensionSeries(mystery ? TModelParams(mystery->Params()) : given, newSetup, lengths);
    if (mystery)
        made.mysterySeed = mystery->seed;
    const bool settingsChanged = !(setup == newSetup);
    setup = newSetup;
    lengthTension = std::move(made);
    emit isometricChanged();
    if (settingsChanged)
        emit changed();
}

void TExperimentRun::ClearLengthTension()
{
    lengthTension = {};
    emit isometricChanged();
}

void TExperimentRun::RunFrequencies(const TModelParams& given, const std::vector<double>& wanted,
                                    const TExperimentSetup& newSetup)
{
    const QString problem = FrequencySeriesProblem(wanted, newSetup);
    if (!problem.isEmpty())
        throw TAppError(Exclaimed(problem));
    TFrequencySeries made
        = SimulateFrequencySeries(mystery ? TModelParams(mystery->Params()) : given, newSetup, wanted);
    if (mystery)
        made.mysterySeed = mystery->seed;
    const bool settingsChanged = !(setup == newSetup);
    setup = newSetup;
    frequencies = std::move(made);
    emit isometricChanged();
    if (settingsChanged)
        emit changed();
}

void TExperimentRun::ClearFrequencies()
{
    frequencies = {};
    emit isometricChanged();
}

void TExperimentRun::Clear()
{
    contractions.clear();
    handed = 0;
    emit changed();
}

size_t TExperimentRun::NewEarlyResults() const
{
    size_t early = 0;
    for (size_t i = handed; i < contractions.size(); ++i) {
        if (contractions[i].velocity && !contractions[i].velocity->bFullyActive)
            ++early;
    }
    return early;
}

std::vector<std::pair<double, double>> TExperimentRun::TakeNewResults(bool includeEarly)
{
    std::vector<std::pair<double, double>> results;
    for (size_t i = handed; i < contractions.size(); ++i) {
        if (contractions[i].velocity && (includeEarly || contractions[i].velocity->bFullyActive))
            results.emplace_back(contractions[i].rLoad, contractions[i].velocity->rVelocity);
    }
    handed = contractions.size();
    emit changed();
    return results;
}

void TExperimentRun::StartMystery(std::uint64_t seed)
{
    if (bMysteryLocked)
        RefuseLockedMystery();
    mystery = TMystery{seed, false};
    params = mystery->Params();
    Clear();
    ForgetMysterySeries();
}

void TExperimentRun::RevealMystery()
{
    if (bMysteryLocked)
        RefuseLockedMystery();
    if (!mystery || mystery->bRevealed)
        return;
    mystery->bRevealed = true;
    emit changed();
}

void TExperimentRun::EndMystery()
{
    if (bMysteryLocked)
        RefuseLockedMystery();
    if (!mystery)
        return;
    mystery.reset();
    params.reset();
    Clear();
    ForgetMysterySeries();
}

void TExperimentRun::ForgetMysterySeries()
{
    if (lengthTension.mysterySeed)
        ClearLengthTension();
    if (frequencies.mysterySeed)
        ClearFrequencies();
}

TExperimentState TExperimentRun::State() const
{
    return TExperimentState{setup, params, mystery, contractions, handed, lengthTension, frequencies};
}

void TExperimentRun::Load(TExperimentState state)
{
    setup = state.setup;
    mystery = state.mystery;
    params = mystery ? std::optional<TModelParams>(mystery->Params()) : state.params;
    contractions = std::move(state.contractions);
    handed = std::min(state.handed, contractions.size());
    lengthTension = std::move(state.lengthTension);
    frequencies = std::move(state.frequencies);
    emit replaced();
    emit isometricChanged();
    emit changed();
}
