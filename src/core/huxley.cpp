// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/huxley.h"

#include "core/errors.h"

#include <boost/math/tools/minima.hpp>
#include <boost/math/tools/roots.hpp>

#include <QCoreApplication>
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <limits>

namespace {

// Newton's steps reach the last bit in a handful of steps; the searches
// never need this many.
constexpr std::uintmax_t iMaxSteps = 200;

// 1 / k! for k = 0 to 23: the series below needs no more.
constexpr std::array<double, 24> InverseFactorials()
{
    std::array<double, 24> table{};
    double factorial = 1;
    for (size_t k = 0; k < table.size(); ++k) {
        if (k > 0)
            factorial *= double(k);
        table[k] = 1 / factorial;
    }
    return table;
}
constexpr std::array<double, 24> rInverseFactorial = InverseFactorials();

// What the closed forms are made of at u > 0, with x = 1/u, from one
// exponential:
//   carried = u (1 - e^-x), the part of a bridge's span that the sliding
//             takes away from its force (times f1 / g1, the extra energy);
//   kept    = 1 - carried, without the cancellation of that difference;
//   slope   = d carried / du = 1 - e^-x (1 + x).
// For u <= 1, kept = (1 - u) + u e^-x, a sum of two terms of one sign. For
// u > 1 it is x (1/2! - x/3! + x^2/4! - ...), the series of e^-x - 1 + x
// over x^2, summed until a term no longer changes the sum: every digit is
// kept where u grows large (a g2 far above f1 + g1). With x < 1 the terms
// fall faster than 1/k!, so the table suffices.
struct TTerms {
    double carried, kept, slope;
};

TTerms TermsAt(double u)
{
    const double x = 1 / u;
    const double m = std::expm1(-x); // e^-x - 1
    const double e = 1 + m;
    TTerms t;
    t.carried = -u * m;
    t.slope = 1 - e * (1 + x);
    if (u <= 1) {
        t.kept = (1 - u) + u * e;
        return t;
    }
    double power = 1;
    double sum = rInverseFactorial[2];
    for (size_t k = 3; k < rInverseFactorial.size(); ++k) {
        power *= -x;
        const double next = sum + power * rInverseFactorial[k];
        if (next == sum)
            break;
        sum = next;
    }
    t.kept = x * sum;
    return t;
}

QString ComputeText(const char* text)
{
    return QCoreApplication::translate("Compute", text);
}

// F'(u) and its slope dF'/du, for Newton's steps: F' = kept - (lambda^2 / 2)
// u carried, grouped so that neither a very small nor a very large lambda
// leaves the double range on the way.
std::pair<double, double> ForceAndSlope(double u, double lambda)
{
    if (!(u > 0))
        return {1.0, -1.0};
    const TTerms t = TermsAt(u);
    const double force = t.kept - 0.5 * (lambda * u) * (lambda * t.carried);
    return {force, -t.slope - 0.5 * lambda * (lambda * (t.carried + u * t.slope))};
}

// The root of F'(u) = target between lo and hi, where F'(lo) > target >
// F'(hi), from a first guess between them: Newton's steps kept inside the
// bracket (Boost's newton_raphson_iterate), to the last bit. Newton's steps
// double the correct digits, so a step below half of them leaves a root
// correct to all: asking for 27 bits saves the step that only confirms it.
double SolveForce(double target, double lo, double hi, double guess, double lambda)
{
    const auto f = [&](double u) {
        const auto [force, slope] = ForceAndSlope(u, lambda);
        return std::make_pair(force - target, slope);
    };
    std::uintmax_t steps = iMaxSteps;
    // The bracket always holds the one root of a falling F'; should Boost
    // still find none (a NaN from parameters near the end of the double
    // range), the computation fails like any other invalid operation.
    try {
        return boost::math::tools::newton_raphson_iterate(f, std::clamp(guess, lo, hi), lo, hi,
                                                          std::numeric_limits<double>::digits / 2 + 1, steps);
    } catch (const std::exception&) {
        throw TFloatError(ComputeText(QT_TRANSLATE_NOOP("Compute", "Invalid floating point operation")));
    }
}

} // namespace

double HuxleyForceAt(double u, double lambda)
{
    return ForceAndSlope(u, lambda).first;
}

double HuxleyEnergyAt(double u, double fOverG)
{
    if (!(u > 0))
        return 1.0;
    return 1 + fOverG * TermsAt(u).carried;
}

THuxleyShape HuxleyShapeOf(double f1, double g1, double g2)
{
    THuxleyShape shape;
    // The ratios as sums of quotients, so that rates near the top of the
    // double range give them without overflowing on the way.
    shape.rLambda = f1 / g2 + g1 / g2;
    shape.rFOverG = f1 / g1;
    if (std::isinf(shape.rLambda) || std::isinf(shape.rFOverG))
        throw TFloatError(ComputeText("Floating point overflow"));
    if (!(shape.rLambda > 0) || !(shape.rFOverG > 0))
        throw TFloatError(ComputeText("Floating point underflow"));
    // F'(u) falls from 1 at u = 0 through 0 once: the bracket doubles until
    // the force is negative. F' < 1 - u (1 - e^(-1/u)) < 1 / (2u) and
    // F' < 1 - (lambda^2 / 2) u (1 - e^-1) for u >= 1, so it ends.
    double lo = 0.0;
    double hi = 1.0;
    while (HuxleyForceAt(hi, shape.rLambda) > 0) {
        lo = hi;
        hi *= 2;
        if (std::isinf(hi))
            throw TFloatError(ComputeText("Floating point overflow"));
    }
    shape.rUMax = SolveForce(0.0, lo, hi, (lo + hi) / 2, shape.rLambda);
    return shape;
}

