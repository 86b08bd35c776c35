#pragma once

#include "app/GameForm.h"

namespace kw {

class languages : public GameForm
{
  public:
    explicit languages(App &app);
};

} // namespace kw
