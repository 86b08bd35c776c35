#pragma once

#include "app/GameForm.h"

namespace kw {

class kwi1 : public GameForm
{
  public:
    explicit kwi1(App &app);
};

} // namespace kw
