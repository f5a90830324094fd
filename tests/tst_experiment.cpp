// SPDX-License-Identifier: GPL-3.0-or-later
// The simulated afterloaded isotonic experiment without a window: the
// measured velocity against the model's equations written out here, the
// latent period, loads the muscle cannot lift, the seeded noise, the fit of a
// simulated series, the reading of loads and settings, and the mystery
// muscles drawn from seeds.

#include "support/testmain.h"
#include "core/errors.h"
#include "core/modelid.h"
#include "data/fit.h"
#include "experiment/contraction.h"
#include "experiment/experimentlimits.h"
#include "experiment/activation.h"
#include "experiment/experimentrun.h"
#include "experiment/isometric.h"
#include "experiment/loads.h"
#include "experiment/muscle.h"
#include "experiment/mystery.h"
#include "experiment/noise.h"
#include "experiment/sarcomere.h"
#include "experiment/traceexport.h"

#include <QLocale>
#include <QSignalSpy>
#include <QtTest>

#include <boost/math/policies/error_handling.hpp>
#include <boost/math/tools/toms748_solve.hpp>
#include <boost/numeric/odeint/util/odeint_error.hpp>
#include <cmath>
#include <cstdint>
#include <limits>
#include <new>
#include <stdexcept>
#include <vector>

Q_DECLARE_METATYPE(TModelParams)
Q_DECLARE_METATYPE(std::vector<double>)

namespace {

// Huxley's model with his ratios (f1 = 65, g1 = 15, g2 = 313.52 s⁻¹): loads
// P / P0 and the velocities V / Vmax where the closed form gives them,
// computed with mpmath at 40 digits (the last three solved for the round
// loads that the stimulus-train test uses).
const std::pair<double, double> aHuxleyPoints[] = {{0.62807221534763464, 0.1},
                                                   {0.41435829416255609, 0.2},
                                                   {0.16183967531284269, 0.5},
                                                   {0.066553938182879262, 0.75},
                                                   {0.024560833734575615, 0.9},
                                                   {0.1, 0.64888532458001311},
                                                   {0.4, 0.20962644301030699},
                                                   {0.8, 0.050017243074545687}};

// Each model's velocity and Fmax in this file's own arithmetic.
double ExpectedVelocity(const TModelParams& params, double F)
{
    if (std::holds_alternative<THuxleyParams>(params)) {
        for (const auto& [load, velocity] : aHuxleyPoints)
            if (load == F)
                return velocity;
        qFatal("no reference velocity of Huxley's model at %g", F);
    }
    if (const auto* p = std::get_if<THill1Params>(&params))
        return p->c / (F + p->a) - p->b;
    if (const auto* p = std::get_if<THill2Params>(&params))
        return p->K * (1 - F) / (F + p->K);
    double fApp = 0, k = 0;
    if (const auto* p = std::get_if<TKinetics1Params>(&params)) {
        fApp = p->fApp;
        k = p->k;
    } else {
        const auto& q = std::get<TKinetics2Params>(params);
        fApp = q.c12 * q.c23;
        k = q.k;
    }
    return fApp * (1 - F) / (k * F + fApp);
}

double ExpectedFMax(const TModelParams& params)
{
    if (const auto* p = std::get_if<THill1Params>(&params))
        return p->c / p->b - p->a;
    return 1.0;
}

void AddModelRows()
{
    QTest::addColumn<TModelParams>("params");
    QTest::newRow("hill1 a=10 b=1 c=110") << TModelParams(THill1Params{10, 1, 110});
    QTest::newRow("hill1 a=30 b=1.5 c=300") << TModelParams(THill1Params{30, 1.5, 300});
    QTest::newRow("hill2 K=0.25") << TModelParams(THill2Params{0.25});
    QTest::newRow("hill2 K=1") << TModelParams(THill2Params{1.0});
    QTest::newRow("kinetics1 fApp=20 k=50") << TModelParams(TKinetics1Params{20, 50});
    QTest::newRow("kinetics2 c12=4 c23=3 k=60") << TModelParams(TKinetics2Params{4, 3, 60});
    QTest::newRow("huxley f1=65 g1=15 g2=313.52 h=10") << TModelParams(THuxleyParams{65, 15, 313.52, 10});
}

} // namespace

class TestExperiment : public QObject {
    Q_OBJECT

private slots:
    void velocityEqualsModel_data();
    void velocityEqualsModel();
    void latentPeriodGrowsWithLoad_data() { AddModelRows(); }
    void latentPeriodGrowsWithLoad();
    void isotonicPhase_data() { AddModelRows(); }
    void isotonicPhase();
    void loadsTheMuscleCannotLift_data();
    void loadsTheMuscleCannotLift();
    void sameSeedSameNumbers();
    void noiseGivesAStandardError();
    void normalQuantile_data();
    void normalQuantile();
    void normalNoiseIsStandardNormal();
    void fitOfASimulatedSeries_data();
    void fitOfASimulatedSeries();
    void badLoads_data();
    void badLoads();
    void loadLists();
    void badSetups_data();
    void badSetups();
    void musclesTooFarApart();
    void setupProblemNamesItsSetting_data();
    void setupProblemNamesItsSetting();
    void libraryErrorsInOurWords_data();
    void libraryErrorsInOurWords();
    void hostileSettingsFailInOurWords();
    void mysteryMuscleOfASeed_data();
    void mysteryMuscleOfASeed();
    void mysteryMusclesInTheirRanges();
    void mysteryMuscleTakesTheMusclesPlace();
    void fitOfAMysteryMuscle_data();
    void fitOfAMysteryMuscle();
    void failedContractionsChangeNothing_data();
    void failedContractionsChangeNothing();
    void experimentLimits_data();
    void experimentLimits();
    void workBeyondTheLimitsRefused();
    void forceLengthAtThePapersLengths_data();
    void forceLengthAtThePapersLengths();
    void elasticElements();
    void loadAboveTheIsometricForceNeverLifted_data() { AddModelRows(); }
    void loadAboveTheIsometricForceNeverLifted();
    void unloadedVelocityIsVmax_data();
    void unloadedVelocityIsVmax();
    void earlyVelocitiesMarked();
    void lengthTensionSeries();
    void stimulusPulses_data();
    void stimulusPulses();
    void peakRisesWithFrequency_data() { AddModelRows(); }
    void peakRisesWithFrequency();
    void twoPulsesSum();
    void defaultTrainIsAFusedTetanus_data() { AddModelRows(); }
    void defaultTrainIsAFusedTetanus();
    void longRecordingsKeepTheirEnvelope();
};

void TestExperiment::velocityEqualsModel_data()
{
    QTest::addColumn<TModelParams>("params");
    QTest::addColumn<double>("fraction");
    const std::pair<const char*, TModelParams> models[] = {
        {"hill1 a=10 b=1 c=110", THill1Params{10, 1, 110}},
        {"hill1 a=30 b=1.5 c=300", THill1Params{30, 1.5, 300}},
        {"hill2 K=0.25", THill2Params{0.25}},
        {"hill2 K=1", THill2Params{1.0}},
        {"kinetics1 fApp=20 k=50", TKinetics1Params{20, 50}},
        {"kinetics2 c12=4 c23=3 k=60", TKinetics2Params{4, 3, 60}},
    };
    for (const auto& [name, params] : models) {
        for (double fraction : {0.05, 0.2, 0.5, 0.8, 0.95})
            QTest::addRow("%s at %g Fmax", name, fraction) << params << fraction;
    }
    for (const auto& [load, velocity] : aHuxleyPoints)
        QTest::addRow("huxley at V' = %g", velocity) << TModelParams(THuxleyParams{65, 15, 313.52, 10}) << load;
}

void TestExperiment::velocityEqualsModel()
{
    QFETCH(TModelParams, params);
    QFETCH(double, fraction);
    const TMuscle muscle(params);
    const double load = fraction * ExpectedFMax(params);
    const TContraction c = SimulateContraction(muscle, TExperimentSetup(), load);
    QVERIFY(c.velocity);
    QVERIFY(c.velocity->bFullyActive);
    const double expected = ExpectedVelocity(params, load);
    QVERIFY2(std::abs(c.velocity->rVelocity / expected - 1) <= 1e-6,
             qPrintable(QStringLiteral("measured %1, model %2").arg(c.velocity->rVelocity, 0, 'g', 17).arg(expected)));
    QVERIFY(c.velocity->iN >= 3);
    QVERIFY(c.velocity->rSE <= 1e-6 * expected);
}

