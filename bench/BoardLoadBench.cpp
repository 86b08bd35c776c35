// The board window's load step on the offscreen platform with the real data tree: a new
// game, and a restored game with a half-covered board. Budget: median at most 30 ms.

#include "app/App.h"
#include "board/kwi1.h"
#include "fakes/FakeServices.h"
#include "shell/Titlefrm.h"

#include <QApplication>
#include <QCoreApplication>
#include <QEvent>
#include <QTemporaryDir>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <chrono>
#include <vector>

namespace {

// Times kwi1.ensureLoaded() with a steady clock and hands each duration to Google Benchmark as
// manual time, so the unload and flush between runs are not counted. Each benchmark builds its own
// Rig, which primes the app; runLoads then fills in a saved position if asked and repeats load,
// unload, flush. The median is reported as a counter beside the budget. Going over it sets
// within_budget to 0 but leaves the exit code at 0.
constexpr double kBudgetMs = 30.0;

struct Rig
{
    kw::FakeServices fake{KW_BUILD_DATA_DIR};
    // Must stay below fake: it is built from fake.services, and reverse destruction ends app
    // first.
    kw::App app{fake.services};

    Rig()
    {
        app.Titlefrm.ensureLoaded(); // reads the text tables and the neighbour table
        app.Titlefrm.unload();
        flush();
        app.module1.numPlayers = 4;
        app.module1.timeAllowed = 600;
    }
    // No event loop runs here, so widgets passed to deleteLater would pile up unless their delete
    // events are delivered by hand.
    static void flush() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }
};

void runLoads(benchmark::State &state, bool restoring)
{
    Rig rig;
    kw::Module1 &m = rig.app.module1;
    if (restoring) {
        // Odd n yields 2 or 4 in turn: 1 % 4 + 1 = 2, 3 % 4 + 1 = 4.
        for (int n = 1; n <= 100; n += 2)
            m.board[static_cast<size_t>(n)] = static_cast<int16_t>(n % 4 + 1);
        m.savedScores = {0, 900, 800, 700, 600};
        m.savedClocks = {0, 100, 0, 50, 20};
        m.savedTurn = 49;
    }
    std::vector<double> ms;
    for (auto _ : state) {
        m.restoringGame = restoring ? 1 : 0;
        const auto t0 = std::chrono::steady_clock::now();
        rig.app.kwi1.ensureLoaded();
        const auto t1 = std::chrono::steady_clock::now();
        const double elapsed = std::chrono::duration<double>(t1 - t0).count();
        state.SetIterationTime(elapsed);
        ms.push_back(elapsed * 1000);
        rig.app.kwi1.unload();
        Rig::flush();
    }
    std::sort(ms.begin(), ms.end());
    // With 60 samples this is index 30, the upper of the two middle values.
    const double median = ms.empty() ? 0 : ms[ms.size() / 2];
    state.counters["median_ms"] = median;
    state.counters["budget_ms"] = kBudgetMs;
    state.counters["within_budget"] = median <= kBudgetMs ? 1 : 0;
}

void BM_BoardLoadNewGame(benchmark::State &state)
{
    runLoads(state, false);
}
void BM_BoardLoadRestoredGame(benchmark::State &state)
{
    runLoads(state, true);
}

BENCHMARK(BM_BoardLoadNewGame)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(60);
BENCHMARK(BM_BoardLoadRestoredGame)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(60);

} // namespace

int main(int argc, char **argv)
{
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication qapp(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
