#pragma once

#include <QString>
#include <gtest/gtest.h>

namespace kw::test {

// What a test run in a process of its own printed, and how it ended.
struct FreshRun
{
    bool finished = false; // false: it hung and was killed
    int exitCode = -1;
    QString out, err;
};

// Runs the test `suite`.Child of this program in a new process (not a fork: nothing this one
// has loaded or made is there), for at most `seconds`.
FreshRun runFresh(const char *suite, int seconds);

// What the test `suite`.Child printed, run as runFresh runs it; a hang or a failure of the
// child fails the calling test.
QString freshOutput(const char *suite, int seconds);

// Registers the test `suite`.Child, made by `make`, only in the process runFresh starts for it.
bool registerFreshChild(const char *suite, const char *file, int line, ::testing::Test *(*make)());

} // namespace kw::test