void TestExperiment::latentPeriodGrowsWithLoad()
{
    QFETCH(TModelParams, params);
    const TMuscle muscle(params);
    // Without a load the muscle shortens from the onset of its activation:
    // the latent period is the electromechanical delay.
    const TExperimentSetup setup;
    const TContraction unloaded = SimulateContraction(muscle, setup, 0.0);
    QVERIFY(unloaded.rLatentPeriod);
    QVERIFY2(std::abs(*unloaded.rLatentPeriod - setup.rDelay) < 1e-9, qPrintable(QString::number(*unloaded.rLatentPeriod)));
    double previous = *unloaded.rLatentPeriod;
    for (double fraction : {0.01, 0.1, 0.3, 0.5, 0.7, 0.9, 0.99}) {
        const TContraction c = SimulateContraction(muscle, TExperimentSetup(), fraction * ExpectedFMax(params));
        QVERIFY2(c.rLatentPeriod, qPrintable(QString::number(fraction)));
        QVERIFY2(*c.rLatentPeriod > previous, qPrintable(QString::number(fraction)));
        previous = *c.rLatentPeriod;
    }
}

// While the load is lifted the force is the load and nothing else, the
// shortening never passes the upper stop, and the lift is an event: the last
// sample before it shows a force below the load, the first after it the load.
void TestExperiment::isotonicPhase()
{
    QFETCH(TModelParams, params);
    const TMuscle muscle(params);
    const TExperimentSetup setup;
    const double fmax = ExpectedFMax(params);
    const double load = 0.3 * fmax;
    const TContraction c = SimulateContraction(muscle, setup, load);
    QVERIFY(c.rLatentPeriod);
    const double top = setup.rMaxShortening * (muscle.Normalized() ? 1.0 : setup.rMuscleLength);
    bool lifted = false;
    for (size_t i = 0; i < c.aTime.size(); ++i) {
        QVERIFY(c.aShortening[i] <= top);
        if (c.aPhase[i] == TLeverPhase::Lifted) {
            QCOMPARE(c.aForce[i], load);
            lifted = true;
        }
        if (c.aTime[i] < *c.rLatentPeriod) {
            QCOMPARE(c.aPhase[i], TLeverPhase::OnStop);
            QVERIFY(c.aForce[i] < load);
            QCOMPARE(c.aShortening[i], 0.0);
        } else if (c.aTime[i] > *c.rLatentPeriod && c.aTime[i] < c.rIsotonicTo) {
            QCOMPARE(c.aPhase[i], TLeverPhase::Lifted);
            QVERIFY(c.aShortening[i] > 0);
        }
    }
    QVERIFY(lifted);
    // At the upper stop the muscle is isometric again and its force rises
    // towards Fmax, above the load; a muscle still shortening when the
    // stimulus ends never bears more than the load.
    const double plateau = *std::max_element(c.aForce.begin(), c.aForce.end());
    QVERIFY(c.rShortening > 0 && c.rShortening <= top);
    if (c.rShortening == top)
        QVERIFY(plateau > load && plateau <= fmax);
    else
        QCOMPARE(plateau, load);
}

void TestExperiment::loadsTheMuscleCannotLift_data()
{
    QTest::addColumn<TModelParams>("params");
    QTest::addColumn<double>("fraction");
    for (double fraction : {1.0, 1.000001, 1.5, 10.0}) {
        QTest::addRow("hill1 at %g Fmax", fraction) << TModelParams(THill1Params{10, 1, 110}) << fraction;
        QTest::addRow("hill2 at %g Fmax", fraction) << TModelParams(THill2Params{0.3}) << fraction;
        QTest::addRow("kinetics1 at %g Fmax", fraction) << TModelParams(TKinetics1Params{20, 50}) << fraction;
    }
}

void TestExperiment::loadsTheMuscleCannotLift()
{
    QFETCH(TModelParams, params);
    QFETCH(double, fraction);
    const TMuscle muscle(params);
    const double fmax = ExpectedFMax(params);
    const TContraction c = SimulateContraction(muscle, TExperimentSetup(), fraction * fmax);
    QVERIFY(!c.rLatentPeriod);
    QVERIFY(!c.velocity);
    QCOMPARE(c.rShortening, 0.0);
    double plateau = 0;
    for (size_t i = 0; i < c.aTime.size(); ++i) {
        QCOMPARE(c.aPhase[i], TLeverPhase::OnStop);
        QCOMPARE(c.aShortening[i], 0.0);
        plateau = std::max(plateau, c.aForce[i]);
    }
    // The isometric tetanus reaches Fmax and stays below it.
    QVERIFY(plateau <= fmax);
    QVERIFY2(plateau > 0.999 * fmax, qPrintable(QString::number(plateau / fmax)));
}

void TestExperiment::sameSeedSameNumbers()
{
    const TMuscle muscle(THill1Params{10, 1, 110});
    TExperimentSetup setup;
    setup.rForceNoise = 0.5;
    setup.rLengthNoise = 5e-4;
    setup.rScatter = 0.03;
    setup.seed = 20261216;
    auto run = [&](const TExperimentSetup& s, int trial) { return SimulateContraction(muscle, s, 30.0, trial); };
    const TContraction a = run(setup, 3);
    const TContraction b = run(setup, 3);
    QCOMPARE(a.aForce, b.aForce);
    QCOMPARE(a.aShortening, b.aShortening);
    QCOMPARE(a.rActivation, b.rActivation);
    QVERIFY(a.velocity && b.velocity);
    QCOMPARE(a.velocity->rVelocity, b.velocity->rVelocity);
    QCOMPARE(a.velocity->rSE, b.velocity->rSE);
    // Another trial or another seed draws other numbers.
    QVERIFY(run(setup, 4).aShortening != a.aShortening);
    TExperimentSetup other = setup;
    other.seed = 20261217;
    QVERIFY(run(other, 3).aShortening != a.aShortening);
    QVERIFY(run(other, 3).rActivation != a.rActivation);
}

// Noise on the length gives the slope a standard error, and the slope stays
// within a few of them of the model's velocity.
void TestExperiment::noiseGivesAStandardError()
{
    const THill1Params p{10, 1, 110};
    const TMuscle muscle(p);
    TExperimentSetup setup;
    setup.rLengthNoise = 1e-3; // 10 µm
    for (int trial = 0; trial < 5; ++trial) {
        const TContraction c = SimulateContraction(muscle, setup, 40.0, trial);
        QVERIFY(c.velocity);
        QVERIFY(c.velocity->rSE > 0);
        const double expected = ExpectedVelocity(p, 40.0);
        QVERIFY2(std::abs(c.velocity->rVelocity - expected) < 5 * c.velocity->rSE,
                 qPrintable(QStringLiteral("%1 ± %2").arg(c.velocity->rVelocity).arg(c.velocity->rSE)));
    }
}

void TestExperiment::normalQuantile_data()
{
    QTest::addColumn<double>("p");
    for (double p : {1e-300, 1e-20, 0x1.0p-53, 1e-6, 0.0139, 0.07, 0.074, 0.3, 0.5, 0.575, 0.925, 0.975, 0.999999,
                     1 - 0x1.0p-53})
        QTest::newRow(qPrintable(QString::number(p, 'g', 17))) << p;
}

// The quantile is the inverse of the normal distribution function, written
// here with the library's erfc, in the centre, both tails and about the
// places where the formula changes (|p - 0.5| = 0.425 and r = 5).
void TestExperiment::normalQuantile()
{
    QFETCH(double, p);
    const double x = NormalQuantile(p);
    QVERIFY(std::isfinite(x));
    const double back = 0.5 * std::erfc(-x / std::sqrt(2.0));
    // One ulp of x moves the probability by its density times that ulp.
    const double density = std::exp(-x * x / 2) / std::sqrt(2 * M_PI);
    const double tolerance = 8 * std::numeric_limits<double>::epsilon() * std::max(std::abs(x), 1.0) * density
        + 4 * std::numeric_limits<double>::epsilon() * std::min(p, 1 - p);
    QVERIFY2(std::abs(back - p) <= tolerance,
             qPrintable(QStringLiteral("p %1: x %2 gives back %3").arg(p, 0, 'g', 17).arg(x, 0, 'g', 17).arg(back, 0, 'g', 17)));
    // Symmetric about the median, for the probabilities 1 - p holds exactly
    // (1 - 1e-20 is 1, outside the quantile's domain).
    const double mirrored = 1 - p;
    if (mirrored < 1)
        QCOMPARE(NormalQuantile(mirrored), -NormalQuantile(1 - mirrored));
    QCOMPARE(NormalQuantile(0.975), 1.959963984540054); // the 95 % point of every table
}

