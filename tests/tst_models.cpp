// SPDX-License-Identifier: GPL-3.0-or-later
// The four models, the power curve and a whole computation, checked against
// reference values and against the analytic maximum of the power.
#include "support/testmain.h"
#include "support/param_texts.h"
#include "core/compute.h"
#include "core/errors.h"
#include "core/models.h"
#include "core/numbers.h"

#include <QtTest>

#include <gmpxx.h>

#include <cmath>

Q_DECLARE_METATYPE(TParamTexts)

namespace {

// The largest power of a normalized curve, (sqrt(K(K + 1)) - K)², written
// so that no step overflows for K near the top of the double range.
double NormalizedPMax(double K)
{
    // Same value as the formula above, because sqrt(K(K + 1)) - K = K(sqrt(1 + 1/K) - 1) = 1 /
    // (sqrt(1 + 1/K) + 1). For K = 0.25 this gives 1 / (sqrt(5) + 1)² ≈ 0.0955, the Pmax 0.095 of
    // the reference cases. For K near 1.7e308 the 1/K term vanishes and the result tends to 0.25,
    // where K(K + 1) would have overflowed.
    return std::pow(1 / (std::sqrt(1 + 1 / K) + 1), 2);
}

// Runs a whole computation from the parameter texts. Rejected parameters end the entire test run
// through qFatal rather than failing one case, so every caller must pass texts the model accepts.
TComputation Compute(const QString& model, const TParamTexts& texts)
{
    TParamFailure failure;
    const std::optional<TComputation> result = ComputeFields(model, texts, failure);
    if (!result)
        qFatal("parameters rejected: %s", qPrintable(failure.sMessage));
    return *result;
}

// Returns the position of the first element exactly equal to value, or -1 when there is none.
// std::find stops at the first match, so with equal maxima the lowest index is reported.
int IndexOf(const TValues& values, double value)
{
    const auto at = std::find(values.begin(), values.end(), value);
    return at == values.end() ? -1 : static_cast<int>(at - values.begin());
}

} // namespace

class TestModels : public QObject {
    Q_OBJECT

private slots:
    // Makes the C locale the default, so anything formatted through the default locale uses a full
    // stop, as the expected texts do.
    void initTestCase() { QLocale::setDefault(QLocale::c()); }

    void referenceCases_data();
    void referenceCases();
    void loadsAreTheSameNumbersInEveryModel();
    void hillFullCurvePoints();
    void kineticsMatchesNormalizedHill();
    void threeStateIsTwoStateWithProductRate();
    void gridMaximumLiesJustBelowAnalyticMaximum_data();
    void gridMaximumLiesJustBelowAnalyticMaximum();
    void powerCurveTakesLowestLoadOfEqualMaxima();
    void powerCurveWithoutPositivePower();
    void unrepresentableResultsAreErrors_data();
    void unrepresentableResultsAreErrors();
    void rejectedParametersComputeNothing();
    void ordinaryInputsKeepTheUsualFormula_data();
    void ordinaryInputsKeepTheUsualFormula();
    void edgeOfTheDoubleRange_data();
    void edgeOfTheDoubleRange();
    void closeToTheEdgeMatchesExactArithmetic_data();
    void closeToTheEdgeMatchesExactArithmetic();
};

