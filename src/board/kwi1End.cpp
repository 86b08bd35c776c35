// The end-of-game test, the end sequence and the bonus flashes.
#include "app/App.h"
#include "app/LanguageLayout.h"
#include "board/kwi1.h"
#include "core/Bands.h"
#include "core/Colours.h"
#include "core/GameResult.h"
#include "core/MediaFiles.h"
#include "core/Numeric.h"
#include "core/Players.h"
#include "shell/TextRows.h"

#include <algorithm>

namespace kw {

namespace {

// An even count makes the flash end on its resting look: tick 10 is even, so the title stops on
// red and, for a double bonus, on "KWIMBO!".
constexpr int16_t kFlashTicks = 10;
// The end flash counts on as long as the window stays open: well before the 16-bit limit it
// steps back by an even amount, which keeps its parity and its "past 15" meaning.
constexpr int16_t kEndFlashLimit = 30000, kEndFlashStepBack = 20000;

using Prop = LanguageLayout::Prop;
using LanguageLayout::keep;

// The status line's top and size before an end text; English and Italian never change.
// clang-format off
const LanguageLayout::Fix kGameEnd[] = {
    //                           English French German Spanish Italian Dutch Welsh
    {"Label2", -1, Prop::Top,      {keep, keep, keep,  120, keep,  120,  120}},
    {"Label2", -1, Prop::FontSize, {keep, keep, keep,   19, keep,   19,   24}},
};
const LanguageLayout::Fix kChainBonusText[] = {
    {"Label2", -1, Prop::Top,      {keep,  120, keep, keep, keep, keep, keep}},
    {"Label2", -1, Prop::FontSize, {keep,   19,   24, keep, keep, keep, keep}},
};
const LanguageLayout::Fix kResult[] = {
    {"Label2", -1, Prop::Top,      {keep,  120, keep,  120, keep,  120,  120}},
    {"Label2", -1, Prop::FontSize, {keep,   19,   24,   19, keep,   22,   19}},
};
// Laid over kResult on a tie, not used alone: German has just gone to size 24 and drops to 20
// here, while the other languages keep what kResult gave them.
const LanguageLayout::Fix kTie[] = {
    {"Label2", -1, Prop::Top,      {keep, keep,  120, keep, keep, keep, keep}},
    {"Label2", -1, Prop::FontSize, {keep, keep,   20, keep, keep, keep, keep}},
};
// clang-format on

} // namespace

void kwi1::adjustStatusLine(EndMoment moment)
{
    switch (moment) {
    case EndMoment::GameEnd:
        LanguageLayout::apply(*this, kGameEnd, m.langIndex);
        break;
    case EndMoment::ChainBonus:
        LanguageLayout::apply(*this, kChainBonusText, m.langIndex);
        break;
    case EndMoment::Result:
        LanguageLayout::apply(*this, kResult, m.langIndex);
        break;
    case EndMoment::Tie:
        LanguageLayout::apply(*this, kTie, m.langIndex);
        break;
    }
}

// coveredNext is one more than the number of covered entries, so with three numbers covered the
// chain receives 4.
bool kwi1::okToCheck()
{
    return chain.okToCheck(coveredList, coveredNext);
}

// Fills pathFound, which is a reference to the flag inside chain, so checkendofgame can read the
// outcome without a copy.
void kwi1::findPath()
{
    chain.findPath(coveredList, coveredNext, m.connArray);
    Label15->setCaption(pathFound ? "Found path!" : "No  path found!");
}

// Ends the game on a finished chain or when time has run out, else opens the next throw. The chain
// is tested first, so it wins over a time-out found in the same call.
void kwi1::checkendofgame()
{
    // pathFound is read below even when okToCheck skips the search, so the reset must come first
    // or an earlier outcome could count again.
    chain.reset();
    if (okToCheck()) findPath();

    if (pathFound) {
        // turnCounter still holds the turn just played, so this names the same player Label1_Click
        // scored; the index 0..3 becomes 1..4.
        gameOver = static_cast<int16_t>(Players::lastMoverIndex(turnCounter, m.numPlayers) + 1);
        Timer1->setTimerEnabled(false);
        if (m.soundOn == 1) {
            playSound(media::sound::kCrowd);
            m.soundOn = 0;
        }
        adjustStatusLine(EndMoment::GameEnd);
        Label2->setCaption(m.gameEndText);
        Timer10->setTimerEnabled(true);
        Timer3->setTimerEnabled(true);
        return;
    }

    // Counts the score boxes both visible and enabled; a disabled box marks a player whose time is
    // up.
    int withTime = 0;
    for (int p = 1; p <= 4; ++p)
        withTime += Label6[p].visible() && Label6[p].enabled();

    // The tie value is provisional: it blocks further moves until Timer11 replaces it with the
    // result from the scores. Timer10 is skipped because no chain bonus is due.
    if (m.numPlayers > 1 && withTime == 0) {
        gameOver = GameResult::kTie; // every player out of time; the result follows
        Timer1->setTimerEnabled(false);
        adjustStatusLine(EndMoment::GameEnd);
        Label2->setCaption(m.gameEndText);
        Timer11->setTimerEnabled(true);
        Timer3->setTimerEnabled(true);
        if (m.soundOn == 1) {
            playSound(media::sound::kCrowd);
            m.soundOn = 0;
        }
        return;
    }
    // A lone player has nobody to be compared with, so Timer11 is not started; the high-score
    // check it would have made is called here instead.
    if (m.numPlayers == 1 && withTime != 1) {
        gameOver = 1;
        Timer1->setTimerEnabled(false);
        Label2->setForeColor(Players::of(1).turnColour);
        adjustStatusLine(EndMoment::GameEnd);
        Label2->setCaption(m.soloTimeoutText);
        Timer3->setTimerEnabled(true);
        if (m.soundOn == 1) {
            playSound(media::sound::kCrowd);
            m.soundOn = 0;
        }
        checkhighscore();
        return;
    }

    // Label1_Click refuses numbers while Label4[0] is disabled, so no move is possible until the
    // dice are enabled again.
    gameOver = 0;
    for (int i = 0; i <= 3; ++i)
        Label4[i].setEnabled(false);
    Label3[kThrowDice].setEnabled(true);
}

void kwi1::Timer10_Timer()
{
    // The bonus goes to the finisher the end-of-game test named. Throw Dice's colour is no guide:
    // a restored game that ends at its first turn start has never coloured it.
    const int16_t p = gameOver;
    if (p >= 1 && p <= 4) {
        forms::Label &box = Label6[p];
        // The upper bound leaves room for the bonus, so the sum never passes 32767. The bonus goes
        // into the caption alone, not into playerScore; Timer11 and checkhighscore both read the
        // captions.
        const double value = std::clamp(leadingValue(box.caption()), -32768.0, 32767.0 - Bands::kChainBonus);
        box.setCaption(std::to_string(static_cast<int>(value) + Bands::kChainBonus));
        adjustStatusLine(EndMoment::ChainBonus);
        Label2->setCaption(m.uiText(m.langIndex, UiRow::PathBonus) + " " + playerName(p));
    }
    // The result timer starts only after the bonus is in the box, since it compares the captions.
    Timer10->setTimerEnabled(false);
    Timer11->setTimerEnabled(true);
}

void kwi1::Timer11_Timer()
{
    std::array<double, 4> scores{};
    for (int p = 1; p <= 4; ++p)
        scores[static_cast<size_t>(p - 1)] = leadingValue(Label6[p].caption());
    // Replaces the chain's finisher with the result by score, so finishing the chain does not by
    // itself win; Timer3 flashes in the new player's colour from here on.
    gameOver = GameResult::of(scores);
    adjustStatusLine(EndMoment::Result);
    if (gameOver == GameResult::kTie) {
        adjustStatusLine(EndMoment::Tie);
        Label2->setForeColor(colours::kBlack);
        Label2->setCaption(m.tieText);
    } else {
        Label2->setForeColor(Players::of(gameOver).turnColour);
        const std::string *winner[] = {&m.winnerText1, &m.winnerText2, &m.winnerText3, &m.winnerText4};
        Label2->setCaption(*winner[gameOver - 1]);
    }
    checkhighscore();
    Timer11->setTimerEnabled(false);
}

void kwi1::Timer3_Timer()
{
    // For example 30000 becomes 10000 and then 10001, odd just as 30001 would have been.
    if (timer3Step >= kEndFlashLimit) timer3Step = static_cast<int16_t>(timer3Step - kEndFlashStepBack);
    ++timer3Step;
    if (timer3Step % 2 == 0) {
        if (gameOver >= 1 && gameOver <= 4) Label2->setForeColor(Players::of(gameOver).turnColour);
    } else {
        Label2->setForeColor(colours::kWhite);
        // Reached on odd steps only, so the sound flag is first cleared at step 17.
        if (timer3Step > 15) m.soundOn = 0;
    }
}

// Timer2 and Timer4 share flashStep; a move starts at most one of them, and the count returns to 0
// for the next bonus.
void kwi1::bonusFlashTick(bool doubleBonus)
{
    ++flashStep;
    const bool odd = flashStep % 2 != 0;
    Label9->setForeColor(odd ? colours::kYellow : colours::kRed);
    if (doubleBonus) Label9->setCaption(odd ? m.doubleBonusText : "KWIMBO!");
    if (flashStep >= kFlashTicks) {
        flashStep = 0;
        (doubleBonus ? Timer4 : Timer2)->setTimerEnabled(false);
    }
}

void kwi1::Timer2_Timer()
{
    bonusFlashTick(false);
}

void kwi1::Timer4_Timer()
{
    bonusFlashTick(true);
}

} // namespace kw
