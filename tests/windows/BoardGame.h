#pragma once

#include "core/Bands.h"
#include "core/BoardGeometry.h"
#include "core/LanguageSets.h"
#include "core/Players.h"
#include "support/Harness.h"

#include <algorithm>
#include <string>
#include <vector>

namespace kw::test {

// A board set up as the set-up screens leave it, played through its controls on the virtual
// clock: texts "T<language>.<row>" / "R<language>.<row>", the shipped neighbour table, the
// sound recorder and a scripted random source.
class BoardGame : public AppTest
{
  protected:
    void SetUp() override
    {
        AppTest::SetUp();
        setLanguage(0);
        for (int n = 1; n <= 100; ++n) {
            const auto row = BoardGeometry::neighbourRow(n);
            std::copy(row.begin(), row.end(), m().connArray[static_cast<size_t>(n - 1)].begin());
        }
    }

    void setLanguage(int lang)
    {
        for (int l = 0; l < LanguageSet::kCount; ++l) {
            for (int row = 1; row <= 40; ++row)
                m().uiText.set(l, row, "T" + std::to_string(l) + "." + std::to_string(row));
            for (int row = 1; row <= 64; ++row)
                m().rulesText.set(l, row, "R" + std::to_string(l) + "." + std::to_string(row));
        }
        m().langIndex = lang;
        m().copyLanguageTexts();
    }

    // A new game of `players` (1..4), shown, as the set-up screen starts it.
    void start(int16_t players, bool sound = false, int16_t timeAllowed = 0, int16_t level = 0)
    {
        m().numPlayers = players;
        m().soundOn = sound ? 1 : 0;
        m().timeAllowed = timeAllowed;
        m().computerLevel = level;
        m().hideDesktop = 1; // as the title screen leaves it
        b().unload();
        for (int i = 1; i <= players; ++i) {
            b().Label5[i].setVisible(true);
            b().Label6[i].setVisible(true);
        }
        b().show();
        h->sound.played.clear();
    }

    kwi1 &b() { return app->kwi1; }
    Module1 &m() { return app->module1; }
    forms::Timer &timer(int t)
    {
        return static_cast<forms::Timer &>(b().control("Timer" + std::to_string(t)));
    }
    int64_t now() const { return h->scheduler.now(); }
    void advance(int64_t ms) { h->scheduler.advance(ms); }
    std::vector<std::string> sounds() const { return h->soundNames(); }
    // Time from the press of Throw Dice to the fourth revealed die.
    int revealMs() { return m().soundOn == 1 ? 2250 : 1050; }

    // Presses Throw Dice with the given faces drawn (one repeat each) and waits for the reveal.
    void throwDice(std::array<int, 4> faces = {6, 5, 4, 3})
    {
        for (int f : faces)
            h->random.pushDie(f);
        click(b().Label3[kwi1::kThrowDice]);
        advance(revealMs());
    }
    // A throw, then a click on n; every number counts as makeable unless `legal` is false.
    void play(int n, bool legal = true)
    {
        throwDice();
        std::fill(b().allowed.begin() + 1, b().allowed.end(), legal ? 1.0 : 0.0);
        click(b().Label1[n]);
    }
    // Plays n and waits for the turn start.
    void playAndWait(int n, bool legal = true)
    {
        play(n, legal);
        advance(2000);
    }
    // Covers the numbers for the given player directly, as earlier moves would have.
    void cover(const std::vector<int> &numbers, int16_t player = 1)
    {
        for (int n : numbers) {
            b().Label1[n].setVisible(false);
            b().Image1[n].setPicture(Bands::counterPicture(n, player, BoardGeometry::isSpecial(n)));
            b().Image1[n].setVisible(true);
            m().board[static_cast<size_t>(n)] = player;
            b().coveredList[static_cast<size_t>(b().coveredNext - 1)] = static_cast<int16_t>(n);
            b().coveredList[static_cast<size_t>(b().coveredNext)] = 0;
            ++b().coveredNext;
        }
    }
    static std::vector<int> allBut(const std::vector<int> &left)
    {
        std::vector<int> v;
        for (int n = 1; n <= 100; ++n)
            if (std::find(left.begin(), left.end(), n) == left.end()) v.push_back(n);
        return v;
    }
    // A chain along the bottom row and up the right edge, without 100: 18 numbers.
    static std::vector<int> chainBut100()
    {
        std::vector<int> v;
        for (int p = 0; p < 10; ++p)
            v.push_back(BoardGeometry::number(0, p));
        for (int r = 1; r < 9; ++r)
            v.push_back(BoardGeometry::number(r, 9));
        return v;
    }
    // The turn caption of player 1..4 in English.
    std::string turnCaption(int player) const
    {
        return "R0." + std::to_string(Players::of(player).nameRow) + " T0.26";
    }
};

} // namespace kw::test
