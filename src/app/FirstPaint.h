#pragma once

namespace kw {

// For the start-up benchmark: when KW_FIRST_PAINT is set, the first window painted on screen
// prints "first-paint <CLOCK_MONOTONIC nanoseconds> <CPU nanoseconds of the process so far>"
// and the program quits. Otherwise nothing. Call after the QApplication is made.
void quitAtFirstPaintIfAsked();

} // namespace kw
