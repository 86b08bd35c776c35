// Building the multiplication chart: its load step with the 291 cells, offscreen.

#include "app/App.h"
#include "fakes/FakeServices.h"
#include "rules/Cheatchart.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QEvent>
#include <QTemporaryDir>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

namespace {

// Times Cheatchart.load() over and over, leaving the unload and the deferred deletes outside the
// timed span. Each duration also goes into buildMillis, which main sorts after the run to turn the
// median into the exit code. Google Benchmark may call BM_BuildChart several times while it
// settles on an iteration count, so builds from those trial calls are in the sample too.
std::vector<double> buildMillis;

void BM_BuildChart(benchmark::State &state)
{
    kw::FakeServices fake{KW_BUILD_DATA_DIR};
    kw::App app(fake.services);
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        app.Cheatchart.load();
        const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
        state.SetIterationTime(took.count());
        buildMillis.push_back(took.count() * 1000);
        app.Cheatchart.unload();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}
BENCHMARK(BM_BuildChart)->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(1.0);

} // namespace

int main(int argc, char **argv)
{
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication qapp(argc, argv);
    benchmark::Initialize(&argc, argv);
    // Initialize has already taken out the flags it knows, so whatever is left is a mistyped
    // option.
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    if (buildMillis.empty()) return 0; // filtered run
    std::sort(buildMillis.begin(), buildMillis.end());
    // Needs the empty check above, as index 0 would not exist.
    const double median = buildMillis[buildMillis.size() / 2];
    std::printf("\nchart build: median %.2f ms over %zu builds (limit 20 ms): %s\n", median,
                buildMillis.size(), median <= 20 ? "ok" : "TOO SLOW");
    return median <= 20 ? 0 : 1;
}
