#pragma once

#include "forms/CaptionText.h"
#include "forms/Control.h"

class QCheckBox;

namespace kw::forms {

// A check box: a sunken white square with a black mark. Its value is 0 or 1; a change of value, by the user
// or by the program, is a click.
class CheckBox : public Control
{
  public:
    using Control::Control;
    int value() const { return value_; }
    void setValue(int v);

  protected:
    void createWidget(QWidget *parent) override;
    void applyStyle() override;

  private:
    int value_ = design_.value;
    CaptionText text_;
};

} // namespace kw::forms
