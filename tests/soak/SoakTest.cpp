/*
 * Plays many seeded random sessions of the whole program and fails on the first broken invariant,
 * reporting the settings that replay that run. The work is split over parameterized shards that
 * share no run number: each steps through its own numbers and adds up games begun, games ended and
 * kinds until its share is reached. Figures from shards that finish in the same process collect in
 * one static object, which prints the combined rate when the process exits.
 */
#include "soak/Soak.h"
#include "fuzz/Watchdog.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>

namespace kw::soak {
namespace {

// KW_SOAK_GAMES (games begun on the board, all shards together), KW_SOAK_SEED, KW_SOAK_ONLY
// (one run of the program to replay), KW_SOAK_EVENTS (the most events of one run).
uint64_t setting(const char *name, uint64_t otherwise)
{
    const char *v = std::getenv(name);
    // A variable that is set but does not start with a number reads as 0, not as the default.
    return v ? std::strtoull(v, nullptr, 10) : otherwise;
}

// This is both the stride between a shard's run numbers and the size of the parameter range, so
// the two must stay equal for every run number to belong to exactly one shard.
constexpr int kShards = 8;

// Every kind of game that a long enough run must have begun at least once.
const char *const kKinds[] = {"solo",
                              "2p",
                              "3p",
                              "4p",
                              "cpu1",
                              "cpu2",
                              "cpu3",
                              "clocks",
                              "noclocks",
                              "sound",
                              "silent",
                              "lang0",
                              "lang1",
                              "lang2",
                              "lang3",
                              "lang4",
                              "lang5",
                              "lang6",
                              "restored",
                              "left",
                              "ended by a chain",
                              "ended by the clocks"};

// The whole run's figure, printed once every shard has played in this process.
struct Totals
{
    uint64_t games = 0, ended = 0;
    double seconds = 0;
    int shards = 0;
    ~Totals()
    {
        // A process that ran one shard has already printed the same figures, and the test on
        // seconds keeps the division below from dividing by zero.
        if (shards > 1 && seconds > 0)
            std::printf("all shards: %llu games (%llu played to their end) in %.1f s: %.1f games/s\n",
                        static_cast<unsigned long long>(games), static_cast<unsigned long long>(ended),
                        seconds, static_cast<double>(games) / seconds);
    }
} totals;

class Soak : public ::testing::TestWithParam<int>
{
};

// Runs of the program, each from its title screen with a seed of its own, until this shard
// has begun its share of the games on the board.
TEST_P(Soak, RandomPlayKeepsEveryInvariant)
{
    const uint64_t games = setting("KW_SOAK_GAMES", 300);
    const uint64_t seed = setting("KW_SOAK_SEED", 1);
    // The default wraps to -1, which means no replay, so that run 0 can still be asked for.
    const int64_t only = static_cast<int64_t>(setting("KW_SOAK_ONLY", static_cast<uint64_t>(-1)));
    const int maxEvents = static_cast<int>(setting("KW_SOAK_EVENTS", 5000));
    // Rounding differs by shard so that the shares add up exactly: 300 games give shards 0 to 3 38
    // each and shards 4 to 7 37 each.
    const uint64_t share = (games + kShards - 1 - static_cast<uint64_t>(GetParam())) / kShards;
    fuzz::Watchdog watchdog(std::chrono::seconds(60));
    fuzz::StderrCatcher errors;
    const auto started = std::chrono::steady_clock::now();
    uint64_t runs = 0, begun = 0, events = 0, ended = 0;
    std::map<std::string, int> kinds;
    // The normal loop counts games, not runs, since one run may begin several or none. In a
    // replay, the shard whose numbers include the requested run plays it and the others play
    // nothing.
    for (uint64_t g = static_cast<uint64_t>(GetParam());
         only >= 0 ? g <= static_cast<uint64_t>(only) : begun < share; g += kShards) {
        if (only >= 0 && g != static_cast<uint64_t>(only)) continue;
        // The seed depends on the run number and not on the shard, so a replay repeats the same
        // random choices: seed 1 and run 11 give 1000014.
        const uint64_t gameSeed = seed * 1000003 + g;
        const std::string replay =
            "KW_SOAK_SEED=" + std::to_string(seed) + " KW_SOAK_ONLY=" + std::to_string(g);
        watchdog.begin("soak run " + replay);
        Session s(gameSeed, KW_BUILD_DATA_DIR);
        const std::string why = s.play(maxEvents, &errors);
        ++runs;
        begun += static_cast<uint64_t>(s.gamesBegun());
        events += static_cast<uint64_t>(s.events());
        ended += static_cast<uint64_t>(s.gamesEnded());
        for (const auto &[kind, n] : s.kinds())
            kinds[kind] += n;
        // A failure leaves the test here, so this shard adds nothing to the totals.
        ASSERT_TRUE(why.empty()) << "replay: " << replay << "\n" << why;
    }
    const double secs = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    std::string seen;
    for (const auto &[kind, n] : kinds)
        seen += " " + kind + ":" + std::to_string(n);
    std::printf("shard %d: games begun on the board by kind:%s\n", GetParam(), seen.c_str());
    totals.games += begun;
    totals.ended += ended;
    totals.seconds += secs;
    ++totals.shards;
    std::printf("shard %d: %llu games (%llu played to their end) in %llu runs of the program, %llu events in "
                "%.2f s: %.1f games/s\n",
                GetParam(), static_cast<unsigned long long>(begun), static_cast<unsigned long long>(ended),
                static_cast<unsigned long long>(runs), static_cast<unsigned long long>(events), secs,
                secs > 0 ? static_cast<double>(begun) / secs : 0.0);
    // The count is this shard's own, so the default of 300 games normally stays far below it;
    // KW_SOAK_GAMES=4000 gives every shard a share of 500. A kind never seen reads as 0 from the
    // map and fails.
    if (begun >= 500) {
        for (const char *kind : kKinds)
            EXPECT_GT(kinds[kind], 0) << "no game of kind " << kind << " in " << begun << " games";
    }
}

INSTANTIATE_TEST_SUITE_P(Shards, Soak, ::testing::Range(0, kShards), ::testing::PrintToStringParamName());

} // namespace
} // namespace kw::soak