double HuxleyUAtForce(double F, const THuxleyShape& shape)
{
    if (!(F > 0))
        return shape.rUMax;
    if (!(F < 1))
        return 0.0;
    // Near u = 0, F' = 1 - u; the guess starts there.
    return SolveForce(F, 0.0, shape.rUMax, std::min((1 - F), 1.0) * shape.rUMax, shape.rLambda);
}

double HuxleyVelocity(double F, const THuxleyShape& shape)
{
    return HuxleyUAtForce(F, shape) / shape.rUMax;
}

THuxleyPowerMax HuxleyPowerMax(const THuxleyShape& shape)
{
    // P' = F'(u) u / uMax has one maximum between the ends, where it is 0;
    // Brent's search finds its place to half the digits and its height to
    // all of them.
    const auto negativePower = [&](double w) { return -w * HuxleyForceAt(w * shape.rUMax, shape.rLambda); };
    std::uintmax_t steps = iMaxSteps;
    const auto [w, p] = boost::math::tools::brent_find_minima(negativePower, 0.0, 1.0,
                                                              std::numeric_limits<double>::digits / 2, steps);
    return {w, -p};
}

double HuxleyEfficiencyAt(double u, const THuxleyShape& shape)
{
    return HuxleyForceAt(u, shape.rLambda) * u / HuxleyEnergyAt(u, shape.rFOverG);
}

THuxleyPowerMax HuxleyEfficiencyMax(const THuxleyShape& shape)
{
    // Zero when isometric and when unloaded, with one maximum between.
    const auto negative = [&](double w) { return -HuxleyEfficiencyAt(w * shape.rUMax, shape); };
    std::uintmax_t steps = iMaxSteps;
    const auto [w, e]
        = boost::math::tools::brent_find_minima(negative, 0.0, 1.0, std::numeric_limits<double>::digits / 2, steps);
    return {w, -e};
}

double HillKOfPowerMax(double pMax)
{
    // Hill's F' = K (1 - V') / (K + V') has its largest power at V' = p =
    // sqrt(K (K + 1)) - K, where P' = p^2; solved for K.
    const double p = std::sqrt(pMax);
    return p * p / (1 - 2 * p);
}

double HuxleyVMax(double f1, double g1, double h, const THuxleyShape& shape)
{
    // V = u phi with phi = (f1 + g1) h / 2; h in nm gives nm/s, a thousandth
    // of which is um/s. Halved before the sum, the product stays finite as
    // long as the result does.
    return shape.rUMax * (f1 / 2 + g1 / 2) * (h / 1000);
}

double HuxleyLengthsPerSecond(double vMax)
{
    // Two half-sarcomeres shorten at 2 V in each sarcomere of length s.
    return 2 * vMax / rHuxleySarcomereLength;
}

TForceVelocity HuxleyCurve(const THuxleyShape& shape)
{
    TForceVelocity curve;
    curve.rFMax = 1.0;
    curve.rVMax = 1.0;
    curve.aF.resize(iCurvePoints);
    curve.aV.resize(iCurvePoints);
    // Each root lies below the one before (the force rises as u falls), so
    // the bracket narrows from point to point, and the parabola through the
    // three roots before (the straight line through two, at the start) is the
    // first guess.
    double earlier = shape.rUMax;
    double before = shape.rUMax;
    double last = shape.rUMax;
    for (int i = 0; i < iCurvePoints; ++i) {
        // The same loads as every model, (i × 1) / 1000.
        const double F = static_cast<double>(i) * curve.rFMax / 1000;
        curve.aF[i] = F;
        const double guess = i < 3 ? 2 * last - before : 3 * (last - before) + earlier;
        const double u = i == 0 ? shape.rUMax : SolveForce(F, 0.0, last, guess, shape.rLambda);
        curve.aV[i] = u / shape.rUMax;
        earlier = before;
        before = last;
        last = u;
    }
    return curve;
}

TValues HuxleyEnergyCurve(const TForceVelocity& curve, const THuxleyShape& shape)
{
    TValues energy(curve.aV.size());
    for (size_t i = 0; i < energy.size(); ++i)
        energy[i] = HuxleyEnergyAt(curve.aV[i] * shape.rUMax, shape.rFOverG);
    return energy;
}

double HuxleyAttached(double xi, double u, const THuxleyShape& shape)
{
    const double fraction = shape.rFOverG / (shape.rFOverG + 1); // f1 / (f1 + g1)
    if (xi > 1)
        return 0.0;
    if (!(u > 0))
        return xi >= 0 ? fraction : 0.0;
    if (xi >= 0)
        return -fraction * std::expm1((xi * xi - 1) / u);
    // Beyond x = 0 the bridges only detach, at g2, while the sites move by
    // u phi per second: n falls as e^(g2 x / v) = e^(2 xi / (lambda u)).
    const double atZero = -fraction * std::expm1(-1 / u);
    return atZero * std::exp(2 * xi / (shape.rLambda * u));
}
