#pragma once

#include <functional>

namespace kw::test {

// Runs body in a child process and waits for it at most `seconds`. The result is the child's
// exit status (99 when it threw), or -1 when it hung (it is then killed) or did not end
// normally. Limits, a changed user and whatever a library starts stay in the child, which
// ends without cleanup.
int inChild(int seconds, const std::function<int()> &body);

} // namespace kw::test
