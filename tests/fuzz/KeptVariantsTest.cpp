#include "support/Harness.h"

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
                                           std::pair{"\"5\"", 5}, std::pair{"", 4}));

} // namespace
} // namespace kw::test
