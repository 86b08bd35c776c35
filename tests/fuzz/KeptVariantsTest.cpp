#include "board/highscores.h"
#include "core/HighScoreTable.h"
#include "fuzz/Watchdog.h"
#include "support/Harness.h"

#include <QWidget>

namespace kw::test {
namespace {

// Language settings that a damaged or hand-edited file may hold: a whole number 0..18 is
// taken whatever its leading zeros or blanks, anything else leaves the language as it was.
class KeptLanguageSetting : public AppTest, public ::testing::WithParamInterface<std::pair<const char *, int>>
{
};

TEST_P(KeptLanguageSetting, IsTakenOnlyAsAWholeNumber)
{
    const auto [text, want] = GetParam();
    h->writeUserFile("numlang.txt", text);
    app->module1.langIndex = 4;
    app->start();
    EXPECT_EQ(app->module1.langIndex, want) << '"' << text << '"';
}

INSTANTIATE_TEST_SUITE_P(Files, KeptLanguageSetting,
                         ::testing::Values(std::pair{"3\r\n", 3}, std::pair{"007\r\n", 7},
                                           std::pair{"000000000000000000000003", 3}, std::pair{" 2", 2},
                                           std::pair{"18", 18}, std::pair{"19", 4}, std::pair{"-1", 4},
                                           std::pair{"3.0", 4}, std::pair{"99999999999999999999", 4},
                                           std::pair{"\"5\"", 5}, std::pair{"", 4}),
                         [](const auto &info) { return textName(info.param.first); });

// A damaged high-score file whose first name runs to megabytes: the window lists the name
// whole and paints at once, where laying out every character of it took minutes.
class KeptHighScores : public AppTest
{
};

TEST_F(KeptHighScores, ANameMegabytesLongIsListedAndPaintedAtOnce)
{
    fuzz::Watchdog watchdog(std::chrono::seconds(20));
    watchdog.begin("painting a name of 3 000 000 characters");
    HighScoreTable::Names names;
    HighScoreTable::Scores scores{};
    names[0] = std::string(3'000'000, 'x');
    scores[0] = 120;
    h->writeUserFile("highscores.txt", HighScoreTable::write(names, scores));
    app->highscores.show();
    EXPECT_EQ(app->highscores.Label8[0].caption(), names[0]);
    EXPECT_FALSE(app->highscores.window()->grab().isNull());
}

} // namespace
} // namespace kw::test
