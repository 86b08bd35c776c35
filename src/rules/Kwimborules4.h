#pragma once

#include "rules/RulesPage.h"

namespace kw {

// Rules page 5: further moves, the timer, the end of the game, playing tips and the closing
// lines, with a winning path drawn over the end picture.
class Kwimborules4 : public RulesPage
{
  public:
    Kwimborules4(App &app, const RulesSet &set);

    forms::Ref<forms::Image> Image1{this, "Image1"};
    forms::Ref<forms::Line> Line1{this, "Line1"};
    forms::Ref<forms::Line> Line2{this, "Line2"};
    forms::Ref<forms::Line> Line3{this, "Line3"};
    forms::Ref<forms::Line> Line4{this, "Line4"};
    forms::Ref<forms::Line> Line5{this, "Line5"};
    forms::Ref<forms::Line> Line6{this, "Line6"};
    forms::Ref<forms::Line> Line7{this, "Line7"};

  protected:
    void applyPageLayout() override;
    void loadPictures() override;
};

} // namespace kw
