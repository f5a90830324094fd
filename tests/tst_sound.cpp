// SPDX-License-Identifier: GPL-3.0-or-later
// The curves as sound: a WAV file written by the command line, read back by
// libsndfile, its pitch track measured by an FFT and turned back into values
// with the documented mapping (220 Hz at the bottom of the value axis, two
// octaves up to its top, the load swept from 0 to Fmax in the sweep's time)
// and compared with the models' closed forms.
#include "support/testmain.h"
#include "cli/cli.h"
#include "sound/sonify.h"

#include <QTemporaryDir>
#include <QtTest>

#include <fftw3.h>
#include <sndfile.h>

#include <cmath>
#include <algorithm>
#include <functional>
#include <vector>

namespace {

constexpr double rPi = 3.141592653589793;

struct TWav {
    int iSampleRate = 0;
    int iChannels = 0;
    int iFormat = 0;
    std::vector<double> samples; // -1 ... 1
};

TWav ReadWav(const QString& fileName)
{
    TWav wav;
    SF_INFO info{};
    SNDFILE* file = sf_open(QFile::encodeName(fileName).constData(), SFM_READ, &info);
    if (!file)
        return wav;
    wav.iSampleRate = info.samplerate;
    wav.iChannels = info.channels;
    wav.iFormat = info.format;
    wav.samples.resize(size_t(info.frames * info.channels));
    sf_read_double(file, wav.samples.data(), sf_count_t(wav.samples.size()));
    sf_close(file);
    return wav;
}

// The spectrum of a Hann-windowed stretch of `length` samples, zero-padded
// to `size`, by FFTW: a transform of its own rather than the program's, and
// optimised where the test's own code runs unoptimised under the sanitizers.
// One plan serves every window of one size.
class TSpectrum {
public:
    explicit TSpectrum(size_t size)
        : m_size(size),
          m_in(fftw_alloc_real(size)),
          m_out(fftw_alloc_complex(size / 2 + 1)),
          m_plan(fftw_plan_dft_r2c_1d(int(size), m_in, m_out, FFTW_ESTIMATE))
    {
    }
    ~TSpectrum()
    {
        fftw_destroy_plan(m_plan);
        fftw_free(m_out);
        fftw_free(m_in);
        fftw_cleanup();
    }
    TSpectrum(const TSpectrum&) = delete;
    TSpectrum& operator=(const TSpectrum&) = delete;

