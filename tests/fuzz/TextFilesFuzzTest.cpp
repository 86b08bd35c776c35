#include "core/FieldReader.h"
#include "core/LanguageSets.h"
#include "fuzz/FileFuzz.h"

#include <algorithm>

namespace kw::fuzz {
namespace {

constexpr uint64_t kVariants = 1000; // per file; make fuzz runs many more

std::vector<std::string> cells(const TextTable &t, int rows)
{
    std::vector<std::string> out;
    for (int row = 1; row <= rows; ++row)
        for (int lang = 0; lang < LanguageSet::kCount; ++lang)
            out.push_back(t(lang, row));
    return out;
}

// What a table load leaves: the fields read in order, the old cells past the last one.
void expectTable(const TextTable &t, int rows, const std::vector<std::string> &before,
                 const std::vector<std::string> &fields)
{
    const std::vector<std::string> now = cells(t, rows);
    for (size_t i = 0; i < now.size(); ++i) {
        const std::string &want = i < fields.size() ? fields[i] : before[i];
        if (now[i] != want) {
            ADD_FAILURE() << "cell " << i << " holds " << now[i].size() << " bytes, expected " << want.size();
            return;
        }
    }
}

struct Table
{
    const char *file;
    int rows;
    TextTable Module1::*table;
};

class TextTableFuzz : public FileFuzz, public ::testing::WithParamInterface<Table>
{
};

// Both text tables: a damaged file stops its load where the fields run out, the title screen
// takes the board-sized fallback, and the captions stay those of the last whole load.
TEST_P(TextTableFuzz, LoadsWholeOrStopsWhereTheFieldsRunOut)
{
    const Table t = GetParam();
    app->start();
    Module1 &m = app->module1;
    const std::string rel = std::string(t.file).replace(4, 1, "/");
    fuzz(t.file, dataFile(rel), kVariants, [&](const Variant &v, uint64_t i) {
        const std::vector<std::string> before = cells(m.*t.table, t.rows);
        const std::string footer = m.footerText;
        reload(app->Titlefrm);
        const size_t wanted = static_cast<size_t>(t.rows) * 7;
        const std::vector<std::string> fields = fieldsOf(v, wanted);
        expectTable(m.*t.table, t.rows, before, fields);
        const bool whole = fields.size() == wanted;
        EXPECT_EQ(fellBack(app->Titlefrm), !whole);
        EXPECT_TRUE(app->Titlefrm.isVisible());
        // The copies are refreshed only by a whole load.
        EXPECT_EQ(m.footerText, whole ? m.uiText(m.langIndex, 3) : footer);
        if (whole) {
            EXPECT_EQ(app->Titlefrm.Label2->caption(), m.footerText);
        }
        paintNow(app->Titlefrm, i);
    });
}

INSTANTIATE_TEST_SUITE_P(Files, TextTableFuzz,
                         ::testing::Values(Table{"text\\text.csv", 40, &Module1::uiText},
                                           Table{"text\\rules.csv", 64, &Module1::rulesText}),
                         [](const auto &info) { return info.index == 0 ? "text" : "rules"; });

// The language setting: a whole number 0..18 is taken, anything else leaves the language as
// it was; the title screen itself always loads whole.
TEST_F(FileFuzz, LanguageSettingIsTakenOrIgnored)
{
    Module1 &m = app->module1;
    app->start();
    h->writeUserFile("numlang.txt", "3\r\n");
    fuzz("numlang.txt", userFile("numlang.txt"), kVariants, [&](const Variant &v, uint64_t i) {
        const int before = static_cast<int>(i % 7); // start from every language
        m.langIndex = before;
        reload(app->Titlefrm);
        const std::vector<std::string> f = fieldsOf(v, 1);
        std::string field = f.empty() ? "" : f[0];
        field.erase(0, field.find_first_not_of(" \t") == std::string::npos ? field.size()
                                                                           : field.find_first_not_of(" \t"));
        const bool digits = !field.empty() && std::all_of(field.begin(), field.end(),
                                                          [](char c) { return c >= '0' && c <= '9'; });
        const size_t nonZero = field.find_first_not_of('0');
        const std::string value = nonZero == std::string::npos ? "0" : field.substr(nonZero);
        if (digits && value.size() <= 2 && std::stoi(value) <= 18) {
            EXPECT_EQ(m.langIndex, std::stoi(value)) << "field \"" << field << "\"";
        } else if (digits || field.empty()) {
            EXPECT_EQ(m.langIndex, before) << "field \"" << field << "\"";
        }
        EXPECT_GE(m.langIndex, 0);
        EXPECT_LE(m.langIndex, 18);
        EXPECT_FALSE(fellBack(app->Titlefrm));
        // Only in English is the picture cut short to uncover the Teachers' Guide button.
        EXPECT_EQ(app->Titlefrm.Picture1->height() == 3000, m.langIndex == 0);
        EXPECT_EQ(app->Titlefrm.Label5->caption(), m.okText);
    });
}

// The neighbour table: 600 numbers read in order; one too large for 16 bits or too few
// fields stop the reading with the entries read so far in place. An entry off the board
// is never stored, so the chain search cannot leave the table.
TEST_F(FileFuzz, NeighbourTableLoadsWholeOrStopsAtTheFailingField)
{
    Module1 &m = app->module1;
    app->start();
    fuzz("connarray.dat", dataFile("connarray.dat"), kVariants, [&](const Variant &v, uint64_t) {
        const auto before = m.connArray;
        reload(app->Titlefrm);
        auto want = before;
        size_t read = 0;
        if (readable(v)) {
            FieldReader r(v.bytes);
            try {
                for (; read < 600; ++read) {
                    const int16_t n = r.readInt16();
                    want[read / 6][read % 6] = (n >= 0 && n <= 100) ? n : 0;
                }
            } catch (const GameError &) {
            }
        }
        EXPECT_EQ(m.connArray, want) << read << " entries read";
        EXPECT_EQ(fellBack(app->Titlefrm), read < 600);
        for (size_t k = 0; k <= 6; ++k)
            EXPECT_EQ(m.connArray[100][k], 0);
        for (size_t n = 0; n <= 100; ++n)
            EXPECT_EQ(m.connArray[n][6], 0);
    });
}

// The language names: a damaged file leaves the window at the board's size but usable,
// and "OK" still writes the setting and goes back to the title screen.
TEST_F(FileFuzz, LanguageWindowLoadsWholeOrFallsBackUsable)
{
    Module1 &m = app->module1;
    auto &w = app->languages;
    fuzz("text\\languages.csv", dataFile("text/languages.csv"), kVariants, [&](const Variant &v, uint64_t i) {
        std::vector<std::string> before;
        for (int r = 0; r <= 13; ++r)
            for (int c = 0; c < LanguageSet::kCount; ++c)
                before.push_back(w.langNames(c, r));
        reload(w);
        std::vector<std::string> fields = fieldsOf(v, 105);
        const bool whole = fields.size() == 105;
        fields.erase(fields.begin(), fields.begin() + static_cast<long>(std::min<size_t>(7, fields.size())));
        for (size_t k = 0; k < before.size(); ++k) {
            const std::string &want = k < fields.size() ? fields[k] : before[k];
            ASSERT_EQ(w.langNames(static_cast<int>(k % 7), static_cast<int>(k / 7)), want) << "name " << k;
        }
        EXPECT_EQ(fellBack(w), !whole);
        paintNow(w, i);
        if (whole) {
            for (int k = 0; k <= 13; ++k)
                EXPECT_EQ(w.Option1[k].caption(), w.langNames(m.langIndex, k));
        }
        if (i % 16 == 0) {
            kw::test::clickAt(*w.Command1);
            kw::test::flushDeletes();
            EXPECT_FALSE(w.isLoaded());
            EXPECT_TRUE(app->Titlefrm.isVisible());
            EXPECT_EQ(read(userFile("numlang.txt")), "0\r\n");
            app->Titlefrm.unload();
        }
    });
}

// The teachers' settings: the four texts read so far are shown, the rest stay empty; the
// page itself always loads whole.
TEST_F(FileFuzz, TeachersSettingsShowWhatWasRead)
{
    auto &w = app->TeacherGuide;
    fuzz("teacherguide.csv", dataFile("teacherguide.csv"), kVariants, [&](const Variant &v, uint64_t i) {
        reload(w);
        const std::vector<std::string> f = fieldsOf(v, 4);
        const std::string shown[4] = {w.Label3[2].caption(), w.Label3[3].caption(), w.Label3[1].caption(),
                                      w.Label5->caption()};
        for (size_t k = 0; k < 4; ++k)
            EXPECT_EQ(shown[k], k < f.size() ? f[k] : std::string()) << "text " << k;
        EXPECT_FALSE(fellBack(w));
        paintNow(w, i);
    });
}

} // namespace
} // namespace kw::fuzz
