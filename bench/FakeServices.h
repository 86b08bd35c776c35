#pragma once

#include "services/Services.h"
#include "services/VirtualScheduler.h"

#include <QTemporaryDir>

namespace kw::bench {

// The services of a run without a real clock, sound or screen, around the built data tree.
struct FakeServices
{
    VirtualScheduler scheduler;
    RecordingSound sound;
    FixedClock clock{3600};
    Random random{clock, 12345};
    FixedScreen screen;
    QTemporaryDir userDir;
    Paths paths{KW_BUILD_DATA_DIR, userDir.path().toStdString()};
    Services services{scheduler, sound, random, clock, screen, paths};
};

} // namespace kw::bench
