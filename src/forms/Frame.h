#pragma once

#include "forms/Control.h"

namespace kw::forms {

// A frame: an opaque container with its own twip coordinates, with an optional etched
// single border.
class Frame : public Control
{
  public:
    using Control::Control;

  protected:
    void createWidget(QWidget *parent) override;
};

} // namespace kw::forms
