#pragma once

#include "forms/CaptionText.h"
#include "forms/Control.h"

namespace kw::forms {

// A push button: raised in its back colour, black text unless told otherwise.
class CommandButton : public Control
{
  public:
    using Control::Control;
    // The user's click (tests press it with this).
    void click() { fireClick(); }

  protected:
    void createWidget(QWidget *parent) override;
    void applyStyle() override;

  private:
    friend class CommandButtonWidget;
    CaptionText text_;
};

} // namespace kw::forms
