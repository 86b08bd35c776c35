#pragma once

#include "app/GameForm.h"

namespace kw {

// The backdrop: a plain blue window over the whole screen behind the game windows while
// "Hide Desktop" is on.
class Grey : public GameForm
{
  public:
    explicit Grey(App &app);

  protected:
    void Form_Load() override;
};

} // namespace kw
