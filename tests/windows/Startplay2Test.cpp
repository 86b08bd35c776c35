/*
 * Drives the set-up screen with clicks and key presses, then checks the settings it leaves in the
 * shared module1 and the windows it opens. Most tests come in through openFromTitle, which starts
 * the program, presses OK on the title and empties the sound log, so that later sound checks see
 * the test's own sounds. A click on a Label1 entry stores the settings and leads to the board, or
 * for one player to Startautoplay2. Tests of the load step set module1 by hand first, because the
 * screen reads it while loading.
 */
#include "core/MediaFiles.h"
#include "support/Harness.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QLineEdit>
#include <ostream>

namespace kw::test {
namespace {

// The set-up screen as the title screen's "OK" leaves it, on the fixture's texts.
class SetUpScreen : public AppTest
{
  protected:
    void SetUp() override { makeApp(tree.path()); }
    void openFromTitle(int lang = 0)
    {
        // The language has to be in the file before the start, since the title screen reads it
        // while loading.
        h->writeUserFile("numlang.txt", std::to_string(lang) + "\r\n");
        app->start();
        click(*app->Titlefrm.Label5);
        // OK plays a click of its own, which must not be counted in the tests.
        h->sound.played.clear();
    }
    Startplay2 &s() { return app->Startplay2; }
    FixtureTree tree;
};

// Typed texts go through the key filter; pasted ones reach the box as they are, cut to
// its four characters.
struct TimeCase
{
    const char *text;
    bool pasted;
    bool timersOn;
    int expected;
};

std::ostream &operator<<(std::ostream &os, const TimeCase &c)
{
    return os << '"' << c.text << '"' << (c.pasted ? " pasted" : " typed")
              << (c.timersOn ? ", timers on" : "");
}

class TimeBox : public SetUpScreen, public ::testing::WithParamInterface<TimeCase>
{
};

// Halves go to the even neighbour, so 5.5 and 6.5 both give 6, and a result below 5 is raised to
// 5. Leading blanks are skipped and the rest after the number is ignored: " 7x" gives 7, "1-2"
// counts as 1 and ends at 5.
TEST_P(TimeBox, GivesTheClocksTheLeadingNumberRoundedAndAtLeastFive)
{
    const auto &c = GetParam();
    openFromTitle();
    if (c.timersOn) s().Check2->setValue(1);
    // The box starts with 600, which would take up three of its four characters.
    s().Text2->setText("");
    if (c.pasted) {
        QGuiApplication::clipboard()->setText(QString::fromUtf8(c.text));
        // Pasting into the Qt widget itself goes past typeKey and so past the key filter. The
        // length limit still holds: "12345678" arrives as "1234".
        qobject_cast<QLineEdit *>(s().Text2->widget())->paste();
    } else {
        for (const char *p = c.text; *p; ++p)
            s().Text2->typeKey(*p);
    }
    click(s().Label1[1]);
    EXPECT_EQ(app->module1.timeAllowed, c.expected);
    auto &board = app->kwi1;
    EXPECT_EQ(board.Label12[0].visible(), c.timersOn);
    EXPECT_EQ(board.Label13->visible(), c.timersOn);
    if (c.timersOn) {
        EXPECT_EQ(board.Label12[1].caption(), std::to_string(c.expected));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, TimeBox,
    ::testing::Values(
        TimeCase{"600", false, true, 600}, TimeCase{"9999", false, true, 9999}, TimeCase{"-", false, true, 5},
        TimeCase{".", false, true, 5}, TimeCase{"0", false, true, 5}, TimeCase{"", false, true, 5},
        TimeCase{".5", false, true, 5}, TimeCase{"2.5", false, true, 5}, TimeCase{"4.5", false, true, 5},
        TimeCase{"5.5", false, true, 6}, TimeCase{"6.5", false, true, 6}, TimeCase{"99.5", false, true, 100},
        TimeCase{"-20", false, true, 5}, TimeCase{"-999", false, true, 5}, TimeCase{"1-2", false, true, 5},
        TimeCase{"600", false, false, 0}, TimeCase{"-20", false, false, 0},
        // Pasted: whatever the text, the same rule and the clocks' range.
        TimeCase{"12345678", true, true, 1234}, TimeCase{"1e99", true, true, 5},
        TimeCase{"abc9", true, true, 5}, TimeCase{" 7x", true, true, 7}, TimeCase{"&HFF", true, true, 5},
        TimeCase{"\u00e9\u00e9", true, true, 5}, TimeCase{"99.9", true, true, 100},
        TimeCase{"xyz", true, false, 0}),
    [](const auto &info) {
        const TimeCase &c = info.param;
        // Test names must be unique and made of letters, digits and underscores; the suffix keeps
        // "600" with and without clocks apart.
        return (c.pasted ? "pasted_" : "typed_") + textName(c.text) + (c.timersOn ? "" : "_clocksOff");
    });

// The filter drops a, Z, the blank, % and +, which leaves 1, -, . and 2; the 3 is refused because
// the box is full. Characters are judged singly, so "1-." may stand though it is no number.
TEST_F(SetUpScreen, TheTimeBoxTakesDigitsSignPointAndAtMostFourCharacters)
{
    openFromTitle();
    s().show();
    s().Check2->setValue(1);
    auto &box = *s().Text2;
    box.setText("");
    for (int code : {'1', 'a', 'Z', '-', ' ', '.', '%', '+', '2', '3'})
        box.typeKey(code);
    EXPECT_EQ(box.text(), "1-.2");
    box.typeKey(8);
    EXPECT_EQ(box.text(), "1-.");
    box.setFocus();
    // Code 13 is Enter: it adds no character and moves the focus to Check2. The box is given the
    // focus first so that the move can be seen.
    box.typeKey(13);
    EXPECT_EQ(box.text(), "1-.");
    EXPECT_EQ(s().window()->focusWidget(), s().Check2->widget());
}

TEST_F(SetUpScreen, TimersOnShowsTheTimeBoxWithItsCaptions)
{
    openFromTitle();
    EXPECT_FALSE(s().Text2->visible());
    EXPECT_EQ(s().Text2->text(), "600");
    s().Check2->setValue(1);
    EXPECT_TRUE(s().Label3[2].visible());
    EXPECT_TRUE(s().Label3[3].visible());
    EXPECT_TRUE(s().Text2->visible());
    EXPECT_TRUE(s().Text2->enabled());
    s().Check2->setValue(0);
    EXPECT_FALSE(s().Label3[2].visible());
    EXPECT_FALSE(s().Label3[3].visible());
    EXPECT_FALSE(s().Text2->visible());
    EXPECT_FALSE(s().Text2->enabled());
    EXPECT_EQ(h->soundNames(), (std::vector<std::string>{"click1", "click1"}));
}

class PlayerCount : public SetUpScreen, public ::testing::WithParamInterface<int>
{
};

// Label1 counts from 0, so three players are Label1[2]. The time, sound and computer level must
// come out the same for each number of players.
TEST_P(PlayerCount, CreatesTheBoardAfreshForTheNewSettings)
{
    const int players = GetParam();
    openFromTitle();
    Module1 &m = app->module1;
    // Settings of an earlier game that the new one must not see.
    m.computerLevel = 2;
    m.numPlayers = 4;
    m.timeAllowed = 0;
    app->kwi1.Label12[0].setCaption("stale");
    // Unloading makes the next show run the load step again, this time with the old settings in
    // place.
    s().unload();
    s().show();
    s().Check2->setValue(1);
    h->sound.played.clear();

    click(s().Label1[players - 1]);

    EXPECT_EQ(m.numPlayers, players);
    EXPECT_EQ(m.soundOn, 1);
    EXPECT_EQ(m.timeAllowed, 600);
    EXPECT_EQ(m.computerLevel, 0);
    auto &board = app->kwi1;
    for (int i = 1; i <= 4; ++i) {
        // Label5 and Label6 are indexed by player from 1, Label12 from 0: two players show rows 1
        // and 2 and clocks 0 and 1.
        EXPECT_EQ(board.Label5[i].visible(), i <= players) << i;
        EXPECT_EQ(board.Label6[i].visible(), i <= players) << i;
        // The clocks come from the board's own load step, run after the settings were stored.
        EXPECT_EQ(board.Label12[i - 1].visible(), i <= players) << i;
    }
    EXPECT_EQ(board.Label12[0].caption(), "600");
    EXPECT_EQ(board.isVisible(), players > 1);
    EXPECT_EQ(app->Startautoplay2.isVisible(), players == 1);
    EXPECT_FALSE(s().isLoaded());
    EXPECT_TRUE(app->Grey.isVisible());
    EXPECT_EQ(h->soundNames(), std::vector<std::string>{"click"});
}

INSTANTIATE_TEST_SUITE_P(Players, PlayerCount, ::testing::Values(1, 2, 3, 4),
                         ::testing::PrintToStringParamName());

TEST_F(SetUpScreen, PlaySoundOffMakesTheStartSilent)
{
    openFromTitle();
    s().Check1->setValue(0);
    EXPECT_EQ(h->soundNames(), std::vector<std::string>{"click1"}); // the shared flag was still on
    h->sound.played.clear();
    click(s().Label1[2]);
    // The unticked box reaches soundOn before the start would play its click, which is why nothing
    // is heard.
    EXPECT_EQ(app->module1.soundOn, 0);
    EXPECT_TRUE(app->kwi1.isVisible());
    EXPECT_TRUE(h->sound.played.empty());
}

// The one-player start leaves a board built for one player with the timers off. Reused for three
// players, it would show neither the third row nor a clock, so the second start has to build it
// anew.
TEST_F(SetUpScreen, ABoardLeftLoadedByTheOnePlayerScreenIsMadeAgain)
{
    openFromTitle();
    click(s().Label1[0]);
    click(app->Startautoplay2.Label3[0]); // Exit, back here with the board loaded and hidden
    ASSERT_TRUE(app->kwi1.isLoaded());
    s().Check2->setValue(1);
    click(s().Label1[2]);
    EXPECT_TRUE(app->kwi1.Label12[2].visible());
    EXPECT_TRUE(app->kwi1.Label13->visible());
    EXPECT_TRUE(app->kwi1.Label5[3].visible());
}

// Hide Desktop at load: a state other than the box's design state is a click on it.
struct HideCase
{
    int hideDesktop;
    int soundOn;
    float screenPixels;
    bool offered;
    std::vector<std::string> sounds;
};

class HideDesktop : public SetUpScreen, public ::testing::WithParamInterface<HideCase>
{
};

TEST_P(HideDesktop, FollowsTheSettingAndIsOfferedOnlyOnWideScreens)
{
    const auto &c = GetParam();
    // The screen is measured in twips, 15 to the pixel: 800 pixels are 12000 and do not offer the
    // option, 801 are 12015 and do.
    h->screen.width = c.screenPixels * 15;
    app->start();
    // The title is swapped for the backdrop by hand so that module1 can be set before the set-up
    // screen loads.
    app->Titlefrm.unload();
    app->Grey.show();
    Module1 &m = app->module1;
    m.hideDesktop = c.hideDesktop;
    m.soundOn = static_cast<int16_t>(c.soundOn);
    h->sound.played.clear();

    s().show();

    EXPECT_EQ(s().Check3->visible(), c.offered);
    EXPECT_EQ(s().Check3->value(), c.hideDesktop);
    EXPECT_EQ(m.hideDesktop, c.hideDesktop);
    // The box is designed ticked. A setting of 0 unticks it during the load, which closes the
    // backdrop and, with sound on, plays click1; a setting of 1 changes nothing and is silent.
    // This holds at 800 pixels too, where the box is hidden.
    EXPECT_EQ(app->Grey.isLoaded(), c.hideDesktop == 1);
    EXPECT_TRUE(s().isVisible());
    EXPECT_EQ(h->soundNames(), c.sounds);
}

INSTANTIATE_TEST_SUITE_P(Cases, HideDesktop,
                         ::testing::Values(HideCase{1, 1, 1280, true, {}},
                                           HideCase{0, 1, 1280, true, {"click1"}},
                                           HideCase{0, 0, 1280, true, {}}, HideCase{1, 1, 800, false, {}},
                                           HideCase{0, 1, 800, false, {"click1"}},
                                           HideCase{1, 1, 801, true, {}}),
                         [](const auto &info) {
                             const HideCase &c = info.param;
                             return std::string(c.hideDesktop ? "hide" : "keep") +
                                    (c.soundOn ? "_sound_" : "_silent_") +
                                    std::to_string(static_cast<int>(c.screenPixels)) + "px";
                         });

TEST_F(SetUpScreen, TickingHideDesktopBringsBackTheBackdropBehindTheScreen)
{
    openFromTitle();
    s().Check3->setValue(0);
    EXPECT_EQ(app->module1.hideDesktop, 0);
    EXPECT_FALSE(app->Grey.isLoaded());
    s().Check3->setValue(1);
    EXPECT_EQ(app->module1.hideDesktop, 1);
    EXPECT_TRUE(app->Grey.isVisible());
    EXPECT_TRUE(s().isVisible());
    EXPECT_EQ(h->soundNames(), (std::vector<std::string>{"click1", "click1"}));
}

// Each fixture text names its own place: T3.8 is entry 8 of language 3, so a caption from the
// wrong entry or language shows at once.
TEST_F(SetUpScreen, SpanishCaptionsAndLayout)
{
    openFromTitle(3);
    EXPECT_EQ(s().Label6->caption(), "T3.8");
    EXPECT_EQ(s().Check1->caption(), "T3.9");
    EXPECT_EQ(s().Check3->caption(), "T3.13");
    EXPECT_EQ(s().Label2->caption(), "T3.15");
    EXPECT_EQ(s().Label8->caption(), "T3.14");
    EXPECT_EQ(s().Label3[0].caption(), "T3.5");
    EXPECT_EQ(s().Label5->caption(), "T3.3");
    EXPECT_EQ(s().Label1[3].caption(), "4");
    EXPECT_FLOAT_EQ(s().Label2->font().size, 15);
    EXPECT_FLOAT_EQ(s().Label2->top(), 4560);
    EXPECT_FLOAT_EQ(s().Label8->height(), 675);
    EXPECT_FLOAT_EQ(s().Text2->top(), 3420);
    EXPECT_FLOAT_EQ(s().Check1->left(), 240);
    EXPECT_FLOAT_EQ(s().Check3->width(), 2400);
    EXPECT_FLOAT_EQ(s().Label3[2].top(), 2880); // kept in Spanish
    EXPECT_FLOAT_EQ(s().width(), 5580 + 90);
}

TEST_F(SetUpScreen, AMissingLogoFallsBackToTheBoardSizeWithTheBoxAsDesigned)
{
    tree.remove(media::kLogo);
    app->start();
    // With 0 here, a load that got as far as the option would untick it and play click1. The box
    // still at 1 and the silence show that the load stopped before that.
    app->module1.hideDesktop = 0;
    h->sound.played.clear();
    s().show();
    EXPECT_FLOAT_EQ(s().width(), 12000);
    EXPECT_FLOAT_EQ(s().height(), 9000);
    EXPECT_FALSE(s().Check3->visible());
    EXPECT_EQ(s().Check3->value(), 1);
    EXPECT_TRUE(h->sound.played.empty());
}

TEST_F(SetUpScreen, ExitEndsTheProgram)
{
    openFromTitle();
    click(s().Label3[0]);
    EXPECT_TRUE(app->ended());
    EXPECT_FALSE(app->Grey.isLoaded());
    EXPECT_TRUE(h->sound.played.empty());
}

} // namespace
} // namespace kw::test
