#include "soak/Soak.h"
#include "fuzz/Watchdog.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>

namespace kw::soak {
namespace {

// KW_SOAK_GAMES (all shards together), KW_SOAK_SEED, KW_SOAK_ONLY (one game to replay),
// KW_SOAK_EVENTS (the most events of one game).
uint64_t setting(const char *name, uint64_t otherwise)
{
    const char *v = std::getenv(name);
    return v ? std::strtoull(v, nullptr, 10) : otherwise;
}

constexpr int kShards = 4;

// The whole run's figure, printed once every shard has played.
struct Totals
{
    uint64_t games = 0;
    double seconds = 0;
    int shards = 0;
    ~Totals()
    {
        if (shards > 1 && seconds > 0)
            std::printf("all shards: %llu games in %.1f s: %.1f games/s\n",
                        static_cast<unsigned long long>(games), seconds,
                        static_cast<double>(games) / seconds);
    }
} totals;

class Soak : public ::testing::TestWithParam<int>
{
};

TEST_P(Soak, RandomPlayKeepsEveryInvariant)
{
    const uint64_t games = setting("KW_SOAK_GAMES", 40);
    const uint64_t seed = setting("KW_SOAK_SEED", 1);
    const int64_t only = static_cast<int64_t>(setting("KW_SOAK_ONLY", static_cast<uint64_t>(-1)));
    const int maxEvents = static_cast<int>(setting("KW_SOAK_EVENTS", 3000));
    fuzz::Watchdog watchdog(std::chrono::seconds(60));
    fuzz::StderrCatcher errors;
    const auto started = std::chrono::steady_clock::now();
    uint64_t played = 0, events = 0, ended = 0;
    std::map<std::string, int> kinds;
    for (uint64_t g = static_cast<uint64_t>(GetParam()); g < games; g += kShards) {
        if (only >= 0 && g != static_cast<uint64_t>(only)) continue;
        const uint64_t gameSeed = seed * 1000003 + g;
        const std::string replay =
            "KW_SOAK_SEED=" + std::to_string(seed) + " KW_SOAK_ONLY=" + std::to_string(g);
        watchdog.begin("soak game " + replay);
        Session s(gameSeed, KW_BUILD_DATA_DIR);
        const std::string why = s.play(maxEvents, &errors);
        ++played;
        events += static_cast<uint64_t>(s.events());
        ended += static_cast<uint64_t>(s.gamesEnded());
        for (const auto &[kind, n] : s.kinds())
            kinds[kind] += n;
        ASSERT_TRUE(why.empty()) << "replay: " << replay << "\n" << why;
    }
    const double secs = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    std::string begun;
    for (const auto &[kind, n] : kinds)
        begun += " " + kind + ":" + std::to_string(n);
    std::printf("shard %d: games begun on the board by kind:%s\n", GetParam(), begun.c_str());
    totals.games += played;
    totals.seconds += secs;
    ++totals.shards;
    std::printf("shard %d: %llu games (%llu ended on the board), %llu events in %.2f s: %.1f games/s\n",
                GetParam(), static_cast<unsigned long long>(played), static_cast<unsigned long long>(ended),
                static_cast<unsigned long long>(events), secs, secs > 0 ? played / secs : 0.0);
}

INSTANTIATE_TEST_SUITE_P(Shards, Soak, ::testing::Range(0, kShards));

} // namespace
} // namespace kw::soak
