// The board's buttons, the dice throw and its reveal.
#include "app/App.h"
#include "board/kwi1.h"
#include "core/Colours.h"
#include "core/MediaFiles.h"
#include "core/Players.h"
#include "rules/Cheatchart.h"
#include "shell/Startplay2.h"
#include "shell/Titlefrm.h"

namespace kw {

using namespace colours;

void kwi1::Label3_Click(int16_t index)
{
    // Common first steps of the three buttons.
    Label10->setVisible(false);
    // The dice wear the box colours of the player whose turn the status line shows; any other
    // colour there becomes the dice's face, with white text on blue and red only.
    const uint32_t status = Label2->foreColor();
    const int16_t player = Players::byTurnColour(status);
    const uint32_t back = player != 0 ? Players::of(player).boxColour : status;
    const uint32_t fore =
        player != 0 ? Players::of(player).textColour : (back == kBlue || back == kRed ? kWhite : kBlack);
    for (int i = 0; i <= 3; ++i) {
        forms::Label &die = Label4[i];
        die.setCaption("");
        die.setBackColor(back);
        die.setForeColor(fore);
    }
    algCount1 = algCount2 = algCount3 = 0;
    std::fill(allowed.begin() + 1, allowed.end(), 0.0);
    making.algResults1.fill(0);
    making.algResults2.fill(0);
    making.algResults3.fill(0);

    switch (index) {
    case kExit:
        if (gameOver == 0 && turnCounter > 0) savegame();
        app.Titlefrm.show();
        app.Cheatchart.unload();
        unload();
        playSound(media::sound::kClick);
        break;
    case kNewGame:
        coveredList.fill(0);
        coveredNext = 1;
        std::fill(m.board.begin() + 1, m.board.end(), int16_t{0});
        app.Startplay2.show();
        app.Cheatchart.unload();
        unload();
        playSound(media::sound::kClick);
        break;
    case kThrowDice: {
        Label3[kThrowDice].setEnabled(false);
        services().random.randomize();
        // Throw again, unseen, while no free number can be made. With no free number at all
        // (a full board, which always holds a chain) one throw is all there is.
        for (;;) {
            diceThrow.draw();
            allowednumbers();
            allowednumbers2();
            int unplayable = 0, covered = 0;
            for (int n = 1; n <= 100; ++n) {
                const bool owned = isCovered(n);
                covered += owned;
                unplayable += owned || allowed[static_cast<size_t>(n)] == 0;
            }
            if (unplayable < 100 || covered == 100) break;
        }
        diceThrow.start(m.soundOn == 1);
        playSound(media::sound::kCupDice);
        break;
    }
    default:
        break;
    }
}

void kwi1::Label14_Click()
{
    app.Cheatchart.show();
}

void kwi1::Timer8_Timer()
{
    diceThrow.rollTick();
}

void kwi1::Timer5_Timer()
{
    if (!diceThrow.revealTick()) return;
    if (computerIsMover()) Timer6->setTimerEnabled(true);
    if (m.timeAllowed != 0) Timer7->setTimerEnabled(true);
}

} // namespace kw
