/*
 * Drives the screen between the set-up screen and the board when one person plays, checking both
 * ways on to the board and the way back. The shared fixture runs the real click path from the
 * title, so by the time a test body acts the board is already loaded but hidden. Playing the
 * computer then changes the player count and loads the board again, while playing solo shows the
 * board as it stands. Expected texts have the form "T", language, dot, row, so "T3.18" is row 18
 * of language 3. Parameterised suites repeat the checks across languages and options.
 */
#include "core/MediaFiles.h"
#include "support/Harness.h"

#include <ostream>

namespace kw::test {
namespace {

// The one-player screen as the set-up screen's "1" opens it, clocks on so that the
// board's load step shows which player count it saw.
class OnePlayerScreen : public AppTest
{
  protected:
    void SetUp() override { makeApp(tree.path()); }
    // The language file has to exist before the start, and the check box has to be set before the
    // "1" is clicked, because that click loads the board. The sound list is emptied last, so tests
    // see just the sounds of their own clicks.
    void openFromSetUp(int lang = 0)
    {
        h->writeUserFile("numlang.txt", std::to_string(lang) + "\r\n");
        app->start();
        click(*app->Titlefrm.Label5);
        app->Startplay2.Check2->setValue(1);
        click(app->Startplay2.Label1[0]);
        h->sound.played.clear();
    }
    Startautoplay2 &s() { return app->Startautoplay2; }
    FixtureTree tree;
};

struct NoteCase
{
    int lang;
    int level; // option index
    // Spaces expected between the two texts of the note: {3, 1, 1} gives "T3.29", one space,
    // "T3.18".
    int blanks;
};

// GoogleTest prints a failing parameter through this operator.
std::ostream &operator<<(std::ostream &os, const NoteCase &c)
{
    return os << "language " << c.lang << ", option " << c.level;
}

class AgainstTheComputer : public OnePlayerScreen, public ::testing::WithParamInterface<NoteCase>
{
};

TEST_P(AgainstTheComputer, MakesATwoPlayerBoardWithTheNoteAndTheLevel)
{
    const auto &c = GetParam();
    openFromSetUp(c.lang);
    ASSERT_TRUE(s().isVisible());
    ASSERT_TRUE(s().Option1[2].value()); // "Level 3 - Hard" at every visit
    // Although an option is already selected, the shared level stays 0 until Label7 is clicked.
    EXPECT_EQ(app->module1.computerLevel, 0);
    click(s().Option1[c.level]);
    click(*s().Label7);

    const Module1 &m = app->module1;
    EXPECT_EQ(m.numPlayers, 2);
    // Option indexes start at 0 and levels at 1, so option 2 is stored as level 3.
    EXPECT_EQ(m.computerLevel, c.level + 1);
    auto &board = app->kwi1;
    const std::string l = std::to_string(c.lang);
    EXPECT_EQ(board.Label5[kwi1::kComputerNote].caption(),
              "T" + l + ".29" + std::string(static_cast<size_t>(c.blanks), ' ') + "T" + l + "." +
                  std::to_string(17 + c.level));
    EXPECT_TRUE(board.Label5[kwi1::kComputerNote].visible());
    EXPECT_TRUE(board.Label5[2].visible());
    EXPECT_TRUE(board.Label6[2].visible());
    EXPECT_FALSE(board.Label6[3].visible());
    // Red's clock: the board was loaded again after the player count changed.
    EXPECT_TRUE(board.Label12[1].visible());
    EXPECT_FALSE(board.Label12[2].visible());
    EXPECT_TRUE(board.isVisible());
    EXPECT_FALSE(s().isLoaded());
    // The same two sounds are expected for option 2, which was already selected when clicked.
    EXPECT_EQ(h->soundNames(), (std::vector<std::string>{"tink", "click"}));
}

INSTANTIATE_TEST_SUITE_P(EnglishAndSpanish, AgainstTheComputer,
                         ::testing::Values(NoteCase{0, 0, 10}, NoteCase{0, 1, 10}, NoteCase{0, 2, 10},
                                           NoteCase{3, 0, 22}, NoteCase{3, 1, 1}, NoteCase{3, 2, 22}),
                         [](const auto &info) {
                             // Test names in a suite must be unique, and a language occurs here
                             // with several options, so the option index is part of the name.
                             return languageName(info.param.lang) + "_option" +
                                    std::to_string(info.param.level);
                         });

TEST_F(OnePlayerScreen, ALanguageWithoutTextsKeepsTheNotesDesignText)
{
    openFromSetUp(9);
    // Read before the click, which is where a new note would be written.
    const std::string design = app->kwi1.Label5[kwi1::kComputerNote].caption();
    click(*s().Label7);
    // No option was clicked, so the preselected index 2 gives level 3.
    EXPECT_EQ(app->module1.computerLevel, 3);
    EXPECT_EQ(app->kwi1.Label5[kwi1::kComputerNote].caption(), design);
    EXPECT_TRUE(app->kwi1.Label5[kwi1::kComputerNote].visible());
    EXPECT_TRUE(app->kwi1.isVisible());
}

TEST_F(OnePlayerScreen, PlaySoloShowsTheBoardLoadedByOne)
{
    openFromSetUp();
    // Kept for its address alone and not dereferenced after the click, so the comparison holds no
    // risk even if the board were loaded again.
    const forms::Control *blueName = &app->kwi1.Label5[1];
    click(*s().Label1);
    const Module1 &m = app->module1;
    EXPECT_EQ(m.numPlayers, 1);
    EXPECT_EQ(m.computerLevel, 0);
    EXPECT_EQ(&app->kwi1.Label5[1], blueName); // not loaded again
    EXPECT_TRUE(app->kwi1.isVisible());
    EXPECT_FALSE(app->kwi1.Label5[kwi1::kComputerNote].visible());
    EXPECT_FALSE(app->kwi1.Label6[2].visible());
    EXPECT_FALSE(s().isLoaded());
    EXPECT_EQ(h->soundNames(), std::vector<std::string>{"click"});
}

TEST_F(OnePlayerScreen, ExitAndOneAgainStartAtLevelThree)
{
    openFromSetUp();
    click(s().Option1[0]);
    click(s().Label3[0]);
    EXPECT_FALSE(s().isLoaded());
    EXPECT_TRUE(app->Startplay2.isVisible());
    EXPECT_FALSE(app->Startplay2.Text2->visible()); // the set-up screen from its design
    EXPECT_TRUE(app->kwi1.isLoaded());
    EXPECT_FALSE(app->kwi1.isVisible());
    EXPECT_EQ(h->soundNames(), std::vector<std::string>{"tink"});

    click(app->Startplay2.Label1[0]);
    EXPECT_TRUE(s().isVisible());
    EXPECT_FALSE(s().Option1[0].value());
    EXPECT_TRUE(s().Option1[2].value());
    // The option picked on the first visit never reached the shared level, because Label7 was not
    // clicked.
    EXPECT_EQ(app->module1.computerLevel, 0);
}

struct CaptionCase
{
    int lang;
    const char *against; // nullptr: the table row
};

class AgainstCaption : public OnePlayerScreen, public ::testing::WithParamInterface<CaptionCase>
{
};

TEST_P(AgainstCaption, IsFixedForFourLanguages)
{
    const auto &c = GetParam();
    openFromSetUp(c.lang);
    const std::string l = std::to_string(c.lang);
    // The null check must come first, since a std::string cannot be built from a null pointer.
    EXPECT_EQ(s().Label7->caption(), c.against ? std::string(c.against) : "T" + l + ".21");
    EXPECT_EQ(s().Label2->caption(), "T" + l + ".16");
    EXPECT_EQ(s().Option1[1].caption(), "T" + l + ".18");
    EXPECT_EQ(s().Label1->caption(), "T" + l + ".20");
    EXPECT_EQ(s().Label3[0].caption(), "T" + l + ".5");
    EXPECT_EQ(s().Label5->caption(), "T" + l + ".3");
}

INSTANTIATE_TEST_SUITE_P(Languages, AgainstCaption,
                         ::testing::Values(CaptionCase{0, nullptr},
                                           CaptionCase{1, "Joue contre l\u2019ordinateur"},
                                           CaptionCase{2, "Gegen den Computer spielen"},
                                           CaptionCase{3, "Jugar contra el ordenador"},
                                           CaptionCase{4, "Gioca contro il computer"},
                                           CaptionCase{5, nullptr}, CaptionCase{6, nullptr}),
                         [](const auto &info) { return languageName(info.param.lang); });

TEST_F(OnePlayerScreen, GermanLayoutWidensTheOptionsAndRaisesTheButtons)
{
    openFromSetUp(2);
    for (int i = 0; i <= 2; ++i) {
        EXPECT_FLOAT_EQ(s().Option1[i].left(), 240);
        EXPECT_FLOAT_EQ(s().Option1[i].width(), 3000);
        EXPECT_FLOAT_EQ(s().Option1[i].font().size, 14);
    }
    // The options sit 480 apart: 3000, 3480, 3960.
    EXPECT_FLOAT_EQ(s().Option1[0].top(), 3000);
    EXPECT_FLOAT_EQ(s().Option1[1].top(), 3480);
    EXPECT_FLOAT_EQ(s().Option1[2].top(), 3960);
    EXPECT_FLOAT_EQ(s().Label7->top(), 4560);
    EXPECT_FLOAT_EQ(s().Label1->height(), 1275);
    EXPECT_FLOAT_EQ(s().Label2->width(), 3120);
}

TEST_F(OnePlayerScreen, AMissingLogoFallsBackToTheBoardSize)
{
    // Removed before the start, so no form can have loaded the picture yet. The screen is then
    // shown directly, without the set-up path.
    tree.remove(media::kLogo);
    app->start();
    s().show();
    EXPECT_FLOAT_EQ(s().width(), 12000);
    EXPECT_FLOAT_EQ(s().height(), 9000);
    // The caption shows that loading went on to fill in the texts after the picture was not found.
    EXPECT_EQ(s().Label7->caption(), "T0.21");
}

} // namespace
} // namespace kw::test