// Many numbers of one trial have the moments and the tails of the standard
// normal distribution; the same seed and trial give them again.
void TestExperiment::normalNoiseIsStandardNormal()
{
    constexpr int n = 200000;
    TNormalNoise noise(20261216, 3);
    double sum = 0, squares = 0;
    int beyond = 0, negative = 0;
    std::vector<double> first;
    for (int i = 0; i < n; ++i) {
        const double z = noise();
        QVERIFY(std::isfinite(z));
        sum += z;
        squares += z * z;
        beyond += std::abs(z) > 1.959963984540054;
        negative += z < 0;
        if (i < 10)
            first.push_back(z);
    }
    const double mean = sum / n;
    const double variance = squares / n - mean * mean;
    QVERIFY2(std::abs(mean) < 4 / std::sqrt(double(n)), qPrintable(QString::number(mean)));
    QVERIFY2(std::abs(variance - 1) < 4 * std::sqrt(2.0 / n), qPrintable(QString::number(variance)));
    QVERIFY2(std::abs(beyond / double(n) - 0.05) < 4 * std::sqrt(0.05 * 0.95 / n), qPrintable(QString::number(beyond)));
    QVERIFY2(std::abs(negative / double(n) - 0.5) < 4 * std::sqrt(0.25 / n), qPrintable(QString::number(negative)));
    TNormalNoise again(20261216, 3);
    for (double z : first)
        QCOMPARE(again(), z);
    TNormalNoise otherTrial(20261216, 4);
    QVERIFY(otherTrial() != first.front());
}

void TestExperiment::fitOfASimulatedSeries_data()
{
    QTest::addColumn<double>("a");
    QTest::addColumn<double>("b");
    QTest::addColumn<double>("c");
    QTest::newRow("a=10 b=1 c=110") << 10.0 << 1.0 << 110.0;
    QTest::newRow("a=30 b=1.5 c=300") << 30.0 << 1.5 << 300.0;
    QTest::newRow("a=50 b=0.5 c=150") << 50.0 << 0.5 << 150.0;
}

void TestExperiment::fitOfASimulatedSeries()
{
    QFETCH(double, a);
    QFETCH(double, b);
    QFETCH(double, c);
    const TMuscle muscle(THill1Params{a, b, c});
    const double fmax = c / b - a;
    TMeasuredPoints points;
    for (int i = 1; i <= 10; ++i) {
        const double load = fmax * (0.05 + 0.09 * (i - 1));
        const TContraction contraction = SimulateContraction(muscle, TExperimentSetup(), load, i);
        QVERIFY(contraction.velocity);
        points.aF.push_back(load);
        points.aV.push_back(contraction.velocity->rVelocity);
    }
    const THillFit fit = FitHill(points);
    QVERIFY2(std::abs(fit.a / a - 1) <= 1e-4, qPrintable(QString::number(fit.a, 'g', 17)));
    QVERIFY2(std::abs(fit.b / b - 1) <= 1e-4, qPrintable(QString::number(fit.b, 'g', 17)));
    QVERIFY2(std::abs(fit.c / c - 1) <= 1e-4, qPrintable(QString::number(fit.c, 'g', 17)));
}

void TestExperiment::badLoads_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("message");
    QTest::newRow("empty") << QString() << QStringLiteral("Enter a load!");
    QTest::newRow("blanks") << QStringLiteral("  ") << QStringLiteral("Enter a load!");
    QTest::newRow("negative") << QStringLiteral("-1") << QStringLiteral("The load must not be negative!");
    QTest::newRow("negative small") << QStringLiteral("-1e-300") << QStringLiteral("The load must not be negative!");
    QTest::newRow("letters") << QStringLiteral("abc") << QStringLiteral("\"abc\" is an invalid float");
    QTest::newRow("infinite") << QStringLiteral("inf") << QStringLiteral("\"inf\" is an invalid float");
    QTest::newRow("out of range") << QStringLiteral("1e999") << QStringLiteral("\"1e999\" is an invalid float");
}

void TestExperiment::badLoads()
{
    QFETCH(QString, text);
    QFETCH(QString, message);
    try {
        ReadLoad(text, QLocale::c());
        QFAIL("the load was accepted");
    } catch (const TAppError& e) {
        QCOMPARE(e.Message(), message);
    }
}

void TestExperiment::loadLists()
{
    QCOMPARE(ReadLoadList(QStringLiteral(" 10; 20 30;;0 "), QLocale::c()), (std::vector<double>{10, 20, 30, 0}));
    // The decimal comma of the regional settings is no separator.
    QCOMPARE(ReadLoadList(QStringLiteral("12,5; 40"), QLocale(QLocale::German)), (std::vector<double>{12.5, 40}));
    QVERIFY_THROWS_EXCEPTION(TAppError, ReadLoadList(QStringLiteral("10; x"), QLocale::c()));
    QVERIFY_THROWS_EXCEPTION(TAppError, ReadLoadList(QStringLiteral("10; -2"), QLocale::c()));
    QVERIFY_THROWS_EXCEPTION(TAppError, ReadLoadList(QStringLiteral(" ; "), QLocale::c()));
    QVERIFY_THROWS_EXCEPTION(TAppError, ReadLoadList(QStringLiteral("1 ").repeated(iMaxSeriesLoads + 1)));
}

void TestExperiment::badSetups_data()
{
    QTest::addColumn<int>("field");
    QTest::addColumn<double>("value");
    QTest::newRow("muscle length 0") << 0 << 0.0;
    QTest::newRow("series stretch 0") << 1 << 0.0;
    QTest::newRow("series stretch above L0") << 1 << 1.5;
    QTest::newRow("max shortening negative") << 2 << -0.1;
    QTest::newRow("activation time nan") << 3 << std::nan("");
    QTest::newRow("tetanus 0") << 4 << 0.0;
    QTest::newRow("tetanus of hours") << 4 << 1e7;
    QTest::newRow("sampling too fine") << 5 << 1e-6;
    QTest::newRow("negative noise") << 6 << -1.0;
}

void TestExperiment::badSetups()
{
    QFETCH(int, field);
    QFETCH(double, value);
    QVERIFY(CheckSetup(TExperimentSetup()).isEmpty());
    TExperimentSetup setup;
    double* fields[] = {&setup.rMuscleLength, &setup.rSeriesStretch,  &setup.rMaxShortening, &setup.rActivationTime,
                        &setup.rTetanus,      &setup.rSampleInterval, &setup.rForceNoise};
    *fields[field] = value;
    QVERIFY(!CheckSetup(setup).isEmpty());
}

// Parameters the window accepts can give time scales many orders of
// magnitude apart: the simulation ends with a message instead of running
// for hours.
void TestExperiment::musclesTooFarApart()
{
    // Vmax about 1e14 cm/s against a force that relaxes in microseconds.
    const TMuscle fast(THill1Params{1e-6, 1e6, 1e6 * (100 + 1e-6)});
    QVERIFY_THROWS_EXCEPTION(TAppError, SimulateContraction(fast, TExperimentSetup(), 50.0));
    // Fmax at the top of the double range.
    const TMuscle huge(THill1Params{1, 1e-300, 1e10});
    QVERIFY_THROWS_EXCEPTION(TAppError, SimulateContraction(huge, TExperimentSetup(), 50.0));
}

// The expected muscles were worked out apart from this program, with a
// Python transcription of the standard's mt19937_64 (checked against the
// standard's 10000th number, 9981545732273789042): the top 53 bits of its
// first three numbers, mapped to Fmax 40–100 g (0.1 g), Vmax 3–7.5 cm/s
// (0.01 cm/s) and K 0.15–0.45 (0.001).
void TestExperiment::mysteryMuscleOfASeed_data()
{
    QTest::addColumn<quint64>("seed");
    QTest::addColumn<double>("fmax");
    QTest::addColumn<double>("vmax");
    QTest::addColumn<double>("k");
    QTest::newRow("seed 1") << quint64(1) << 48.0 << 3.61 << 0.285;
    QTest::newRow("seed 2026") << quint64(2026) << 59.0 << 5.94 << 0.295;
    QTest::newRow("seed 2^53, the largest the window takes") << quint64(9007199254740992) << 55.3 << 3.64 << 0.393;
}

