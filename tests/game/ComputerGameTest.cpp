#include "board/highscores.h"
#include "board/kwi1.h"
#include "shell/Startautoplay2.h"
#include "shell/Startplay2.h"
#include "shell/Titlefrm.h"
#include "support/Harness.h"

namespace kw::test {
namespace {

class ComputerGame : public AppTest, public ::testing::WithParamInterface<int>
{
};

// From the title screen by clicks: the person plays Blue, always the lowest free makeable
// number, the computer plays Red at the level chosen, until the game ends; the person's score
// then enters the table of games against the computer.
TEST_P(ComputerGame, IsPlayedToItsEnd)
{
    const int level = GetParam();
    app->start();
    click(*app->Titlefrm.Label5);
    app->Startplay2.Check1->setValue(0); // no sound: the shorter timeline
    click(app->Startplay2.Label1[0]);
    click(app->Startautoplay2.Option1[level - 1]);
    click(*app->Startautoplay2.Label7);
    kwi1 &b = app->kwi1;
    ASSERT_TRUE(b.isVisible());
    ASSERT_EQ(app->module1.computerLevel, level);

    int personMoves = 0, computerMoves = 0;
    for (int step = 0; step < 20000 && b.gameOver == 0; ++step) {
        const bool personToMove = b.turnCounter % 2 != 0; // Red moves after an even turn
        if (personToMove && b.Label3[kwi1::kThrowDice].enabled() && !b.Timer1->timerEnabled() &&
            !b.Label4[0].enabled()) {
            click(b.Label3[kwi1::kThrowDice]);
        } else if (personToMove && b.Label4[0].enabled() && !b.Timer5->timerEnabled() &&
                   !b.Timer1->timerEnabled()) {
            for (int n = 1; n <= 100; ++n) {
                if (b.Label1[n].visible() && b.allowed[static_cast<size_t>(n)] == 1) {
                    click(b.Label1[n]);
                    ++personMoves;
                    break;
                }
            }
        }
        const int16_t before = b.turnCounter;
        h->scheduler.advance(100);
        if (b.turnCounter != before && before % 2 == 0 && b.turnCounter == before + 1 && !personToMove)
            ++computerMoves;
    }
    ASSERT_GT(b.gameOver, 0) << "the game did not end";
    EXPECT_GT(personMoves, 10);
    EXPECT_GT(computerMoves, 10);
    int red = 0;
    for (int n = 1; n <= 100; ++n)
        red += app->module1.board[static_cast<size_t>(n)] == 2;
    EXPECT_EQ(red, computerMoves); // every computer move was legal and covered a number

    // The end sequence reaches the high scores.
    h->scheduler.advance(4000);
    highscores &hs = app->highscores;
    ASSERT_TRUE(hs.isVisible());
    EXPECT_EQ(app->module1.hsPendingRow, 6);
    for (char ch : std::string("Kim"))
        hs.Text1->typeKey(ch);
    click(hs.Label3[0]);
    const std::string file = h->userFile("highscores.txt");
    EXPECT_NE(file.find("\r\nKim\r\n " + b.Label6[1].caption() + " \r\n"), std::string::npos) << file;
}

INSTANTIATE_TEST_SUITE_P(Levels, ComputerGame, ::testing::Values(1, 2, 3),
                         ::testing::PrintToStringParamName());

} // namespace
} // namespace kw::test
