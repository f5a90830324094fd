// SPDX-License-Identifier: GPL-3.0-or-later
// How often the fit's 95 % intervals hold the true value: data sets made
// from known a, b and c with normal scatter from fixed seeds, each fitted,
// and the share of intervals (value ± t(n - p) × SE) that contain the truth,
// beside the share for ± 2 SE. Prints a table; it never fails. An interval
// built right covers about 95 % (with 2000 sets, 94 % to 96 % by chance).
//
//   bench_fit_coverage [SETS]
#include "data/dataerror.h"
#include "data/fit.h"

#include <QCoreApplication>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <random>
#include <string>
#include <vector>

namespace {

struct TDesign {
    const char* name;
    double a, b, c;
    std::vector<double> loads;
    double noise;  // the scatter's standard deviation, in cm/s, or a fraction of V
    bool relative; // noise a fraction of each velocity, fitted with weights 1 / V²
    bool fixFMax;  // Fmax given exactly
};

double Truth(const TDesign& d, TFitQuantity q)
{
    const double fmax = d.c / d.b - d.a;
    switch (q) {
    case TFitQuantity::A:
        return d.a;
    case TFitQuantity::B:
        return d.b;
    case TFitQuantity::C:
        return d.c;
    case TFitQuantity::FMax:
        return fmax;
    case TFitQuantity::VMax:
        return d.c / d.a - d.b;
    case TFitQuantity::K:
        return d.a / fmax;
    case TFitQuantity::PMax: {
        const double root = std::sqrt(d.c) - std::sqrt(d.a * d.b);
        return root * root;
    }
    }
    return 0.0;
}

void Run(const TDesign& d, int sets)
{
    std::mt19937_64 generator(20261216);
    std::normal_distribution<double> normal(0.0, 1.0);
    int fitted = 0, failed = 0, warned = 0;
    int covered[7] = {}, coveredTwo[7] = {};
    const double fmax = d.c / d.b - d.a;
    for (int s = 0; s < sets; ++s) {
        TMeasuredPoints p;
        for (double F : d.loads) {
            const double V = d.c / (F + d.a) - d.b;
            const double e = d.noise * normal(generator);
            p.aF.push_back(F);
            p.aV.push_back(d.relative ? V * (1.0 + e) : V + e);
        }
        try {
            const THillFit fit = FitHill(p, d.fixFMax ? std::optional<double>(fmax) : std::nullopt,
                                         d.relative ? TFitWeights::Relative : TFitWeights::Equal);
            ++fitted;
            warned += !fit.asWarnings.isEmpty();
            for (int q = 0; q < 7; ++q) {
                const TEstimate e = EstimateOf(fit, aFitQuantities[size_t(q)]);
                const double truth = Truth(d, aFitQuantities[size_t(q)]);
                if (e.bFixed)
                    continue;
                covered[q] += e.rLow <= truth && truth <= e.rHigh;
                coveredTwo[q] += std::abs(e.rValue - truth) <= 2.0 * e.rSe;
            }
        } catch (const TDataError&) {
            ++failed;
        }
    }
    std::printf("\n%s: %zu points, a = %g, b = %g, c = %g, scatter %g%s%s\n", d.name, d.loads.size(), d.a, d.b, d.c,
                d.noise, d.relative ? " of V (weights 1/V^2)" : " cm/s", d.fixFMax ? ", Fmax fixed" : "");
    std::printf("  %d sets, %d fitted (%d of them with a warning), %d refused with a message\n", sets, fitted, warned,
                failed);
    std::printf("  %-6s %14s %14s\n", "", "+/- t(n-p) SE", "+/- 2 SE");
    for (int q = 0; q < 7; ++q) {
        if (d.fixFMax && aFitQuantities[size_t(q)] == TFitQuantity::FMax)
            continue;
        std::printf("  %-6s %13.1f%% %13.1f%%\n", qPrintable(FitQuantityName(aFitQuantities[size_t(q)])),
                    fitted ? 100.0 * covered[q] / fitted : 0.0, fitted ? 100.0 * coveredTwo[q] / fitted : 0.0);
    }
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const int sets = argc > 1 ? std::max(1, std::atoi(argv[1])) : 2000;
    // The help's worked example as the truth, with its residual SD as the
    // scatter; then more points, Fmax fixed, relative errors, and light
    // loads only.
    const TDesign designs[] = {
        {"The help's six loads", 15.4125, 1.24069, 92.874, {0, 10, 20, 30, 40, 50}, 0.0405679, false, false},
        {"Twelve loads",
         15.4125,
         1.24069,
         92.874,
         {0, 5, 10, 15, 20, 25, 30, 35, 40, 45, 50, 55},
         0.0405679,
         false,
         false},
        {"The help's six loads, Fmax fixed", 15.4125, 1.24069, 92.874, {0, 10, 20, 30, 40, 50}, 0.0405679, false, true},
        {"Eight loads, 3 % errors", 15.4125, 1.24069, 92.874, {0, 7, 14, 21, 28, 35, 42, 49}, 0.03, true, false},
        {"Light loads only", 15.4125, 1.24069, 92.874, {0, 4, 8, 12, 16}, 0.0405679, false, false},
        {"Light loads only, three times the scatter", 15.4125, 1.24069, 92.874, {0, 4, 8, 12, 16}, 0.12, false, false},
    };
    std::printf("Coverage of the fit's 95 %% intervals, %d seeded data sets per design\n", sets);
    for (const TDesign& d : designs)
        Run(d, sets);
    return 0;
}