void TestExperiment::mysteryMuscleOfASeed()
{
    QFETCH(quint64, seed);
    QFETCH(double, fmax);
    QFETCH(double, vmax);
    QFETCH(double, k);
    const THill1Params p = DrawMysteryMuscle(seed);
    // a = K Fmax, b = K Vmax, c = (Fmax + a) b.
    const double a = k * fmax, b = k * vmax, c = (fmax + k * fmax) * k * vmax;
    QVERIFY2(std::abs(p.a / a - 1) < 1e-14, qPrintable(QString::number(p.a, 'g', 17)));
    QVERIFY2(std::abs(p.b / b - 1) < 1e-14, qPrintable(QString::number(p.b, 'g', 17)));
    QVERIFY2(std::abs(p.c / c - 1) < 1e-14, qPrintable(QString::number(p.c, 'g', 17)));
    // The same seed gives the same muscle bit for bit.
    const THill1Params again = DrawMysteryMuscle(seed);
    QCOMPARE(again.a, p.a);
    QCOMPARE(again.b, p.b);
    QCOMPARE(again.c, p.c);
}

// Every muscle of many seeds lies in the ranges, with its own Fmax, Vmax and
// K worked out from a, b and c; neighbouring seeds give other muscles.
void TestExperiment::mysteryMusclesInTheirRanges()
{
    auto within = [](double x, TMysteryRange r) { return x >= r.rLow * (1 - 1e-12) && x <= r.rHigh * (1 + 1e-12); };
    THill1Params last = DrawMysteryMuscle(0);
    double lowest = 1e9, highest = 0;
    for (std::uint64_t seed = 0; seed < 2000; ++seed) {
        const THill1Params p = DrawMysteryMuscle(seed);
        const double fmax = p.c / p.b - p.a, vmax = p.c / p.a - p.b;
        const QString what
            = QStringLiteral("seed %1: Fmax %2, Vmax %3, K %4").arg(seed).arg(fmax).arg(vmax).arg(p.a / fmax);
        QVERIFY2(within(fmax, MysteryFMaxRange), qPrintable(what));
        QVERIFY2(within(vmax, MysteryVMaxRange), qPrintable(what));
        QVERIFY2(within(p.a / fmax, MysteryKRange), qPrintable(what));
        QVERIFY2(CheckParams(TModelParams(p)).sMessage.isEmpty(), qPrintable(what));
        if (seed > 0)
            QVERIFY2(p.a != last.a || p.b != last.b || p.c != last.c, qPrintable(what));
        last = p;
        lowest = std::min(lowest, fmax);
        highest = std::max(highest, fmax);
    }
    // The draws cover the range, not a corner of it.
    QVERIFY(lowest < 41 && highest > 99);
}

// While there is a mystery muscle, the contractions are made with it
// whatever muscle is given; ending it forgets its recording.
void TestExperiment::mysteryMuscleTakesTheMusclesPlace()
{
    TExperimentRun run;
    const TModelParams given = THill1Params{10, 1, 110};
    run.Stimulate(given, 30.0);
    run.StartMystery(7);
    QVERIFY(run.MysteryHidden());
    QVERIFY(run.Contractions().empty());
    const THill1Params hidden = DrawMysteryMuscle(7);
    const TContraction& c = run.Stimulate(given, 20.0);
    QVERIFY(c.velocity);
    QVERIFY2(std::abs(c.velocity->rVelocity / (hidden.c / (20.0 + hidden.a) - hidden.b) - 1) < 1e-6,
             qPrintable(QString::number(c.velocity->rVelocity, 'g', 17)));
    run.RevealMystery();
    QVERIFY(!run.MysteryHidden());
    QVERIFY(run.Mystery() && run.Mystery()->bRevealed);
    QCOMPARE(run.Contractions().size(), size_t(1));
    run.EndMystery();
    QVERIFY(!run.Mystery());
    QVERIFY(run.Contractions().empty());
    const TContraction& after = run.Stimulate(given, 30.0);
    QVERIFY(after.velocity);
    QVERIFY(std::abs(after.velocity->rVelocity / (110.0 / 40.0 - 1) - 1) < 1e-6);
}

void TestExperiment::fitOfAMysteryMuscle_data()
{
    QTest::addColumn<quint64>("seed");
    for (quint64 seed : {1, 2, 3, 2026, 424242})
        QTest::newRow(qPrintable(QStringLiteral("seed %1").arg(seed))) << seed;
}

// A noise-free series of ten loads from 5 % to 86 % of the hidden Fmax, fitted
// as the measured data are, gives back the hidden a, b and c.
void TestExperiment::fitOfAMysteryMuscle()
{
    QFETCH(quint64, seed);
    TExperimentRun run;
    TExperimentSetup setup;
    setup.seed = seed;
    run.SetSetup(setup);
    run.StartMystery(seed);
    const THill1Params hidden = run.Mystery()->Params();
    const double fmax = hidden.c / hidden.b - hidden.a;
    std::vector<double> loads;
    for (int i = 0; i < 10; ++i)
        loads.push_back(fmax * (0.05 + 0.09 * i));
    run.RunSeries(THill2Params{0.25}, loads); // the mystery muscle, not this one
    TMeasuredPoints points;
    for (const auto& [load, velocity] : run.TakeNewResults()) {
        points.aF.push_back(load);
        points.aV.push_back(velocity);
    }
    QCOMPARE(points.aF.size(), size_t(10));
    for (const TContraction& c : run.Contractions())
        QVERIFY(c.velocity && c.velocity->bFullyActive);
    const THillFit fit = FitHill(points);
    QVERIFY2(std::abs(fit.a / hidden.a - 1) <= 1e-4, qPrintable(QString::number(fit.a, 'g', 17)));
    QVERIFY2(std::abs(fit.b / hidden.b - 1) <= 1e-4, qPrintable(QString::number(fit.b, 'g', 17)));
    QVERIFY2(std::abs(fit.c / hidden.c - 1) <= 1e-4, qPrintable(QString::number(fit.c, 'g', 17)));
}

namespace {

// The settings in the window's order, as FindSetupProblem names them.
constexpr double TExperimentSetup::*aSettings[] = {
    &TExperimentSetup::rMuscleLength,   &TExperimentSetup::rSeriesStretch,  &TExperimentSetup::rMaxShortening,
    &TExperimentSetup::rActivationTime, &TExperimentSetup::rRelaxationTime, &TExperimentSetup::rTetanus,
    &TExperimentSetup::rRecordAfter,    &TExperimentSetup::rSampleInterval, &TExperimentSetup::rForceNoise,
    &TExperimentSetup::rLengthNoise,    &TExperimentSetup::rScatter,
};

// A recording of two contractions to keep, and what the run holds.
struct TRunSnapshot {
    TExperimentSetup setup;
    std::optional<TModelParams> params;
    std::vector<TValues> shortening;
    size_t handed = 0;
};

TRunSnapshot SnapshotOf(const TExperimentRun& run)
{
    TRunSnapshot s{run.Setup(), run.Params(), {}, run.HandedOver()};
    for (const TContraction& c : run.Contractions())
        s.shortening.push_back(c.aShortening);
    return s;
}

void CompareSnapshots(const TRunSnapshot& after, const TRunSnapshot& before)
{
    QVERIFY(after.setup == before.setup);
    QVERIFY(after.params.has_value() && before.params.has_value());
    QVERIFY(ParamValuesOf(*after.params) == ParamValuesOf(*before.params));
    QCOMPARE(after.shortening, before.shortening);
    QCOMPARE(after.handed, before.handed);
}

// Parameters the window accepts whose contraction cannot be simulated: a
// force about 1e214 g (as random use found), Fmax at the top of the double
// range, and time scales too far apart.
const THill1Params aUnsimulated[] = {
    {34, 14, 2.5454452204842179e+215},
    {1, 1e-300, 1e10},
    {1e-6, 1e6, 1e6 * (100 + 1e-6)},
};

} // namespace

