#include "core/FieldReader.h"
#include "core/GameError.h"

#include <gtest/gtest.h>

#include <fstream>
#include <ostream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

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

// The rows of a text file as the field reader sees them: a line end inside a quoted field is
// a line break of that text and ends no row.
std::vector<std::string> rowsOf(const std::string &text)
{
    std::vector<std::string> rows(1);
    bool quoted = false, closed = false, fieldStart = true;
    for (const char ch : text) {
        if (!quoted && ch == '\n') {
            if (!rows.back().empty() && rows.back().back() == '\r') rows.back().pop_back();
            rows.emplace_back();
            closed = false;
            fieldStart = true;
            continue;
        }
        rows.back() += ch;
        if (ch == '"' && (quoted || closed || fieldStart)) {
            // A quote right after the closing one is a doubled quote inside the field.
            closed = quoted;
            quoted = !quoted;
        } else {
            closed = false;
        }
        fieldStart = !quoted && (ch == ',' || (fieldStart && (ch == ' ' || ch == '\t')));
    }
    if (rows.back().empty()) rows.pop_back();
    return rows;
}

// The total alone would not notice one row short of a field and another with one too many:
// every column after the first would be shifted into the wrong language.
TEST_P(TextFileTest, EachRowHoldsSevenFields)
{
    const TextFile &file = GetParam();
    const std::vector<std::string> rows = rowsOf(text);
    for (std::size_t i = 0; i < rows.size(); ++i)
        EXPECT_EQ(FieldReader(rows[i]).remainingFields(), std::size_t(kLanguages))
            << file.name << ".csv row " << i + 1 << ": " << rows[i];
    EXPECT_EQ(rows.size(), std::size_t((file.headerFields > 0 ? 1 : 0) + file.rows));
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
