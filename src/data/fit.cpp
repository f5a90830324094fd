// SPDX-License-Identifier: GPL-3.0-or-later
#include "data/fit.h"

#include "core/models.h"
#include "data/dataerror.h"
#include "data/limits.h"

#include <QCoreApplication>
#include <Eigen/Dense>
#include <unsupported/Eigen/NonLinearOptimization>

#include <algorithm>
#include <cmath>
#include <limits>

// The literal breaks after the escape: lupdate would read the "b" after it
// as a fourth hex digit.
static const char* const sNoHillCurveSource = QT_TRANSLATE_NOOP(
    "MeasuredData",
    "No Hill curve fits these points: the fit does not converge to a curve with a > 0, b > 0 and c > a\u00B7"
    "b.");
const QString sNoHillCurve = QString::fromUtf8(sNoHillCurveSource);

namespace {

using TVector = Eigen::VectorXd;
using TMatrix = Eigen::MatrixXd;

constexpr double rNaN = std::numeric_limits<double>::quiet_NaN();

// The points in units of the largest load and the largest velocity, so the
// fitted numbers are near 1 whatever units the data come in.
struct TScaled {
    TVector F, V;
    double rFScale = 1.0, rVScale = 1.0;
};

// The residuals V(F) - V in the scaled units and their Jacobian with
// respect to the logarithms of the parameters. Free fit: x = (ln a, ln b,
// ln d) with d = c - a b > 0, so V = (d - b F) / (F + a). Fixed Fmax: x =
// (ln a, ln b), c = (Fmax + a) b, so V = b (Fmax - F) / (F + a).
struct THillFunctor {
    const TScaled& data;
    std::optional<double> fmax; // scaled

    int inputs() const { return fmax ? 2 : 3; }
    int values() const { return int(data.F.size()); }

    void Params(const TVector& x, double& a, double& b, double& c) const
    {
        a = std::exp(x[0]);
        b = std::exp(x[1]);
        c = fmax ? (*fmax + a) * b : std::exp(x[2]) + a * b;
    }

    int operator()(const TVector& x, TVector& r) const
    {
        double a, b, c;
        Params(x, a, b, c);
        for (Eigen::Index i = 0; i < data.F.size(); ++i)
            r[i] = HillFullVelocity(data.F[i], a, b, c) - data.V[i];
        return 0;
    }

    int df(const TVector& x, TMatrix& J) const
    {
        double a, b, c;
        Params(x, a, b, c);
        for (Eigen::Index i = 0; i < data.F.size(); ++i) {
            const double F = data.F[i];
            const double s = F + a;
            if (fmax) {
                const double top = b * (*fmax - F);
                J(i, 0) = -a * top / (s * s);
                J(i, 1) = top / s;
            } else {
                const double d = c - a * b;
                J(i, 0) = -a * (d - b * F) / (s * s);
                J(i, 1) = -b * F / s;
                J(i, 2) = d / s;
            }
        }
        return 0;
    }
};

void CheckRules(const TMeasuredPoints& points, std::optional<double> fmax)
{
    if (fmax && !(std::isfinite(*fmax) && *fmax > 0.0))
        throw TDataError(
            QCoreApplication::translate("MeasuredData", "The isometric force Fmax must be greater than 0."));
    const int unknowns = fmax ? 2 : 3;
    const qsizetype n = qsizetype(std::min(points.aF.size(), points.aV.size()));
    if (n < unknowns) {
        // One whole sentence for each number: word order differs by language.
        const QString message = n == 1
            ? QCoreApplication::translate("MeasuredData",
                                          "Fitting Hill's equation needs at least %1 points, one for each unknown "
                                          "(%2); there is 1.")
            : QCoreApplication::translate("MeasuredData",
                                          "Fitting Hill's equation needs at least %1 points, one for each unknown "
                                          "(%2); there are %3.");
        const QString names = fmax ? QStringLiteral("a, b") : QStringLiteral("a, b, c");
        throw TDataError(n == 1 ? message.arg(QString::number(unknowns), names)
                                : message.arg(QString::number(unknowns), names, QString::number(n)));
    }
    if (n > iMaxMeasuredPoints)
        throw TDataError(TooManyPointsMessage());
    for (qsizetype i = 0; i < n; ++i) {
        if (!std::isfinite(points.aF[i]) || !std::isfinite(points.aV[i]))
            throw TDataError(
                QCoreApplication::translate("MeasuredData", "Point %1 is not a finite number.").arg(i + 1));
        if (points.aF[i] < 0.0)
            throw TDataError(
                QCoreApplication::translate("MeasuredData", "Point %1 has a negative load: loads cannot be negative.")
                    .arg(i + 1));
        if (points.aV[i] < 0.0) {
            throw TDataError(
                QCoreApplication::translate(
                    "MeasuredData", "Point %1 has a negative velocity: shortening velocities cannot be negative.")
                    .arg(i + 1));
        }
    }
    if (std::all_of(points.aF.begin(), points.aF.begin() + n, [&](double F) { return F == points.aF[0]; }))
        throw TDataError(QCoreApplication::translate(
            "MeasuredData", "All loads are equal: the fit needs at least two different loads."));
}

// The linear least-squares solution of F V = d - b F - a V (or, with Fmax,
// F V = b (Fmax - F) - a V), as the logarithms the fit starts from. A
// solution outside the allowed region is replaced, value by value, by what a
// typical muscle has in these units (a = Fmax / 4, b = Vmax / 4).
TVector StartingPoint(const TScaled& s, std::optional<double> fmax)
{
    const Eigen::Index n = s.F.size();
    const TVector y = s.F.cwiseProduct(s.V);
    TMatrix X(n, fmax ? 2 : 3);
    if (fmax) {
        X.col(0) = TVector::Constant(n, *fmax) - s.F;
        X.col(1) = -s.V;
    } else {
        X.col(0) = TVector::Ones(n);
        X.col(1) = -s.F;
        X.col(2) = -s.V;
    }
    const TVector beta = X.colPivHouseholderQr().solve(y);
    auto logOf = [](double v) { return std::isfinite(v) && v > 1e-6 && v < 1e6 ? std::log(v) : std::log(0.25); };
    TVector x(fmax ? 2 : 3);
    if (fmax) {
        x << logOf(beta[1]), logOf(beta[0]);
    } else {
        x << logOf(beta[2]), logOf(beta[1]), logOf(beta[0]);
    }
    return x;
}

} // namespace

