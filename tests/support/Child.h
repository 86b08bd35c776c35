#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>

namespace kw::test {

// Runs body in a child process and waits for it at most `seconds`. The result is the child's
// exit status (99 when it threw), or -1 when it hung (it is then killed) or did not end
// normally. Limits, a changed user and whatever a library starts stay in the child, which
// ends without cleanup.
int inChild(int seconds, const std::function<int()> &body);

} // namespace kw::test

namespace kw::test {

// For a child only: limits the address space to what is in use now plus `headroom` bytes, so
// that a larger allocation fails as it would with the memory exhausted. False when the limit
// cannot be set. Useless under the sanitizers, whose memory map is reserved up front.
bool limitMemoryToNowPlus(std::size_t headroom);

// Writes a plain 32-bit picture of w x h pixels row by row, so that no memory of its size is
// ever taken (nor left free for later) in the process.
void writeLargeBmp(const std::string &path, uint32_t w, uint32_t h);

} // namespace kw::test
