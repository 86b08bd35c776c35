#pragma once

#include "forms/Control.h"

namespace kw::forms {

// A horizontal scroll bar. A change of value is reported once the value has settled:
// at once for the arrows, the track and the program, at release for a dragged thumb.
class HScrollBar : public Control
{
  public:
    using Control::Control;
    int value() const { return value_; }
    void setValue(int v);
    int min() const { return min_; }
    int max() const { return max_; }
    void setRange(int min, int max);
    int smallChange() const { return small_; }
    int largeChange() const { return large_; }
    void setSteps(int smallChange, int largeChange);

  protected:
    void createWidget(QWidget *parent) override;
    void applyStyle() override;

  private:
    void changed(int v);
    int value_ = design_.value;
    int min_ = design_.min, max_ = design_.max;
    int small_ = design_.smallChange, large_ = design_.largeChange;
};

} // namespace kw::forms