void TestExperiment::setupProblemNamesItsSetting_data()
{
    QTest::addColumn<int>("setting"); // in aSettings
    QTest::addColumn<double>("value");
    QTest::addColumn<bool>("refused");
    QTest::newRow("muscle length 1e-300") << 0 << 1e-300 << true;
    QTest::newRow("muscle length 0.05 mm") << 0 << 0.005 << true;
    QTest::newRow("muscle length 0.1 mm") << 0 << 0.01 << false;
    QTest::newRow("series stretch 1e-300") << 1 << 1e-300 << true;
    QTest::newRow("series stretch 0.05 %") << 1 << 0.0005 << true;
    QTest::newRow("series stretch 0.1 %") << 1 << 0.001 << false;
    QTest::newRow("maximum shortening 0") << 2 << 0.0 << true;
    QTest::newRow("activation time 0") << 3 << 0.0 << true;
    QTest::newRow("relaxation time negative") << 4 << -1.0 << true;
    QTest::newRow("tetanus of hours") << 5 << 1e7 << true;
    QTest::newRow("recording after negative") << 6 << -1.0 << true;
    QTest::newRow("recording after beyond 60 s in all") << 6 << 59500.0 << true;
    QTest::newRow("sampling too fine") << 7 << 1e-6 << true;
    QTest::newRow("force noise negative") << 8 << -0.5 << true;
    QTest::newRow("length noise infinite") << 9 << std::numeric_limits<double>::infinity() << true;
    QTest::newRow("scatter 60 %") << 10 << 0.6 << true;
}

// A setting out of its range is named, so that a session file can say which
// of its fields is refused.
void TestExperiment::setupProblemNamesItsSetting()
{
    QFETCH(int, setting);
    QFETCH(double, value);
    QFETCH(bool, refused);
    TExperimentSetup setup;
    setup.*aSettings[setting] = value;
    const TSetupProblem problem = FindSetupProblem(setup);
    QCOMPARE(!problem.sMessage.isEmpty(), refused);
    QCOMPARE(CheckSetup(setup), problem.sMessage);
    if (refused)
        QVERIFY(problem.setting == aSettings[setting]);
    else
        QVERIFY(problem.setting == nullptr);
}

void TestExperiment::libraryErrorsInOurWords_data()
{
    QTest::addColumn<int>("kind");
    QTest::newRow("Boost.Math: a root not bracketed (std::domain_error)") << 0;
    QTest::newRow("Boost.Math: an evaluation error") << 1;
    QTest::newRow("Boost.Math: a rounding error") << 2;
    QTest::newRow("overflow") << 3;
    QTest::newRow("underflow") << 4;
    QTest::newRow("Boost.Odeint: the step size cannot be adjusted") << 5;
    QTest::newRow("Boost.Odeint: no progress") << 6;
    QTest::newRow("a vector longer than the library allows") << 7;
    QTest::newRow("an index out of range") << 8;
    QTest::newRow("an invalid argument") << 9;
    QTest::newRow("our own error passes unchanged") << 10;
    QTest::newRow("out of memory stays out of memory") << 11;
}

// Every kind of exception the libraries under the experiment can throw
// reaches the user in our words, never with the library's own text; ours
// and running out of memory pass as they are.
void TestExperiment::libraryErrorsInOurWords()
{
    QFETCH(int, kind);
    const QString ours = QStringLiteral("The solver could not simulate this contraction");
    const auto work = [kind]() -> double {
        switch (kind) {
        case 0: {
            boost::uintmax_t iterations = 10;
            return boost::math::tools::toms748_solve([](double x) { return x; }, 1.0, 0.0,
                                                     boost::math::tools::eps_tolerance<double>(50), iterations)
                .first;
        }
        case 1:
            throw boost::math::evaluation_error("Error in function f: evaluation failed");
        case 2:
            throw boost::math::rounding_error("Error in function g: value cannot be rounded");
        case 3:
            throw std::overflow_error("overflow in h");
        case 4:
            throw std::underflow_error("underflow in h");
        case 5:
            throw boost::numeric::odeint::step_adjustment_error("Max number of iterations exceeded (500).");
        case 6:
            throw boost::numeric::odeint::no_progress_error("Max number of iterations exceeded (500).");
        case 7: {
            std::vector<double> v;
            v.reserve(v.max_size() + 1);
            return 0.0;
        }
        case 8:
            return std::vector<double>(2).at(5);
        case 9:
            throw std::invalid_argument("stod");
        case 10:
            throw TAppError(QStringLiteral("Enter a load!"));
        default:
            throw std::bad_alloc();
        }
    };
    const auto failure = [&] { return ours; };
    try {
        WithLibraryErrors(work, failure);
        QFAIL("no exception");
    } catch (const TAppError& error) {
        QCOMPARE(error.Message(), kind == 10 ? QStringLiteral("Enter a load!") : ours);
        QVERIFY(kind != 11);
    } catch (const std::bad_alloc&) {
        QCOMPARE(kind, 11);
    }
}

// Settings that the window's limits refuse but a hostile file might hold:
// the solver's own exception does not escape SimulateContraction. At a load
// of 0 on a muscle 1e-300 cm long Boost's root finder is given an interval
// of no length; other cases end with our message or simulate.
void TestExperiment::hostileSettingsFailInOurWords()
{
    const TMuscle muscle(THill1Params{10, 1, 110});
    for (int setting : {0, 1}) {
        TExperimentSetup setup;
        setup.*aSettings[setting] = 1e-300;
        for (double load : {0.0, 30.0}) {
            try {
                SimulateContraction(muscle, setup, load, 1);
                QVERIFY(setting != 0 || load != 0.0);
            } catch (const TAppError& error) {
                QVERIFY2(!error.Message().contains(QLatin1String("boost")), qPrintable(error.Message()));
                if (setting == 0 && load == 0.0)
                    QVERIFY2(error.Message().startsWith(QLatin1String("The solver could not simulate")),
                             qPrintable(error.Message()));
            }
        }
    }
}

void TestExperiment::failedContractionsChangeNothing_data()
{
    QTest::addColumn<int>("muscle");
    QTest::addColumn<bool>("series");
    QTest::addColumn<bool>("newSettings");
    for (int m = 0; m < int(std::size(aUnsimulated)); ++m) {
        QTest::addRow("stimulate, muscle %d", m) << m << false << false;
        QTest::addRow("series, muscle %d", m) << m << true << false;
        QTest::addRow("series under new settings, muscle %d", m) << m << true << true;
    }
}

// A contraction that cannot be simulated is refused with a message and
// leaves the recording, its settings and what went to the measured data as
// they were, without a change signal: the chart and a session keep them.
void TestExperiment::failedContractionsChangeNothing()
{
    QFETCH(int, muscle);
    QFETCH(bool, series);
    QFETCH(bool, newSettings);
    TExperimentRun run;
    run.RunSeries(THill1Params{10, 1, 110}, {20.0, 50.0});
    run.TakeNewResults();
    run.Stimulate(THill1Params{10, 1, 110}, 70.0);
    const TRunSnapshot before = SnapshotOf(run);
    QSignalSpy changed(&run, &TExperimentRun::changed);
    TExperimentSetup other = run.Setup();
    other.rTetanus = 700;
    other.seed = 5;
    const TModelParams bad = aUnsimulated[muscle];
    try {
        if (!series)
            run.Stimulate(bad, 10.0);
        else if (newSettings)
            run.RunSeries(bad, {10.0, 40.0, 80.0}, other);
        else
            run.RunSeries(bad, {10.0, 40.0, 80.0});
        QFAIL("the contraction was simulated");
    } catch (const TAppError& error) {
        QVERIFY(!error.Message().isEmpty());
    }
    CompareSnapshots(SnapshotOf(run), before);
    QCOMPARE(changed.count(), 0);
}

void TestExperiment::experimentLimits_data()
{
    QTest::addColumn<int>("contractions");
    QTest::addColumn<double>("tetanus");
    QTest::addColumn<double>("interval");
    QTest::addColumn<QString>("refused");
    // 1.5 s at 0.5 ms: 3000 samples a contraction; 60 s at 0.3 ms: 200,000.
    QTest::newRow("none") << 0 << 1000.0 << 0.5 << QString();
    QTest::newRow("1000 of the defaults") << 1000 << 1000.0 << 0.5 << QString();
    QTest::newRow("1001 of the defaults") << 1001 << 1000.0 << 0.5 << QStringLiteral("contractions");
    QTest::newRow("1001 of one sample") << 1001 << 0.25 << 0.5 << QStringLiteral("contractions");
    QTest::newRow("50 of 200,000 samples: 10 million") << 50 << 59500.0 << 0.3 << QString();
    QTest::newRow("51 of 200,000 samples") << 51 << 59500.0 << 0.3 << QStringLiteral("samples");
    QTest::newRow("100 loads at 59.5 s and 2 kHz") << 100 << 59500.0 << 0.5 << QStringLiteral("samples");
    QTest::newRow("83 loads at 59.5 s and 2 kHz") << 83 << 59500.0 << 0.5 << QString();
    QTest::newRow("84 loads at 59.5 s and 2 kHz") << 84 << 59500.0 << 0.5 << QStringLiteral("samples");
}

