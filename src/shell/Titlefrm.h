/*
 * Declares a start menu whose load step reads the language setting before the text tables and only
 * then fills in the captions. The click handlers lead on to a new game, the restored one, the
 * language window or the guide.
 */
#pragma once

#include "app/GameForm.h"

namespace kw {

// The title screen: the program's first window and main menu; its load step is the whole
// start-up.
class Titlefrm : public GameForm
{
  public:
    explicit Titlefrm(App &app);
    void textshow();

    forms::Ref<forms::Frame> Frame1{this, "Frame1"};
    forms::Ref<forms::Label> Label4{this, "Label4"};
    forms::Ref<forms::Label> Label1{this, "Label1"};
    forms::Ref<forms::PictureBox> Picture1{this, "Picture1"};
    forms::Ref<forms::Label> Label9{this, "Label9"};
    forms::Ref<forms::Label> Label8{this, "Label8"};
    forms::Ref<forms::Label> Label6{this, "Label6"};
    forms::Ref<forms::Label> Label5{this, "Label5"};
    forms::Ref<forms::Label> Label7{this, "Label7"};
    forms::Ref<forms::Label> Label2{this, "Label2"};
    forms::Ref<forms::Label> Label3{this, "Label3"};

  protected:
    void Form_Load() override;

  private:
    // Leaves m.langIndex as it is when numlang.txt is missing or holds anything but a whole number
    // from 0 to 18.
    void readLanguageSetting();
    void loadTextTables();
    void loadNeighbourTable();
    void Label5_Click();
    void Picture1_Click();
    void Label6_Click();
    void Label8_Click();
    void Label9_Click();
    void Label7_Click();
};

} // namespace kw
