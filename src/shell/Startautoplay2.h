#pragma once

#include "app/GameForm.h"

namespace kw {

class Startautoplay2 : public GameForm
{
  public:
    explicit Startautoplay2(App &app);
};

} // namespace kw
