#pragma once

#include <stdexcept>
#include <string>

namespace kw {

// A run-time error of the game's world: a missing or short file, a number too large for
// 16 bits, a table index out of range, a picture that cannot be read. Event boundaries
// catch it, log it and let the program go on.
class GameError : public std::runtime_error
{
  public:
    explicit GameError(const std::string &what) : std::runtime_error(what) {}
};

} // namespace kw
