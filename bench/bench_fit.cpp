// SPDX-License-Identifier: GPL-3.0-or-later
// The fit of Hill's equation to 1000 measured points, and the import of a
// CSV file of 100,000 rows, as figures.
#include "data/csv.h"
#include "data/fit.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <random>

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

} // namespace

BENCHMARK_MAIN();
