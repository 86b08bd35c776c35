#include "core/FieldReader.h"
#include "core/GameError.h"

#include <gtest/gtest.h>

#include <fstream>
#include <ostream>
#include <set>
#include <sstream>
#include <string>

namespace kw {
namespace {

constexpr int kLanguages = 7; // English, French, German, Spanish, Italian, Dutch, Welsh

// One text file of the data tree: its header fields, its rows of seven columns, and the rows
// that are read but never shown.
struct TextFile
{
    const char *name;
    int headerFields;
    int firstRow;
    int rows;
    std::set<int> hiddenRows;
};

const TextFile kFiles[] = {
    {"text", 0, 1, 40, {1, 6}},
    {"rules", 0, 1, 64, {1}},
    {"languages", kLanguages, 0, 14, {}},
};

// Names the file in failure messages instead of dumping the struct's bytes.
void PrintTo(const TextFile &file, std::ostream *os)
{
    *os << file.name << ".csv";
}

std::string readData(const TextFile &file)
{
    std::ifstream in(std::string(KW_SOURCE_DATA_DIR "/text/") + file.name + ".csv", std::ios::binary);
    EXPECT_TRUE(in) << file.name << ".csv missing";
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

class TextFileTest : public ::testing::TestWithParam<TextFile>
{
  protected:
    void SetUp() override { text = readData(GetParam()); }
    std::string text;
};

// The loaders read a fixed number of fields; one more must find the end of the file, so a
// stray comma or a missing field cannot hide behind the fields that are never read.
TEST_P(TextFileTest, HoldsExactlyItsFields)
{
    const TextFile &file = GetParam();
    FieldReader reader(text);
    const int fields = file.headerFields + file.rows * kLanguages;
    for (int i = 1; i <= fields; ++i)
        ASSERT_NO_THROW(reader.readField()) << "field " << i;
    EXPECT_THROW(reader.readField(), GameError);
}

// The total alone would not notice one row short of a field and another with one too many:
// every column after the first would be shifted into the wrong language.
TEST_P(TextFileTest, EachLineIsOneRowOfSevenFields)
{
    const TextFile &file = GetParam();
    std::istringstream lines(text);
    std::string line;
    int count = 0;
    while (std::getline(lines, line)) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        ++count;
        EXPECT_EQ(FieldReader(line).remainingFields(), std::size_t(kLanguages))
            << file.name << ".csv line " << count << ": " << line;
    }
    EXPECT_EQ(count, (file.headerFields > 0 ? 1 : 0) + file.rows);
}

TEST_P(TextFileTest, NoShownTextIsEmpty)
{
    const TextFile &file = GetParam();
    FieldReader reader(text);
    for (int i = 0; i < file.headerFields; ++i)
        reader.readField();
    for (int row = file.firstRow; row < file.firstRow + file.rows; ++row) {
        for (int language = 0; language < kLanguages; ++language) {
            const std::string field = reader.readField();
            if (file.hiddenRows.count(row) == 0) {
                EXPECT_NE(field.find_first_not_of(" \t"), std::string::npos)
                    << file.name << ".csv row " << row << " language " << language;
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(DataTree, TextFileTest, ::testing::ValuesIn(kFiles),
                         [](const ::testing::TestParamInfo<TextFile> &info) {
                             return std::string(info.param.name);
                         });

} // namespace
} // namespace kw
