#include "core/Numeric.h"

#include "core/GameError.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <string>

namespace kw {

double leadingValue(std::string_view text)
{
    std::size_t i = 0;
    while (i < text.size() && (text[i] == ' ' || text[i] == '\t'))
        ++i;
    const std::size_t start = i;
    if (i < text.size() && text[i] == '-') ++i;
    bool digits = false;
    bool point = false;
    for (; i < text.size(); ++i) {
        const char ch = text[i];
        if (ch >= '0' && ch <= '9') {
            digits = true;
        } else if (ch == '.' && !point) {
            point = true;
        } else {
            break;
        }
    }
    if (!digits) return 0.0;
    double value = 0.0;
    const char *first = text.data() + start;
    const char *last = text.data() + i;
    const auto [ptr, ec] = std::from_chars(first, last, value, std::chars_format::fixed);
    if (ec == std::errc::result_out_of_range) {
        // Overflow when a digit before the point is not zero, else underflow towards zero.
        const bool negative = *first == '-';
        bool huge = false;
        for (const char *c = first; c < last && *c != '.'; ++c)
            if (*c >= '1' && *c <= '9') huge = true;
        const double magnitude = huge ? std::numeric_limits<double>::infinity() : 0.0;
        return negative ? -magnitude : magnitude;
    }
    (void)ptr;
    return value;
}

double roundHalfEven(double value)
{
    // nearbyint follows the current rounding mode, which is round-to-nearest-even by default;
    // spell it out so the result does not depend on the mode.
    const double floor = std::floor(value);
    const double diff = value - floor;
    if (diff < 0.5) return floor;
    if (diff > 0.5) return floor + 1.0;
    return std::fmod(floor, 2.0) == 0.0 ? floor : floor + 1.0;
}

int16_t toInt16Checked(double value)
{
    const double rounded = roundHalfEven(value);
    if (!(rounded >= std::numeric_limits<int16_t>::min() && rounded <= std::numeric_limits<int16_t>::max()))
        throw GameError("number too large for 16 bits: " + std::to_string(value));
    return static_cast<int16_t>(rounded);
}

} // namespace kw
