#pragma once

#include "forms/Form.h"
#include "forms/Label.h"
#include "forms/Timer.h"

#include <array>
#include <cstdint>

namespace kw {

class Random;

// One throw of four dice and its animation: the draw of the four values, the two timers'
// intervals, the rolling faces and the reveal one die at a time. The board and the rules
// guide's dice demonstration share it; what belongs to a game (the makeable numbers, the
// repeat, the dice colours, what starts after the fourth die) stays with the board.
//
// The window owns everything the routine works on and hands it over once:
//
//     DiceThrow diceThrow{Label4, Timer5, Timer8, dice, diceShown, services().random};
//
//     click:   clear the four captions; random.randomize();
//              diceThrow.draw(); diceThrow.start(m.soundOn == 1);
//              play "wav\cupdice.wav" when sound is on
//     Timer8:  diceThrow.rollTick();
//     Timer5:  if (diceThrow.revealTick()) { ...what the window starts after the fourth die }
//
// `dice` and `diceShown` are the window's own fields, so they keep their values while the
// window is unloaded; the labels and timers are touched only inside the calls.
class DiceThrow
{
  public:
    // Intervals in milliseconds: the first tick of each timer, by sound, and the later ticks.
    static constexpr int kFirstRollSound = 1200, kFirstRevealSound = 1500;
    static constexpr int kFirstRollSilent = 100, kFirstRevealSilent = 300;
    static constexpr int kRollMs = 5, kRevealMs = 250;

    DiceThrow(const forms::Array<forms::Label> &dieLabels, const forms::Ref<forms::Timer> &revealTimer,
              const forms::Ref<forms::Timer> &rollTimer, std::array<int16_t, 5> &dice, int16_t &diceShown,
              Random &random)
        : labels_(dieLabels), reveal_(revealTimer), roll_(rollTimer), dice_(dice), shown_(diceShown),
          random_(random)
    {
    }

    // A face from one draw r in [0, 1): 1..6.
    static int16_t face(double r) { return static_cast<int16_t>(static_cast<int>(r * 6) + 1); }

    // Draws dice 0..3 in turn: a count k = whole part of r x 100, then k faces of which the
    // last counts. With k = 0 a die keeps its value; a die never drawn (0) becomes 1.
    void draw();
    // diceShown = 0, the first-tick intervals by sound, both timers on.
    void start(bool soundOn);
    // A rolling tick (Timer8): fresh faces on the dice not yet revealed; stops after the fourth.
    void rollTick();
    // A reveal tick (Timer5): shows the next die's value. True when that was the fourth die;
    // the reveal timer is then off.
    bool revealTick();

  private:
    const forms::Array<forms::Label> &labels_;
    const forms::Ref<forms::Timer> &reveal_;
    const forms::Ref<forms::Timer> &roll_;
    std::array<int16_t, 5> &dice_;
    int16_t &shown_;
    Random &random_;
};

} // namespace kw
