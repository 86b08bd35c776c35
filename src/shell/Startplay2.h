#pragma once

#include "app/GameForm.h"

#include <cstdint>

namespace kw {

// The set-up screen: player count, sound, clocks and backdrop for a new game. A player-count
// button stores the settings and creates the board afresh so that its load step reads them.
class Startplay2 : public GameForm
{
  public:
    explicit Startplay2(App &app);
    void textshow();

    forms::Ref<forms::Label> Label4{this, "Label4"};
    forms::Ref<forms::Label> Label7{this, "Label7"};
    forms::Ref<forms::Label> Label6{this, "Label6"};
    forms::Ref<forms::Image> Image2{this, "Image2"};
    forms::Ref<forms::CheckBox> Check1{this, "Check1"};
    forms::Ref<forms::CheckBox> Check2{this, "Check2"};
    forms::Array<forms::Label> Label3{this, "Label3"};
    forms::Ref<forms::TextBox> Text2{this, "Text2"};
    forms::Ref<forms::Label> Label8{this, "Label8"};
    forms::Ref<forms::CheckBox> Check3{this, "Check3"};
    forms::Ref<forms::Label> Label2{this, "Label2"};
    forms::Array<forms::Label> Label1{this, "Label1"};
    forms::Ref<forms::Label> Label5{this, "Label5"};

  protected:
    void Form_Load() override;

  private:
    void applyLanguageLayout();
    int16_t timeBoxValue() const;
    void Check1_Click();
    void Check2_Click();
    void Check3_Click();
    void Label1_Click(int index);
    void Label3_Click(int index);
    void Label6_Click();
    void Label8_Click();
    void Text2_KeyPress(int &keyAscii);
};

} // namespace kw