    // The magnitudes of bins 0 ... size / 2.
    std::vector<double> Magnitudes(const std::vector<double>& x, size_t first, size_t length)
    {
        std::fill(m_in, m_in + m_size, 0.0);
        for (size_t i = 0; i < length; ++i)
            m_in[i] = x[first + i] * 0.5 * (1 - std::cos(2 * rPi * double(i) / double(length - 1)));
        fftw_execute(m_plan);
        std::vector<double> magnitudes(m_size / 2 + 1);
        for (size_t k = 0; k < magnitudes.size(); ++k)
            magnitudes[k] = std::hypot(m_out[k][0], m_out[k][1]);
        return magnitudes;
    }
    size_t Size() const { return m_size; }

private:
    size_t m_size;
    double* m_in;
    fftw_complex* m_out;
    fftw_plan m_plan;
};

// The frequency of the strongest tone between 150 and 2000 Hz in a
// Hann-windowed stretch of `length` samples from `first`, zero-padded four
// times, refined by a parabola through the log magnitudes of the peak and
// its neighbours.
double PitchAt(TSpectrum& spectrum, const std::vector<double>& x, size_t first, size_t length, int rate)
{
    const std::vector<double> a = spectrum.Magnitudes(x, first, length);
    const double binHz = double(rate) / double(spectrum.Size());
    const auto low = size_t(150 / binHz);
    const auto high = size_t(2000 / binHz);
    size_t peak = low;
    for (size_t k = low; k <= high; ++k)
        if (a[k] > a[peak])
            peak = k;
    const double l = std::log(a[peak - 1] + 1e-30);
    const double c = std::log(a[peak] + 1e-30);
    const double r = std::log(a[peak + 1] + 1e-30);
    const double shift = 0.5 * (l - r) / (l - 2 * c + r);
    return (double(peak) + shift) * binHz;
}

// The value whose pitch is `hz` on an axis whose top is `axisTop`: the
// inverse of 220 Hz × 4^(value / axisTop).
double ValueOfPitch(double hz, double axisTop)
{
    return axisTop * std::log(hz / 220.0) / std::log(4.0);
}

// One measurement of the pitch track: the load at the window's middle and
// the value its pitch stands for.
struct TTrackPoint {
    double rLoad;
    double rValue;
};

// The pitch track of the sweep that starts at `first` and lasts `sweep`
// samples, over loads 0 ... fmax.
std::vector<TTrackPoint> PitchTrack(const TWav& wav, size_t first, size_t sweep, double fmax, double axisTop)
{
    const size_t window = 1024;
    const size_t hop = 256;
    TSpectrum spectrum(4 * window);
    std::vector<TTrackPoint> track;
    for (size_t start = first; start + window <= first + sweep; start += hop) {
        const double middle = double(start - first) + window / 2.0;
        track.push_back({fmax * middle / double(sweep),
                         ValueOfPitch(PitchAt(spectrum, wav.samples, start, window, wav.iSampleRate), axisTop)});
    }
    return track;
}

// Hill's equation in full, (F + a)(V + b) = c.
std::function<double(double)> HillVelocity(double a, double b, double c)
{
    return [=](double F) { return c / (F + a) - b; };
}

// Its normalized form, V' = K (1 - F') / (F' + K).
std::function<double(double)> HillNormVelocity(double K)
{
    return [=](double F) { return K * (1 - F) / (F + K); };
}

int RunCli(const QStringList& arguments, QString* errors = nullptr)
{
    QString out;
    QString err;
    QTextStream outStream(&out);
    QTextStream errStream(&err);
    const int status = RunCommandLine(QStringList{QStringLiteral("tensigraph")} + arguments, outStream, errStream);
    errStream.flush();
    if (errors)
        *errors = err;
    return status;
}

// The largest difference between the value measured on the track and the
// curve, allowing each window the spread of the curve over the loads it
// spans.
void CheckTrackFollows(const std::vector<TTrackPoint>& track, const std::function<double(double)>& curve,
                       double halfSpan, double tolerance, const char* what)
{
    QVERIFY2(track.size() > 50, what);
    for (const TTrackPoint& p : track) {
        const double lo = std::max(0.0, p.rLoad - halfSpan);
        const double hi = p.rLoad + halfSpan;
        const double spread = std::abs(curve(lo) - curve(hi)) / 2;
        const double expected = curve(p.rLoad);
        if (std::abs(p.rValue - expected) > tolerance + spread) {
            QFAIL(qPrintable(QStringLiteral("%1: at load %2 the pitch stands for %3, the curve has %4")
                                 .arg(QLatin1String(what))
                                 .arg(p.rLoad)
                                 .arg(p.rValue)
                                 .arg(expected)));
        }
    }
}

} // namespace

class TestSound : public QObject {
    Q_OBJECT

private slots:
    void velocityPitchFollowsTheCurve_data();
    void velocityPitchFollowsTheCurve();
    void powerPitchPeaksAtMaximumPower();
    void curvesFollowOneAnotherOnOneScale();
    void commandLine_data();
    void commandLine();

private:
    QTemporaryDir dir;
};

void TestSound::velocityPitchFollowsTheCurve_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<double>("fmax");
    QTest::addColumn<double>("axisTop");
    QTest::addColumn<double>("seconds");
    QTest::addColumn<std::function<double(double)>>("velocity");
    // Fmax = c / b - a = 100 g, Vmax = c / a - b = 10 cm/s on an axis of 11.
    QTest::newRow("hill1 a=10 b=1 c=110, 3 s") << QStringList{"hill1", "a=10", "b=1", "c=110"} << 100.0 << 11.0
                                                << 3.0 << HillVelocity(10, 1, 110);
    QTest::newRow("hill1 a=10 b=1 c=110, 10 s") << QStringList{"--seconds", "10", "hill1", "a=10", "b=1", "c=110"}
                                                 << 100.0 << 11.0 << 10.0 << HillVelocity(10, 1, 110);
    // Fmax = 90 / 2 - 5 = 40 g, Vmax = 90 / 5 - 2 = 16 cm/s on an axis of 17.
    QTest::newRow("hill1 a=5 b=2 c=90, 1 s") << QStringList{"--seconds", "1", "hill1", "a=5", "b=2", "c=90"} << 40.0
                                              << 17.0 << 1.0 << HillVelocity(5, 2, 90);
    // The normalized form: both axes 1.
    QTest::newRow("hill2 K=0.25") << QStringList{"hill2", "K=0.25"} << 1.0 << 1.0 << 3.0 << HillNormVelocity(0.25);
}