// Each row pairs a model's texts with its formatted maxima, K, Pmax and the index of the largest
// power. Hill1 with a 10, b 1, c 110 gives Fmax = (c - ab)/b = 100, Vmax = (c - ab)/a = 10 and K =
// a/Fmax = 0.1. Its Pmax lies at point 232, load 23.2, where V = 110/33.2 - 1 and P ≈ 53.667.
void TestModels::referenceCases_data()
{
    QTest::addColumn<QString>("model");
    QTest::addColumn<TParamTexts>("texts");
    QTest::addColumn<QString>("fMax");
    QTest::addColumn<QString>("vMax");
    QTest::addColumn<QString>("k"); // empty: K is the user's own
    QTest::addColumn<QString>("pMax");
    QTest::addColumn<int>("index"); // where the power is largest

    // Only K is set, since the normalized model reads no a, b or c.
    TParamTexts hill2;
    hill2.sParamK = "0.25";
    QTest::newRow("Hill1 10/1/110") << "Hill1" << HillTexts("10", "1", "110") << "100.000"
                                    << "10.000"
                                    << "0.100"
                                    << "53.667" << 232;
    // The peak of a normalized curve lies at F = sqrt(K(K + 1)) - K, which is ≈ 0.309 for K =
    // 0.25, hence point 309. Kinetics1 with fApp 2 and k 8 has K = 2/8 = 0.25, so its row repeats
    // this Pmax and index.
    QTest::newRow("Hill2 K 0.25") << "Hill2" << hill2 << "1.000"
                                  << "1.000"
                                  << ""
                                  << "0.095" << 309;
    QTest::newRow("Kinetics1 2/8") << "Kinetics1" << KineticsTexts("2", "", "8") << "1.000"
                                   << "1.000"
                                   << "0.250"
                                   << "0.095" << 309;
    // Three states use fApp = c12 × c23 = 6, so K = 6/4 = 1.5 and the peak lies at sqrt(1.5 × 2.5)
    // - 1.5 ≈ 0.4365, point 436.
    QTest::newRow("Kinetics2 2/3/4") << "Kinetics2" << KineticsTexts("2", "3", "4") << "1.000"
                                     << "1.000"
                                     << "1.500"
                                     << "0.191" << 436;
}

void TestModels::referenceCases()
{
    QFETCH(QString, model);
    QFETCH(TParamTexts, texts);
    QFETCH(QString, fMax);
    QFETCH(QString, vMax);
    QFETCH(QString, k);
    QFETCH(QString, pMax);
    QFETCH(int, index);

    const TComputation r = Compute(model, texts);
    QCOMPARE(FormatResult(r.curve.rFMax), fMax);
    QCOMPARE(FormatResult(r.curve.rVMax), vMax);
    // K is shown only where the model computes it. For Hill2 the user typed K, so the empty
    // expected text means no K is compared.
    QCOMPARE(r.bShowK, !k.isEmpty());
    if (r.bShowK)
        QCOMPARE(FormatResult(r.rK), k);
    QCOMPARE(FormatResult(r.power.rPMax), pMax);
    // Loads, velocities and powers each have one entry per grid point.
    QCOMPARE(int(r.curve.aF.size()), iCurvePoints);
    QCOMPARE(int(r.curve.aV.size()), iCurvePoints);
    QCOMPARE(int(r.power.aP.size()), iCurvePoints);
    // The first load is 0, so its power is exactly 0.
    QCOMPARE(r.power.aP[0], 0.0);
    // IndexOf returns the first match, so this also demands that no earlier point reaches the same
    // maximum.
    QCOMPARE(IndexOf(r.power.aP, r.power.rPMax), index);
    QCOMPARE(r.power.rFAtPMax, r.curve.aF[index]);
    QCOMPARE(r.power.rVAtPMax, r.curve.aV[index]);
}

void TestModels::loadsAreTheSameNumbersInEveryModel()
{
    // Every load is (i × Fmax) / 1000 to the last bit.
    const TForceVelocity hill1 = HillCurve("Hill1", 10, 1, 110, 0);
    const TForceVelocity hill1Odd = HillCurve("Hill1", 3, 0.7, 9, 0);
    const TForceVelocity hill2 = HillCurve("Hill2", 0, 0, 0, 0.3);
    const TForceVelocity kinetics = KineticsCurve(5, 3);
    for (int i = 0; i < iCurvePoints; ++i) {
        // The load is i × Fmax first, then divided by 1000; this can round differently from i ×
        // (Fmax / 1000). The odd Hill1 case repeats the check with Fmax = (9 - 2.1)/0.7, which is
        // no round number.
        QCOMPARE(hill1.aF[i], (i * 100.0) / 1000);
        QCOMPARE(hill1Odd.aF[i], (i * hill1Odd.rFMax) / 1000);
        // Plain == is used because QCOMPARE compares doubles fuzzily. With Fmax 1 the load must be
        // i / 1000 rounded once.
        QVERIFY(hill2.aF[i] == i / 1000.0);
        // Both normalized models have Fmax = 1, so their loads are the same doubles.
        QVERIFY(kinetics.aF[i] == hill2.aF[i]);
    }
    // The grid stops one step short of Fmax: 999 × 100 / 1000 = 99.9.
    QCOMPARE(hill1.aF.back(), 99.9);
}

