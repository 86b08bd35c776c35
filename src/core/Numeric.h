#pragma once

#include <cstdint>
#include <string_view>

namespace kw {

// The leading numeric value of a text: after any leading blanks (spaces, tabs), an optional minus
// sign, then digits with at most one decimal point, read up to the first character that does not
// fit; 0 when there are no digits. " 12.5xyz" gives 12.5, "-3-4" gives -3, "1.2.3" gives 1.2,
// "abc", "", "-" and "." give 0. Overlong digit strings give +-infinity.
double leadingValue(std::string_view text);

// Nearest whole number, a value exactly halfway going to the even one (20.5 -> 20, 25.5 -> 26,
// -2.5 -> -2).
double roundHalfEven(double value);

// Rounds half to even and converts to a 16-bit integer; throws GameError when the rounded value
// lies outside -32768..32767 or is not a number.
int16_t toInt16Checked(double value);

} // namespace kw
