/*
 * Checks that each language number finds its own set and that numbers outside the range find none,
 * then that the turn caption puts colour and words in the order the language needs.
 */
#include "core/LanguageSets.h"

#include <gtest/gtest.h>

namespace kw {
namespace {

TEST(LanguageSets, EachSetStandsAtItsLanguageAndNothingLiesOutside)
{
    for (int l = 0; l < LanguageSet::kCount; ++l) {
        // An assertion that stops the test, because the next line dereferences the result.
        ASSERT_NE(LanguageSet::find(l), nullptr) << l;
        EXPECT_EQ(LanguageSet::find(l)->index, l);
    }
    EXPECT_EQ(LanguageSet::find(LanguageSet::Welsh)->suffix, std::string("we"));
    // The values just below and just above the valid range, and one further out.
    for (int l : {-1, LanguageSet::kCount, 9})
        EXPECT_EQ(LanguageSet::find(l), nullptr) << l;
}

// Languages 1, 3 and 4 put the words before the colour.
TEST(LanguageSets, TheTurnCaptionsWordOrder)
{
    struct Case
    {
        int lang;
        const char *caption;
    };
    const Case cases[] = {{0, "Blue to Play"},
                          {1, "to Play Blue"},
                          {2, "Blue to Play"},
                          {3, "to Play Blue"},
                          {4, "to Play Blue"},
                          {5, "Blue to Play"},
                          {6, "Blue to Play"},
                          // Outside the sets the words come first.
                          {-1, "to Play Blue"},
                          {7, "to Play Blue"}};
    for (const Case &c : cases)
        EXPECT_EQ(LanguageSet::turnCaption(c.lang, "Blue", "to Play"), c.caption) << c.lang;
}

} // namespace
} // namespace kw