void TestModels::hillFullCurvePoints()
{
    const TForceVelocity c = HillCurve("Hill1", 10, 1, 110, 0);
    QCOMPARE(c.rFMax, 100.0);
    QCOMPARE(c.rVMax, 10.0);
    // At F = 0 the velocity is c/a - b = 110/10 - 1 = 10, which is exactly Vmax.
    QCOMPARE(c.aV[0], 10.0);
    // The last point uses F = 99.9, so V = 110/(99.9 + 10) - 1, small but still above 0.
    QCOMPARE(c.aV[999], 110 / 109.9 - 1);
    for (int i = 1; i < iCurvePoints; ++i)
        QVERIFY2(c.aV[i] < c.aV[i - 1], "velocity falls as the load rises");
    // K = a / Fmax = b / Vmax.
    QCOMPARE(10 / c.rFMax, 1 / c.rVMax);
}

void TestModels::kineticsMatchesNormalizedHill()
{
    // K = 0.25 on both sides: typed directly for the normalized curve, and as fApp/k = 2/8 for the
    // kinetics curve.
    const TForceVelocity hill = HillCurve("Hill2", 0, 0, 0, 0.25);
    const TForceVelocity kinetics = KineticsCurve(2, 8);
    QCOMPARE(kinetics.rFMax, 1.0);
    QCOMPARE(kinetics.rVMax, 1.0);
    for (int i = 0; i < iCurvePoints; ++i)
        QVERIFY2(std::abs(hill.aV[i] - kinetics.aV[i]) <= 4 * std::numeric_limits<double>::epsilon(),
                 qPrintable(QString("point %1").arg(i)));
    // At the peak load F = 0.309 the kinetics velocity is the plain formula (fApp - fApp F)/(F k +
    // fApp) with fApp 2 and k 8.
    QCOMPARE(kinetics.aV[309], (2 - 2 * 0.309) / (0.309 * 8 + 2));
}

void TestModels::threeStateIsTwoStateWithProductRate()
{
    // The three-state rates 2 and 3 multiply to the 6 given to the two-state model, with the same
    // k of 4.
    const TComputation three = Compute("Kinetics2", KineticsTexts("2", "3", "4"));
    const TComputation two = Compute("Kinetics1", KineticsTexts("6", "", "4"));
    // Vector == compares every double exactly, so both paths must produce identical bits.
    QVERIFY(three.curve.aV == two.curve.aV);
    QVERIFY(three.power.aP == two.power.aP);
    // K = c12 c23 / k = 6 / 4.
    QCOMPARE(three.rK, 1.5);
}

