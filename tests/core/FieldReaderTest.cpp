/*
 * Splits comma- and line-separated text into fields and turns single fields into 16-bit numbers,
 * checking the results against tables of cases. A reader moves forward through its text, so every
 * case builds a fresh one. One helper drains a reader until it reports no more fields, which lets
 * a whole split be compared at once. Reading past the last field and numbers outside 16 bits must
 * both throw GameError.
 */
#include "core/FieldReader.h"
#include "core/GameError.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace kw {
namespace {

// The loop trusts hasField alone: an empty text gives an empty vector, while an empty field, as in
// "a,,b", still counts as an entry.
std::vector<std::string> allFields(const std::string &text)
{
    FieldReader reader(text);
    std::vector<std::string> fields;
    while (reader.hasField())
        fields.push_back(reader.readField());
    return fields;
}

using Fields = std::vector<std::string>;

TEST(FieldReader, SplitsFields)
{
    struct Case
    {
        const char *name;
        std::string text;
        Fields fields;
    };
    // A comma promises another field, so "a," gives "a" and an empty one; a line end does not, so
    // a final CR LF adds nothing. CR LF must count as one line end, or "c\r\nd" would gain an
    // empty field.
    const Case cases[] = {
        {"commas and CR LF", "a,b,c\r\nd,e\r\n", {"a", "b", "c", "d", "e"}},
        {"LF only and CR only", "a\nb\rc", {"a", "b", "c"}},
        {"no final line end", "a,b", {"a", "b"}},
        {"blanks around a field", "  a b  ,\t c\t\r\n", {"a b", "c"}},
        {"quoted field keeps commas and blanks", "\" x, y \",z", {" x, y ", "z"}},
        {"text after the closing quote is dropped", "\"ab\"cd,e", {"ab", "e"}},
        {"quoted field spans a line end", "\"a\r\nb\",c", {"a\r\nb", "c"}},
        {"doubled quotes in a quoted field", "\"\"\"Al\"\", jr\",b", {"\"Al\", jr", "b"}},
        {"doubled quotes at the end of a quoted field", "\"a\"\"b\"\"\"\r\nc", {"a\"b\"", "c"}},
        {"unclosed quote after doubled quotes", "\"a\"\"b,c", {"a\"b,c"}},
        {"empty quoted field", "\"\",b", {"", "b"}},
        {"unclosed quote runs to the end", "\"abc,d", {"abc,d"}},
        {"quote inside a plain field", "a\"b,c", {"a\"b", "c"}},
        {"empty line", "a\r\n\r\nb\r\n", {"a", "", "b"}},
        {"two commas", "a,,b", {"a", "", "b"}},
        {"comma before a line end", "a,\r\nb", {"a", "", "b"}},
        {"comma at the end of the text", "a,", {"a", ""}},
        {"blanks only on a line", "a\r\n   \r\nb", {"a", "", "b"}},
        {"blanks after the last line end", "a\r\n  ", {"a"}},
        {"UTF-8 text and byte-order mark",
         "\xEF\xBB\xBF\xC3\xA9t\xC3\xA9,\"na\xC3\xAFve\"",
         {"\xC3\xA9t\xC3\xA9", "na\xC3\xAFve"}},
        {"empty text", "", {}},
    };
    for (const Case &c : cases)
        EXPECT_EQ(allFields(c.text), c.fields) << c.name;
}

TEST(FieldReader, CountsRemainingFieldsWithoutReading)
{
    FieldReader reader("1,2\r\n3,\r\n");
    // The fourth field is the empty one between the last comma and its line end. Counting must
    // leave the position alone, as the next read still returns "1".
    EXPECT_EQ(reader.remainingFields(), 4u);
    EXPECT_EQ(reader.readField(), "1");
    EXPECT_EQ(reader.remainingFields(), 3u);
}

TEST(FieldReader, ReadingPastTheEndThrows)
{
    FieldReader reader("only\r\n");
    EXPECT_EQ(reader.readField(), "only");
    EXPECT_FALSE(reader.hasField());
    EXPECT_THROW(reader.readField(), GameError);
    // Missing and empty differ: with no field left a numeric read throws, while an empty field
    // reads as 0.
    EXPECT_THROW(FieldReader("").readInt16(), GameError);
}

TEST(FieldReader, ReadsNumbers)
{
    struct Case
    {
        const char *field;
        int16_t value;
    };
    // Halves go to the even neighbour: 2.5 gives 2 and 3.5 gives 4. Rounding comes before the
    // range check, so -32768.5 becomes -32768 and still fits.
    const Case cases[] = {
        {"42", 42},         {" 2", 2},          {"-7", -7},           {"", 0},
        {"abc", 0},         {"12abc", 12},      {"\"15\"", 15},       {"2.5", 2},
        {"3.5", 4},         {"-2.5", -2},       {"2.51", 3},          {"32767", 32767},
        {"-32768", -32768}, {"32767.4", 32767}, {"-32768.5", -32768}, {"0042", 42},
        {"-0", 0},          {"9999", 9999},     {"-9999", -9999},     {"12345", 12345},
        {"\" -5\"", -5},    {"\"7 \"", 7},      {"1-2", 1},           {"-", 0},
    };
    for (const Case &c : cases) {
        // The second field shows that a numeric read uses up its whole field, even when it stops
        // early, as with "12abc".
        FieldReader reader(std::string(c.field) + ",end");
        EXPECT_EQ(reader.readInt16(), c.value) << c.field;
        EXPECT_EQ(reader.readField(), "end") << c.field;
    }
}

TEST(FieldReader, NumberTooLargeForSixteenBitsThrows)
{
    // 32767.5 lies halfway and rounds to the even 32768, one above the limit.
    for (const char *field : {"32768", "-32769", "32767.5", "99999999999999999999999"}) {
        FieldReader reader(field);
        EXPECT_THROW(reader.readInt16(), GameError) << field;
    }
    // readNumber has no 16-bit limit; only readInt16 narrows the value.
    FieldReader reader("100000");
    EXPECT_DOUBLE_EQ(reader.readNumber(), 100000.0);
}

} // namespace
} // namespace kw
