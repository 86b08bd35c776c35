// Number making for one throw, against the plain way to do it: a non-allocating solver that
// picks two of the remaining values, puts each of their six results in their place and
// recurses, on doubles. Both run over all 1296 ordered throws and must give the same sets.
#include "core/NumberMaking.h"
#include "support/Report.h"

#include <benchmark/benchmark.h>

#include <array>
#include <chrono>
#include <cmath>
#include <memory>
#include <vector>

namespace {

using Throw = std::array<int16_t, 4>;
using Made = std::array<bool, 101>;

std::vector<Throw> everyThrow()
{
    std::vector<Throw> throws;
    for (int t = 0; t < 1296; ++t)
        throws.push_back(
            {int16_t(t % 6 + 1), int16_t(t / 6 % 6 + 1), int16_t(t / 36 % 6 + 1), int16_t(t / 216 + 1)});
    return throws;
}

// Values in 0 < v < 101 count as their nearest whole number, halves to even.
void solve(std::array<double, 4> &values, int count, Made &made)
{
    if (count == 1) {
        const double v = values[0];
        if (v > 0 && v < 101) made[static_cast<std::size_t>(std::nearbyint(v))] = true;
        return;
    }
    for (int i = 0; i < count; ++i) {
        for (int j = i + 1; j < count; ++j) {
            const double a = values[i];
            const double b = values[j];
            values[j] = values[count - 1]; // the pair's result goes to i, the last value to j
            const double results[6] = {a + b, a - b, b - a, a * b, a / b, b / a};
            for (int r = 0; r < 6; ++r) {
                if ((r == 4 && b == 0) || (r == 5 && a == 0)) continue;
                values[i] = results[r];
                solve(values, count - 1, made);
            }
            values[count - 1] = values[j];
            values[i] = a;
            values[j] = b;
        }
    }
}

void plainSolver(const Throw &t, Made &made)
{
    made.fill(false);
    std::array<double, 4> values{double(t[0]), double(t[1]), double(t[2]), double(t[3])};
    solve(values, 4, made);
}

void ourThrow(kw::NumberMaking &m, const Throw &t)
{
    for (int i = 0; i < 4; ++i)
        m.dice[i] = t[i];
    m.allowednumbers();
    m.allowednumbers2();
}

// Nanoseconds per throw over all throws, the median of `rounds` rounds.
template <typename F> double nsPerThrow(const std::vector<Throw> &throws, int rounds, F f)
{
    std::vector<double> ns;
    for (int r = 0; r < rounds; ++r) {
        const auto t0 = std::chrono::steady_clock::now();
        for (const Throw &t : throws)
            f(t);
        const std::chrono::duration<double, std::nano> took = std::chrono::steady_clock::now() - t0;
        ns.push_back(took.count() / static_cast<double>(throws.size()));
    }
    return kw::bench::median(ns);
}

} // namespace

int main()
{
    const std::vector<Throw> throws = everyThrow();

    // Both give the same set for every throw.
    auto making = std::make_unique<kw::NumberMaking>();
    int differing = 0;
    for (const Throw &t : throws) {
        Made made;
        plainSolver(t, made);
        ourThrow(*making, t);
        for (int n = 1; n <= 100; ++n)
            if (made[static_cast<std::size_t>(n)] != making->isAllowed(n)) {
                ++differing;
                break;
            }
    }

    Made made;
    const double plain = nsPerThrow(throws, 21, [&](const Throw &t) {
        plainSolver(t, made);
        benchmark::DoNotOptimize(made.data());
        benchmark::ClobberMemory();
    });
    const double kept = nsPerThrow(throws, 201, [&](const Throw &t) {
        ourThrow(*making, t);
        benchmark::DoNotOptimize(making->allowed.data());
        benchmark::ClobberMemory();
    });
    const double full = nsPerThrow(throws, 21, [&](const Throw &t) {
        for (int i = 0; i < 4; ++i)
            making->dice[i] = t[i];
        making->workOutChained();
        making->workOutPaired();
        benchmark::DoNotOptimize(making->allowed.data());
        benchmark::ClobberMemory();
    });

    // The first throw of each of the 126 multisets on a fresh object: each is worked out in full.
    std::vector<Throw> firstOfEach;
    for (const Throw &t : throws)
        if (t[0] <= t[1] && t[1] <= t[2] && t[2] <= t[3]) firstOfEach.push_back(t);
    std::vector<double> firstUseMs;
    for (int r = 0; r < 21; ++r) {
        auto fresh = std::make_unique<kw::NumberMaking>();
        const auto t0 = std::chrono::steady_clock::now();
        for (const Throw &t : firstOfEach)
            ourThrow(*fresh, t);
        benchmark::DoNotOptimize(fresh->allowed.data());
        const std::chrono::duration<double, std::milli> took = std::chrono::steady_clock::now() - t0;
        firstUseMs.push_back(took.count());
    }

    kw::bench::bound("number making: throws whose set differs from the plain solver's", differing, "throws",
                     0);
    kw::bench::compare("number making: one throw, kept sets", kept, plain, "ns", 0.05);
    kw::bench::note("number making: one throw worked out in full", full, "ns", plain);
    kw::bench::bound("number making: first use of all 126 multisets", kw::bench::median(firstUseMs), "ms", 5);
    return kw::bench::exitCode();
}
