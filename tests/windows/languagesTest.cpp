/*
 * Drives the language window from the title screen and back, against a generated names file whose
 * cells tell their own column and row. SetUp writes that file and builds the app on it; open()
 * reaches the window, choose() clicks an option and ok() returns to the title. A choice takes
 * effect in memory at once, while numlang.txt is written on OK. The later tests remove or shorten
 * the names file, or block the setting file, and check that OK still leads back to the title.
 */
#include "core/LanguageSets.h"
#include "support/Harness.h"

#include <filesystem>

namespace kw::test {
namespace {

// Header "H<c>", then the name of language r in language c as "N<c>.<r>"; `fields` cuts it short.
std::string namesFile(int fields = 7 + 14 * 7)
{
    std::string out;
    for (int n = 0; n < fields; ++n) {
        // Seven columns to a row, and the header is row -1: field 0 is "H0", field 7 is "N0.0" and
        // field 104, the last of the full file, is "N6.13". With 57 fields the file breaks off
        // after "N0.7,".
        const int c = n % 7, r = n / 7 - 1;
        out += (r < 0 ? "H" + std::to_string(c) : "N" + std::to_string(c) + "." + std::to_string(r));
        out += c == 6 ? "\r\n" : ",";
    }
    return out;
}

// Must build the same text as the cells of namesFile, since expectNames compares captions with it.
std::string name(int c, int r)
{
    return "N" + std::to_string(c) + "." + std::to_string(r);
}

class LanguagesTest : public AppTest
{
  protected:
    void SetUp() override
    {
        // The file has to be in the tree before an app is built on it and the window opened.
        tree.write("text/languages.csv", namesFile());
        makeApp(tree.path());
    }
    // The title screen, then its "Change Language".
    languages &open(const std::string &setting = "")
    {
        // An empty setting writes no file at all, which is the state of a first start.
        if (!setting.empty()) h->writeUserFile("numlang.txt", setting);
        app->start();
        click(*app->Titlefrm.Label8);
        flushDeletes();
        return app->languages;
    }
    void expectNames(languages &w, int c)
    {
        // A language beyond the sets, such as 9, has no column in the file, so its captions are
        // expected empty.
        for (int i = 0; i < 14; ++i)
            EXPECT_EQ(w.Option1[i].caption(), c < LanguageSet::kCount ? name(c, i) : "") << "option " << i;
    }
    static void choose(forms::OptionButton &o)
    {
        // Options 7 to 13 are hidden and can't be chosen this way. A failed ASSERT leaves this
        // helper only; the calling test goes on.
        ASSERT_TRUE(o.widget() && o.widget()->isVisible());
        click(o);
    }
    void ok(languages &w)
    {
        click(*w.Command1);
        flushDeletes();
    }

