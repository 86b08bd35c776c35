#pragma once

#include "fakes/Fakes.h"
#include "fakes/ScriptedRandom.h"
#include "fakes/VirtualScheduler.h"
#include "services/Services.h"

#include <QTemporaryDir>
#include <string>

namespace kw {

// The services of a run without a real clock, sound or screen, for tests and benchmarks:
// a virtual clock, a sound recorder, a fixed screen and time of day, the given data tree
// and a fresh user folder.
struct FakeServices
{
    explicit FakeServices(const std::string &dataDir) : paths(dataDir, userDir.path().toStdString()) {}

    VirtualScheduler scheduler;
    RecordingSound sound;
    FixedClock clock{3600};
    ScriptedRandom random{clock, 12345};
    FixedScreen screen;
    QTemporaryDir userDir;
    Paths paths;
    Services services{scheduler, sound, random, clock, screen, paths};
};

} // namespace kw
