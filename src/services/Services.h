#pragma once

#include "services/Clock.h"
#include "services/Paths.h"
#include "services/Random.h"
#include "services/Scheduler.h"
#include "services/Screen.h"
#include "services/Sound.h"

namespace kw {

// The services one run of the game uses; App owns them, every form holds a reference.
struct Services
{
    Scheduler &scheduler;
    Sound &sound;
    Random &random;
    Clock &clock;
    Screen &screen;
    Paths &paths;
};

} // namespace kw
