/*
 * Clicks through the new-game windows and checks the board that comes up, once for two people and
 * once for one person against the computer. Both tests first call toSetUp, which leaves the
 * player-count window open. The choice made there either shows the board at once or leads through
 * the computer-level window first.
 */
#include "shell/TextRows.h"
#include "support/Harness.h"

namespace kw::test {
namespace {

// From the title screen to a running board, on the real data tree.
class NewGameFlow : public AppTest
{
  protected:
    void toSetUp()
    {
        app->start();
        click(*app->Titlefrm.Label5);
        ASSERT_TRUE(app->Grey.isVisible());
        ASSERT_TRUE(app->Startplay2.isVisible());
        ASSERT_FALSE(app->Titlefrm.isLoaded());
    }
};

TEST_F(NewGameFlow, OkThenTwoShowsTheBoardForTwoPlayers)
{
    toSetUp();
    ASSERT_FALSE(app->kwi1.isLoaded());
    // Label1 counts from 0, so index 1 is the choice of two players.
    click(app->Startplay2.Label1[1]);
    const Module1 &m = app->module1;
    EXPECT_EQ(m.numPlayers, 2);
    EXPECT_EQ(m.computerLevel, 0);
    EXPECT_EQ(m.timeAllowed, 0);
    auto &board = app->kwi1;
    EXPECT_TRUE(board.isVisible());
    EXPECT_EQ(board.Label5[2].caption(), m.redText);
    EXPECT_TRUE(board.Label5[2].visible());
    EXPECT_TRUE(board.Label6[2].visible());
    EXPECT_FALSE(board.Label5[3].visible());
    EXPECT_FALSE(board.Label6[3].visible());
    EXPECT_FALSE(board.Label5[kwi1::kComputerNote].visible());
    EXPECT_FALSE(board.Label13->visible());
    EXPECT_FALSE(app->Startplay2.isLoaded());
    EXPECT_TRUE(app->Grey.isVisible());
    // One click comes from leaving the title screen in toSetUp, the other from Label1[1].
    EXPECT_EQ(h->soundNames(), (std::vector<std::string>{"click", "click"}));
}

TEST_F(NewGameFlow, OneThenAgainstTheComputerShowsATwoPlayerBoardWithTheLevel)
{
    toSetUp();
    click(app->Startplay2.Label1[0]);
    ASSERT_TRUE(app->Startautoplay2.isVisible());
    EXPECT_TRUE(app->kwi1.isLoaded());
    EXPECT_FALSE(app->kwi1.isVisible());
    EXPECT_EQ(app->module1.numPlayers, 1);

    click(*app->Startautoplay2.Label7);
    const Module1 &m = app->module1;
    // The computer takes the second seat, so the 1 stored by the first choice has become 2.
    EXPECT_EQ(m.numPlayers, 2);
    // No level option was clicked, so 3 is what the window gives when left untouched.
    EXPECT_EQ(m.computerLevel, 3);
    auto &board = app->kwi1;
    EXPECT_TRUE(board.isVisible());
    EXPECT_TRUE(board.Label5[2].visible());
    EXPECT_TRUE(board.Label6[2].visible());
    EXPECT_TRUE(board.Label5[kwi1::kComputerNote].visible());
    EXPECT_EQ(board.Label5[kwi1::kComputerNote].caption(),
              m.uiText(0, UiRow::ComputerIsRed) + std::string(10, ' ') + m.uiText(0, UiRow::Level3));
    EXPECT_FALSE(app->Startautoplay2.isLoaded());
    EXPECT_EQ(h->soundNames(), (std::vector<std::string>{"click", "click", "click"}));
}

} // namespace
} // namespace kw::test