void TestModels::gridMaximumLiesJustBelowAnalyticMaximum_data()
{
    QTest::addColumn<QString>("model");
    QTest::addColumn<TParamTexts>("texts");
    QTest::addColumn<double>("analytic");

    // The analytic Pmax of the full equation is (√c - √(ab))². For 10/1/110 that is about (10.488
    // - 3.162)² ≈ 53.67.
    auto full = [](double a, double b, double c) { return std::pow(std::sqrt(c) - std::sqrt(a * b), 2); };
    auto normalized = [](double K) { return std::pow(std::sqrt(K * (K + 1)) - K, 2); };
    // Builds texts that hold only K, as the normalized model reads them.
    auto hill2 = [](const QString& K) {
        TParamTexts t;
        t.sParamK = K;
        return t;
    };
    QTest::newRow("full 10/1/110") << "Hill1" << HillTexts("10", "1", "110") << full(10, 1, 110);
    QTest::newRow("full 400/6/9000") << "Hill1" << HillTexts("400", "6", "9000") << full(400, 6, 9000);
    QTest::newRow("full 0.5/0.02/3") << "Hill1" << HillTexts("0.5", "0.02", "3") << full(0.5, 0.02, 3);
    QTest::newRow("normalized K 0.25") << "Hill2" << hill2("0.25") << normalized(0.25);
    QTest::newRow("normalized K 0.05") << "Hill2" << hill2("0.05") << normalized(0.05);
    QTest::newRow("normalized K 4") << "Hill2" << hill2("4") << normalized(4);
    // fApp/k = 3/10 gives the two-state model K = 0.3.
    QTest::newRow("2-state 3/10") << "Kinetics1" << KineticsTexts("3", "", "10") << normalized(0.3);
    // c12 c23 / k = 2 × 3 / 4 gives the three-state model K = 1.5.
    QTest::newRow("3-state 2/3/4") << "Kinetics2" << KineticsTexts("2", "3", "4") << normalized(1.5);
}

void TestModels::gridMaximumLiesJustBelowAnalyticMaximum()
{
    QFETCH(QString, model);
    QFETCH(TParamTexts, texts);
    QFETCH(double, analytic);
    const TComputation r = Compute(model, texts);
    const double grid = r.power.rPMax;
    // The grid only samples the curve, so it can meet but never exceed the true maximum. The 1e-12
    // relative margin allows only for rounding.
    QVERIFY2(grid <= analytic * (1 + 1e-12), qPrintable(QString("%1 above %2").arg(grid).arg(analytic)));
    // Near its peak the power is flat: half a grid step away loses a tiny
    // fraction only.
    QVERIFY2(grid >= analytic * (1 - 1e-4), qPrintable(QString("%1 far below %2").arg(grid).arg(analytic)));
}

void TestModels::powerCurveTakesLowestLoadOfEqualMaxima()
{
    // The velocities are chosen so that three loads give the same product, to test which load is
    // reported.
    const TValues aF{0, 1, 2, 3, 4};
    const TValues aV{5, 3, 1.5, 1, 0};
    const TPower p = PowerCurve(aF, aV); // powers 0, 3, 3, 3, 0
    QCOMPARE(p.rPMax, 3.0);
    QCOMPARE(p.rFAtPMax, 1.0);
    QCOMPARE(p.rVAtPMax, 3.0);
    QCOMPARE(p.aP, (TValues{0, 3, 3, 3, 0}));
}

void TestModels::powerCurveWithoutPositivePower()
{
    // The powers are 0, -1 and -4, and none rises above the starting maximum of 0. The maximum and
    // its load and velocity therefore stay at 0, while the power list still has one entry per
    // load.
    const TPower p = PowerCurve(TValues{0, 1, 2}, TValues{0, -1, -2});
    QCOMPARE(p.rPMax, 0.0);
    QCOMPARE(p.rFAtPMax, 0.0);
    QCOMPARE(p.rVAtPMax, 0.0);
    QCOMPARE(int(p.aP.size()), 3);
}

void TestModels::unrepresentableResultsAreErrors_data()
{
    QTest::addColumn<QString>("model");
    QTest::addColumn<TParamTexts>("texts");
    QTest::addColumn<QString>("message");

    // Here Fmax = (c - ab)/b = 1e300 / 1e-300 = 1e600, which is past the double range.
    QTest::newRow("full: maxima overflow")
        << "Hill1" << HillTexts("1e-300", "1e-300", "1e300") << "Floating point overflow";
    // The rate product c12 × c23 = 1e400 overflows.
    QTest::newRow("3-state: rate product overflows")
        << "Kinetics2" << KineticsTexts("1e200", "1e200", "1") << "Floating point overflow";
    // The rate product 1e-200 × 1e-200 = 1e-400 falls below the smallest double.
    QTest::newRow("3-state: rate product underflows")
        << "Kinetics2" << KineticsTexts("1e-200", "1e-200", "1") << "Floating point underflow";
    // K = fApp / k = 1e600 overflows in this row, and 1e-600 underflows in the next.
    QTest::newRow("2-state: K overflows")
        << "Kinetics1" << KineticsTexts("1e300", "", "1e-300") << "Floating point overflow";
    QTest::newRow("2-state: K underflows")
        << "Kinetics1" << KineticsTexts("1e-300", "", "1e300") << "Floating point underflow";
}