// At most 1000 contractions and 10 million samples (a recording's duration
// over its sampling interval) in all.
void TestExperiment::experimentLimits()
{
    QFETCH(int, contractions);
    QFETCH(double, tetanus);
    QFETCH(double, interval);
    QFETCH(QString, refused);
    TExperimentSetup setup;
    setup.rTetanus = tetanus;
    setup.rSampleInterval = interval;
    QVERIFY(CheckSetup(setup).isEmpty());
    const QString problem = ExperimentSizeProblem(size_t(contractions), setup);
    if (refused.isEmpty())
        QVERIFY2(problem.isEmpty(), qPrintable(problem));
    else
        QVERIFY2(problem.contains(refused), qPrintable(problem));
}

// The limits hold where work is added: a series past them is refused
// before any contraction is simulated (the message is the limit's, not the
// failing muscle's), the 1001st contraction and settings under which the
// recording would hold too many samples likewise; the recording stays.
void TestExperiment::workBeyondTheLimitsRefused()
{
    TExperimentRun run;
    TExperimentSetup brief; // 2 ms recorded: four samples a contraction
    brief.rTetanus = 1;
    brief.rRecordAfter = 1;
    run.SetSetup(brief);
    const TModelParams muscle = THill1Params{10, 1, 110};
    run.RunSeries(muscle, std::vector<double>(999, 30.0));
    run.Stimulate(muscle, 30.0);
    QCOMPARE(run.Contractions().size(), iMaxExperimentContractions);
    const TRunSnapshot full = SnapshotOf(run);
    QSignalSpy changed(&run, &TExperimentRun::changed);
    auto refused = [&](const std::function<void()>& work, const QString& limit) {
        try {
            work();
        } catch (const TAppError& error) {
            return error.Message().contains(limit) && error.Message().endsWith(QLatin1Char('!'));
        }
        return false;
    };
    QVERIFY(refused([&] { run.Stimulate(muscle, 30.0); }, QStringLiteral("contractions")));
    QVERIFY(refused([&] { run.RunSeries(muscle, {30.0}, brief); }, QStringLiteral("contractions")));
    TExperimentSetup longer = brief;
    longer.rTetanus = 59500;
    longer.rRecordAfter = 500;
    QVERIFY(refused([&] { run.SetSetup(longer); }, QStringLiteral("samples")));
    CompareSnapshots(SnapshotOf(run), full);
    QCOMPARE(changed.count(), 0);

    // Another muscle begins a new recording: its own series is counted
    // alone, and refused before the muscle that cannot be simulated is tried.
    QVERIFY(refused([&] { run.RunSeries(aUnsimulated[0], std::vector<double>(100, 30.0), longer); },
                    QStringLiteral("samples")));
    CompareSnapshots(SnapshotOf(run), full);
    run.RunSeries(THill2Params{0.25}, {0.3});
    QCOMPARE(run.Contractions().size(), size_t(1));
}

// The force–length relation at the lengths of Gordon, Huxley & Julian's
// summary (plateau 2.05–2.2 µm, steeper below 1.67 µm) and the zeros of its
// straight limbs (3.65 and 1.27 µm), worked out here from those numbers.
void TestExperiment::forceLengthAtThePapersLengths_data()
{
    QTest::addColumn<double>("length");
    QTest::addColumn<double>("expected");
    const double descending = 1 / (3.65 - 2.2);
    const double atBreak = 1 - (2.05 - 1.67) * descending;
    QTest::newRow("plateau 2.05") << 2.05 << 1.0;
    QTest::newRow("plateau 2.1") << 2.1 << 1.0;
    QTest::newRow("plateau 2.2") << 2.2 << 1.0;
    QTest::newRow("descending 2.95") << 2.95 << (3.65 - 2.95) * descending;
    QTest::newRow("descending 3.3") << 3.3 << (3.65 - 3.3) * descending;
    QTest::newRow("zero at 3.65") << 3.65 << 0.0;
    QTest::newRow("beyond overlap 4") << 4.0 << 0.0;
    QTest::newRow("break 1.67") << 1.67 << atBreak;
    QTest::newRow("shallow 1.86") << 1.86 << (atBreak + 1) / 2;
    QTest::newRow("steep 1.47") << 1.47 << atBreak / 2;
    QTest::newRow("zero at 1.27") << 1.27 << 0.0;
    QTest::newRow("shorter 1.0") << 1.0 << 0.0;
}

void TestExperiment::forceLengthAtThePapersLengths()
{
    QFETCH(double, length);
    QFETCH(double, expected);
    QVERIFY2(std::abs(ForceLength(length) - expected) < 1e-12,
             qPrintable(QStringLiteral("%1 against %2").arg(ForceLength(length), 0, 'g', 17).arg(expected)));
    // The clamped tetanus of the length–tension series measures the same.
    if (length > rMinSarcomere && length < rMaxSarcomere) {
        const TLengthTensionPoint p = SimulateLengthTension(TMuscle(THill2Params{0.25}), TExperimentSetup(), length);
        QVERIFY2(std::abs(p.rActive - expected) < 1e-12, qPrintable(QString::number(p.rActive, 'g', 17)));
        QCOMPARE(p.rPassive, PassiveForce(length));
    }
}

// The series element bears nothing slack and Fmax at its extension at Fmax,
// is five times as stiff there as at zero force, and its inverse reads back;
// the parallel element bears nothing up to 2.7 µm and more and more beyond.
void TestExperiment::elasticElements()
{
    QCOMPARE(SeriesForce(0.0), 0.0);
    QCOMPARE(SeriesForce(-0.5), 0.0);
    QVERIFY(std::abs(SeriesForce(1.0) - 1) < 1e-15);
    const double h = 1e-6;
    const double atZero = SeriesForce(h) / h;
    const double atFMax = (SeriesForce(1 + h) - SeriesForce(1 - h)) / (2 * h);
    QVERIFY2(std::abs(atFMax / atZero - 5) < 1e-4, qPrintable(QString::number(atFMax / atZero)));
    QVERIFY(std::abs(atFMax - SeriesStiffnessAtFMax()) < 1e-6);
    for (double f : {0.0, 1e-9, 0.1, 0.5, 1.0, 1.7})
        QVERIFY(std::abs(SeriesForce(SeriesExtension(f)) - f) < 1e-14);
    // Compliant at low force: a tenth of Fmax stretches it by more than a
    // tenth of its extension at Fmax.
    QVERIFY(SeriesExtension(0.1) > 0.1 * 2);
    QCOMPARE(PassiveForce(2.2), 0.0);
    QCOMPARE(PassiveForce(2.7), 0.0);
    double last = 0.0;
    for (double l = 2.75; l < 3.7; l += 0.05) {
        QVERIFY(PassiveForce(l) > last);
        last = PassiveForce(l);
    }
}

// At 3.0 µm, on the descending limb, the isometric force of the muscle with
// its ends held, worked out here by bisection on the force balance of its
// elements, is what the lever reads at the plateau of a fixed-end tetanus; a
// load just above it stays on its support, one a little below is lifted.
void TestExperiment::loadAboveTheIsometricForceNeverLifted()
{
    QFETCH(TModelParams, params);
    const TMuscle muscle(params);
    TExperimentSetup setup;
    setup.rStartLength = 3.0;
    const double fmax = ExpectedFMax(params);
    const double L0 = muscle.Normalized() ? 1.0 : setup.rMuscleLength;
    const double x0 = setup.rSeriesStretch * L0;
    const double rest = fmax * PassiveForce(3.0);
    const double sRest = x0 * SeriesExtension(rest / fmax);
    auto excess = [&](double x) {
        const double l = 3.0 * (1 - x / L0);
        return fmax * SeriesForce((sRest + x) / x0) - fmax * PassiveForce(l) - fmax * ForceLength(l);
    };
    double lo = 0, hi = L0;
    for (int i = 0; i < 200; ++i)
        (excess((lo + hi) / 2) < 0 ? lo : hi) = (lo + hi) / 2;
    const double isometric = fmax * SeriesForce((sRest + lo) / x0) - rest;
    QVERIFY(isometric > fmax * ForceLength(3.0)); // the sarcomeres shortened as the tendon stretched
    QVERIFY(std::abs(IsometricForceAboveRest(muscle, setup) / isometric - 1) < 1e-12);
    const TContraction held = SimulateIsometric(muscle, setup);
    QVERIFY2(std::abs(PeakForce(held) / isometric - 1) < 1e-6, qPrintable(QString::number(PeakForce(held) / isometric)));
    const TContraction above = SimulateContraction(muscle, setup, isometric * (1 + 1e-6));
    QVERIFY(!above.rLatentPeriod);
    QCOMPARE(above.rShortening, 0.0);
    const TContraction below = SimulateContraction(muscle, setup, isometric * 0.98);
    QVERIFY(below.rLatentPeriod);
    QVERIFY(below.rShortening > 0);
}

