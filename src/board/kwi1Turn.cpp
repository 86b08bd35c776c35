// The turn start and the mover's clock.
#include "app/App.h"
#include "app/LanguageLayout.h"
#include "board/kwi1.h"
#include "core/LanguageSets.h"
#include "core/MediaFiles.h"
#include "core/Numeric.h"
#include "core/Players.h"
#include "shell/TextRows.h"

#include <algorithm>

namespace kw {

namespace {

constexpr int kTurnStartMs = 2000;

using Prop = LanguageLayout::Prop;
using LanguageLayout::keep;

// The status line's top and size for the turn caption.
// clang-format off
const LanguageLayout::Fix kTurnCaption[] = {
    //                           English French German Spanish Italian Dutch Welsh
    {"Label2", -1, Prop::Top,      {keep, keep, keep, keep, keep, keep,    0}},
    {"Label2", -1, Prop::FontSize, {keep, keep, keep, keep, keep, keep,   28}},
};
// clang-format on

} // namespace

std::string kwi1::playerName(int player) const
{
    return m.rulesText(m.langIndex, Players::of(player).nameRow);
}

void kwi1::Timer1_Timer()
{
    Timer1->setInterval(kTurnStartMs);
    checkendofgame();
    if (gameOver > 0) return;

    // Every player out of time is skipped and counts a turn. The end-of-game test has made sure
    // some player has time.
    int16_t p = Players::nextMoverIndex(turnCounter, m.numPlayers);
    for (int skipped = 0; skipped < 4 && !Label6[p + 1].enabled(); ++skipped) {
        turnCounter = Players::nextTurn(turnCounter);
        p = Players::nextMoverIndex(turnCounter, m.numPlayers);
    }
    const Player &mover = Players::of(p + 1);

    LanguageLayout::apply(*this, kTurnCaption, m.langIndex);
    for (forms::Control *c : std::initializer_list<forms::Control *>{
             &Label3[kExit], &Label3[kNewGame], &Label3[kThrowDice], &*Label14, &*Label13, &*Label2})
        c->setForeColor(mover.turnColour);
    const std::string toPlay = m.uiText(m.langIndex, UiRow::ToPlay);
    const std::string name = playerName(mover.number);
    Label2->setCaption(LanguageSet::turnCaption(m.langIndex, name, toPlay));

    if (p == 1 && computerIsMover()) Label3_Click(kThrowDice);
    if (m.timeAllowed != 0) {
        for (int i = 0; i < std::min<int>(m.numPlayers, 4); ++i)
            Label12[i].setVisible(true);
        Label13->setVisible(true);
    }
    Label10->setVisible(false);
    Timer1->setTimerEnabled(false);
}

void kwi1::Timer7_Timer()
{
    if (gameOver > 0) return;
    const int16_t p = Players::nextMoverIndex(turnCounter, m.numPlayers);
    forms::Label &clock = Label12[p];
    const double left = std::clamp(leadingValue(clock.caption()) - 1, -1.0, 32767.0);
    clock.setCaption(std::to_string(static_cast<long long>(left)));
    // A clock that somehow shows no positive number runs out too rather than counting below 0.
    if (left > 0) return;
    Label6[p + 1].setEnabled(false);
    playSound(media::sound::kGong);
    Timer7->setTimerEnabled(false);
    Timer1->setTimerEnabled(true);
}

} // namespace kw
