#pragma once

#include <functional>

class QObject;

namespace kw {

// Runs `then` once the first window has been painted on screen and the events waiting then
// have been handled; never if `context` goes first.
void whenFirstPaintedAndIdle(QObject *context, std::function<void()> then);

// For the start-up benchmark: when KW_FIRST_PAINT is set, the first window painted on screen
// prints "first-paint <CLOCK_MONOTONIC nanoseconds> <CPU nanoseconds of the process so far>"
// and the program quits. When KW_FIRST_CLICK is "<clicked> <answer>" (object names of widgets),
// the first paint is followed by half a second of idle time, as a user takes to click; then a
// press and release arrive at the centre of the clicked widget, and once a frame that paints
// the answer is drawn the program prints "first-click <nanoseconds from the press>" and quits.
// Otherwise nothing. Call after the QApplication is made.
void quitAtFirstPaintIfAsked();

} // namespace kw