void TestExperiment::unloadedVelocityIsVmax_data()
{
    QTest::addColumn<TModelParams>("params");
    QTest::addColumn<double>("length");
    QTest::addColumn<bool>("twitch");
    QTest::addColumn<double>("scatter");
    const std::pair<const char*, TModelParams> models[] = {
        {"hill1 a=10 b=1 c=110", THill1Params{10, 1, 110}},
        {"hill2 K=0.25", THill2Params{0.25}},
        {"kinetics2 c12=4 c23=3 k=60", TKinetics2Params{4, 3, 60}},
    };
    for (const auto& [name, params] : models) {
        for (double length : {1.65, 1.9, 2.1, 2.2, 2.45, 2.7})
            QTest::addRow("%s from %g um", name, length) << params << length << false << 0.0;
        QTest::addRow("%s twitch from 2.2 um", name) << params << 2.2 << true << 0.0;
        QTest::addRow("%s twitch from 1.65 um", name) << params << 1.65 << true << 0.0;
        QTest::addRow("%s weaker trial", name) << params << 2.2 << false << 0.3;
    }
}

// Edman (1979): the unloaded velocity is the same from 1.65 to 2.7 µm and in
// twitch and tetanus; here it is Vmax whatever the length, the stimulus or
// the trial's activation.
void TestExperiment::unloadedVelocityIsVmax()
{
    QFETCH(TModelParams, params);
    QFETCH(double, length);
    QFETCH(bool, twitch);
    QFETCH(double, scatter);
    const TMuscle muscle(params);
    TExperimentSetup setup;
    setup.rStartLength = length;
    setup.rScatter = scatter;
    setup.seed = 3;
    if (twitch)
        setup.rFrequency = 1;
    const double vmax = ExpectedVelocity(params, 0.0);
    const TContraction c = SimulateContraction(muscle, setup, 0.0, 1);
    if (scatter > 0)
        QVERIFY(std::abs(c.rActivation - 1) > 0.01);
    QVERIFY(c.velocity);
    QVERIFY2(std::abs(c.velocity->rVelocity / vmax - 1) < 1e-6,
             qPrintable(QStringLiteral("%1 against %2").arg(c.velocity->rVelocity, 0, 'g', 17).arg(vmax)));
}

// A contraction that leaves the plateau before the muscle is fully active is
// measured over all of its shortening and marked; its velocity goes to the
// measured data only when asked for.
void TestExperiment::earlyVelocitiesMarked()
{
    TExperimentRun run;
    TExperimentSetup setup;
    setup.rStartLength = 2.07; // 1 % above the plateau's short end
    const TModelParams muscle = THill1Params{10, 1, 110};
    run.RunSeries(muscle, {0.0, 30.0}, setup);
    const std::vector<TContraction>& c = run.Contractions();
    QVERIFY(c[0].velocity && !c[0].velocity->bFullyActive);
    QVERIFY(c[1].velocity && c[1].velocity->bFullyActive);
    QCOMPARE(run.NewEarlyResults(), size_t(1));
    const auto without = run.TakeNewResults();
    QCOMPARE(without.size(), size_t(1));
    QCOMPARE(without[0].first, 30.0);
    run.Stimulate(muscle, 0.0);
    QCOMPARE(run.NewEarlyResults(), size_t(1));
    QCOMPARE(run.TakeNewResults(true).size(), size_t(1));
    QCOMPARE(run.NewEarlyResults(), size_t(0));
}

// The series of the run: one point per length in the order typed, the
// mystery muscle in the given muscle's place (named by its seed), bad
// lengths and settings refused.
void TestExperiment::lengthTensionSeries()
{
    TExperimentRun run;
    QSignalSpy isometric(&run, &TExperimentRun::isometricChanged);
    run.RunLengthTension(THill1Params{10, 1, 110}, {2.1, 3.0, 1.5}, TExperimentSetup());
    QCOMPARE(isometric.count(), 1);
    QCOMPARE(run.LengthTension().size(), size_t(3));
    const double fmax = 100;
    QVERIFY(std::abs(run.LengthTension()[0].rActive - fmax) < 1e-9);
    QVERIFY(std::abs(run.LengthTension()[1].rActive - fmax * 0.65 / 1.45) < 1e-9);
    QVERIFY(run.LengthTension()[1].rPassive > 0);
    QCOMPARE(run.LengthTension()[2].rPassive, 0.0);
    // The trace shows the resting force before the stimulus and the total after.
    const TLengthTensionPoint& p = run.LengthTension()[1];
    QCOMPARE(p.aForce.front(), p.rPassive);
    QVERIFY(std::abs(*std::max_element(p.aForce.begin(), p.aForce.end()) - p.Total()) < 1e-9);
    TExperimentSetup bad;
    bad.rStartLength = 0.5;
    QVERIFY_THROWS_EXCEPTION(TAppError, run.RunLengthTension(THill1Params{10, 1, 110}, {2.1}, bad));
    // Lengths beyond the filaments' span, or more than a series holds, which
    // a session would not open again.
    QVERIFY_THROWS_EXCEPTION(TAppError, run.RunLengthTension(THill1Params{10, 1, 110}, {2.1, 3.7}, {}));
    QVERIFY_THROWS_EXCEPTION(TAppError,
                             run.RunLengthTension(THill1Params{10, 1, 110}, std::vector<double>(101, 2.1), {}));
    QVERIFY_THROWS_EXCEPTION(TAppError,
                             run.RunFrequencies(THill1Params{10, 1, 110}, std::vector<double>(101, 20.0), {}));
    QCOMPARE(isometric.count(), 1);
    QCOMPARE(run.LengthTension().size(), size_t(3));
    QVERIFY(!run.LengthTensionSeries().mysterySeed);
    run.StartMystery(5);
    run.RunLengthTension(THill2Params{0.25}, {2.1}, TExperimentSetup());
    QVERIFY(std::holds_alternative<THill1Params>(*run.LengthTensionMuscle()));
    QCOMPARE(run.LengthTensionSeries().mysterySeed, std::optional<std::uint64_t>(5));
    // The mystery muscle's series go with it, as its contractions do: once
    // it is ended they would show its parameters unhidden. A series of the
    // main window's muscle stays when a mystery muscle starts.
    run.RunFrequencies(THill2Params{0.25}, {20}, TExperimentSetup());
    QCOMPARE(run.FrequencySeries().mysterySeed, std::optional<std::uint64_t>(5));
    run.EndMystery();
    QVERIFY(run.LengthTension().empty());
    QVERIFY(!run.LengthTensionMuscle());
    QVERIFY(run.Frequencies().empty());
    QVERIFY(!run.FrequencyMuscle());
    run.RunLengthTension(THill1Params{10, 1, 110}, {2.1}, TExperimentSetup());
    run.StartMystery(6);
    QCOMPARE(run.LengthTension().size(), size_t(1));
    QVERIFY(std::holds_alternative<THill1Params>(*run.LengthTensionMuscle()));
    QVERIFY(!run.LengthTensionSeries().mysterySeed);
}

void TestExperiment::stimulusPulses_data()
{
    QTest::addColumn<double>("frequency");
    QTest::addColumn<double>("duration");
    QTest::addColumn<std::vector<double>>("times");
    QTest::newRow("a twitch at 1 Hz") << 1.0 << 1000.0 << std::vector<double>{0};
    QTest::newRow("a twitch below 1 Hz") << 0.2 << 1000.0 << std::vector<double>{0};
    QTest::newRow("20 Hz for 120 ms") << 20.0 << 120.0 << std::vector<double>{0, 50, 100};
    QTest::newRow("20 Hz for 100 ms") << 20.0 << 100.0 << std::vector<double>{0, 50};
    QTest::newRow("3 Hz for 1 s") << 3.0 << 1000.0 << std::vector<double>{0, 1000.0 / 3, 2000.0 / 3};
}

void TestExperiment::stimulusPulses()
{
    QFETCH(double, frequency);
    QFETCH(double, duration);
    QFETCH(std::vector<double>, times);
    QCOMPARE(PulseTimes(frequency, duration), times);
    QCOMPARE(PulseTimes(100.0, 1000.0).size(), size_t(100));
}

