#pragma once

#include "app/GameForm.h"

namespace kw {

class Cheatchart : public GameForm
{
  public:
    explicit Cheatchart(App &app);
};

} // namespace kw
