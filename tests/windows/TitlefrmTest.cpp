/*
 * Starts the program over a small file tree and checks how the title screen loads, how it copes
 * with missing or damaged files and where its buttons lead. The load has a fixed order: interface
 * texts, rules, captions and copied words, picture, neighbour table. It stops at the first file
 * that fails, keeps what was read so far and gives the window the board's size. Files and old
 * settings therefore have to be in place before the start or show. The teachers' guide and the
 * backdrop are also opened directly.
 */
#include "core/LanguageSets.h"
#include "core/MediaFiles.h"
#include "fuzz/StderrCatcher.h"
#include "support/Harness.h"

#include <QCloseEvent>
#include <QCoreApplication>

namespace kw::test {
namespace {

class TitleOnFixture : public AppTest
{
  protected:
    void SetUp() override { makeApp(tree.path()); }
    FixtureTree tree;
};

struct LanguageFileCase
{
    const char *content; // nullptr: no file
    int before;
    int expected;
};

class LanguageFile : public TitleOnFixture, public ::testing::WithParamInterface<LanguageFileCase>
{
};

// A leading blank is accepted, and 7 is taken although it is past the languages that have texts.
// Words, an empty file, -1 and 99 leave the old value, and none of them counts as a load failure.
TEST_P(LanguageFile, OnlyAWholeNumberNamingAColumnIsTaken)
{
    const auto &c = GetParam();
    if (c.content) h->writeUserFile("numlang.txt", c.content);
    app->module1.langIndex = c.before;
    app->Titlefrm.show();
    EXPECT_EQ(app->module1.langIndex, c.expected);
    EXPECT_FLOAT_EQ(app->Titlefrm.width(), 5580 + 90); // the load step did not fail
}

INSTANTIATE_TEST_SUITE_P(Cases, LanguageFile,
                         ::testing::Values(LanguageFileCase{nullptr, 0, 0}, LanguageFileCase{nullptr, 3, 3},
                                           LanguageFileCase{"3\r\n", 0, 3}, LanguageFileCase{" 2\r\n", 0, 2},
                                           LanguageFileCase{"7\r\n", 0, 7}, LanguageFileCase{"abc\r\n", 4, 4},
                                           LanguageFileCase{"99\r\n", 4, 4}, LanguageFileCase{"-1\r\n", 4, 4},
                                           LanguageFileCase{"", 5, 5}),
                         [](const auto &info) {
                             const LanguageFileCase &c = info.param;
                             return (c.content ? textName(c.content) : "noFile") + "_from" +
                                    std::to_string(c.before);
                         });

TEST_F(TitleOnFixture, StartUpLoadsEverythingAndSetsTheCaptions)
{
    // Switched off first, so that the 1 below can only come from the start-up.
    app->module1.soundOn = 0;
    app->start();
    const Module1 &m = app->module1;
    EXPECT_EQ(m.soundOn, 1);
    EXPECT_EQ(m.uiText(6, 40), "T6.40");
    EXPECT_EQ(m.rulesText(6, 64), "R6.64");
    EXPECT_EQ(m.okText, "T0.4");
    EXPECT_EQ(m.blueText, "R0.37");
    // The array counts from 0 but holds hexagon numbers from 1, with 0 for no neighbour:
    // connArray[0] belongs to hexagon 1 and connArray[99] to hexagon 100.
    EXPECT_EQ(m.connArray[0][0], 3); // hexagon 1 touches 3 and 2
    EXPECT_EQ(m.connArray[0][1], 2);
    EXPECT_EQ(m.connArray[0][2], 0);
    EXPECT_EQ(m.connArray[99][0], 98);
    auto &t = app->Titlefrm;
    EXPECT_EQ(t.Label2->caption(), "T0.3");
    EXPECT_EQ(t.Label5->caption(), "T0.4");
    EXPECT_EQ(t.Label6->caption(), "T0.7");
    EXPECT_EQ(t.Label7->caption(), "T0.5");
    EXPECT_EQ(t.Label8->caption(), "T0.2");
    EXPECT_TRUE(t.Picture1->hasPicture());
    EXPECT_TRUE(t.isVisible());
    EXPECT_TRUE(h->sound.played.empty());
}

// Which steps of the start-up ran when one file is missing or short.
struct BrokenFileCase
{
    const char *file;
    const char *content; // nullptr: removed
    // In the order of the load: once one step has failed, the later ones are false too.
    bool uiLoaded, copiesSet, picture, neighbours;
};

class BrokenFile : public TitleOnFixture, public ::testing::WithParamInterface<BrokenFileCase>
{
};

TEST_P(BrokenFile, TheLoadStopsThereAndFallsBackToTheBoardSize)
{
    const auto &c = GetParam();
    if (c.content)
        tree.write(c.file, c.content);
    else
        tree.remove(c.file);
    app->start();
    const Module1 &m = app->module1;
    EXPECT_EQ(m.uiText(0, 1) == "T0.1", c.uiLoaded);
    EXPECT_EQ(m.okText == "T0.4", c.copiesSet);
    EXPECT_EQ(app->Titlefrm.Label5->caption() == "T0.4", c.copiesSet);
    EXPECT_EQ(app->Titlefrm.Picture1->hasPicture(), c.picture);
    // Rows are stored as they are read. The damaged table has a single row, so hexagon 1 has its
    // neighbours although the load fails after it.
    EXPECT_EQ(m.connArray[0][0] == 3, c.neighbours);
    EXPECT_FLOAT_EQ(app->Titlefrm.width(), 12000);
    EXPECT_FLOAT_EQ(app->Titlefrm.height(), 9000);
    EXPECT_TRUE(app->Titlefrm.isVisible());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, BrokenFile,
    ::testing::Values(BrokenFileCase{"text/text.csv", nullptr, false, false, false, false},
                      BrokenFileCase{"text/rules.csv", "a,b,c\r\n", true, false, false, false},
                      BrokenFileCase{media::kTitle, nullptr, true, true, false, false},
                      BrokenFileCase{media::kTitle, "not a picture", true, true, false, false},
                      BrokenFileCase{"connarray.dat", "3,2,0,0,0,0\r\n", true, true, true, true}),
    [](const auto &info) {
        return wordsName(info.param.file) + (info.param.content ? "_damaged" : "_removed");
    });

// A text file that is missing or ends too soon: the title screen says on stderr which file it
// is and why, "OK" stays on the title and says it again, and Exit and the window manager's
// close box still end the program.
struct DamagedTextCase
{
    const char *name;
    const char *file;
    std::string content; // empty: removed
    const char *logged;
};

std::ostream &operator<<(std::ostream &os, const DamagedTextCase &c)
{
    return os << c.name;
}

class DamagedText : public TitleOnFixture, public ::testing::WithParamInterface<DamagedTextCase>
{
};

TEST_P(DamagedText, SaysWhichFileAndWhyAndTheProgramCanStillBeLeft)
{
    const auto &c = GetParam();
    if (c.content.empty())
        tree.remove(c.file);
    else
        tree.write(c.file, c.content);
    for (const bool closeBox : {false, true}) {
        SCOPED_TRACE(closeBox ? "the close box" : "Exit");
        // Each way out ends the program, so each gets a program of its own on the same damaged
        // tree.
        makeApp(tree.path());
        fuzz::StderrCatcher errors;
        app->start();
        EXPECT_NE(errors.take().find(std::string("kwimbo: Titlefrm.Form_Load: ") + c.logged),
                  std::string::npos);
        click(*app->Titlefrm.Label5);
        EXPECT_TRUE(app->Titlefrm.isVisible());
        // The handler's name tells this message from the one of the load step, so it proves that
        // OK tried the files again.
        EXPECT_NE(errors.take().find(std::string("kwimbo: Titlefrm.Label5_Click: ") + c.logged),
                  std::string::npos);
        if (closeBox) {
            QCloseEvent close;
            // sendEvent delivers the event before it returns, so its effect can be checked at once
            // and the event may live on the stack.
            QCoreApplication::sendEvent(app->Titlefrm.window(), &close);
        } else {
            click(*app->Titlefrm.Label7);
        }
        EXPECT_TRUE(app->ended());
        EXPECT_FALSE(app->Titlefrm.isLoaded());
    }
}

// The totals follow from the size of the tables: 40 entries in 7 languages make 280 fields, 64
// rules entries make 448. The messages write the path with a backslash although the tree uses a
// slash.
INSTANTIATE_TEST_SUITE_P(
    Cases, DamagedText,
    ::testing::Values(DamagedTextCase{"text_ends_early", "text/text.csv", FixtureTree::table('T', 40, 141),
                                      "text\\text.csv is damaged: it ends after 141 of its 280 fields"},
                      DamagedTextCase{"rules_ends_early", "text/rules.csv", "a,b,c\r\n",
                                      "text\\rules.csv is damaged: it ends after 3 of its 448 fields"},
                      DamagedTextCase{"text_missing", "text/text.csv", "",
                                      "text\\text.csv cannot be read: "}),
    [](const ::testing::TestParamInfo<DamagedTextCase> &info) { return std::string(info.param.name); });

// The board has 100 hexagons, so 999 and -4 name none and are stored as 0. The valid 4 after the
// -4 keeps its place in the row.
TEST_F(TitleOnFixture, ANeighbourOffTheBoardIsReadAsNone)
{
    std::string table = "3,2,0,0,0,999\r\n-4,4,3,1,0,0\r\n";
    // The table needs all 100 rows, or the load would fail for that reason; two are written above,
    // so the count starts at 3.
    for (int n = 3; n <= 100; ++n)
        table += "0,0,0,0,0,0\r\n";
    tree.write("connarray.dat", table);
    app->start();
    EXPECT_EQ(app->module1.connArray[0][5], 0);
    EXPECT_EQ(app->module1.connArray[1][0], 0);
    EXPECT_EQ(app->module1.connArray[1][1], 4);
}

struct LayoutCase
{
    int lang;
    float teachersLeft, pictureHeight, restartLeft, restartWidth;
};

class Layout : public TitleOnFixture, public ::testing::WithParamInterface<LayoutCase>
{
};

// In English the picture is 3000 high and Label6 runs from 780 to 4755. In the other cases they
// grow to 3600 and to 420 up to 5175, and a click no longer reaches Label9.
TEST_P(Layout, EnglishUncoversTheTeachersGuide)
{
    const auto &c = GetParam();
    h->writeUserFile("numlang.txt", std::to_string(c.lang) + "\r\n");
    app->start();
    auto &t = app->Titlefrm;
    EXPECT_FLOAT_EQ(t.Label9->left(), c.teachersLeft);
    EXPECT_FLOAT_EQ(t.Picture1->height(), c.pictureHeight);
    EXPECT_FLOAT_EQ(t.Label6->left(), c.restartLeft);
    EXPECT_FLOAT_EQ(t.Label6->width(), c.restartWidth);
    // Languages past Welsh have names but no texts.
    EXPECT_EQ(t.Label6->caption(), c.lang < LanguageSet::kCount ? "T" + std::to_string(c.lang) + ".7" : "");
    // A click where the Teachers' Guide button is reaches it only when it is uncovered.
    click(*t.Label9);
    EXPECT_EQ(app->TeacherGuide.isVisible(), c.lang == 0);
}

// Language 7 is the first without texts: it shares the layout of language 2, but its caption is
// empty.
INSTANTIATE_TEST_SUITE_P(Cases, Layout,
                         ::testing::Values(LayoutCase{0, 780, 3000, 780, 3975},
                                           LayoutCase{2, 720, 3600, 420, 4755},
                                           LayoutCase{7, 720, 3600, 420, 4755}),
                         [](const auto &info) { return languageName(info.param.lang); });

TEST_F(TitleOnFixture, OkAndThePictureStartANewGame)
{
    for (bool viaPicture : {false, true}) {
        makeApp(tree.path());
        app->start();
        // Traces of an earlier game, which must be gone once the set-up screen is open.
        app->module1.board[17] = 2;
        app->module1.restoringGame = 1;
        if (viaPicture)
            click(*app->Titlefrm.Picture1);
        else
            click(*app->Titlefrm.Label5);
        EXPECT_EQ(app->module1.board[17], 0);
        EXPECT_EQ(app->module1.restoringGame, 0);
        EXPECT_EQ(app->module1.hideDesktop, 1);
        EXPECT_TRUE(app->Grey.isVisible());
        EXPECT_TRUE(app->Startplay2.isVisible());
        EXPECT_FALSE(app->Titlefrm.isLoaded());
        EXPECT_EQ(h->soundNames(), std::vector<std::string>{"click"});
    }
}

TEST_F(TitleOnFixture, OkStaysOnTheTitleWhenTheTextsCannotBeRead)
{
    app->start();
    // Removed only after a good start: OK reads the texts again, and a failure has to come before
    // anything is closed, opened or played.
    tree.remove("text/rules.csv");
    click(*app->Titlefrm.Label5);
    EXPECT_TRUE(app->Titlefrm.isVisible());
    EXPECT_FALSE(app->Grey.isLoaded());
    EXPECT_FALSE(app->Startplay2.isLoaded());
    EXPECT_TRUE(h->sound.played.empty());
}

TEST_F(TitleOnFixture, ChangeLanguageSwapsTheTitleForTheLanguageWindow)
{
    app->start();
    click(*app->Titlefrm.Label8);
    EXPECT_FALSE(app->Titlefrm.isLoaded());
    EXPECT_TRUE(app->languages.isVisible());
    EXPECT_TRUE(h->sound.played.empty());
}

TEST_F(TitleOnFixture, TeachersGuideOpensBesideTheTitleAndExitClosesEverything)
{
    app->module1.computerLevel = 2;
    app->start();
    click(*app->Titlefrm.Label9);
    EXPECT_TRUE(app->TeacherGuide.isVisible());
    EXPECT_TRUE(app->Titlefrm.isVisible());
    EXPECT_EQ(app->module1.computerLevel, 0);
    EXPECT_TRUE(app->TeacherGuide.Image2->hasPicture());
    EXPECT_FLOAT_EQ(app->TeacherGuide.width(), 5580 + 90);
    EXPECT_EQ(app->TeacherGuide.Label3[0].caption(), "Exit");
    // The guide is a second open window, and Exit on the title must close it as well, or it would
    // outlive the title.
    click(*app->Titlefrm.Label7);
    EXPECT_TRUE(app->ended());
    EXPECT_FALSE(app->TeacherGuide.isLoaded());
    EXPECT_FALSE(app->Titlefrm.isLoaded());
    EXPECT_TRUE(h->sound.played.empty());
}

TEST_F(TitleOnFixture, TeachersGuideTextLinesDoNothingAndExitClosesIt)
{
    // The quoted field holds a comma and must stay one field. Were it split, the fourth field
    // would be the phone line and Label5 would not show "Notice".
    tree.write("teacherguide.csv", "Help line,\"1 Main Street, Town\",Phone 123,Notice\r\n");
    app->TeacherGuide.show();
    auto &g = app->TeacherGuide;
    EXPECT_EQ(g.Label3[3].caption(), "1 Main Street, Town");
    EXPECT_EQ(g.Label5->caption(), "Notice");
    for (int i = 1; i <= 3; ++i)
        click(g.Label3[i]);
    EXPECT_TRUE(g.isVisible());
    click(g.Label3[0]);
    EXPECT_FALSE(g.isLoaded());
}

TEST_F(TitleOnFixture, TeachersGuideWithoutItsLogoTakesTheBoardSize)
{
    tree.remove(media::kLogo);
    app->TeacherGuide.show();
    EXPECT_FLOAT_EQ(app->TeacherGuide.width(), 12000);
    EXPECT_TRUE(app->TeacherGuide.isVisible());
}

TEST_F(TitleOnFixture, TheBackdropIsTheBoardBlueOverTheWholeScreen)
{
    app->Grey.show();
    // The colour is stored as blue, green, red: D7 is 215, 87 is 135 and 31 is 49, which gives the
    // QColor(49, 135, 215) expected below.
    EXPECT_EQ(app->Grey.backColor(), 0xD78731u);
    EXPECT_FLOAT_EQ(app->Grey.width(), h->screen.widthTwips());
    // grab renders the window into a pixmap, so the painted colour is checked too and not just the
    // property.
    const QImage shot = app->Grey.window()->grab().toImage();
    EXPECT_EQ(QColor(shot.pixel(5, 5)), QColor(49, 135, 215));
}

} // namespace
} // namespace kw::test