THillFit FitHill(const TMeasuredPoints& points, std::optional<double> fmax)
{
    CheckRules(points, fmax);
    const Eigen::Index n = Eigen::Index(std::min(points.aF.size(), points.aV.size()));
    TScaled s;
    s.F = Eigen::Map<const TVector>(points.aF.data(), n);
    s.V = Eigen::Map<const TVector>(points.aV.data(), n);
    s.rFScale = s.F.maxCoeff();
    s.rVScale = s.V.maxCoeff();
    if (!(s.rVScale > 0.0) || !std::isfinite(s.rFScale * s.rVScale))
        throw TDataError(QCoreApplication::translate("MeasuredData", sNoHillCurveSource));
    s.F /= s.rFScale;
    s.V /= s.rVScale;
    std::optional<double> scaledFMax;
    if (fmax)
        scaledFMax = *fmax / s.rFScale;

    THillFunctor functor{s, scaledFMax};
    TVector x = StartingPoint(s, scaledFMax);
    Eigen::LevenbergMarquardt<THillFunctor> lm(functor);
    lm.parameters.ftol = 1e-15;
    lm.parameters.xtol = 1e-15;
    lm.parameters.maxfev = 2000;
    const auto status = lm.minimize(x);
    using namespace Eigen::LevenbergMarquardtSpace;
    if (status == ImproperInputParameters || status == TooManyFunctionEvaluation || status == UserAsked)
        throw TDataError(QCoreApplication::translate("MeasuredData", sNoHillCurveSource));
    // A best fit on the edge of the region (a straight or rising line is
    // approached as a, or d, runs off to infinity or to 0) is no Hill curve.
    if (!x.allFinite() || x.cwiseAbs().maxCoeff() > 30.0)
        throw TDataError(QCoreApplication::translate("MeasuredData", sNoHillCurveSource));

    double a1, b1, c1;
    functor.Params(x, a1, b1, c1);
    THillFit fit;
    fit.iN = int(n);
    fit.iUnknowns = functor.inputs();
    fit.a = a1 * s.rFScale;
    fit.b = b1 * s.rVScale;
    fit.c = fmax ? (*fmax + fit.a) * fit.b : c1 * s.rFScale * s.rVScale;
    if (!(std::isfinite(fit.c) && fit.a > 0.0 && fit.b > 0.0 && fit.c > fit.a * fit.b))
        throw TDataError(QCoreApplication::translate("MeasuredData", sNoHillCurveSource));

    // The Jacobian in the scaled a, b (and c) at the optimum.
    const int p = fit.iUnknowns;
    TMatrix J(n, p);
    double rss = 0.0;
    for (Eigen::Index i = 0; i < n; ++i) {
        const double F = s.F[i];
        const double sum = F + a1;
        if (scaledFMax) {
            J(i, 0) = -b1 * (*scaledFMax - F) / (sum * sum);
            J(i, 1) = (*scaledFMax - F) / sum;
        } else {
            J(i, 0) = -c1 / (sum * sum);
            J(i, 1) = -1.0;
            J(i, 2) = 1.0 / sum;
        }
        const double r = HillFullVelocity(points.aF[i], fit.a, fit.b, fit.c) - points.aV[i];
        rss += r * r;
    }
    const Eigen::JacobiSVD<TMatrix> svd(J);
    const auto sv = svd.singularValues();
    if (!(sv[p - 1] > 1e-10 * sv[0]))
        throw TDataError(QCoreApplication::translate("MeasuredData", sNoHillCurveSource));

    fit.rRss = rss;
    const double s2 = n > p ? rss / double(n - p) : rNaN;
    fit.rSd = std::sqrt(s2);
    const TMatrix cov = (J.transpose() * J).inverse() * (s2 / (s.rVScale * s.rVScale));
    fit.seA = std::sqrt(cov(0, 0)) * s.rFScale;
    fit.seB = std::sqrt(cov(1, 1)) * s.rVScale;
    if (scaledFMax) {
        // c = (Fmax + a) b: its variance from those of a and b.
        Eigen::Vector2d g(b1, *scaledFMax + a1);
        fit.seC = std::sqrt(g.dot(cov * g)) * s.rFScale * s.rVScale;
    } else {
        fit.seC = std::sqrt(cov(2, 2)) * s.rFScale * s.rVScale;
    }

    fit.rFMax = fmax ? *fmax : fit.c / fit.b - fit.a;
    fit.rVMax = fit.c / fit.a - fit.b;
    fit.rK = fit.a / fit.rFMax;
    const double fAtPMax = std::sqrt(fit.a * fit.c / fit.b) - fit.a;
    fit.rPMax = fAtPMax * HillFullVelocity(fAtPMax, fit.a, fit.b, fit.c);
    const double mean = s.V.mean() * s.rVScale;
    double tss = 0.0;
    for (Eigen::Index i = 0; i < n; ++i)
        tss += (points.aV[i] - mean) * (points.aV[i] - mean);
    fit.rR2 = tss > 0.0 ? 1.0 - rss / tss : rNaN;
    return fit;
}
