// SPDX-License-Identifier: GPL-3.0-or-later
// The fit of Hill's equation to 1000 measured points, the import of a CSV
// file of 100,000 rows, and the largest files the program accepts read and
// fitted, with the time and the memory they take, as figures. The goal for
// the largest accepted file is at most 2 s and 300 MB; the figures are
// printed, not checked.
#include "data/csv.h"
#include "data/dataerror.h"
#include "data/fit.h"
#include "data/limits.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <functional>
#include <random>
#include <sys/wait.h>
#include <unistd.h>

namespace {

TMeasuredPoints Points(int n)
{
    std::mt19937_64 generator(1);
    std::normal_distribution<double> noise(0.0, 0.05);
    TMeasuredPoints p;
    for (int i = 0; i < n; ++i) {
        const double F = 57.0 * i / (n - 1);
        p.aF.push_back(F);
        p.aV.push_back(std::max(0.0, 90.0 / (F + 15.0) - 1.2 + noise(generator)));
    }
    return p;
}

void FitThousandPoints(benchmark::State& state)
{
    const TMeasuredPoints points = Points(1000);
    for (auto _ : state)
        benchmark::DoNotOptimize(FitHill(points));
    state.SetLabel("1000 points, a b c free");
}
BENCHMARK(FitThousandPoints)->Unit(benchmark::kMillisecond);

void ImportHundredThousandRows(benchmark::State& state)
{
    const TMeasuredPoints points = Points(100000);
    QByteArray bytes = MeasuredCsvBytes(points);
    // A semicolon file with a decimal comma, the harder dialect.
    bytes.replace(',', ';').replace('.', ',');
    for (auto _ : state)
        benchmark::DoNotOptimize(ParseMeasuredCsv(bytes));
    state.SetBytesProcessed(int64_t(state.iterations()) * bytes.size());
    state.SetLabel("100,000 rows, semicolons, decimal comma");
}
BENCHMARK(ImportHundredThousandRows)->Unit(benchmark::kMillisecond);

// A figure of /proc/self/status ("VmRSS", "VmHWM"), in MB.
double StatusMb(const char* field)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith(field))
            return line.mid(qsizetype(strlen(field)) + 1).trimmed().split(' ').value(0).toDouble() * 1024 / 1e6;
    }
    return 0;
}

// How far the resident memory rose above where it started, and the whole
// peak, in MB. Pages the benchmark freed earlier may be reused without
// growth: the rise is a lower bound, the whole peak an upper one.
struct TPeak {
    double rRiseMb = -1;
    double rWholeMb = -1;
};

// Runs `work` once in a child process and measures its peak.
TPeak PeakOf(const std::function<void()>& work)
{
    TPeak peak;
    int channel[2];
    if (pipe(channel) != 0)
        return peak;
    const pid_t child = fork();
    if (child == 0) {
        close(channel[0]);
        const double before = StatusMb("VmRSS:");
        try {
            work();
        } catch (...) {
        }
        const TPeak measured{StatusMb("VmHWM:") - before, StatusMb("VmHWM:")};
        (void)!write(channel[1], &measured, sizeof measured);
        _exit(0);
    }
    close(channel[1]);
    if (read(channel[0], &peak, sizeof peak) != sizeof peak)
        peak = TPeak();
    close(channel[0]);
    int status = 0;
    waitpid(child, &status, 0);
    return peak;
}

void CountPeak(benchmark::State& state, const std::function<void()>& work)
{
    const TPeak peak = PeakOf(work);
    state.counters["peak_rise_MB"] = peak.rRiseMb;
    state.counters["peak_whole_MB"] = peak.rWholeMb;
}

// A file of the largest number of rows the program reads, in the harder
// dialect; with `padTo`, every row is padded with blanks to reach that size.
QByteArray LargestFileBytes(qsizetype padTo = 0)
{
    const TMeasuredPoints points = Points(iMaxMeasuredPoints);
    QByteArray bytes = MeasuredCsvBytes(points);
    bytes.replace(',', ';').replace('.', ',');
    if (padTo > 0) {
        const qsizetype pad = (padTo - bytes.size()) / iMaxMeasuredPoints - 1;
        bytes.replace('\n', QByteArray(pad, ' ') + '\n');
    }
    return bytes;
}

// Reads the file as the window and the command line do, and fits.
void ImportAndFit(const QString& name)
{
    try {
        benchmark::DoNotOptimize(FitHill(ReadMeasuredFile(name)));
    } catch (const TDataError&) {
        // Points that no Hill curve fits end the same way, as a message.
    }
}

void LargestFile(benchmark::State& state, const QByteArray& bytes, const char* label)
{
    QTemporaryDir dir;
    const QString name = dir.filePath(QStringLiteral("largest.csv"));
    QFile file(name);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size()) {
        state.SkipWithError("cannot write the file");
        return;
    }
    file.close();
    double longest = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        ImportAndFit(name);
        longest = std::max(longest, std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    }
    state.counters["file_MB"] = double(bytes.size()) / 1e6;
    state.counters["longest_s"] = longest;
    CountPeak(state, [&] { ImportAndFit(name); });
    state.SetLabel(std::string(label) + "; goal: at most 2 s and 300 MB");
}

void LargestFileImportedAndFitted(benchmark::State& state)
{
    LargestFile(state, LargestFileBytes(), "100,000 rows");
}
BENCHMARK(LargestFileImportedAndFitted)->Unit(benchmark::kMillisecond)->Iterations(3);

void LargestFilePaddedTo64MiB(benchmark::State& state)
{
    LargestFile(state, LargestFileBytes(iMaxDataFileBytes - 1024), "100,000 rows padded to 64 MiB");
}
BENCHMARK(LargestFilePaddedTo64MiB)->Unit(benchmark::kMillisecond)->Iterations(3);

void LargestFileThatFitsNoCurve(benchmark::State& state)
{
    // Velocities that rise with the load: the fit searches, then gives up.
    QByteArray bytes;
    std::mt19937_64 generator(3);
    std::uniform_real_distribution<double> noise(-0.5, 0.5);
    for (int i = 0; i < iMaxMeasuredPoints; ++i)
        bytes += QByteArray::number(i * 0.01, 'g', 17) + ','
            + QByteArray::number(1 + i * 1e-4 + noise(generator), 'g', 17) + '\n';
    LargestFile(state, bytes, "100,000 rows that no Hill curve fits");
}
BENCHMARK(LargestFileThatFitsNoCurve)->Unit(benchmark::kMillisecond)->Iterations(3);

void OneLineOfCommas(benchmark::State& state)
{
    const QByteArray bytes(iMaxDataFileBytes, ',');
    for (auto _ : state) {
        try {
            ParseMeasuredCsv(bytes);
        } catch (const TDataError&) {
        }
    }
    CountPeak(state, [&] { ParseMeasuredCsv(bytes); });
    state.SetLabel("64 MiB of commas on one line");
}
BENCHMARK(OneLineOfCommas)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace

BENCHMARK_MAIN();