// Arithmetic errors arrive as a thrown TFloatError, not as a parameter failure, so the failure
// record must still be unset afterwards.
void TestModels::unrepresentableResultsAreErrors()
{
    QFETCH(QString, model);
    QFETCH(TParamTexts, texts);
    QFETCH(QString, message);
    TParamFailure failure;
    try {
        ComputeFields(model, texts, failure);
        // Reached only when ComputeFields returned without throwing.
        QFAIL("no floating point error");
    } catch (const TFloatError& error) {
        QCOMPARE(error.Message(), message);
    }
    QVERIFY(!failure.Failed());
}

void TestModels::rejectedParametersComputeNothing()
{
    TParamFailure failure;
    // c = 6 equals a × b = 2 × 3, but the rule needs c strictly greater. Nothing is computed, so
    // the empty optional converts to false.
    QVERIFY(!ComputeFields("Hill1", HillTexts("2", "3", "6"), failure));
    QCOMPARE(failure.sMessage, QStringLiteral("Parameter c must be greater than a \u00D7 b"));
    // The failure names its field, so the caller can move the focus there.
    QCOMPARE(failure.field, TParamField::ParamC);
}

// The slots defined after this point are declared in TestModels above, so defining them after the
// entry point and the moc include is enough for them to run.
TENSI_TEST_GUILESS_MAIN(TestModels)
#include "tst_models.moc"

void TestModels::ordinaryInputsKeepTheUsualFormula_data()
{
    QTest::addColumn<QString>("model");
    QTest::addColumn<TParamTexts>("texts");

    QTest::newRow("full 10/1/110") << "Hill1" << HillTexts("10", "1", "110");
    QTest::newRow("full 0.5/0.02/3") << "Hill1" << HillTexts("0.5", "0.02", "3");
    // Here a × b = 1 and c = 3, but Fmax = 2/1e-150 = 2e150 and Vmax = 2e-150 lie far from 1.
    QTest::newRow("full 1e150/1e-150/3") << "Hill1" << HillTexts("1e150", "1e-150", "3");
    QTest::newRow("normalized K 0.25") << "Hill2" << HillNormTexts("0.25");
    QTest::newRow("normalized K 1e300") << "Hill2" << HillNormTexts("1e300");
    QTest::newRow("2-state 2/8") << "Kinetics1" << KineticsTexts("2", "", "8");
    // With fApp = k = 1e300, K is 1 and k F + fApp stays below about 2e300, well inside the range.
    QTest::newRow("2-state 1e300/1e300") << "Kinetics1" << KineticsTexts("1e300", "", "1e300");
    QTest::newRow("3-state 2/3/4") << "Kinetics2" << KineticsTexts("2", "3", "4");
}

// Every point is the usual formula's value, bit for bit, whenever nothing
// on the way leaves the double range.
void TestModels::ordinaryInputsKeepTheUsualFormula()
{
    QFETCH(QString, model);
    QFETCH(TParamTexts, texts);
    const TComputation r = Compute(model, texts);
    const double a = texts.sParamA.toDouble(), b = texts.sParamB.toDouble(), c = texts.sParamC.toDouble();
    const double K = texts.sParamK.toDouble();
    const double rate1 = texts.sKinetics1.toDouble(), k = texts.sKGApp.toDouble();
    // Three states combine c12 and c23 into one attachment rate, as the model does.
    const double fApp = model == "Kinetics2" ? rate1 * texts.sKinetics2.toDouble() : rate1;
    for (int i = 0; i < iCurvePoints; ++i) {
        const double F = r.curve.aF[i];
        double usual = 0;
        // Each branch is the textbook formula with its operations in this order. The computed
        // curve must equal it bit for bit, so any other route the computation takes must reduce to
        // exactly these steps for ordinary input.
        if (model == "Hill1")
            usual = c / (F + a) - b;
        else if (model == "Hill2")
            usual = ((1 - F) * K) / (F + K);
        else
            usual = (fApp - fApp * F) / (F * k + fApp);
        // Uses == rather than QCOMPARE, which would accept a difference in the last bits.
        QVERIFY2(r.curve.aV[i] == usual, qPrintable(QString("point %1").arg(i)));
        // Power is load times velocity, rounded once.
        QVERIFY(r.power.aP[i] == F * usual);
    }
}

