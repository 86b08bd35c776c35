/*
 * Settles the four values first and animates them afterwards: draw() fixes them, start() arms two
 * timers, and the two ticks share the count of shown dice. Dice below that count show their drawn
 * value, while the others still roll.
 */
#include "board/DiceThrow.h"

#include "services/Random.h"

#include <string>

namespace kw {

void DiceThrow::draw()
{
    for (size_t j = 0; j < 4; ++j) {
        // A draw of 0.42 gives 42 faces.
        const int repeats = static_cast<int>(random_.rnd() * 100);
        for (int k = 0; k < repeats; ++k)
            dice_[j] = face(random_.rnd());
        if (dice_[j] == 0) dice_[j] = 1;
    }
}

void DiceThrow::start(bool soundOn)
{
    reveal_->setInterval(soundOn ? kFirstRevealSound : kFirstRevealSilent);
    roll_->setInterval(soundOn ? kFirstRollSound : kFirstRollSilent);
    shown_ = 0;
    reveal_->setTimerEnabled(true);
    roll_->setTimerEnabled(true);
}

void DiceThrow::rollTick()
{
    roll_->setInterval(kRollMs);
    for (int i = shown_; i <= 3; ++i) {
        forms::Label &die = labels_[i];
        die.setEnabled(true);
        die.setCaption(std::to_string(face(random_.rnd())));
    }
    // With all four shown the loop above does nothing, and this tick ends the roll.
    if (shown_ >= 4) roll_->setTimerEnabled(false);
}

bool DiceThrow::revealTick()
{
    reveal_->setInterval(kRevealMs);
    if (shown_ < 4) {
        forms::Label &die = labels_[shown_];
        die.setEnabled(true);
        die.setCaption(std::to_string(dice_[static_cast<size_t>(shown_)]));
        ++shown_;
    }
    if (shown_ < 4) return false;
    // The roll timer is left to stop itself on its own next tick.
    reveal_->setTimerEnabled(false);
    return true;
}

} // namespace kw
