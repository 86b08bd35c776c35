#pragma once

#include "app/GameForm.h"

namespace kw {

// The one-player screen: play alone on the board the set-up screen loaded, or against the
// computer at one of three levels on a board created afresh for two.
class Startautoplay2 : public GameForm
{
  public:
    explicit Startautoplay2(App &app);
    void textshow();

    forms::Ref<forms::Label> Label4{this, "Label4"};
    forms::Array<forms::Label> Label6{this, "Label6"};
    forms::Ref<forms::Label> Label2{this, "Label2"};
    forms::Ref<forms::Image> Image2{this, "Image2"};
    forms::Array<forms::OptionButton> Option1{this, "Option1"};
    forms::Ref<forms::Label> Label1{this, "Label1"};
    forms::Ref<forms::Label> Label7{this, "Label7"};
    forms::Ref<forms::Label> Label5{this, "Label5"};
    forms::Array<forms::Label> Label3{this, "Label3"};

  protected:
    void Form_Load() override;

  private:
    void applyLanguageLayout();
    void Label1_Click();
    void Label7_Click();
    void Label3_Click(int index);
    void Option1_Click(int index);
};

} // namespace kw
