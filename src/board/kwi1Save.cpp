// The saved game and the high-score check.
#include "app/App.h"
#include "board/highscores.h"
#include "board/kwi1.h"
#include "core/HighScoreTable.h"
#include "core/Numeric.h"
#include "core/SavedGame.h"
#include "forms/StepGuard.h"
#include "services/TextFile.h"

namespace kw {

// Exit in a running game from the second turn on: the game in progress goes to "lastgame.inf",
// written whole, so a failed write leaves the old file as it was and the game goes on.
void kwi1::savegame()
{
    if (gameOver != 0 || turnCounter < 1) return;
    forms::StepGuard("kwi1.savegame")([&] {
        SavedGame::Captions c;
        c.target = Label5[kTargetScore].caption();
        for (int i = 0; i < 4; ++i) {
            c.scores[static_cast<size_t>(i)] = Label6[i + 1].caption();
            c.clocks[static_cast<size_t>(i)] = Label12[i].caption();
        }
        OutputFile f(services().paths, "lastgame.inf");
        for (const std::string &line :
             SavedGame::lines(m.board, m.numPlayers, m.computerLevel, turnCounter, c, m.timeAllowed,
                              m.soundOn, static_cast<int16_t>(m.hideDesktop)))
            f.printLine(line);
        f.close();
    });
}

// The end of a game enters its score here, once: the person's against the computer, else the
// best of the score boxes. A score that enters opens the high-score window with the name box on
// the new row.
void kwi1::checkhighscore()
{
    const forms::StepGuard step("kwi1.checkhighscore");
    highscores &hs = app.highscores;
    hs.readTables();
    m.hsPendingRow = 0;
    const bool againstComputer = m.computerLevel != 0;
    std::array<double, 4> values{};
    for (int i = 0; i < 4; ++i)
        step([&] { values[static_cast<size_t>(i)] = leadingValue(Label6[i + 1].caption()); });
    const std::optional<int16_t> score = HighScoreTable::candidate(againstComputer, values);
    if (!score) return;
    const int r = HighScoreTable::enter(m.hsName, m.hsScore, againstComputer, *score);
    if (r < 0) return;
    m.hsPendingRow = r + 1;
    step([&] { hs.show(); });
    for (int row = HighScoreTable::firstRow(againstComputer); row <= HighScoreTable::lastRow(againstComputer);
         ++row) {
        step([&] {
            hs.Label8[row].setCaption(m.hsName[static_cast<size_t>(row)]);
            hs.Label9[row].setCaption(std::to_string(m.hsScore[static_cast<size_t>(row)]));
        });
    }
    step([&] {
        hs.Text1->setTop(hs.Label8[r].top() - 60);
        hs.Text1->setVisible(true);
        hs.Text1->setFocus();
    });
}

} // namespace kw
