#pragma once

#include "rules/RulesPage.h"

namespace kw {

// Rules page 4: the triangle bonus and the double bonus, each beside its example picture.
class Kwimborules3 : public RulesPage
{
  public:
    Kwimborules3(App &app, const RulesSet &set);

    forms::Ref<forms::Image> Image1{this, "Image1"};
    forms::Ref<forms::Image> Image2{this, "Image2"};

  protected:
    void loadPictures() override;
};

} // namespace kw
