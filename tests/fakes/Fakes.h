#pragma once

#include "services/Clock.h"
#include "services/Screen.h"
#include "services/Sound.h"

#include <string>
#include <vector>

namespace kw {

// A time of day that stands still until the test moves it.
class FixedClock : public Clock
{
  public:
    explicit FixedClock(double s = 0) : seconds(s) {}
    double secondsSinceMidnight() const override { return seconds; }
    double seconds;
};

// A screen of a fixed size that counts how often the pointer was made busy.
class FixedScreen : public Screen
{
  public:
    FixedScreen(float w = 1280 * 15, float h = 1024 * 15) : width(w), height(h) {}
    float widthTwips() const override { return width; }
    float heightTwips() const override { return height; }
    void setBusy(bool b) override
    {
        busy = b;
        if (b) ++busyCount;
    }
    float width, height;
    bool busy = false;
    int busyCount = 0;
};

// Tests: remembers what was played, in order.
class RecordingSound : public Sound
{
  public:
    bool play(const std::string &path) override
    {
        played.push_back(path);
        return true;
    }
    std::vector<std::string> played;
};

} // namespace kw