// The peak of an isometric contraction never falls as the frequency rises;
// a twitch is a fraction of the tetanus, within the twitch-to-tetanus ratios
// published for amphibian muscle (0.07 to 0.53 in frog fibres at 20 °C:
// Cecchi, Colomo & Lombardi 1979; 0.4 to 0.6 in toad sartorius at 6-7 °C:
// Chapman & Gibbs), and a fused tetanus reaches the tetanic force.
void TestExperiment::peakRisesWithFrequency()
{
    QFETCH(TModelParams, params);
    const TMuscle muscle(params);
    TExperimentRun run;
    const std::vector<double> frequencies{1, 2, 5, 10, 15, 20, 30, 50, 100, 200};
    run.RunFrequencies(params, frequencies, TExperimentSetup());
    const double tetanic = IsometricForceAboveRest(muscle, TExperimentSetup());
    QVERIFY(std::abs(tetanic / ExpectedFMax(params) - 1) < 1e-12);
    QCOMPARE(run.TetanicForce(), tetanic);
    double last = 0;
    for (const TFrequencyResponse& r : run.Frequencies()) {
        QVERIFY2(r.rPeak >= last * (1 - 1e-9), qPrintable(QStringLiteral("%1 Hz: %2").arg(r.rFrequency).arg(r.rPeak)));
        QVERIFY(r.rPeak <= tetanic * (1 + 1e-9));
        last = r.rPeak;
    }
    const double twitch = run.Frequencies().front().rPeak / tetanic;
    QVERIFY2(twitch >= 0.07 && twitch <= 0.6, qPrintable(QString::number(twitch)));
    QVERIFY(run.Frequencies().back().rPeak / tetanic > 0.999);
}

// Two pulses closer together than a twitch lasts give more force than one.
void TestExperiment::twoPulsesSum()
{
    const TMuscle muscle(THill1Params{10, 1, 110});
    TExperimentSetup one;
    one.rFrequency = 1;
    TExperimentSetup two;
    two.rFrequency = 10; // pulses at 0 and 100 ms
    two.rTetanus = 150;
    QCOMPARE(PulseTimes(two.rFrequency, two.rTetanus).size(), size_t(2));
    const TContraction twitch = SimulateIsometric(muscle, one);
    const TContraction pair = SimulateIsometric(muscle, two);
    // The twitch still bears force when the second pulse comes.
    const size_t at100 = size_t(100 / one.rSampleInterval);
    QVERIFY(twitch.aForce[at100] > 0.05 * PeakForce(twitch));
    QVERIFY2(PeakForce(pair) > 1.05 * PeakForce(twitch),
             qPrintable(QStringLiteral("%1 against %2").arg(PeakForce(pair)).arg(PeakForce(twitch))));
}

// The default stimulus, a train of 100 Hz for a second, keeps the active
// state exactly full from its first rise to its end: its isotonic
// contractions measure the model's own velocities and its fixed-end tetanus
// reaches Fmax, as a continuous tetanus does, and a train twice as fast
// changes none of it.
void TestExperiment::defaultTrainIsAFusedTetanus()
{
    QFETCH(TModelParams, params);
    const TMuscle muscle(params);
    const TExperimentSetup setup;
    const TActivation activation(setup);
    double tSaturated = -1;
    for (double t = 0; t < setup.rTetanus / 1000; t += 1e-4) {
        if (tSaturated < 0 && activation.Level(t) == 1.0)
            tSaturated = t;
        if (tSaturated >= 0)
            QVERIFY2(activation.Level(t) == 1.0, qPrintable(QString::number(t)));
    }
    QVERIFY(tSaturated > 0 && tSaturated < (setup.rDelay + 20) / 1000);
    TExperimentSetup faster = setup;
    faster.rFrequency = 200;
    const double fmax = ExpectedFMax(params);
    for (double fraction : {0.1, 0.4, 0.8}) {
        const TContraction c = SimulateContraction(muscle, setup, fraction * fmax);
        const TContraction f = SimulateContraction(muscle, faster, fraction * fmax);
        QVERIFY(c.velocity && f.velocity && c.velocity->bFullyActive);
        QVERIFY(std::abs(c.velocity->rVelocity / ExpectedVelocity(params, fraction * fmax) - 1) < 1e-6);
        QVERIFY(std::abs(f.velocity->rVelocity / c.velocity->rVelocity - 1) < 1e-6);
    }
    const double peak = PeakForce(SimulateIsometric(muscle, setup));
    QVERIFY2(peak <= fmax * (1 + 1e-12) && peak > 0.999 * fmax, qPrintable(QString::number(peak / fmax)));
}

// A contraction keeps a bounded number of samples whatever its recording's
// length: a recording of the default length whole, a 20.5-s one at 2 kHz
// (41,001 samples) the first, last, least and greatest of each span. Its
// measurement comes from every sample, and the whole recording, simulated
// again, holds each kept sample unchanged; the chart's table has them all.
void TestExperiment::longRecordingsKeepTheirEnvelope()
{
    const TMuscle muscle(THill1Params{10, 1, 110});
    const TContraction usual = SimulateContraction(muscle, TExperimentSetup(), 30.0, 1);
    QCOMPARE(usual.iSamples, size_t(3001)); // 1500 ms every 0.5 ms, both ends
    QCOMPARE(usual.aTime.size(), size_t(3001));
    QVERIFY(!usual.Thinned());

    TExperimentSetup setup;
    setup.rTetanus = 20000;
    setup.rForceNoise = 0.2;
    setup.rLengthNoise = 2e-4;
    setup.seed = 77;
    const TContraction c = SimulateContraction(muscle, setup, 30.0, 3);
    const TContraction whole = WholeRecording(c);
    const size_t n = 41001;
    QCOMPARE(c.iSamples, n);
    QCOMPARE(whole.aTime.size(), n);
    QVERIFY(c.Thinned());
    QVERIFY(!whole.Thinned());
    QVERIFY2(c.aTime.size() <= 6 * iThinnedSpans, qPrintable(QString::number(c.aTime.size())));
    QVERIFY(c.velocity && whole.velocity);
    QCOMPARE(c.velocity->rVelocity, whole.velocity->rVelocity);
    QCOMPARE(c.velocity->rSE, whole.velocity->rSE);
    QVERIFY(c.velocity->rSE > 0);
    QCOMPARE(c.rLatentPeriod, whole.rLatentPeriod);
    QCOMPARE(c.rShortening, whole.rShortening);

    // Each kept sample is the whole recording's at its time (k × 0.5 ms).
    std::vector<size_t> index;
    for (size_t i = 0; i < c.aTime.size(); ++i) {
        const size_t k = size_t(std::lround(c.aTime[i] / 0.5));
        QVERIFY(k < n);
        QVERIFY(index.empty() || k > index.back());
        QCOMPARE(c.aTime[i], whole.aTime[k]);
        QCOMPARE(c.aForce[i], whole.aForce[k]);
        QCOMPARE(c.aShortening[i], whole.aShortening[k]);
        QVERIFY(c.aPhase[i] == whole.aPhase[k]);
        index.push_back(k);
    }
    QCOMPARE(index.front(), size_t(0));
    QCOMPARE(index.back(), n - 1);
    // In every span the least and greatest force and shortening are kept.
    size_t next = 0;
    for (size_t span = 0; span < iThinnedSpans; ++span) {
        const size_t from = span * n / iThinnedSpans, to = (span + 1) * n / iThinnedSpans;
        auto range = [&](const TValues& v, size_t a, size_t b) {
            return std::make_pair(*std::min_element(v.begin() + qsizetype(a), v.begin() + qsizetype(b)),
                                  *std::max_element(v.begin() + qsizetype(a), v.begin() + qsizetype(b)));
        };
        const size_t first = next;
        while (next < index.size() && index[next] < to)
            ++next;
        QVERIFY2(next > first && index[first] == from && index[next - 1] == to - 1, qPrintable(QString::number(span)));
        QVERIFY(range(c.aForce, first, next) == range(whole.aForce, from, to));
        QVERIFY(range(c.aShortening, first, next) == range(whole.aShortening, from, to));
    }

    TTraceChart chart = TraceChartOf({usual, c}, THill1Params{10, 1, 110}, setup, 932, 480);
    const QByteArray csv = TraceCsv(chart);
    QCOMPARE(size_t(csv.count("\r\n")), 1 + 3001 + n);
}

TENSI_TEST_GUILESS_MAIN(TestExperiment)
#include "tst_experiment.moc"
