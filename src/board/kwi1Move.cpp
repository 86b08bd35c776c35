// The move: a click on a number, its scoring, the counter and the marker blink.
#include "app/App.h"
#include "app/LanguageLayout.h"
#include "board/kwi1.h"
#include "core/Bands.h"
#include "core/MediaFiles.h"
#include "core/Players.h"
#include "core/Triangle.h"

namespace kw {

namespace {

using Prop = LanguageLayout::Prop;
using LanguageLayout::keep;

// The status line's top and size for the move's points.
// clang-format off
const LanguageLayout::Fix kPointsCaption[] = {
    //                           English French German Spanish Italian Dutch Welsh
    {"Label2", -1, Prop::Top,      {keep, keep, keep, keep, keep, keep,  120}},
    {"Label2", -1, Prop::FontSize, {keep, keep, keep, keep, keep, keep,   19}},
};
// clang-format on

} // namespace

// Returns a reference so that the caller can write the score. An index outside 0..2 gives player
// 4's.
int16_t &kwi1::playerScore(int p)
{
    switch (p) {
    case 0:
        return playerScore1;
    case 1:
        return playerScore2;
    case 2:
        return playerScore3;
    default:
        return playerScore4;
    }
}

void kwi1::Label1_Click(int16_t n)
{
    // A number counts only once all four dice of this turn are shown and before the turn start.
    if (Timer1->timerEnabled() || !Label4[0].enabled() || Timer5->timerEnabled() || gameOver > 0) return;
    if (n < 1 || n > 100) return;
    Timer7->setTimerEnabled(false);
    turnCounter = Players::nextTurn(turnCounter);

    if (allowed[static_cast<size_t>(n)] == 0) {
        for (int i = 0; i <= 3; ++i)
            Label12[i].setVisible(false);
        Label13->setVisible(false);
        Label10->setVisible(true);
        Timer1->setTimerEnabled(true);
        playSound(media::sound::kBoink);
        return;
    }

    const Bands::Band &band = Bands::bandOf(n);
    const int16_t bonus = checkkwimbo(n);
    if (bonus == 0) {
        playSound(std::string(band.sound).c_str());
    } else if (bonus == Triangle::kBonus) {
        playSound(media::sound::kCash);
        Timer2->setTimerEnabled(true);
    } else {
        playSound(media::sound::kCheer2);
        Timer4->setTimerEnabled(true);
    }
    const int points = band.points + bonus;

    const int16_t p = Players::lastMoverIndex(turnCounter, m.numPlayers);
    int16_t &score = playerScore(p);
    score = static_cast<int16_t>(std::min(32767, score + points));
    Label6[p + 1].setCaption(std::to_string(score));
    m.board[static_cast<size_t>(n)] = static_cast<int16_t>(p + 1);
    if (coveredNext >= 1 && coveredNext <= 100) {
        coveredList[static_cast<size_t>(coveredNext - 1)] = n;
        coveredList[static_cast<size_t>(coveredNext)] = 0;
        ++coveredNext;
    }

    LanguageLayout::apply(*this, kPointsCaption, m.langIndex);
    Label2->setCaption(std::to_string(points) + " " + m.pointsText);

    const bool special = isSpecial(n);
    Label1[n].setVisible(false);
    forms::Image &counter = Image1[n];
    // A missing counter or marker picture leaves its image empty; the move goes on.
    showPictureOrNone(counter, Bands::counterPicture(n, p + 1, special), "Label1_Click");
    counter.setVisible(true);
    showPictureOrNone(*Image3, Bands::markerPicture(n, special), "Label1_Click");
    Image3->setLeft(counter.left());
    Image3->setTop(counter.top());

    Timer9->setTimerEnabled(true);
    Timer1->setTimerEnabled(true);
}

// Odd ticks show the marker and even ones hide it: five blinks in ten ticks, then the step returns
// to 0 for the next move.
void kwi1::Timer9_Timer()
{
    ++markerBlinkStep;
    Image3->setVisible(markerBlinkStep % 2 == 1);
    if (markerBlinkStep >= 10) {
        markerBlinkStep = 0;
        Image3->setVisible(false);
        Timer9->setTimerEnabled(false);
    }
}

} // namespace kw
