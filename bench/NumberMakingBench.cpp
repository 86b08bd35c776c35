// Number making for one throw, beside the usual recursive solver that picks two values,
// combines them and recurses, run over all 1296 throws of four dice.

#include "core/NumberMaking.h"

#include <benchmark/benchmark.h>

#include <array>
#include <cmath>
#include <cstdio>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace {

using Throw = std::array<int, 4>;

std::vector<Throw> everyThrow()
{
    std::vector<Throw> throws;
    for (int t = 0; t < 1296; ++t)
        throws.push_back({t % 6 + 1, t / 6 % 6 + 1, t / 36 % 6 + 1, t / 216 + 1});
    return throws;
}

void mark(std::array<bool, 101> &made, double v)
{
    if (v > 0 && v < 101) made[static_cast<std::size_t>(std::nearbyint(v))] = true; // halves to even
}

// The textbook solver: every pair of remaining values, every operation, recurse on the rest.
void solve(std::vector<double> values, std::array<bool, 101> &made)
{
    if (values.size() == 1) {
        mark(made, values[0]);
        return;
    }
    for (std::size_t i = 0; i < values.size(); ++i) {
        for (std::size_t j = i + 1; j < values.size(); ++j) {
            const double a = values[i];
            const double b = values[j];
            std::vector<double> rest;
            for (std::size_t k = 0; k < values.size(); ++k)
                if (k != i && k != j) rest.push_back(values[k]);
            const double results[6] = {
                a + b, a - b, b - a, a * b, b != 0 ? a / b : NAN, a != 0 ? b / a : NAN};
            for (double r : results) {
                if (std::isnan(r)) continue;
                rest.push_back(r);
                solve(rest, made);
                rest.pop_back();
            }
        }
    }
}

// The same solver without allocation: values kept in one small array, changed and restored in place.
void solveInPlace(std::array<double, 4> &values, int count, std::array<bool, 101> &made)
{
    if (count == 1) {
        mark(made, values[0]);
        return;
    }
    for (int i = 0; i < count; ++i) {
        for (int j = i + 1; j < count; ++j) {
            const double a = values[i];
            const double b = values[j];
            const double last = values[count - 1];
            values[j] = last;
            const double results[6] = {
                a + b, a - b, b - a, a * b, b != 0 ? a / b : NAN, a != 0 ? b / a : NAN};
            for (double r : results) {
                if (std::isnan(r)) continue;
                values[i] = r;
                solveInPlace(values, count - 1, made);
            }
            values[i] = a;
            values[j] = b;
            values[count - 1] = last;
            values[j] = b;
        }
    }
}

void BM_NumberMaking(benchmark::State &state)
{
    const std::vector<Throw> throws = everyThrow();
    kw::NumberMaking making;
    for (auto _ : state) {
        for (const Throw &t : throws) {
            for (int i = 0; i < 4; ++i)
                making.dice[i] = static_cast<int16_t>(t[i]);
            making.allowednumbers();
            making.allowednumbers2();
            benchmark::DoNotOptimize(making.allowed.data());
            benchmark::ClobberMemory();
        }
    }
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(throws.size()));
}
BENCHMARK(BM_NumberMaking);

void BM_ReferenceSolver(benchmark::State &state)
{
    const std::vector<Throw> throws = everyThrow();
    std::array<bool, 101> made{};
    for (auto _ : state) {
        for (const Throw &t : throws) {
            made.fill(false);
            solve({double(t[0]), double(t[1]), double(t[2]), double(t[3])}, made);
            benchmark::DoNotOptimize(made.data());
            benchmark::ClobberMemory();
        }
    }
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(throws.size()));
}
BENCHMARK(BM_ReferenceSolver);

void BM_ReferenceSolverInPlace(benchmark::State &state)
{
    const std::vector<Throw> throws = everyThrow();
    std::array<bool, 101> made{};
    for (auto _ : state) {
        for (const Throw &t : throws) {
            made.fill(false);
            std::array<double, 4> values{double(t[0]), double(t[1]), double(t[2]), double(t[3])};
            solveInPlace(values, 4, made);
            benchmark::DoNotOptimize(made.data());
            benchmark::ClobberMemory();
        }
    }
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(throws.size()));
}
BENCHMARK(BM_ReferenceSolverInPlace);

// Prints the usual table and keeps each benchmark's time for the comparison at the end.
class RatioReporter : public benchmark::ConsoleReporter
{
  public:
    void ReportRuns(const std::vector<Run> &runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        for (const Run &run : runs) {
            // With repetitions the mean stands for the benchmark; otherwise its one run does.
            const bool mean = run.run_type == Run::RT_Aggregate && run.aggregate_name == "mean";
            const std::string &name = run.run_name.function_name;
            if (run.iterations <= 0 || (!mean && run.run_type != Run::RT_Iteration)) continue;
            if (!mean && meanSeen.count(name)) continue;
            if (mean) meanSeen.insert(name);
            nanosPerThrow[name] =
                run.real_accumulated_time * 1e9 / static_cast<double>(run.iterations) / 1296.0;
        }
    }
    std::set<std::string> meanSeen;
    std::map<std::string, double> nanosPerThrow;
};

} // namespace

int main(int argc, char **argv)
{
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();

    const auto &t = reporter.nanosPerThrow;
    const auto ours = t.find("BM_NumberMaking");
    const auto reference = t.find("BM_ReferenceSolver");
    const auto inPlace = t.find("BM_ReferenceSolverInPlace");
    if (ours == t.end() || reference == t.end()) return 0; // filtered run
    const double ratio = ours->second / reference->second;
    std::printf("\nper throw: number making %.0f ns, recursive solver %.0f ns\n", ours->second,
                reference->second);
    std::printf("ratio %.3f (limit 0.15): %s\n", ratio, ratio <= 0.15 ? "ok" : "TOO SLOW");
    if (inPlace != t.end())
        std::printf("recursive solver without allocation %.0f ns, ratio %.3f\n", inPlace->second,
                    ours->second / inPlace->second);
    return 0;
}