void TestModels::edgeOfTheDoubleRange_data()
{
    QTest::addColumn<QString>("model");
    QTest::addColumn<TParamTexts>("texts");
    QTest::addColumn<double>("analyticPMax");

    // k F + fApp leaves the double range for the larger loads.
    QTest::newRow("2-state fApp 1.5e308, k 1e308")
        << "Kinetics1" << KineticsTexts("1.5e308", "", "1e308") << NormalizedPMax(1.5);
    // K = 1/1.7 ≈ 0.59, and k F + fApp passes the double maximum once F exceeds about 0.47.
    QTest::newRow("2-state fApp 1e308, k 1.7e308")
        << "Kinetics1" << KineticsTexts("1e308", "", "1.7e308") << NormalizedPMax(1e308 / 1.7e308);
    // The rate product 1.5e308 is still finite, and then k F + fApp overflows as in the first row.
    QTest::newRow("3-state rates 1e154 × 1.5e154, k 1e308")
        << "Kinetics2" << KineticsTexts("1e154", "1.5e154", "1e308") << NormalizedPMax(1.5);
    // NormalizedPMax is used here because K(K + 1) would itself overflow.
    QTest::newRow("normalized K 1.7e308") << "Hill2" << HillNormTexts("1.7e308") << NormalizedPMax(1.7e308);
    // F + a leaves the double range: Fmax = 1e308 and a = 1.5e308.
    const double a = 1.5e308, b = 1e-300, c = 2.5e8;
    QTest::newRow("full a 1.5e308, b 1e-300, c 2.5e8")
        << "Hill1" << HillTexts("1.5e308", "1e-300", "2.5e8") << std::pow(std::sqrt(c) - std::sqrt(a * b), 2);
}

// At the edge of the double range the curve is still the true one: a finite
// velocity at every load, falling from Vmax to 0, and the largest power
// where the analytic maximum lies, never a silent 0.
void TestModels::edgeOfTheDoubleRange()
{
    QFETCH(QString, model);
    QFETCH(TParamTexts, texts);
    QFETCH(double, analyticPMax);
    const TComputation r = Compute(model, texts);
    // The first load is 0, where the velocity must be Vmax itself.
    QCOMPARE(r.curve.aV[0], r.curve.rVMax);
    for (int i = 1; i < iCurvePoints; ++i) {
        // Velocities must be strictly positive but only non-increasing, since near the edge of the
        // range neighbouring velocities may round to the same double.
        QVERIFY2(r.curve.aV[i] > 0 && r.curve.aV[i] <= r.curve.aV[i - 1],
                 qPrintable(QString("point %1: %2 after %3").arg(i).arg(r.curve.aV[i]).arg(r.curve.aV[i - 1])));
    }
    // The last load is 99.9 % of Fmax: the velocity there is small, not 0.
    QVERIFY(r.curve.aV[999] < r.curve.rVMax * 0.01);
    // A relative check is used because Pmax here ranges from about 1.27e7 down to below 0.25 in
    // the normalized rows.
    QVERIFY2(std::abs(r.power.rPMax / analyticPMax - 1) < 1e-4,
             qPrintable(QString("Pmax %1, analytic %2").arg(r.power.rPMax).arg(analyticPMax)));
}

