#pragma once

#include "app/GameForm.h"

namespace kw {

class Startplay2 : public GameForm
{
  public:
    explicit Startplay2(App &app);
};

} // namespace kw
