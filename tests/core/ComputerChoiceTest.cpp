#include "core/ComputerChoice.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <vector>

namespace kw {
namespace {

// A board where the listed numbers are free and makeable, with the listed bonuses.
struct Position
{
    Position(std::initializer_list<int> makeable, std::map<int, int16_t> bonuses = {},
             std::initializer_list<int> covered = {})
        : bonus(std::move(bonuses))
    {
        free.fill(true);
        for (int n : covered)
            free[static_cast<size_t>(n)] = false;
        for (int n : makeable)
            allowed[static_cast<size_t>(n)] = 1;
    }
    ComputerChoice::Board board()
    {
        return {free, allowed, [this](int16_t n) {
                    ++bonusCalls;
                    const auto it = bonus.find(n);
                    return it == bonus.end() ? int16_t{0} : it->second;
                }};
    }
    std::array<bool, 101> free{};
    std::array<double, 101> allowed{};
    std::map<int, int16_t> bonus;
    int bonusCalls = 0;
};

// A random source that plays back a script and counts re-seeds.
struct Script
{
    std::vector<double> draws;
    size_t next = 0;
    int reseeds = 0;
    ComputerChoice::Random random()
    {
        return {[this] { ++reseeds; }, [this] { return draws[next++ % draws.size()]; }};
    }
};

TEST(ComputerChoice, LevelThreeTakesTheBestTotalAndTheLowestOnATie)
{
    struct Case
    {
        const char *name;
        Position position;
        int16_t chosen;
    };
    Case cases[] = {
        {"only 10 and 20 points: the lowest 20", Position({3, 5, 17, 20, 28}), 17},
        {"a special 10 closing a triangle beats 200", Position({7, 65, 70}, {{7, 200}}), 7},
        {"a special 10 closing a triangle loses to 300", Position({7, 65, 85}, {{7, 200}}), 85},
        {"several 500s: the lowest", Position({91, 95, 100, 80}), 91},
        {"a bonus of 100 lifts 50 above 100", Position({30, 46}, {{30, 100}}), 30},
        {"100 points and a bonus tie with 200: the lower", Position({65, 46}, {{46, 100}}), 46},
        {"a covered number is never taken", Position({92, 50}, {}, {92}), 50},
        {"nothing left to choose", Position({92}, {}, {92}), 0},
    };
    for (Case &c : cases)
        EXPECT_EQ(ComputerChoice::greedy(c.position.board()), c.chosen) << c.name;
}

TEST(ComputerChoice, LevelOneTakesOnlyFreeMakeableNumbersAndReseedsEachDraw)
{
    Position p({4, 60, 99}, {}, {60});
    Script s{{0.595, 0.0, 0.03, 0.989}}; // 60 (covered), 1 (not makeable), 4
    const auto c = ComputerChoice::choose(1, p.board(), s.random());
    EXPECT_EQ(c.level, 1);
    EXPECT_EQ(c.number, 4);
    EXPECT_EQ(s.reseeds, 1 + 3); // once for the move, once before every draw
    EXPECT_EQ(p.bonusCalls, 0);

    // Over many draws only the candidates come up, and each of them does.
    Script wide{{}};
    for (int i = 0; i < 1000; ++i)
        wide.draws.push_back((i * 0.618034) - static_cast<int>(i * 0.618034));
    std::set<int> seen;
    for (int i = 0; i < 200; ++i)
        seen.insert(ComputerChoice::randomPick(p.board(), wide.random()));
    EXPECT_EQ(seen, (std::set<int>{4, 99}));

    // With no candidate nothing is drawn.
    Position none({60}, {}, {60});
    Script empty{{0.5}};
    EXPECT_EQ(ComputerChoice::choose(1, none.board(), empty.random()).number, 0);
    EXPECT_EQ(empty.next, 0u);
}

TEST(ComputerChoice, LevelTwoTossesForEachMove)
{
    // Makeable: 3 (10 points) and 95 (500 points); a draw of 0.02 picks 3 at random.
    struct Case
    {
        double toss;
        int level;
        int16_t number;
    };
    const Case cases[] = {{0.0, 1, 3}, {0.4999, 1, 3}, {0.5, 3, 95}, {0.99, 3, 95}};
    for (const Case &c : cases) {
        Position p({3, 95});
        Script s{{c.toss, 0.02}};
        const auto choice = ComputerChoice::choose(2, p.board(), s.random());
        EXPECT_EQ(choice.level, c.level) << c.toss;
        EXPECT_EQ(choice.number, c.number) << c.toss;
    }
    // Over many moves with a real-looking stream, both rules are played.
    std::map<int, int> levels;
    Script stream{{}};
    for (int i = 0; i < 997; ++i)
        stream.draws.push_back((i * 0.7548776662) - static_cast<int>(i * 0.7548776662));
    for (int move = 0; move < 100; ++move) {
        Position p({3, 95});
        ++levels[ComputerChoice::choose(2, p.board(), stream.random()).level];
    }
    EXPECT_GT(levels[1], 20);
    EXPECT_GT(levels[3], 20);
}

TEST(ComputerChoice, LevelOneEndsWhateverTheSourceGives)
{
    Position p({50});
    Script stuck{{0.0}}; // always 1, never makeable
    EXPECT_EQ(ComputerChoice::randomPick(p.board(), stuck.random()), 50);
}

} // namespace
} // namespace kw