void TestSound::velocityPitchFollowsTheCurve()
{
    QFETCH(QStringList, arguments);
    QFETCH(double, fmax);
    QFETCH(double, axisTop);
    QFETCH(double, seconds);
    QFETCH(std::function<double(double)>, velocity);
    const QString file = dir.filePath(QStringLiteral("velocity.wav"));
    QString errors;
    QCOMPARE(RunCli(QStringList{"--curve", "v", "--output", file} + arguments, &errors), 0);
    QVERIFY2(errors.isEmpty(), qPrintable(errors));

    const TWav wav = ReadWav(file);
    QCOMPARE(wav.iSampleRate, 44100);
    QCOMPARE(wav.iChannels, 1);
    QCOMPARE(wav.iFormat, SF_FORMAT_WAV | SF_FORMAT_PCM_16);
    const size_t sweep = size_t(std::llround(seconds * 44100));
    QCOMPARE(wav.samples.size(), sweep);

    const std::vector<TTrackPoint> track = PitchTrack(wav, 0, sweep, fmax, axisTop);
    // Within 1 % of the axis, beyond what the curve itself changes over the
    // loads one window hears.
    CheckTrackFollows(track, velocity, fmax * 512.0 / double(sweep), 0.01 * axisTop, "velocity");
    // It starts near Vmax and ends near 0, high to low.
    QVERIFY(track.front().rValue > track.back().rValue + 0.8 * velocity(0));
}

void TestSound::powerPitchPeaksAtMaximumPower()
{
    const QString file = dir.filePath(QStringLiteral("power.wav"));
    QCOMPARE(RunCli({"--curve", "p", "--output", file, "hill1", "a=10", "b=1", "c=110"}), 0);
    const TWav wav = ReadWav(file);
    const size_t sweep = 3 * 44100;
    QCOMPARE(wav.samples.size(), sweep);
    // P = F (c / (F + a) - b) peaks where (F + a)² = a c / b: F = √1100 - 10
    // = 23.166 g, P = 53.667 cm·g/s, on a power axis of 60.
    const double a = 10, b = 1, c = 110;
    const double fAtPMax = std::sqrt(a * c / b) - a;
    const auto power = [=](double F) { return F * (c / (F + a) - b); };
    const std::vector<TTrackPoint> track = PitchTrack(wav, 0, sweep, 100.0, 60.0);
    CheckTrackFollows(track, power, 100.0 * 512.0 / double(sweep), 0.6, "power");

    // The top of the track, by a parabola through the points within 3 % of
    // its highest value.
    double highest = 0;
    for (const TTrackPoint& p : track)
        highest = std::max(highest, p.rValue);
    double s[5] = {}, t[3] = {};
    for (const TTrackPoint& p : track) {
        if (p.rValue < 0.97 * highest)
            continue;
        const double x = p.rLoad - fAtPMax;
        double xn = 1;
        for (double& sum : s) {
            sum += xn;
            xn *= x;
        }
        t[0] += p.rValue;
        t[1] += x * p.rValue;
        t[2] += x * x * p.rValue;
    }
    // Normal equations of v = k0 + k1 x + k2 x².
    const double m[3][3] = {{s[0], s[1], s[2]}, {s[1], s[2], s[3]}, {s[2], s[3], s[4]}};
    const auto det = [](const double q[3][3]) {
        return q[0][0] * (q[1][1] * q[2][2] - q[1][2] * q[2][1]) - q[0][1] * (q[1][0] * q[2][2] - q[1][2] * q[2][0])
            + q[0][2] * (q[1][0] * q[2][1] - q[1][1] * q[2][0]);
    };
    double m1[3][3], m2[3][3];
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) {
            m1[i][j] = j == 1 ? t[i] : m[i][j];
            m2[i][j] = j == 2 ? t[i] : m[i][j];
        }
    const double k1 = det(m1) / det(m);
    const double k2 = det(m2) / det(m);
    QVERIFY(k2 < 0);
    const double peak = fAtPMax - k1 / (2 * k2);
    QVERIFY2(std::abs(peak - fAtPMax) < 2.0, qPrintable(QStringLiteral("the pitch peaks at %1 g").arg(peak)));

    // The click: the one steep edge of the sound, where the tone alone
    // (at most 0.3 × 2π × 3520 / 44100 a sample) never climbs so fast.
    size_t steepest = 1;
    for (size_t i = 1; i < wav.samples.size(); ++i)
        if (std::abs(wav.samples[i] - wav.samples[i - 1])
            > std::abs(wav.samples[steepest] - wav.samples[steepest - 1]))
            steepest = i;
    QVERIFY(std::abs(wav.samples[steepest] - wav.samples[steepest - 1]) > 0.15);
    const double clickLoad = 100.0 * double(steepest) / double(sweep);
    QVERIFY2(std::abs(clickLoad - fAtPMax) < 0.5, qPrintable(QStringLiteral("the click is at %1 g").arg(clickLoad)));
}

