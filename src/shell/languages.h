#pragma once

#include "app/GameForm.h"
#include "shell/TextTable.h"

namespace kw {

// The language window: the languages by name in the current language, each click a live
// preview; "OK" makes the choice lasting and goes back to the title screen.
class languages : public GameForm
{
  public:
    explicit languages(App &app);

    forms::Ref<forms::Label> Label4{this, "Label4"};
    forms::Ref<forms::Label> Label7{this, "Label7"};
    forms::Array<forms::OptionButton> Option1{this, "Option1"};
    forms::Ref<forms::CommandButton> Command1{this, "Command1"};
    forms::Ref<forms::Label> Label5{this, "Label5"};

    // Cell (c, r): the name of language r written in language c. Kept while unloaded.
    TextTable langNames{19, 21};

  protected:
    void Form_Load() override;

  private:
    void loadLanguageNames();
    void showNames();
    void Option1_Click(int index);
    void Command1_Click();

    // Set while the load step selects the current language, which is no user's choice.
    bool selecting_ = false;
};

} // namespace kw
