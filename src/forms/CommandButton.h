#pragma once

#include "forms/Control.h"

namespace kw::forms {

// A standard push button.
class CommandButton : public Control
{
  public:
    using Control::Control;
    // The user's click (tests press it with this).
    void click() { fireClick(); }

  protected:
    void createWidget(QWidget *parent) override;
    void applyStyle() override;
};

} // namespace kw::forms