void TestSound::curvesFollowOneAnotherOnOneScale()
{
    const QString file = dir.filePath(QStringLiteral("three.wav"));
    QCOMPARE(RunCli({"--curve", "v", "--seconds", "2", "--output", file, "hill2", "K=0.1", "hill2", "K=0.25", "hill2",
                     "K=1"}),
             0);
    const TWav wav = ReadWav(file);
    const size_t sweep = 2 * 44100;
    const size_t pause = size_t(std::llround(0.6 * 44100));
    QCOMPARE(wav.samples.size(), 3 * sweep + 2 * pause);
    size_t first = 0;
    for (const double K : {0.1, 0.25, 1.0}) {
        const std::vector<TTrackPoint> track = PitchTrack(wav, first, sweep, 1.0, 1.0);
        CheckTrackFollows(track, HillNormVelocity(K), 512.0 / double(sweep), 0.01,
                          qPrintable(QStringLiteral("K = %1").arg(K)));
        // The pause after it is silent.
        if (first + sweep + pause < wav.samples.size()) {
            double loudest = 0;
            for (size_t i = first + sweep; i < first + sweep + pause; ++i)
                loudest = std::max(loudest, std::abs(wav.samples[i]));
            QCOMPARE(loudest, 0.0);
        }
        first += sweep + pause;
    }
}

void TestSound::commandLine_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("message");
    const QStringList hill{"hill1", "a=10", "b=1", "c=110"};
    QTest::newRow("velocity and power, one after the other") << QStringList{"--output", "@.wav"} + hill << 0 << "";
    QTest::newRow("seconds below 1") << QStringList{"--seconds", "0.5", "--output", "@.wav"} + hill << 2 << "--seconds";
    QTest::newRow("seconds above 10") << QStringList{"--seconds", "11", "--output", "@.wav"} + hill << 2 << "--seconds";
    QTest::newRow("seconds not a number") << QStringList{"--seconds", "nan", "--output", "@.wav"} + hill << 2
                                          << "--seconds";
    QTest::newRow("seconds with a picture") << QStringList{"--seconds", "2", "--output", "@.png"} + hill << 2
                                            << ".wav";
    QTest::newRow("unknown extension") << QStringList{"--output", "@.mp3"} + hill << 2 << ".wav";
    QTest::newRow("a folder that does not exist") << QStringList{"--output", "@/missing/cli.wav"} + hill << 1 << "Unable to write";
}

void TestSound::commandLine()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, status);
    QFETCH(QString, message);
    for (QString& argument : arguments)
        argument.replace(QLatin1Char('@'), dir.filePath(QStringLiteral("cli")));
    QString errors;
    QCOMPARE(RunCli(arguments, &errors), status);
    QVERIFY2(errors.contains(message), qPrintable(errors));
    if (status == 0) {
        // Velocity, a pause, then power, each 3 s.
        const TWav wav = ReadWav(dir.filePath(QStringLiteral("cli.wav")));
        QCOMPARE(wav.samples.size(), size_t(2 * 3 * 44100 + std::llround(0.6 * 44100)));
    }
}

TENSI_TEST_GUILESS_MAIN(TestSound)
#include "tst_sound.moc"
