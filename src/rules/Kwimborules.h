#pragma once

#include "rules/RulesPage.h"

namespace kw {

// Rules page 1: a summary of the rules and getting ready to play, beside the set's start
// picture.
class Kwimborules : public RulesPage
{
  public:
    Kwimborules(App &app, const RulesSet &set);

    forms::Ref<forms::Image> Image1{this, "Image1"};

  protected:
    void loadPictures() override;
};

} // namespace kw