namespace {

// A double as the exact fraction it stands for.
mpq_class Exact(double value)
{
    // GMP converts a double to a fraction exactly, so the fraction keeps every bit of the double.
    return mpq_class(value);
}

QString Text(double value)
{
    // 17 significant digits always read back as the same double, so texts built from computed
    // doubles reach the model unchanged.
    return QString::number(value, 'g', 17);
}

// |value - exact| <= tolerance × scale, all in exact fractions.
bool Within(double value, const mpq_class& exact, const mpq_class& scale, double tolerance = 1e-9)
{
    // The tolerance is converted exactly as well. The scale sets the unit: Vmax for velocities,
    // and the quantity itself for the maxima, K and Pmax.
    return abs(Exact(value) - exact) <= Exact(tolerance) * abs(scale);
}

QString Relative(double value, const mpq_class& exact)
{
    // Computes the relative error in fractions and rounds it to three digits; it is used only to
    // build failure messages.
    const mpq_class error = (Exact(value) - exact) / exact;
    return QString::number(error.get_d(), 'g', 3);
}

} // namespace

void TestModels::closeToTheEdgeMatchesExactArithmetic_data()
{
    QTest::addColumn<QString>("model");
    QTest::addColumn<TParamTexts>("texts");

    // c / (a b) - 1 tiny: the usual c / (F + a) - b cancels almost every digit.
    const double q = 1 + 1e-15;
    QTest::newRow("full a 0.25, b 1, c/(ab) - 1 = 1e-15") << "Hill1" << HillTexts("0.25", "1", Text(0.25 * q));
    // a × b = 1e308 is close to the largest double, so c sits at the top of the range as well.
    QTest::newRow("full a = b = 1e154, c/(ab) - 1 = 1e-15")
        << "Hill1" << HillTexts("1e154", "1e154", Text(1e154 * 1e154 * q));
    // a × b = 0.25 × 4 = 1, and c is the next double above 1, which is 1 + 2⁻⁵². That is the
    // smallest c the rule c > a × b allows here, giving Fmax = 2⁻⁵²/4.
    QTest::newRow("full c one step above a b") << "Hill1" << HillTexts("0.25", "4", Text(std::nextafter(1.0, 2.0)));
    QTest::newRow("full a 3, b 0.1, c/(ab) - 1 = 1e-12")
        << "Hill1" << HillTexts("3", "0.1", Text(3 * 0.1 * (1 + 1e-12)));
    // With a = 1e-150 the product a × b = 7e-150 is tiny, so the cancellation happens far below 1.
    QTest::newRow("full a 1e-150, b 7, c/(ab) - 1 = 1e-10")
        << "Hill1" << HillTexts("1e-150", "7", Text(7e-150 * (1 + 1e-10)));
    // Millions of steps away the usual formula is still off by more than
    // 1e-9 of Vmax; a little further it is as good as the exact one.
    QTest::newRow("full a 10, b 1, c/(ab) - 1 = 1e-8") << "Hill1" << HillTexts("10", "1", Text(10 * (1 + 1e-8)));
    QTest::newRow("full a 10, b 1, c/(ab) - 1 = 1e-5") << "Hill1" << HillTexts("10", "1", Text(10 * (1 + 1e-5)));
    QTest::newRow("full ordinary 10/1/110") << "Hill1" << HillTexts("10", "1", "110");
    // Rates whose products F k and fApp F underflow.
    QTest::newRow("2-state fApp = k = 5e-324") << "Kinetics1" << KineticsTexts("5e-324", "", "5e-324");
    QTest::newRow("2-state fApp 1e-320, k 3e-320") << "Kinetics1" << KineticsTexts("1e-320", "", "3e-320");
    // Here fApp/k = 2e5, while k F near 1e-308 falls into the subnormal range and loses digits.
    QTest::newRow("2-state fApp 2e-300, k 1e-305") << "Kinetics1" << KineticsTexts("2e-300", "", "1e-305");
    // An ordinary case shows that the exact comparison accepts a plain result.
    QTest::newRow("2-state ordinary 2/8") << "Kinetics1" << KineticsTexts("2", "", "8");
}

