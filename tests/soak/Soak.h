#pragma once

#include "forms/FormWindow.h"
#include "fuzz/StderrCatcher.h"
#include "support/Harness.h"

#include <array>
#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <random>
#include <string>

namespace kw::soak {

// One restless player at the computer: from the title screen, clicks at random among the
// visible, enabled, clickable controls of every open window through the toolkit's click
// path, types into text boxes, and lets the virtual clock run between events. After every
// event the game's invariants are checked; the first broken one ends the session.
class Session
{
  public:
    Session(uint64_t seed, const std::string &dataDir);
    ~Session();

    // Plays until the program ends or `maxEvents` events have passed;
    // returns a description of the first broken invariant, empty when none broke.
    std::string play(int maxEvents, fuzz::StderrCatcher *errors);
    int events() const { return events_; }
    // Games begun on the board, and those of them played to their end.
    int gamesBegun() const { return gamesBegun_; }
    int gamesEnded() const { return gamesEnded_; }
    // Games begun on the board by kind: "2p", "solo", "cpu1".."cpu3", then "clocks" or
    // "noclocks", "sound" or "silent", "restored" and "lang<n>" across them, and "left" for
    // those left before their end (Exit, New Game, a restore); "ended by a chain" and "ended
    // by the clocks" for those played to their end.
    const std::map<std::string, int> &kinds() const { return kinds_; }

  private:
    // A control to click, or else the close box of a window's title bar.
    struct Target
    {
        forms::Control *control;
        int weight;
        forms::FormWindow *closeBox = nullptr;
    };
    std::vector<Target> targets() const;
    void event();
    // The control actually clicked when `c` is picked.
    forms::Control *aim(forms::Control *c);
    void click(forms::Control &c);
    void type(forms::Control &c);
    void letTimeRun();
    // Empty when every invariant holds.
    std::string broken();
    std::string boardBroken();
    std::string filesBroken() const;
    void note(std::string what);

    kw::test::Harness h_;
    std::unique_ptr<App> app_;
    std::mt19937_64 rng_;
    fuzz::StderrCatcher *errors_ = nullptr;
    int events_ = 0;
    int gamesBegun_ = 0;
    int gamesEnded_ = 0;
    std::map<std::string, int> kinds_;
    bool wasOver_ = false;
    // The board game being followed: its covered count and scores at the last event, the
    // chain bonus seen, and what the board held when the game ended.
    struct Followed
    {
        bool on = false;
        int covered = 0;
        std::array<int16_t, 5> scores{};
        std::array<bool, 5> bonus{};
        std::array<int16_t, 101> coveredList{}, owners{};
    } game_;
    std::deque<std::string> log_; // the last events, for the failure message
};

} // namespace kw::soak
