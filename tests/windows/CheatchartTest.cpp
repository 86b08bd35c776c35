/*
 * Checks the multiplication chart through the real form in a whole App: the contents and colours
 * of its cells, its placement, and how its grid scrolls by value, thumb, track and keys. Positions
 * are in twips, 15 to a pixel, while checks on the painted window use pixels. One scroll step
 * moves the grid's frame 105 twips to the left, and the first cell of each row moves the same
 * distance to the right within it, so that the multipliers appear to stand still.
 */
#include "shell/TextRows.h"
#include "support/Harness.h"

#include <QScrollBar>
#include <QTest>

namespace kw::test {
namespace {

class CheatchartTest : public AppTest
{
  protected:
    // The texts are set before the form is shown, so that its caption can be checked against them.
    // Languages 0 and 2 are the ones these tests use, and makeApp discards both texts with the old
    // App.
    Cheatchart &open()
    {
        app->module1.uiText.set(0, UiRow::CheatChart, "Cheat Chart");
        app->module1.uiText.set(2, UiRow::CheatChart, "Spickzettel");
        app->Cheatchart.show();
        return app->Cheatchart;
    }
    // The eleven arrays, header first.
    std::vector<const forms::Array<forms::Label> *> rows(Cheatchart &c)
    {
        return {&c.Label2, &c.Label3, &c.Label4,  &c.Label5,  &c.Label6, &c.Label7,
                &c.Label8, &c.Label9, &c.Label10, &c.Label11, &c.Label12};
    }
};

TEST_F(CheatchartTest, RowsRunUpTo100WithTheirColours)
{
    struct Row
    {
        int k; // 0 = the header row
        int cells;
        const char *last;
        bool widened;
    };
    // Row k stops at the last multiple not above 100, with at most 50 cells after the multiplier:
    // row 7 has 14, ending at 98, while row 1 is cut at 50. The last cell is widened in the rows
    // that end at 100, to hold three digits.
    const Row table[] = {{0, 50, "50", false}, {1, 50, "50", false}, {2, 50, "100", true},
                         {3, 33, "99", false}, {4, 25, "100", true}, {5, 20, "100", true},
                         {6, 16, "96", false}, {7, 14, "98", false}, {8, 12, "96", false},
                         {9, 11, "99", false}, {10, 10, "100", true}};
    Cheatchart &c = open();
    const auto arrays = rows(c);
    for (const Row &r : table) {
        SCOPED_TRACE("row " + std::to_string(r.k));
        const auto &row = *arrays[static_cast<size_t>(r.k)];
        // Must stop the test on a mismatch, because the lines below index up to r.cells.
        ASSERT_EQ(row.ubound(), r.cells);
        EXPECT_EQ(row[0].caption(), r.k == 0 ? "x" : std::to_string(r.k));
        EXPECT_EQ(row[r.cells].caption(), r.last);
        for (int i = 0; i <= r.cells; ++i) {
            const forms::Label &cell = row[i];
            SCOPED_TRACE("cell " + std::to_string(i));
            // Cell 3 of row 7 shows 21, and cell 3 of the header shows 3. Cell 0 would give a
            // product of 0, so the next check expects the multiplier there instead.
            const int shown = r.k == 0 ? i : r.k * i;
            EXPECT_EQ(cell.caption(), i == 0 && r.k == 0 ? "x" : std::to_string(i == 0 ? r.k : shown));
            EXPECT_LE(shown, 100);
            // Cells are 345 wide and 375 apart, which leaves a gap of 30; cell 1 starts at 495.
            EXPECT_FLOAT_EQ(cell.left(), 120 + 375.0f * static_cast<float>(i));
            EXPECT_FLOAT_EQ(cell.top(), 360.0f * static_cast<float>(r.k));
            EXPECT_FLOAT_EQ(cell.width(), r.widened && i == r.cells ? 450 : 345);
            EXPECT_FLOAT_EQ(cell.height(), 330);
            EXPECT_TRUE(cell.visible());
            EXPECT_TRUE(cell.border());
            const bool dark = r.k == 0 || i == 0;
            // Colours hold blue in the high byte and red in the low one, so 0x00FFFF is yellow and
            // 0xFF0000 is blue.
            EXPECT_EQ(cell.backColor(), dark ? 0x404040u : i % 2 ? 0xE0E0E0u : 0xC0C0C0u);
            EXPECT_EQ(cell.foreColor(), dark ? 0x00FFFFu : 0xFF0000u);
        }
    }
}

TEST_F(CheatchartTest, PlacedAtTheTopWithMaskAndCaptionOfTheCurrentLanguage)
{
    const std::pair<int, const char *> cases[] = {{0, "Kwimbo! Cheat Chart"}, {2, "Kwimbo! Spickzettel"}};
    for (const auto &[lang, caption] : cases) {
        // A new App for each language, so that the form is loaded afresh and takes its caption
        // from the language set next.
        makeApp(KW_BUILD_DATA_DIR);
        app->module1.langIndex = lang;
        Cheatchart &c = open();
        EXPECT_EQ(c.caption(), caption);
        EXPECT_FLOAT_EQ(c.width(), 9090);
        EXPECT_FLOAT_EQ(c.left(), 5055);
        EXPECT_FLOAT_EQ(c.top(), 0);
        EXPECT_FLOAT_EQ(c.Frame3->left(), -75);
        // The mask's right edge meets the left edge of the multiplier column at 120, leaving no
        // strip where passing cells could show.
        EXPECT_FLOAT_EQ(c.Frame3->left() + c.Frame3->width(), 120);
        EXPECT_EQ(c.Frame3->backColor(), 0xC00000u);
    }
}

TEST_F(CheatchartTest, GridSlidesUnderTheFixedMultiplierColumn)
{
    struct Case
    {
        int value;
        float frame2Left, firstLeft;
    };
    // For value 37 the frame goes to -37 x 105 = -3885 and the first cells to 120 + 3885 = 4005.
    // The cases share one form, so each starts from the scroll left by the one before.
    const Case cases[] = {{37, -3885, 4005}, {100, -10500, 10620}, {1, -105, 225}, {0, 0, 120}};
    Cheatchart &c = open();
    QWidget *win = c.window();
    for (const Case &k : cases) {
        SCOPED_TRACE(k.value);
        c.HScroll1->setValue(k.value);
        EXPECT_FLOAT_EQ(c.Frame2->left(), k.frame2Left);
        for (const auto *row : rows(c)) {
            const forms::Label &first = (*row)[0];
            EXPECT_FLOAT_EQ(first.left(), k.firstLeft);
            EXPECT_TRUE(first.visible());
            // On screen it stays at x = 120 and above the cells passing beneath it.
            QWidget *w = first.widget();
            const QPoint centre = w->mapTo(win, w->rect().center());
            // 120 twips are 8 pixels.
            EXPECT_EQ(w->mapTo(win, QPoint(0, 0)).x(), 8);
            // childAt returns the topmost widget at a point, so this tests the stacking as well as
            // the position.
            EXPECT_EQ(win->childAt(centre), w);
            // Left of the column the mask lies over whatever part of the grid passes there.
            EXPECT_EQ(win->childAt(QPoint(4, centre.y())), c.Frame3->widget());
        }
        EXPECT_FLOAT_EQ(c.Label3[1].left(), 495); // the cells move with their frame only
    }
}

TEST_F(CheatchartTest, DraggedThumbMovesTheGridAtRelease)
{
    Cheatchart &c = open();
    auto *bar = qobject_cast<QScrollBar *>(c.HScroll1->widget());
    ASSERT_NE(bar, nullptr);
    // Held down, the thumb can be at 50 while the grid still stands at 0; letting go applies the
    // value, 50 x -105 = -5250.
    bar->setSliderDown(true);
    bar->setSliderPosition(50);
    EXPECT_FLOAT_EQ(c.Frame2->left(), 0);
    bar->setSliderDown(false);
    EXPECT_FLOAT_EQ(c.Frame2->left(), -5250);
}

TEST_F(CheatchartTest, ShowingAgainOnlyBringsItForwardClosingResets)
{
    Cheatchart &c = open();
    c.HScroll1->setValue(37);
    // A loaded form must not be built again here: the scroll value, the frame's position and the
    // number of cells all have to survive.
    c.show();
    EXPECT_EQ(c.HScroll1->value(), 37);
    EXPECT_FLOAT_EQ(c.Frame2->left(), -3885);
    EXPECT_EQ(c.Label2.ubound(), 50);

    c.window()->close(); // the close box
    // Lets the closed window's widgets be deleted before the form is loaded a second time.
    flushDeletes();
    EXPECT_FALSE(c.isLoaded());

    app->module1.langIndex = 2;
    c.show();
    EXPECT_EQ(c.HScroll1->value(), 0);
    EXPECT_FLOAT_EQ(c.Frame2->left(), 0);
    EXPECT_FLOAT_EQ(c.Label12[0].left(), 120);
    EXPECT_EQ(c.Label7.ubound(), 20);
    EXPECT_EQ(c.caption(), "Kwimbo! Spickzettel");
}

TEST_F(CheatchartTest, ALargerWindowShowsMoreOfTheGridAndTheWindowColourBeyondIt)
{
    Cheatchart &c = open();
    QWidget *win = c.window();
    win->resize(1400, 700);
    // Lets the form handle the resize before its sizes are read.
    QCoreApplication::processEvents();
    EXPECT_EQ(c.clientWidget()->size(), QSize(1400, 700));
    // The outer size follows, with the sizable frame's 8 x 27 pixels.
    EXPECT_FLOAT_EQ(c.width(), 21120);
    // (700 + 27) x 15 = 10905, and for the width (1400 + 8) x 15 = 21120.
    EXPECT_FLOAT_EQ(c.height(), 10905);

    // Column 23 covers x 583 to 605. The window's first width of 9090 twips, less the frame, is
    // 598 pixels, so the spot at 603 lies in the part that did not fit. Column 50 ends at 1280, so
    // 1350 is past the grid.
    struct Spot
    {
        const char *what;
        QPoint at; // pixels in the window
        uint32_t colour;
    };
    // Row 1 runs at y 32..53; cell i starts at x 8 + 25 i and is 23 pixels wide. The spots
    // lie two pixels inside a cell's top and right edges, clear of its digits.
    const Spot spots[] = {
        {"the right half of column 23, once cut off", {603, 34}, 0xE0E0E0},
        {"column 30", {763, 34}, 0xC0C0C0},
        {"column 50", {1263, 34}, 0xC0C0C0},
        {"right of the grid's end", {1350, 34}, 0xC00000},
        {"below the scroll bar", {700, 690}, 0xC00000},
        {"the bottom right corner", {1399, 699}, 0xC00000},
    };
    const QImage img = win->grab().toImage();
    for (const Spot &s : spots) {
        SCOPED_TRACE(s.what);
        EXPECT_EQ(img.pixelColor(s.at).name().toStdString(), forms::toQColor(s.colour).name().toStdString());
    }

    // Scrolled to its end the grid stops short of the wider window; the window shows beyond.
    c.HScroll1->setValue(100);
    // A value of 100 shifts the grid by 700 pixels, taking column 50 from x 1258 to 558; at 700
    // the window's own 0xC00000 shows, written "#0000c0" in red-green-blue order.
    EXPECT_EQ(win->grab().toImage().pixelColor(700, 34).name().toStdString(), "#0000c0");
}

TEST_F(CheatchartTest, AClickedScrollBarTakesTheKeysAndEachMovesTheGrid)
{
    Cheatchart &c = open();
    QWidget *win = c.window();
    win->activateWindow();
    // A widget has the keyboard focus only while its window is active, so the focus check below
    // depends on this wait.
    ASSERT_TRUE(QTest::qWaitForWindowActive(win));
    click(*c.HScroll1); // in the track: one page
    ASSERT_TRUE(c.HScroll1->widget()->hasFocus());
    EXPECT_FLOAT_EQ(c.Frame2->left(), -1050);

    // The order matters, as each key starts from the value the last one left: End 100, Left 99,
    // Page Up 89, Home 0, Right 1, Page Down 11. A page is ten steps.
    const std::pair<Qt::Key, float> keys[] = {{Qt::Key_End, -10500},   {Qt::Key_Left, -10395},
                                              {Qt::Key_PageUp, -9345}, {Qt::Key_Home, 0},
                                              {Qt::Key_Right, -105},   {Qt::Key_PageDown, -1155}};
    for (const auto &[key, frame2Left] : keys) {
        SCOPED_TRACE(static_cast<int>(key));
        // Sent to the window rather than to the scroll bar, so the key arrives there only if the
        // focus is right.
        QTest::keyClick(win->windowHandle(), key); // as the window system delivers it
        EXPECT_FLOAT_EQ(c.Frame2->left(), frame2Left);
        EXPECT_FLOAT_EQ(c.Label12[0].left(), 120 - frame2Left);
    }
}

} // namespace
} // namespace kw::test
