/*
 * Pins down the number helpers: reading a leading value from text, rounding halves to even, and
 * narrowing to 16 bits with GameError for what does not fit.
 */
#include "core/Numeric.h"
#include "core/GameError.h"

#include <gtest/gtest.h>

#include <cmath>

namespace kw {
namespace {

TEST(Numeric, LeadingValue)
{
    struct Case
    {
        const char *text;
        double value;
    };
    // Reading stops at the first character that cannot continue the number. A plus sign or
    // exponent is not understood, so "+5" gives 0 and "1e3" gives 1.
    const Case cases[] = {
        {"600", 600}, {"  250", 250}, {"\t-40", -40}, {"12.5xyz", 12.5}, {"1.2.3", 1.2}, {"-3-4", -3},
        {".5", 0.5},  {"-.5", -0.5},  {"7.", 7},      {"", 0},           {"abc", 0},     {"-", 0},
        {".", 0},     {"- 5", 0},     {"+5", 0},      {"5 6", 5},        {"0012", 12},   {"1e3", 1},
    };
    for (const Case &c : cases)
        EXPECT_DOUBLE_EQ(leadingValue(c.text), c.value) << '"' << c.text << '"';
    // Too many digits overflow to infinity without an exception; toInt16Checked then rejects
    // infinity.
    EXPECT_TRUE(std::isinf(leadingValue(std::string(400, '9'))));
    EXPECT_EQ(leadingValue("0." + std::string(400, '0') + "1"), 0.0);
}

TEST(Numeric, RoundHalfEven)
{
    struct Case
    {
        double in, out;
    };
    const Case cases[] = {{20.5, 20},  {25.5, 26},  {0.5, 0},     {1.5, 2},     {-2.5, -2}, {-3.5, -4},
                          {2.4999, 2}, {2.5001, 3}, {-0.4, -0.0}, {100.5, 100}, {7, 7},     {1e17, 1e17}};
    for (const Case &c : cases)
        EXPECT_EQ(roundHalfEven(c.in), c.out) << c.in;
}

TEST(Numeric, ToInt16Checked)
{
    // The range applies to the rounded value: -32768.5 goes to the even -32768 and passes, while
    // 32767.5 goes to 32768 and throws.
    EXPECT_EQ(toInt16Checked(32767.0), 32767);
    EXPECT_EQ(toInt16Checked(-32768.5), -32768);
    EXPECT_EQ(toInt16Checked(12.5), 12);
    EXPECT_THROW(toInt16Checked(32767.5), GameError);
    EXPECT_THROW(toInt16Checked(-32769.0), GameError);
    EXPECT_THROW(toInt16Checked(std::nan("")), GameError);
    EXPECT_THROW(toInt16Checked(INFINITY), GameError);
}

} // namespace
} // namespace kw
