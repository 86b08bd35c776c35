#pragma once

#include "app/GameForm.h"

namespace kw {

// The multiplication chart: multipliers 1..10 against 1..50, cut off above 100, sliding
// sideways under a multiplier column that stays at the left edge.
class Cheatchart : public GameForm
{
  public:
    explicit Cheatchart(App &app);

    forms::Ref<forms::Frame> Frame2{this, "Frame2"};
    forms::Array<forms::Label> Label2{this, "Label2"};
    forms::Array<forms::Label> Label3{this, "Label3"};
    forms::Array<forms::Label> Label4{this, "Label4"};
    forms::Array<forms::Label> Label5{this, "Label5"};
    forms::Array<forms::Label> Label6{this, "Label6"};
    forms::Array<forms::Label> Label7{this, "Label7"};
    forms::Array<forms::Label> Label8{this, "Label8"};
    forms::Array<forms::Label> Label9{this, "Label9"};
    forms::Array<forms::Label> Label10{this, "Label10"};
    forms::Array<forms::Label> Label11{this, "Label11"};
    forms::Array<forms::Label> Label12{this, "Label12"};
    forms::Ref<forms::Frame> Frame1{this, "Frame1"};
    forms::Ref<forms::HScrollBar> HScroll1{this, "HScroll1"};
    forms::Ref<forms::Frame> Frame3{this, "Frame3"};

  protected:
    void Form_Load() override;

  private:
    void HScroll1_Change();
    // The eleven arrays top to bottom: the header row, then multipliers 1..10.
    const forms::Array<forms::Label> *rows_[11];
};

} // namespace kw
