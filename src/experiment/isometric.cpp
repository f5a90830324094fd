// SPDX-License-Identifier: GPL-3.0-or-later
#include "experiment/isometric.h"

#include "experiment/activation.h"
#include "experiment/experimentlimits.h"
#include "experiment/muscle.h"
#include "experiment/sarcomere.h"

#include <QCoreApplication>

#include <algorithm>
#include <cmath>
#include <limits>

TLengthTensionPoint SimulateLengthTension(const TMuscle& muscle, const TExperimentSetup& setup, double length)
{
    // The sarcomeres do not move, so the contractile element bears at each
    // moment what its active state and the filaments' overlap allow: no
    // equation to solve, only the active state to follow.
    TLengthTensionPoint point;
    point.rLength = length;
    const double fmax = muscle.FMax();
    const double overlap = ForceLength(length);
    point.rPassive = fmax * PassiveForce(length);
    const TActivation activation(setup);
    const std::vector<double>& onsets = activation.Onsets();
    TActivation::TState calcium;
    const double tRecordEnd = (setup.rTetanus + setup.rRecordAfter) / 1000;
    const double dtSample = setup.rSampleInterval / 1000;
    const size_t samples = size_t(std::floor(tRecordEnd / dtSample)) + 1;
    point.aTime.reserve(samples);
    point.aForce.reserve(samples);
    double highest = 0.0;
    for (size_t i = 0; i < samples; ++i) {
        const double t = double(i) * dtSample;
        while (calcium.applied < onsets.size() && onsets[calcium.applied] <= t)
            activation.Apply(calcium);
        const double active = fmax * std::min(1.0, activation.Calcium(calcium, t)) * overlap;
        highest = std::max(highest, active);
        point.aTime.push_back(t * 1000);
        point.aForce.push_back(point.rPassive + active);
    }
    point.rActive = highest;
    return point;
}

TContraction SimulateIsometric(const TMuscle& muscle, const TExperimentSetup& setup, int trial)
{
    // A load no force reaches keeps the lever on its support.
    return SimulateContraction(muscle, setup, std::numeric_limits<double>::infinity(), trial);
}

double PeakForce(const TContraction& contraction)
{
    double peak = 0.0;
    for (double f : contraction.aForce)
        peak = std::max(peak, f);
    return peak;
}

namespace {

// The settings, the number of values and the samples of them all.
QString SeriesSizeProblem(std::size_t count, const TExperimentSetup& setup)
{
    QString problem = CheckSetup(setup);
    if (problem.isEmpty() && count > iMaxIsometricSeries)
        problem = QCoreApplication::translate("Experiment", "A series holds at most %1 lengths or frequencies")
                      .arg(qulonglong(iMaxIsometricSeries));
    if (problem.isEmpty())
        problem = ExperimentSizeProblem(count, setup);
    return problem;
}

} // namespace

QString LengthTensionProblem(const std::vector<double>& lengths, const TExperimentSetup& setup)
{
    for (double length : lengths) {
        if (!(length >= rMinSarcomere) || !(length <= rMaxSarcomere))
            return QCoreApplication::translate("Experiment", "A sarcomere length must lie between 1.27 and 3.65 µm");
    }
    return SeriesSizeProblem(lengths.size(), setup);
}

QString FrequencySeriesProblem(const std::vector<double>& frequencies, const TExperimentSetup& setup)
{
    QString problem = CheckSetup(setup);
    for (std::size_t i = 0; i < frequencies.size() && problem.isEmpty(); ++i) {
        TExperimentSetup one = setup;
        one.rFrequency = frequencies[i];
        problem = CheckSetup(one);
    }
    return problem.isEmpty() ? SeriesSizeProblem(frequencies.size(), setup) : problem;
}

TLengthTensionSeries SimulateLengthTensionSeries(const TModelParams& muscle, const TExperimentSetup& setup,
                                                 const std::vector<double>& lengths)
{
    const TMuscle simulated(muscle);
    TLengthTensionSeries series{setup, muscle, std::nullopt, {}};
    series.points.reserve(lengths.size());
    for (double length : lengths)
        series.points.push_back(SimulateLengthTension(simulated, setup, length));
    return series;
}

TFrequencySeries SimulateFrequencySeries(const TModelParams& muscle, const TExperimentSetup& setup,
                                         const std::vector<double>& frequencies)
{
    const TMuscle simulated(muscle);
    TFrequencySeries series{setup, muscle, std::nullopt, {}, 1.0};
    series.responses.reserve(frequencies.size());
    for (double frequency : frequencies) {
        TExperimentSetup one = setup;
        one.rFrequency = frequency;
        TFrequencyResponse r;
        r.rFrequency = frequency;
        r.contraction = SimulateIsometric(simulated, one);
        r.rPeak = PeakForce(r.contraction);
        series.responses.push_back(std::move(r));
    }
    // The peaks are compared with the force of a fused tetanus; a muscle
    // that holds none is compared with 1.
    const double tetanic = IsometricForceAboveRest(simulated, setup);
    series.rTetanicForce = tetanic > 0 ? tetanic : 1.0;
    return series;
}
