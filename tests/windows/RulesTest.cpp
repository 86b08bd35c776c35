/*
 * Drives the rules guide through its windows, by showing pages, clicking their labels and reading
 * captions, positions and stacking back. The fixture loads the language texts first; a test then
 * picks a language, opens a page of a set and unloads it where a later step counts the open pages
 * or needs a new load. Set and language are separate inputs: the set picks the window and its
 * layout, the language current at load picks the text rows. The dice tests at the end script the
 * random source before a click and then move the scheduler's clock by hand, so each stage of a
 * throw falls at a known time.
 */
#include "board/kwi1.h"
#include "core/MediaFiles.h"
#include "rules/Cheatchart.h"
#include "rules/Kwimborules2.h"
#include "rules/RulesGuide.h"
#include "shell/Startplay2.h"
#include "shell/TextRows.h"
#include "shell/Titlefrm.h"
#include "support/Harness.h"

namespace kw::test {
namespace {

// The rules guide on the real data tree, its texts loaded as at start-up.
class RulesTest : public AppTest
{
  protected:
    void SetUp() override
    {
        // The base goes first: loadTexts works on the app, which must exist by then.
        AppTest::SetUp();
        loadTexts();
    }
    // Loading the title screen is what reads the texts, and they outlast its unload. The app's
    // pictures test calls this again after makeApp, because the new app needs its own texts.
    void loadTexts()
    {
        app->Titlefrm.ensureLoaded();
        app->Titlefrm.unload();
        flushDeletes();
    }
    void useLanguage(int lang)
    {
        // The index is set before the copy, which takes the texts of the language it finds there.
        // Pages already open keep the captions they were loaded with.
        m().langIndex = lang;
        m().copyLanguageTexts();
    }
    Module1 &m() { return app->module1; }
    RulesGuide &rules() { return app->rules; }
    RulesPage &open(int set, int page)
    {
        // The window is made at the first request and is the same object afterwards, so a
        // reference kept by a test can still be asked isLoaded() after the page has closed.
        RulesPage &p = rules().page(set, page);
        p.show();
        return p;
    }
    // The pages of all seven sets that are loaded, by window name.
    std::vector<std::string> loadedPages()
    {
        std::vector<std::string> names;
        // madePage makes nothing and gives null for a page not yet asked for, so counting has no
        // side effect. Names come out by set and then by page, whatever the order of opening, and
        // expected lists must be written that way.
        for (int s = 0; s < RulesSet::kCount; ++s)
            for (int p = 1; p <= RulesSet::kPages; ++p)
                if (RulesPage *page = rules().madePage(s, p); page && page->isLoaded())
                    names.push_back(page->name());
        return names;
    }
    using Names = std::vector<std::string>;
};

TEST_F(RulesTest, ThirtyFiveWindowsUnderTheirNames)
{
    // None is made before it is asked for; each is made once.
    for (int s = 0; s < RulesSet::kCount; ++s)
        for (int p = 1; p <= RulesSet::kPages; ++p)
            EXPECT_EQ(rules().madePage(s, p), nullptr);
    // A name is the stem, the page's part and the set's suffix: s = 1, p = 3 gives
    // "Kwimborules2bfr". From page 3 on the part no longer matches the page number: page 4 is "3"
    // and page 5 is "4".
    const char *const parts[] = {"", "2", "2b", "3", "4"};
    const char *const suffixes[] = {"", "fr", "ge", "sp", "it", "du", "we"};
    for (int s = 0; s < RulesSet::kCount; ++s)
        for (int p = 1; p <= RulesSet::kPages; ++p)
            EXPECT_EQ(rules().page(s, p).name(), std::string("Kwimborules") + parts[p - 1] + suffixes[s]);
    // Addresses are compared, not names, to show that asking again returns the same window.
    EXPECT_EQ(rules().madePage(1, 3), &rules().page(1, 3));
    EXPECT_EQ(&rules().page(6, 5), &rules().page(6, 5));
}

TEST_F(RulesTest, CaptionsComeFromTheRowsOfTheLanguageAtLoad)
{
    // Label1(1) to Label1(labels) take consecutive rows beginning at firstRow.
    struct PageRows
    {
        int page, labels, firstRow;
    };
    // Page 3 runs from row 26 to 26 + 15 - 1 = 40, while page 4 begins at 42, so row 41 belongs to
    // none of these runs and the first rows cannot be worked out by adding up the label counts.
    const PageRows table[] = {{1, 11, 7}, {2, 8, 18}, {3, 15, 26}, {4, 10, 42}, {5, 13, 52}};
    for (int lang : {0, 2}) {
        useLanguage(lang);
        for (const PageRows &t : table) {
            SCOPED_TRACE("language " + std::to_string(lang) + ", page " + std::to_string(t.page));
            // The German set's page shows the current language's rows, whatever its set.
            RulesPage &p = open(3, t.page);
            EXPECT_EQ(p.Label1[0].caption(), m().rulesText(lang, 2));
            for (int i = 1; i <= t.labels; ++i)
                EXPECT_EQ(p.Label1[i].caption(), m().rulesText(lang, t.firstRow + i - 1))
                    << "Label1(" << i << ")";
            EXPECT_EQ(p.Label3[0].caption(), m().exitText);
            // The same page is opened again for the next language, and only a new load reads the
            // captions again.
            p.unload();
        }
    }
}

TEST_F(RulesTest, IndicatorAndPageButtons)
{
    struct Case
    {
        int page;
        const char *indicator, *button1, *button2; // nullptr: no such button
    };
    // The buttons are numbered by place in the array, not by direction: button 1 leads on from
    // pages 1 to 4 but back from page 5, which has no next page.
    const Case table[] = {
        {1, "Page 1 of 5", ">> Next Page", nullptr},
        {2, "Page 2 of 5", ">> Next Page", "<< Previous Page"},
        {3, "Page 3 of 5", ">> Next Page", "<< Previous Page"},
        {4, "Page 4 of 5", ">> Next Page", "<< Previous Page"},
        {5, "Page 5 of 5", "<< Previous Page", nullptr},
    };
    for (const Case &c : table) {
        SCOPED_TRACE("page " + std::to_string(c.page));
        RulesPage &p = open(0, c.page);
        EXPECT_EQ(p.Label1[70].caption(), c.indicator);
        EXPECT_EQ(p.Label3[0].caption(), "Exit");
        EXPECT_EQ(p.Label3[1].caption(), c.button1);
        // Existence is checked in both directions, so a stray second button on page 1 or 5 fails
        // as surely as one that is lacking on pages 2 to 4.
        EXPECT_EQ(p.Label3.exists(2), c.button2 != nullptr);
        if (c.button2) {
            EXPECT_EQ(p.Label3[2].caption(), c.button2);
        }
        p.unload();
    }
}

TEST_F(RulesTest, ZoneTableRangesWithTheSetsPrefix)
{
    struct Case
    {
        int set;
        const char *first, *last;
    };
    const Case table[] = {
        {0, "1 to 15", "91 to 100"}, {1, "De 1 à 15", "De 91 à 100"}, {4, "da 1 a 15", "da 91 a 100"}};
    const char *const rewards[7] = {"10", "20", "50", "100", "200", "300", "500"};
    // Zone k has its range in Label1(16 + k), its colour in Label1(9 + k) and its reward here. The
    // reward indexes run down from 28 to 23 and then jump to 30, so the last zone, k = 6, is made
    // of labels 22, 15 and 30.
    const int rewardLabels[7] = {28, 27, 26, 25, 24, 23, 30};
    for (const Case &c : table) {
        SCOPED_TRACE("set " + std::to_string(c.set));
        useLanguage(c.set);
        RulesPage &p = open(c.set, 3);
        EXPECT_EQ(p.Label1[16].caption(), c.first);
        EXPECT_EQ(p.Label1[22].caption(), c.last);
        EXPECT_EQ(p.Label1[9].caption(), m().rulesText(c.set, RulesRow::Orange));
        for (int k = 0; k < static_cast<int>(std::size(rewards)); ++k) {
            EXPECT_EQ(p.Label1[rewardLabels[k]].caption(), rewards[k]);
            // Range, colour and reward of one zone share a row.
            EXPECT_FLOAT_EQ(p.Label1[rewardLabels[k]].top(), p.Label1[16 + k].top());
            EXPECT_FLOAT_EQ(p.Label1[9 + k].top(), p.Label1[16 + k].top());
        }
        EXPECT_FALSE(p.Label1.exists(29));
        p.unload();
    }
    // The French set keeps its prefix when the language is English.
    useLanguage(0);
    // The prefix "De " comes from the set and the joining word from the language, which gives this
    // mixed caption.
    EXPECT_EQ(open(1, 3).Label1[17].caption(), "De 16 to 28");
}

TEST_F(RulesTest, FixedCaptionsReadTheSameInEveryLanguage)
{
    // The minus sign in the last example is an en dash, written as an escape; a plain hyphen here
    // would not match.
    const std::string examples =
        "6 + 4 + 3 + 1 = 14;   6 x 4 x 3 x 1 = 72;   (6 x 4) x (3 + 1) = 96;   (6/3) x (4 \u2013 1) = 6.";
    for (int s = 0; s < RulesSet::kCount; ++s) {
        useLanguage(s);
        // Label1(17) lies beyond the eight labels that page 2 fills from text rows, as Label1(30)
        // lies beyond page 3's fifteen, so a change of language must leave both alone.
        EXPECT_EQ(open(s, 2).Label1[17].caption(), examples);
        EXPECT_EQ(open(s, 3).Label1[30].caption(), "500");
    }
}

TEST_F(RulesTest, ALanguageWithoutTextsShowsTheFixedPartsOnly)
{
    // Language 9 has no text rows, so each word taken from them is empty.
    useLanguage(9);
    RulesPage &p3 = open(0, 3);
    // The spaces belong to the fixed parts: with "Page" and "of" empty, " 3 " and " 5" join to " 3
    // 5", with two spaces in the middle. The range below gets its double space in the same way.
    EXPECT_EQ(p3.Label1[70].caption(), " 3  5");
    EXPECT_EQ(p3.Label1[16].caption(), "1  15");
    EXPECT_EQ(p3.Label1[0].caption(), "");
    EXPECT_EQ(p3.Label3[1].caption(), ">> ");
    EXPECT_EQ(p3.Label3[2].caption(), "<< ");
    RulesPage &p2 = open(5, 2);
    EXPECT_EQ(p2.control("Label2").caption(), "");
    EXPECT_NE(p2.Label1[17].caption(), "");
}

// A user's clicks through the pages: the page shown and whether the one clicked stays.
TEST_F(RulesTest, PageButtonsMoveWithinTheSet)
{
    struct Case
    {
        int page, button, to; // to = 0: the page closes and nothing opens
    };
    // Button 0 is Exit, so its rows open nothing. Page 5's only page button is number 1 and goes
    // back to 4, while on pages 2 to 4 going back is button 2.
    const Case table[] = {{1, 1, 2}, {2, 1, 3}, {3, 1, 4}, {4, 1, 5}, {5, 1, 4}, {2, 2, 1},
                          {3, 2, 2}, {4, 2, 3}, {1, 0, 0}, {3, 0, 0}, {5, 0, 0}};
    for (int set : {0, 5}) {
        for (const Case &c : table) {
            SCOPED_TRACE("set " + std::to_string(set) + " page " + std::to_string(c.page) + " button " +
                         std::to_string(c.button));
            RulesPage &from = open(set, c.page);
            click(from.Label3[c.button]);
            // Deletions put off by the click are carried out here, before the state of the closed
            // page is read.
            flushDeletes();
            EXPECT_FALSE(from.isLoaded());
            // The whole list is compared, which shows both that the target opened and that no
            // other page did. It relies on the target being unloaded at the end of each case.
            EXPECT_EQ(loadedPages(), c.to ? Names{rules().page(set, c.to).name()} : Names{});
            if (c.to) {
                EXPECT_TRUE(rules().page(set, c.to).isVisible());
                rules().page(set, c.to).unload();
            }
        }
    }
}

TEST_F(RulesTest, ANextPageLoadsWithTheLanguageCurrentThen)
{
    useLanguage(1);
    RulesPage &p1 = open(1, 1);
    useLanguage(0);
    EXPECT_EQ(p1.Label3[1].caption(), ">> Page suivante"); // an open page keeps its captions
    click(p1.Label3[1]);
    // The click stays in the French set, hence page(1, 2), but that page loads only now and so
    // takes the English rows.
    EXPECT_EQ(rules().page(1, 2).Label3[1].caption(), ">> Next Page");
}

TEST_F(RulesTest, PageTwoButtonsCloseTheChartWhoeverOpenedIt)
{
    for (int button : {0, 1, 2}) {
        SCOPED_TRACE("button " + std::to_string(button));
        RulesPage &p2 = open(0, 2);
        click(p2.control("Label14"));
        EXPECT_TRUE(app->Cheatchart.isVisible());
        EXPECT_TRUE(p2.isVisible());
        click(p2.Label3[button]);
        EXPECT_FALSE(app->Cheatchart.isLoaded());
        // Button 1 has left page 3 open and button 2 page 1, so everything is closed before the
        // next round. page() also makes the windows that were not made yet, which does no harm
        // here since nothing counts them.
        for (int s = 0; s < RulesSet::kCount; ++s)
            for (int p = 1; p <= RulesSet::kPages; ++p)
                rules().page(s, p).unload();
    }
    // A chart the board opened closes too; the board stays.
    m().numPlayers = 2;
    app->kwi1.show();
    click(*app->kwi1.Label14);
    // Without a visible chart at this point, the check below that it is closed would pass without
    // proving anything.
    ASSERT_TRUE(app->Cheatchart.isVisible());
    RulesPage &p2 = open(3, 2);
    click(p2.Label3[0]);
    EXPECT_FALSE(app->Cheatchart.isLoaded());
    EXPECT_TRUE(app->kwi1.isLoaded());
    // Other pages leave the chart alone.
    app->Cheatchart.show();
    click(open(3, 3).Label3[0]);
    EXPECT_TRUE(app->Cheatchart.isLoaded());
}

// The set-up screen's two wirings, by clicks.
class RulesFromSetUp : public RulesTest
{
  protected:
    // Unlike the fixture's SetUp, which differs only in case, this is called by the tests
    // themselves, and may be called again while the screen is already up.
    Startplay2 &setUp()
    {
        app->Startplay2.show();
        return app->Startplay2;
    }
};

TEST_F(RulesFromSetUp, TheRulesOpensPageOneOfTheCurrentLanguagesSet)
{
    // The bound is inclusive on purpose: the last round uses language 7, for which there is no
    // set, and the click must then open nothing.
    for (int lang = 0; lang <= RulesSet::kCount; ++lang) {
        SCOPED_TRACE("language " + std::to_string(lang));
        useLanguage(lang);
        Startplay2 &screen = setUp();
        // Cleared after the screen is shown, so that the list holds only what the click itself
        // plays.
        h->sound.played.clear();
        click(*screen.Label6);
        EXPECT_EQ(loadedPages(), lang < RulesSet::kCount ? Names{rules().page(lang, 1).name()} : Names{});
        EXPECT_TRUE(app->Startplay2.isVisible());
        EXPECT_EQ(h->soundNames(), std::vector<std::string>{});
        if (lang < RulesSet::kCount) rules().page(lang, 1).unload();
    }
}

TEST_F(RulesFromSetUp, TheRulesTwiceShowsPageOneOnceAndLeavesOtherPagesOpen)
{
    click(*setUp().Label6);
    RulesPage &p1 = rules().page(0, 1);
    // The caption serves as a marker: a second load would write the text row over it.
    p1.Label1[1].setCaption("unchanged");
    click(*setUp().Label6);
    EXPECT_EQ(p1.Label1[1].caption(), "unchanged"); // brought to the front, not loaded again
    click(p1.Label3[1]);
    click(rules().page(0, 2).Label3[1]);
    EXPECT_EQ(loadedPages(), Names{"Kwimborules2b"});
    click(*setUp().Label6);
    // Page 1 was opened last but is listed first, as loadedPages goes by page number.
    EXPECT_EQ(loadedPages(), (Names{"Kwimborules", "Kwimborules2b"}));
}

TEST_F(RulesFromSetUp, AGameStartClosesTheEnglishPagesOnly)
{
    // All five English pages are opened, so that one left out of the closing would show up in the
    // list.
    for (int p = 1; p <= RulesSet::kPages; ++p)
        open(0, p);
    open(1, 1);
    open(1, 3);
    click(setUp().Label1[1]);
    flushDeletes();
    EXPECT_EQ(loadedPages(), (Names{"Kwimborulesfr", "Kwimborules2bfr"}));
    EXPECT_TRUE(app->kwi1.isVisible());
}

TEST_F(RulesTest, APictureMissingOrUnreadableIsLoggedAndThePageWorks)
{
    struct Case
    {
        const char *file;
        bool damaged; // else missing
        int set, page;
        const char *image, *otherImage; // the picture that fails, one that still shows
        const char *indicator;
    };
    // One picture is missing and one is damaged. Both pages come before page 5, because the last
    // step clicks button 1 and expects page + 1: 1 to 2 and 4 to 5.
    const Case table[] = {
        {media::kRulesStartGe, false, 2, 1, "Image1", nullptr, "Seite 1 von 5"},
        {media::kRulesDoubleKwimbo, true, 4, 4, "Image2", "Image1", "Pagina 4 di 5"},
    };
    for (const Case &c : table) {
        SCOPED_TRACE(c.file);
        // Declared inside the loop, so each case damages a copy of its own. It has to outlive the
        // click at the end, which loads another page from it.
        DataCopy copy;
        if (c.damaged)
            copy.write(c.file, "not a picture");
        else
            copy.remove(c.file);
        makeApp(copy.path());
        loadTexts();
        useLanguage(c.set);
        // The capture surrounds the opening alone, as the picture is read while the page loads;
        // the message must name the window.
        testing::internal::CaptureStderr();
        RulesPage &page = open(c.set, c.page);
        const std::string log = testing::internal::GetCapturedStderr();
        EXPECT_NE(log.find(page.name()), std::string::npos) << log;
        EXPECT_FALSE(static_cast<forms::Image &>(page.control(c.image)).hasPicture());
        if (c.otherImage) {
            EXPECT_TRUE(static_cast<forms::Image &>(page.control(c.otherImage)).hasPicture());
        }
        EXPECT_EQ(page.Label1[70].caption(), c.indicator);
        click(page.Label3[1]);
        EXPECT_TRUE(rules().page(c.set, c.page + 1).isVisible());
    }
}

// A few telling values of the set layouts, against the tables they come from.
TEST_F(RulesTest, EveryExitAndNextPageButtonEndsAtTheSameEdge)
{
    for (int s = 0; s < RulesSet::kCount; ++s)
        for (int p = 1; p <= RulesSet::kPages; ++p) {
            SCOPED_TRACE(rules().page(s, p).name());
            RulesPage &page = open(s, p);
            const forms::Label &exit = page.Label3[0];
            EXPECT_FLOAT_EQ(exit.left() + exit.width(), 11895);
            EXPECT_FLOAT_EQ(exit.top(), 60);
            const forms::Label &b1 = page.Label3[1];
            EXPECT_FLOAT_EQ(b1.top(), 8520);
            // Page 5 is left out because its button 1 is the previous-page button, which in some
            // sets stands further left: in the English set it ends at 7680 + 2295 = 9975.
            if (p < 5) {
                EXPECT_FLOAT_EQ(b1.left() + b1.width(), 11895);
            }
            // The two page buttons stand side by side with a gap of 105. On the Dutch page 3,
            // button 1 begins at 9240, so button 2 ends at 9135 = 6480 + 2655.
            if (p >= 2 && p <= 4) {
                EXPECT_FLOAT_EQ(page.Label3[2].left() + page.Label3[2].width(), b1.left() - 105);
            }
            page.unload();
        }
}

TEST_F(RulesTest, ButtonExceptionsOfTheSets)
{
    struct Case
    {
        int set, page, button;
        float left, width;
    };
    // The Exit and next-page rows all keep the common right edge, so a narrower button begins
    // further right: 10920 + 975 and 10080 + 1815 both give 11895. A change to a width here needs
    // the matching change to left.
    const Case table[] = {
        {4, 4, 0, 10920, 975},  // the Italian page 4 Exit, narrower than its set's others
        {4, 3, 0, 10080, 1815}, //
        {5, 3, 1, 9240, 2655},  // the Dutch page 3 page buttons
        {5, 3, 2, 6480, 2655},  //
        {5, 2, 1, 9360, 2535},  //
        {5, 3, 0, 10680, 1215}, // its Exit follows the set
        {0, 5, 1, 7680, 2295},  // page 5's previous-page button: previous geometry ...
        {1, 5, 1, 6720, 2535},  //
        {5, 5, 1, 6720, 2535},  //
        {2, 5, 1, 9240, 2655},  // ... or the next-page place at the right
        {3, 5, 1, 9240, 2655},  //
        {4, 5, 1, 9240, 2655},  //
        {6, 5, 1, 9000, 2895},  //
    };
    for (const Case &c : table) {
        RulesPage &page = open(c.set, c.page);
        SCOPED_TRACE(page.name() + " Label3(" + std::to_string(c.button) + ")");
        EXPECT_FLOAT_EQ(page.Label3[c.button].left(), c.left);
        EXPECT_FLOAT_EQ(page.Label3[c.button].width(), c.width);
        page.unload();
    }
}

TEST_F(RulesTest, ZoneTableHeadingsAndColumnsBySet)
{
    using forms::Align;
    struct Case
    {
        int set;
        Align numberAlign;
        float top, rangeLeft, colourLeft, rewardLeft, numberLeft;
    };
    const Case table[] = {
        {0, Align::Left, 4080, 840, 3480, 5820, 240},   {1, Align::Left, 4080, 840, 3480, 5820, 240},
        {2, Align::Center, 4800, 720, 2760, 4980, 120}, {3, Align::Center, 4680, 840, 3120, 5580, 0},
        {4, Align::Center, 4560, 720, 3120, 5580, 0},   {5, Align::Center, 4680, 720, 3120, 5460, 0},
        {6, Align::Center, 4440, 960, 3240, 5460, 120},
    };
    for (const Case &c : table) {
        RulesPage &p = open(c.set, 3);
        SCOPED_TRACE(p.name());
        EXPECT_EQ(p.Label1[6].alignment(), c.numberAlign);
        EXPECT_EQ(p.Label1[7].alignment(), Align::Center);
        EXPECT_FLOAT_EQ(p.Label1[6].left(), c.numberLeft);
        for (int h : {6, 7, 8})
            EXPECT_FLOAT_EQ(p.Label1[h].top(), c.top);
        // The first row lies 360 below the headings and rows are 240 apart. In the English set
        // they run from 4080 + 360 = 4440 to 4440 + 6 * 240 = 5880.
        EXPECT_FLOAT_EQ(p.Label1[16].top(), c.top + 360);
        EXPECT_FLOAT_EQ(p.Label1[22].top(), c.top + 360 + 6 * 240);
        // The column positions are read from the last zone's cells, labels 22, 15 and 30.
        EXPECT_FLOAT_EQ(p.Label1[22].left(), c.rangeLeft);
        EXPECT_FLOAT_EQ(p.Label1[15].left(), c.colourLeft);
        EXPECT_FLOAT_EQ(p.Label1[30].left(), c.rewardLeft);
        p.unload();
    }
}

TEST_F(RulesTest, OnlyTheWelshEndPictureAndPathMove)
{
    for (int s = 0; s < RulesSet::kCount; ++s) {
        RulesPage &p = open(s, 5);
        SCOPED_TRACE(p.name());
        // Set 6 is the Welsh one and a negative offset moves up: its picture is at 3480, and Line1
        // runs from y 6930 to 5160. Picture and path must move by the same amount or the lines no
        // longer meet the drawing; the x values stay.
        const float dy = s == 6 ? -120 : 0;
        EXPECT_FLOAT_EQ(p.control("Image1").top(), 3600 + dy);
        EXPECT_FLOAT_EQ(p.control("Image1").left(), 5940);
        auto &line1 = static_cast<forms::Line &>(p.control("Line1"));
        EXPECT_FLOAT_EQ(line1.x1(), 6150);
        EXPECT_FLOAT_EQ(line1.y1(), 7050 + dy);
        EXPECT_FLOAT_EQ(line1.x2(), 7170);
        EXPECT_FLOAT_EQ(line1.y2(), 5280 + dy);
        auto &line5 = static_cast<forms::Line &>(p.control("Line5"));
        EXPECT_FLOAT_EQ(line5.y2(), 3840 + dy);
        EXPECT_EQ(line5.borderColor(), 0xFFFFFFu);
        EXPECT_FLOAT_EQ(line5.borderWidth(), 2);
        p.unload();
    }
    // Every other picture stands where the English set has it.
    for (int s = 0; s < RulesSet::kCount; ++s) {
        EXPECT_FLOAT_EQ(open(s, 1).control("Image1").top(), 4560);
        EXPECT_FLOAT_EQ(open(s, 3).control("Image1").left(), 5760);
        EXPECT_FLOAT_EQ(open(s, 4).control("Image2").top(), 5040);
    }
}

TEST_F(RulesTest, BodyFontsAndThePageTwoDiceBlock)
{
    struct Case
    {
        int set;
        float page1Text, page4Text, closing;
        float diceLeft, diceTop;
    };
    const Case table[] = {{0, 12, 12, 12, 7080, 2640},      {1, 12, 12, 9, 8400, 2760},
                          {2, 11.25, 11.25, 9, 8400, 2760}, {4, 11.25, 12, 9, 8400, 2760},
                          {5, 12, 12, 9, 8400, 2640},       {6, 11.25, 11.25, 9, 8400, 2760}};
    for (const Case &c : table) {
        SCOPED_TRACE("set " + std::to_string(c.set));
        RulesPage &p1 = open(c.set, 1);
        EXPECT_FLOAT_EQ(p1.Label1[2].font().size, c.page1Text);
        EXPECT_FLOAT_EQ(p1.Label1[1].font().size, 12); // headings stay
        EXPECT_TRUE(p1.Label1[1].font().bold);
        EXPECT_FLOAT_EQ(open(c.set, 4).Label1[10].font().size, c.page4Text);
        RulesPage &p5 = open(c.set, 5);
        EXPECT_FLOAT_EQ(p5.Label1[13].font().size, c.closing);
        // page() returns the common page type, while the dice are members of Kwimborules2. The
        // unchecked cast holds because the page asked for is number 2.
        auto &p2 = static_cast<Kwimborules2 &>(open(c.set, 2));
        for (int i = 0; i < 4; ++i) {
            // The dice form a block of two by two: i % 2 is the column and i / 2 the row. The row
            // is divided as an integer before the conversion to float: die 3 of the English set
            // stands at 7080 + 600 = 7680 and 2640 + 600 = 3240, whereas a float division would
            // give 3540.
            EXPECT_FLOAT_EQ(p2.Label4[i].left(), c.diceLeft + 600 * static_cast<float>(i % 2));
            EXPECT_FLOAT_EQ(p2.Label4[i].top(), c.diceTop + 600 * static_cast<float>(i / 2));
            EXPECT_FLOAT_EQ(p2.Label4[i].width(), 495);
        }
    }
}

// Which of two overlapping controls a user sees: the later child of their container.
bool inFront(forms::Control &a, forms::Control &b)
{
    // Qt paints siblings in the order of this list, so the later one covers the earlier. Both
    // controls must have the same parent; a widget that is not in the list gets index -1 and would
    // count as behind.
    const QObjectList &children = a.widget()->parentWidget()->children();
    return children.indexOf(a.widget()) > children.indexOf(b.widget());
}

TEST_F(RulesTest, Stacking)
{
    for (int s : {0, 6}) {
        RulesPage &p1 = open(s, 1);
        EXPECT_TRUE(inFront(p1.control("Image1"), p1.Label1[9]));
        EXPECT_TRUE(inFront(p1.Label3[1], p1.Label1[11]));
        RulesPage &p2 = open(s, 2);
        EXPECT_TRUE(inFront(p2.control("Label2"), p2.Label1[3]));
        RulesPage &p3 = open(s, 3);
        EXPECT_TRUE(inFront(p3.Label1[30], p3.control("Image1")));
        EXPECT_TRUE(inFront(p3.Label3[2], p3.Label1[5]));
        RulesPage &p5 = open(s, 5);
        // With the check on Line3 this fixes three layers, from the back: picture, text, line.
        EXPECT_TRUE(inFront(p5.Label1[7], p5.control("Image1")));
        EXPECT_TRUE(inFront(p5.control("Line3"), p5.Label1[7]));
        EXPECT_TRUE(inFront(p5.Label3[1], p5.Label1[13]));
    }
}

// The dice demonstration of page 2.
class DiceDemo : public RulesTest
{
  protected:
    Kwimborules2 &page(int set = 0)
    {
        auto &p = static_cast<Kwimborules2 &>(open(set, 2));
        return p;
    }
    void throwWith(Kwimborules2 &p, std::initializer_list<int> faces)
    {
        // The faces are queued before the click, because the click draws all the dice at once;
        // queued later, they would not be used for this throw.
        for (int f : faces)
            h->random.pushDie(f);
        click(*p.Label2);
    }
    std::string faces(Kwimborules2 &p)
    {
        std::string s;
        // A blank die is written as a dot, so character i is die i even when only some of them
        // show a value.
        for (int i = 0; i < 4; ++i)
            s += (p.Label4[i].caption().empty() ? "." : p.Label4[i].caption());
        return s;
    }
    std::string enabled(Kwimborules2 &p)
    {
        std::string s;
        for (int i = 0; i < 4; ++i)
            s += p.Label4[i].enabled() ? "E" : "-";
        return s;
    }
};

// Times count from the click. With sound the first die rests 300 after the first rolling faces,
// without it 200; the other three follow at steps of 250 in both cases.
struct DemoTimeline
{
    bool sound;
    int firstRoll;
    std::array<int, 4> rest;
};

class DiceDemoTimeline : public DiceDemo, public ::testing::WithParamInterface<DemoTimeline>
{
};

TEST_P(DiceDemoTimeline, RollsThenBringsTheDiceToRestOneByOne)
{
    const DemoTimeline &c = GetParam();
    m().soundOn = c.sound ? 1 : 0;
    // Whatever a game left behind, the demonstration starts nothing after the fourth die.
    m().computerLevel = 2;
    m().timeAllowed = 600;
    Kwimborules2 &p = page();
    h->sound.played.clear();
    // The count is taken just before the throw, so that only the reseeding done by this click is
    // measured.
    const int reseeds = h->random.reseeds;
    throwWith(p, {3, 1, 6, 4});
    EXPECT_EQ(h->random.reseeds, reseeds + 1);
    EXPECT_EQ(h->soundNames(), c.sound ? std::vector<std::string>{"cupdice"} : std::vector<std::string>{});
    EXPECT_EQ(faces(p), "....");
    EXPECT_EQ(enabled(p), "----");
    // Stopping one unit short and then advancing by one pins the exact moment: in the silent case
    // the dice are still disabled at 99 and enabled at 100.
    h->scheduler.advance(c.firstRoll - 1);
    EXPECT_EQ(enabled(p), "----");
    h->scheduler.advance(1);
    EXPECT_EQ(enabled(p), "EEEE");
    // Rolling faces are arbitrary, so all that can be asked of them is that no die is blank.
    EXPECT_EQ(faces(p).find('.'), std::string::npos);
    const std::string rest = "3164";
    int64_t at = c.firstRoll;
    // The clock is advanced by differences, so the result does not depend on its reading at the
    // click. The silent case moves by 300 - 100 = 200 and then three times by 250.
    for (int i = 0; i < 4; ++i) {
        h->scheduler.advance(c.rest[static_cast<size_t>(i)] - at);
        at = c.rest[static_cast<size_t>(i)];
        EXPECT_EQ(p.diceShown, i + 1);
        // Only the dice already at rest are compared, since the others are still rolling: for i =
        // 1 that is "31".
        EXPECT_EQ(faces(p).substr(0, static_cast<size_t>(i + 1)), rest.substr(0, static_cast<size_t>(i + 1)));
    }
    // The rolling timer outlives the fourth die until its next tick, so it needs this short
    // advance before no timer is left running.
    h->scheduler.advance(5);
    EXPECT_EQ(faces(p), rest);
    EXPECT_EQ(p.dice, (std::array<int16_t, 5>{3, 1, 6, 4, 0}));
    EXPECT_EQ(h->scheduler.runningCount(), 0);
    EXPECT_FALSE(app->kwi1.isLoaded());
    h->scheduler.advance(5000);
    EXPECT_EQ(faces(p), rest);
}

INSTANTIATE_TEST_SUITE_P(Sound, DiceDemoTimeline,
                         ::testing::Values(DemoTimeline{true, 1200, {1500, 1750, 2000, 2250}},
                                           DemoTimeline{false, 100, {300, 550, 800, 1050}}),
                         [](const auto &info) { return info.param.sound ? "sound" : "silent"; });

TEST_F(DiceDemo, ASecondClickRestartsTheThrowAtOnce)
{
    m().soundOn = 0;
    Kwimborules2 &p = page();
    throwWith(p, {2, 2, 2, 2});
    // This is the moment the second die comes to rest in a silent throw, so the new click arrives
    // with two dice settled and two rolling.
    h->scheduler.advance(550);
    EXPECT_EQ(faces(p).substr(0, 2), "22");
    throwWith(p, {5, 6, 1, 3});
    EXPECT_EQ(faces(p), "....");
    EXPECT_EQ(p.diceShown, 0);
    // 299 + 1 = 300 counts from the second click. Had the first throw's timing carried on, its
    // third die would have come up at 250 of this span.
    h->scheduler.advance(299);
    EXPECT_EQ(faces(p).substr(0, 1) == "5", false);
    h->scheduler.advance(1);
    EXPECT_EQ(faces(p).substr(0, 1), "5");
    h->scheduler.advance(800);
    EXPECT_EQ(faces(p), "5613");
}

TEST_F(DiceDemo, ADieDrawnNoTimesKeepsItsValueOrShowsOne)
{
    m().soundOn = 0;
    Kwimborules2 &p = page();
    // Die 1 has a draw count of 0 on the window's first throw.
    h->random.pushDie(4);
    // A count of 0 is followed by no face, so this die uses up a single number. A second one here
    // would be read as the next die's count and shift everything after it.
    h->random.push({0.0});
    h->random.pushDie(2);
    h->random.pushDie(6);
    click(*p.Label2);
    // The fourth die rests at 1050 in a silent throw, so 1100 is past the end of it.
    h->scheduler.advance(1100);
    EXPECT_EQ(faces(p), "4126");
    // Later, die 0 keeps its value.
    h->random.push({0.0});
    h->random.pushDie(3);
    h->random.pushDie(3);
    h->random.pushDie(3);
    click(*p.Label2);
    h->scheduler.advance(1100);
    EXPECT_EQ(faces(p), "4333");
}

TEST_F(DiceDemo, EachWindowKeepsItsOwnDiceAcrossUnloading)
{
    m().soundOn = 0;
    Kwimborules2 &en = page(0);
    throwWith(en, {1, 2, 3, 4});
    h->scheduler.advance(1100);
    Kwimborules2 &we = page(6);
    throwWith(we, {6, 5, 4, 3});
    h->scheduler.advance(1100);
    // Both windows are read after both throws, so dice shared between them would show the Welsh
    // values here.
    EXPECT_EQ(en.dice, (std::array<int16_t, 5>{1, 2, 3, 4, 0}));
    EXPECT_EQ(we.dice, (std::array<int16_t, 5>{6, 5, 4, 3, 0}));
    // Leaving mid-throw stops the timers; the page comes back blank with its last throw kept.
    throwWith(en, {2, 2, 2, 2});
    // Exit is clicked before the clock moves, so none of the four new values has been shown yet.
    click(en.Label3[0]);
    flushDeletes();
    EXPECT_EQ(h->scheduler.runningCount(), 0);
    Kwimborules2 &again = page(0);
    EXPECT_EQ(faces(again), "....");
    EXPECT_EQ(enabled(again), "----");
    // The values are drawn at the click, not when a die comes to rest, so the cut-off throw is
    // already stored. The window object survives its unload and the dice with it, while the
    // captions start blank.
    EXPECT_EQ(again.dice, (std::array<int16_t, 5>{2, 2, 2, 2, 0}));
}

} // namespace
} // namespace kw::test
