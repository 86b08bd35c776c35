#pragma once

#include "board/DiceThrow.h"
#include "rules/RulesPage.h"

#include <array>
#include <cstdint>

namespace kw {

// Rules page 2: how a number is made from four dice, with a throw to try and the button
// that opens the multiplication chart.
class Kwimborules2 : public RulesPage
{
  public:
    Kwimborules2(App &app, const RulesSet &set);

    forms::Ref<forms::Label> Label2{this, "Label2"};   // Throw Dice
    forms::Array<forms::Label> Label4{this, "Label4"}; // the four dice
    forms::Ref<forms::Label> Label14{this, "Label14"}; // Cheat Chart
    forms::Ref<forms::Timer> Timer5{this, "Timer5"};   // brings the dice to rest one by one
    forms::Ref<forms::Timer> Timer8{this, "Timer8"};   // rolling faces

    // The demonstration's own throw; kept while the page is closed.
    std::array<int16_t, 5> dice{};
    int16_t diceShown = 0;

  protected:
    void applyPageLayout() override;
    void lastCaptions(int langIndex) override;

  private:
    void Label2_Click();
    void Label14_Click();
    void Timer5_Timer();
    void Timer8_Timer();

    DiceThrow diceThrow_;
};

} // namespace kw
