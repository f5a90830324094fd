// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "graph/record.h"

#include <optional>

// Hill's equation V = c / (F + a) - b fitted to measured loads and
// velocities by nonlinear least squares in the velocity.
struct THillFit {
    double a = 0.0, b = 0.0, c = 0.0;
    // Asymptotic standard errors: the square roots of the diagonal of
    // s² (JᵀJ)⁻¹ in a, b, c, J the Jacobian of the velocities at the optimum
    // and s² = RSS / (n - p). NaN when n equals the number of unknowns p.
    // With Fmax fixed, c = (Fmax + a) b and its error follows from those of
    // a and b (delta method).
    double seA = 0.0, seB = 0.0, seC = 0.0;
    double rFMax = 0.0; // c / b - a, the load at which V = 0
    double rVMax = 0.0; // c / a - b, the velocity at F = 0
    double rK = 0.0;    // a / Fmax
    double rPMax = 0.0; // the largest F V on the curve, at F = sqrt(a c / b) - a
    double rRss = 0.0;  // the residual sum of squares
    double rSd = 0.0;   // sqrt(RSS / (n - p)), the residual standard deviation
    double rR2 = 0.0;   // 1 - RSS / (the sum of squares of V about its mean)
    int iN = 0;         // the number of points
    int iUnknowns = 3;  // 3, or 2 with Fmax fixed
};

// Fits Hill's equation to the points with Eigen's Levenberg-Marquardt, in a
// parametrisation that keeps a > 0, b > 0 and c > a b, started from the
// linear least-squares solution of F V = (c - a b) - b F - a V. With `fmax`,
// only a and b are fitted and c = (fmax + a) b.
// Throws TDataError when the points break a rule (fewer points than
// unknowns, more than iMaxMeasuredPoints, a negative load or velocity, all
// loads equal, fmax not above 0)
// or when no Hill curve fits them; the message names the rule.
THillFit FitHill(const TMeasuredPoints& points, std::optional<double> fmax = std::nullopt);

// The message of a fit that found no curve inside a > 0, b > 0, c > a b.
extern const QString sNoHillCurve; // in English; the message thrown is translated