    // Tests may change the names file here and then call makeApp again to have an app that starts
    // from the changed tree.
    FixtureTree tree;
};

TEST_F(LanguagesTest, GermanPreviewsAtOnceAndOkBringsTheTitleBackInGerman)
{
    languages &w = open();
    ASSERT_TRUE(w.isVisible());
    EXPECT_FALSE(app->Titlefrm.isLoaded());
    EXPECT_FLOAT_EQ(w.left(), (19200 - w.width()) / 2);
    EXPECT_FLOAT_EQ(w.top(), (15360 - w.height()) / 2);
    expectNames(w, 0);
    for (int i = 0; i < 14; ++i) {
        // The seven options in use are centred by their width of 2295; the other seven keep their
        // place at 2880 and stay hidden.
        EXPECT_FLOAT_EQ(w.Option1[i].left(), i < 7 ? (w.width() - 2295) / 2 : 2880) << i;
        EXPECT_EQ(w.Option1[i].visible(), i < 7) << i;
        EXPECT_EQ(w.Option1[i].value(), i == 0) << i;
    }
    EXPECT_EQ(w.Label5->caption(), "T0.3");
    EXPECT_EQ(w.Command1->caption(), "T0.4");
    w.window()->close(); // no close box: "OK" is the only way out
    EXPECT_TRUE(w.isVisible());

    choose(w.Option1[2]);
    expectNames(w, 2);
    EXPECT_EQ(w.Label5->caption(), "T2.3");
    EXPECT_EQ(w.Command1->caption(), "T2.4");
    EXPECT_EQ(app->module1.langIndex, 2);
    EXPECT_EQ(app->module1.exitText, "T2.5");
    // The preview has changed the language in memory, but nothing is on disk before OK.
    EXPECT_EQ(h->userFile("numlang.txt"), "<missing>");

    ok(w);
    EXPECT_EQ(h->userFile("numlang.txt"), "2\r\n");
    EXPECT_FALSE(w.isLoaded());
    Titlefrm &t = app->Titlefrm;
    ASSERT_TRUE(t.isVisible());
    EXPECT_EQ(t.Label5->caption(), "T2.4");
    // The whole picture of 240 rows at 15 twips each; English shows fewer rows.
    EXPECT_FLOAT_EQ(t.Picture1->height(), 3600);
    EXPECT_TRUE(h->soundNames().empty());
    click(*t.Label9); // the picture takes it outside English
    EXPECT_FALSE(app->TeacherGuide.isLoaded());
}

TEST_F(LanguagesTest, OkWritesTheLastChoice)
{
    struct Case
    {
        std::string setting;
        std::vector<int> clicks;
        int opensOn;
        std::string written;
    };
    // Of several clicks the last one counts: 1, 5, 3 writes 3. With no click, OK writes back the
    // language the window opened on, even 9.
    const Case cases[] = {
        {"", {}, 0, "0\r\n"},          {"4\r\n", {}, 4, "4\r\n"}, {"", {1, 5, 3}, 0, "3\r\n"},
        {"1\r\n", {6, 0}, 1, "0\r\n"}, {"9\r\n", {}, 9, "9\r\n"}, // a named language without texts
        {"9\r\n", {6}, 9, "6\r\n"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE("setting " + c.setting + " clicks " + std::to_string(c.clicks.size()));
        // A new app for each case: the third one has no setting and must open on 0, although the
        // second has just written 4.
        makeApp(tree.path());
        languages &w = open(c.setting);
        EXPECT_TRUE(w.Option1[c.opensOn].value());
        expectNames(w, c.opensOn);
        for (int i : c.clicks)
            choose(w.Option1[i]);
        ok(w);
        EXPECT_EQ(h->userFile("numlang.txt"), c.written);
        // stoi stops at the line end, so "4\r\n" gives 4.
        EXPECT_EQ(app->module1.langIndex, std::stoi(c.written));
        EXPECT_TRUE(app->Titlefrm.isVisible());
    }
}

TEST_F(LanguagesTest, FailedLoadFallsBackToCentreFormAndOkStillWrites)
{
    struct Case
    {
        const char *what;
        std::string setting;
        int names; // fields of the names file; -1 = no file
        std::string written;
    };
    // A missing or short names file keeps the language of the setting. Setting 15 lies beyond the
    // 14 options, 0 to 13, and ends as 0 even with a full file.
    const Case cases[] = {
        {"no names file", "", -1, "0\r\n"},
        {"short names file", "", 7 + 50, "0\r\n"},
        {"no names file, German", "2\r\n", -1, "2\r\n"},
        {"a setting without an option", "15\r\n", 105, "0\r\n"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        if (c.names < 0)
            tree.remove("text/languages.csv");
        else
            tree.write("text/languages.csv", namesFile(c.names));
        // Built after the file was changed, so that no names read for the case before can serve
        // here.
        makeApp(tree.path());
        languages &w = open(c.setting);
        // The fallback size, still centred on the screen: (19200 - 12000) / 2 = 3600 and (15360 -
        // 9000) / 2 = 3180.
        EXPECT_FLOAT_EQ(w.width(), 12000);
        EXPECT_FLOAT_EQ(w.height(), 9000);
        EXPECT_FLOAT_EQ(w.left(), 3600);
        EXPECT_FLOAT_EQ(w.top(), 3180);
        // Selecting the current language is no click: nothing of a preview happened.
        EXPECT_EQ(w.Option1[0].caption(), "English");
        ok(w);
        EXPECT_EQ(h->userFile("numlang.txt"), c.written);
        EXPECT_TRUE(app->Titlefrm.isVisible());
    }
}

TEST_F(LanguagesTest, NamesReadEarlierServeWhenTheFileIsGoneLater)
{
    // The first visit reads the names; they must outlive the closed window.
    ok(open());
    tree.remove("text/languages.csv");
    click(*app->Titlefrm.Label8);
    flushDeletes();
    languages &w = app->languages;
    // The fallback width proves that the second load did fail, so the names below come from the
    // first visit.
    EXPECT_FLOAT_EQ(w.width(), 12000);
    choose(w.Option1[3]);
    expectNames(w, 3);
}

TEST_F(LanguagesTest, UnwritableSettingStillReturnsInTheChosenLanguage)
{
    // A folder with the setting file's name makes the write fail. It has to be there before OK is
    // clicked.
    std::filesystem::create_directory(h->paths.resolve("numlang.txt"));
    languages &w = open();
    choose(w.Option1[2]);
    ok(w);
    EXPECT_FALSE(w.isLoaded());
    EXPECT_EQ(app->module1.langIndex, 2);
    ASSERT_TRUE(app->Titlefrm.isVisible());
    EXPECT_EQ(app->Titlefrm.Label5->caption(), "T2.4");
}

} // namespace
} // namespace kw::test
