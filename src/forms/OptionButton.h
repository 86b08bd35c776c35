#pragma once

#include "forms/CaptionText.h"
#include "forms/Control.h"

namespace kw::forms {

// An option button: a sunken white disc with a black dot. The options of one container form a group:
// selecting one clears the others. Selecting an option that was not selected is a click, whether the user or
// the program does it; the user's click on a selected option is a click too.
class OptionButton : public Control
{
  public:
    using Control::Control;
    bool value() const { return value_; }
    void setValue(bool v);

  protected:
    void createWidget(QWidget *parent) override;
    void applyStyle() override;

  private:
    void select(bool fromUser);
    bool value_ = design_.value != 0;
    CaptionText text_;
};

} // namespace kw::forms
