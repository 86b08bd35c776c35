#include "board/DiceThrow.h"
#include "support/Harness.h"

namespace kw::test {
namespace {

// The throw routine on the board's dice and timers, with fields of the test's own, as a
// window other than the board uses it.
class DiceThrowTest : public AppTest
{
  protected:
    void SetUp() override
    {
        AppTest::SetUp();
        app->module1.numPlayers = 2;
        app->kwi1.ensureLoaded();
    }
    DiceThrow &routine()
    {
        if (!routine_)
            routine_.emplace(app->kwi1.Label4, app->kwi1.Timer5, app->kwi1.Timer8, dice, shown, h->random);
        return *routine_;
    }
    forms::Label &die(int i) { return app->kwi1.Label4[i]; }
    forms::Timer &timer(int t)
    {
        return static_cast<forms::Timer &>(app->kwi1.control("Timer" + std::to_string(t)));
    }
    void throwDice(bool sound, std::initializer_list<int> faces)
    {
        for (int f : faces)
            h->random.pushDie(f);
        routine().draw();
        routine().start(sound);
    }
    // The board's two timers call the routine under test.
    void wire()
    {
        app->kwi1.Timer8.onTimer([this] { routine().rollTick(); });
        app->kwi1.Timer5.onTimer([this] {
            if (routine().revealTick()) ++fourthReveals;
        });
    }

    std::array<int16_t, 5> dice{};
    int16_t shown = 0;
    int fourthReveals = 0;
    std::optional<DiceThrow> routine_;
};

TEST_F(DiceThrowTest, DrawCountsAndFirstThrow)
{
    // Die 0: k = 3, the last of three faces counts; die 1: k = 0 on a first throw gives 1;
    // die 2: k = 1; die 3: k = 0 keeps the 0 -> 1 rule too.
    h->random.push({0.035, 0.0, 0.5, 0.99, 0.001, 0.01, 0.4, 0.0});
    routine().draw();
    EXPECT_EQ(dice, (std::array<int16_t, 5>{6, 1, 3, 1, 0}));
    // A later throw with k = 0 keeps the previous value of that die.
    h->random.push({0.0, 0.01, 0.2, 0.0, 0.02, 0.9, 0.9});
    routine().draw();
    EXPECT_EQ(dice, (std::array<int16_t, 5>{6, 2, 3, 6, 0}));
    EXPECT_TRUE(h->random.script.empty());
}

struct TimelineCase
{
    bool sound;
    int firstRoll;              // all four dice show rolling faces
    std::array<int, 4> reveals; // die i shows its value
};

class DiceTimeline : public DiceThrowTest, public ::testing::WithParamInterface<TimelineCase>
{
};

TEST_P(DiceTimeline, RollsThenRevealsOneDieATime)
{
    const auto &c = GetParam();
    wire();
    throwDice(c.sound, {3, 1, 6, 4});
    const std::array<std::string, 4> values{"3", "1", "6", "4"};
    auto &v = h->scheduler;
    v.advance(c.firstRoll - 1);
    for (int i = 0; i < 4; ++i) {
        EXPECT_FALSE(die(i).enabled()) << i;
        EXPECT_EQ(die(i).caption(), "") << i;
    }
    v.advance(1);
    for (int i = 0; i < 4; ++i) {
        EXPECT_TRUE(die(i).enabled()) << i;
        EXPECT_FALSE(die(i).caption().empty()) << i;
    }
    for (int i = 0; i < 4; ++i) {
        v.advance(c.reveals[static_cast<size_t>(i)] - v.now() - 1);
        EXPECT_EQ(shown, i) << i;
        v.advance(1);
        EXPECT_EQ(shown, i + 1) << i;
        for (int j = 0; j <= i; ++j)
            EXPECT_EQ(die(j).caption(), values[static_cast<size_t>(j)]) << i << " " << j;
    }
    EXPECT_EQ(fourthReveals, 1);
    EXPECT_FALSE(timer(5).running());
    v.advance(5); // the rolling stops at its first tick after the fourth reveal
    EXPECT_FALSE(timer(8).running());
    v.advance(5000);
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(die(i).caption(), values[static_cast<size_t>(i)]) << i;
    EXPECT_EQ(fourthReveals, 1);
    EXPECT_EQ(h->scheduler.runningCount(), 0);
}

INSTANTIATE_TEST_SUITE_P(Sound, DiceTimeline,
                         ::testing::Values(TimelineCase{true, 1200, {1500, 1750, 2000, 2250}},
                                           TimelineCase{false, 100, {300, 550, 800, 1050}}),
                         [](const auto &info) { return info.param.sound ? "sound" : "silent"; });

TEST_F(DiceThrowTest, ANewThrowDuringTheAnimationStartsItOver)
{
    wire();
    throwDice(false, {2, 2, 2, 2});
    h->scheduler.advance(560); // two dice revealed
    ASSERT_EQ(shown, 2);
    throwDice(false, {5, 4, 3, 2});
    EXPECT_EQ(shown, 0);
    h->scheduler.advance(300);
    EXPECT_EQ(shown, 1);
    EXPECT_EQ(die(0).caption(), "5");
    h->scheduler.advance(750);
    EXPECT_EQ(fourthReveals, 1);
    EXPECT_EQ(die(3).caption(), "2");
}

TEST(DiceFace, EveryDrawGivesOneToSix)
{
    EXPECT_EQ(DiceThrow::face(0.0), 1);
    EXPECT_EQ(DiceThrow::face(0.1666), 1);
    EXPECT_EQ(DiceThrow::face(1.0 / 6), 2);
    EXPECT_EQ(DiceThrow::face(0.99999999), 6);
}

} // namespace
} // namespace kw::test