// The maxima, every velocity and the largest power against the same
// quantities in exact fractions of the parameters as read: velocities within
// 1e-9 of Vmax, the maxima, K and Pmax within 1e-9 of themselves.
void TestModels::closeToTheEdgeMatchesExactArithmetic()
{
    QFETCH(QString, model);
    QFETCH(TParamTexts, texts);
    const TComputation r = Compute(model, texts);
    // Only Hill1 has a, b and c. The other rows are two-state kinetics, normalized so that Fmax =
    // Vmax = 1.
    const bool full = model == "Hill1";
    mpq_class a, b, c, fApp, k;
    mpq_class fMax = 1, vMax = 1, K;
    if (full) {
        a = Exact(texts.sParamA.toDouble());
        b = Exact(texts.sParamB.toDouble());
        c = Exact(texts.sParamC.toDouble());
        // The rounded texts must still satisfy c > a × b in exact arithmetic, or Fmax and Vmax
        // below would be 0 or negative.
        QVERIFY(c > a * b);
        // For 10/1/110 this gives Fmax = 100/1 = 100, Vmax = 100/10 = 10 and K = 10/100 = 0.1.
        fMax = (c - a * b) / b;
        vMax = (c - a * b) / a;
        K = a / fMax;
    } else {
        fApp = Exact(texts.sKinetics1.toDouble());
        k = Exact(texts.sKGApp.toDouble());
        // The two-state K is fApp / k taken exactly; with fApp = k = 5e-324 it is exactly 1.
        K = fApp / k;
    }
    // The full velocity c/(F + a) - b is rewritten over one denominator as (c - ab - bF)/(F + a),
    // so the exact value carries no cancellation. The kinetics branch is fApp(1 - F)/(kF + fApp).
    auto velocity = [&](const mpq_class& F) -> mpq_class {
        if (full)
            return (c - a * b - b * F) / (F + a);
        return fApp * (1 - F) / (k * F + fApp);
    };
    QVERIFY2(Within(r.curve.rFMax, fMax, fMax), qPrintable("Fmax off by " + Relative(r.curve.rFMax, fMax)));
    QVERIFY2(Within(r.curve.rVMax, vMax, vMax), qPrintable("Vmax off by " + Relative(r.curve.rVMax, vMax)));
    QVERIFY2(Within(r.rK, K, K), qPrintable("K off by " + Relative(r.rK, K)));
    mpq_class pMax = 0;
    for (int i = 0; i < iCurvePoints; ++i) {
        // The velocity is judged at the load exactly as stored, so a load's own rounding is not
        // counted against its velocity.
        const mpq_class F = Exact(r.curve.aF[i]);
        // Each load may differ from i × Fmax / 1000 by at most 1e-9 of Fmax.
        QVERIFY2(Within(r.curve.aF[i], i * fMax / 1000, fMax), qPrintable(QString("load %1").arg(i)));
        const mpq_class V = velocity(F);
        // Velocities are judged against Vmax rather than themselves. Near Fmax the true velocity
        // approaches 0, where a relative check would demand more precision than a double has.
        QVERIFY2(Within(r.curve.aV[i], V, vMax),
                 qPrintable(QString("point %1: %2, exactly %3, off by %4 of Vmax")
                                .arg(i)
                                .arg(Text(r.curve.aV[i]), Text(V.get_d()))
                                .arg(mpq_class((Exact(r.curve.aV[i]) - V) / vMax).get_d())));
        // Keeps the exact largest power over the same grid loads, which is what the computed Pmax
        // should match.
        if (F * V > pMax)
            pMax = F * V;
    }
    QVERIFY2(Within(r.power.rPMax, pMax, pMax), qPrintable("Pmax off by " + Relative(r.power.rPMax, pMax)));
    // The loose 1e-6 bound covers the gap between the grid's best point and the true peak at F' =
    // √2 - 1.
    if (model == "Kinetics1" && fApp == k) // V' = (1 - F') / (1 + F'): largest power 3 - 2√2
        QVERIFY(std::abs(r.power.rPMax - (3 - 2 * std::sqrt(2.0))) < 1e-6);
}
