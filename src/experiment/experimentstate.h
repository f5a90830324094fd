// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/params.h"
#include "experiment/contraction.h"
#include "experiment/isometric.h"
#include "experiment/mystery.h"

#include <cstddef>
#include <optional>
#include <vector>

// Everything an experiment holds, as one value: what a session keeps of it.
// `params` is the muscle of the recording (the mystery muscle's while there
// is one); the contractions are numbered from 1 in their order. The
// isometric series are the last of each kind, each with what it ran with.
struct TExperimentState {
    TExperimentSetup setup;
    std::optional<TModelParams> params;
    std::optional<TMystery> mystery;
    std::vector<TContraction> contractions;
    size_t handed = 0;
    TLengthTensionSeries lengthTension;
    TFrequencySeries frequencies;
};
