/*
 * Drives single controls on a small form and checks what a user or a program would see. Every test
 * builds a Panel on the Harness services, acts on its controls, and then reads back control
 * values, the underlying Qt widgets, or the counters and lists that Panel's handlers fill. The
 * first use of a control through its reference loads the form, so several tests never call load()
 * or show(). Timer tests move the Harness scheduler forward by hand, so they never wait in real
 * time.
 */
#include "support/Harness.h"

#include "app/GameForm.h"

#include <QClipboard>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTest>

namespace kw::test {
namespace {

using forms::Design;
using forms::Kind;

// clang-format off
std::vector<Design> panelDesign()
{
    // At 15 twips to a pixel, 600 x 300 twips are 40 x 20 pixels. The two Label1 elements and both
    // frames share that same rectangle on purpose, so the stacking order alone decides which one
    // is found at its centre, pixel (20, 10).
    return {
        {.kind = Kind::Label, .name = "Label1", .index = 0, .caption = "a", .left = 0, .top = 0, .width = 600, .height = 300},
        {.kind = Kind::Label, .name = "Label1", .index = 1, .caption = "b", .left = 0, .top = 0, .width = 600, .height = 300},
        {.kind = Kind::Frame, .name = "Frame1", .left = 0, .top = 0, .width = 600, .height = 300},
        {.kind = Kind::Frame, .name = "Frame2", .left = 0, .top = 0, .width = 600, .height = 300},
        {.kind = Kind::Timer, .name = "Timer1", .interval = 50},
        {.kind = Kind::HScrollBar, .name = "HScroll1", .left = 0, .top = 900, .width = 3000, .height = 255, .value = 80,
         .min = 0, .max = 100},
        {.kind = Kind::TextBox, .name = "Text1", .left = 0, .top = 1500, .width = 1500, .height = 300},
        {.kind = Kind::Label, .name = "Label2", .caption = "Selecting the number", .left = 0, .top = 2000,
         .width = 100, .height = 285, .font = {"Arial", 12, false}},
    };
}
// clang-format on

class Panel : public forms::Form
{
  public:
    explicit Panel(Services &s)
        : Form(s, "Panel", {.style = forms::WindowStyle::NoTitle, .clientWidth = 4000, .clientHeight = 3000},
               panelDesign)
    {
        // The handlers are attached to the references with a dot, not to the controls with an
        // arrow, so they can be set here before the form is loaded.
        Timer1.onTimer([this] {
            ++ticks;
            // Unloading from inside the tick ends the timer while its own handler is still
            // running.
            if (unloadInTick) unload();
        });
        HScroll1.onChange([this] { changes.push_back(HScroll1->value()); });
        // The key arrives by reference, so a handler could change it; this one only records it and
        // the key goes on to the box.
        Text1.onKeyPress([this](int &k) { typed.push_back(k); });
    }
    forms::Array<forms::Label> Label1{this, "Label1"};
    forms::Ref<forms::Label> Label2{this, "Label2"};
    forms::Ref<forms::Frame> Frame1{this, "Frame1"};
    forms::Ref<forms::Frame> Frame2{this, "Frame2"};
    forms::Ref<forms::Timer> Timer1{this, "Timer1"};
    forms::Ref<forms::HScrollBar> HScroll1{this, "HScroll1"};
    forms::Ref<forms::TextBox> Text1{this, "Text1"};
    int ticks = 0;
    bool unloadInTick = false;
    std::vector<int> changes;
    std::vector<int> typed;
};

class Controls : public ::testing::Test
{
  protected:
    // Runs after the test's local Panel is destroyed but while the Harness member still exists, so
    // the flush happens with the services alive.
    void TearDown() override { flushDeletes(); }
    // The widget on top at the centre of the client area's top-left 600 x 300 twips.
    QWidget *topAtCorner(Panel &p) { return p.clientWidget()->childAt(20, 10); }
    Harness h;
};

// With an interval of 50, the 500 that pass while the timer is off would have given ten ticks.
// Switched on again, it ticks at 50 and 100 from then on, which makes two, with nothing made up
// for the time it was off.
TEST_F(Controls, ATimerSwitchedOffThroughEnabledStopsTicking)
{
    Panel p(h.services);
    p.Timer1->setEnabled(false);
    h.scheduler.advance(500);
    EXPECT_EQ(p.ticks, 0);
    p.Timer1->setEnabled(true);
    h.scheduler.advance(100);
    EXPECT_EQ(p.ticks, 2);
}

// Loading is enough to start the timer; the form is never shown. An advance of 500 has room for
// ten ticks, so a count of exactly one shows that the unload in the first tick cancels the rest of
// the same advance.
TEST_F(Controls, AFormMayUnloadItselfInItsOwnTimer)
{
    Panel p(h.services);
    p.load();
    p.unloadInTick = true;
    h.scheduler.advance(500);
    EXPECT_EQ(p.ticks, 1);
    EXPECT_FALSE(p.isLoaded());
}

// zOrder(0) brings a control to the front and zOrder(1) sends it to the back, in both cases only
// within its own layer. At the start Frame2 is on top because it comes after Frame1 in the design.
TEST_F(Controls, WindowedControlsStayAboveLabelsWhateverTheOrderCalls)
{
    Panel p(h.services);
    p.show();
    EXPECT_EQ(topAtCorner(p), p.Frame2->widget());
    p.Frame2->zOrder(1); // to the back of the frames, still above the labels
    EXPECT_EQ(topAtCorner(p), p.Frame1->widget());
    p.Label1[0].zOrder(0); // a label to the front of its layer leaves the frames' order alone
    EXPECT_EQ(topAtCorner(p), p.Frame1->widget());
    // The labels can only be found at that point once both frames are hidden. Label1[0] then shows
    // the effect of the earlier zOrder(0).
    p.Frame1->setVisible(false);
    p.Frame2->setVisible(false);
    EXPECT_EQ(topAtCorner(p), p.Label1[0].widget());
    p.Label1[0].zOrder(1);
    EXPECT_EQ(topAtCorner(p), p.Label1[1].widget());
}

// The design value of 80 lies outside the new range 0 to 50, so it is pulled to 50 and one change
// is reported. The list holds nothing else, so loading the design value reports no change. A
// direct setValue out of range is not pulled in but throws.
TEST_F(Controls, ANarrowerRangeMovesTheScrollValueAndReportsIt)
{
    Panel p(h.services);
    p.HScroll1->setRange(0, 50);
    EXPECT_EQ(p.HScroll1->value(), 50);
    EXPECT_EQ(p.changes, std::vector<int>{50});
    EXPECT_THROW(p.HScroll1->setValue(51), GameError);
}

// The character is taken from the event's text, not its key code, which is Key_unknown for both
// presses. The handler gets é as the single code 0xE9, while text() returns it as the two UTF-8
// bytes C3 A9.
TEST_F(Controls, EveryPrintableKeyPassesTheFilterAndTheCaptionIsTheText)
{
    Panel p(h.services);
    p.show();
    p.Text1->setFocus();
    for (const QString &key : {QStringLiteral("a"), QString(QChar(0xE9))}) {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, key);
        QCoreApplication::sendEvent(p.Text1->widget(), &press);
    }
    EXPECT_EQ(p.typed, (std::vector<int>{'a', 0xE9}));
    EXPECT_EQ(p.Text1->text(), "a\xC3\xA9");
    p.Text1->setCaption("xyz");
    EXPECT_EQ(qobject_cast<QLineEdit *>(p.Text1->widget())->text(), "xyz");
}

// What a paste leaves in a one-line box: the first line of the pasted text, where the cursor
// stood, and never a control character; the text after the cursor stays.
TEST_F(Controls, APasteKeepsItsFirstLineAndNoControlCharacter)
{
    // The cursor is put at 2 in "abcd", so each expected text is "ab", then what is left of the
    // paste, then "cd". For "\nBob" the first line is empty and "abcd" stays as it was.
    const struct
    {
        const char *name, *clip, *expected;
    } cases[] = {
        {"two lines", "Ann\nBob", "abAnncd"},
        {"a carriage return and line feed", "Ann\r\nBob\r\n", "abAnncd"},
        {"a line end first", "\nBob", "abcd"},
        {"a tab and a bell", "A\tn\an", "abAnncd"},
        {"one line", "Ann", "abAnncd"},
    };
    Panel p(h.services);
    p.show();
    auto *edit = qobject_cast<QLineEdit *>(p.Text1->widget());
    for (const auto &c : cases) {
        p.Text1->setText("abcd");
        edit->setFocus();
        edit->setCursorPosition(2);
        QGuiApplication::clipboard()->setText(QString::fromUtf8(c.clip));
        // Pasting by Ctrl+V sends the text through the box's own key handling, as a user would,
        // instead of calling a paste method.
        QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
        EXPECT_EQ(p.Text1->text(), c.expected) << c.name;
        EXPECT_EQ(edit->text().toStdString(), c.expected) << c.name;
    }
    // A text set by the program keeps its first line too, loaded or not.
    p.Text1->setText("one\ntwo");
    EXPECT_EQ(p.Text1->text(), "one");
    // The edit pointer belongs to the widget of the load that ends here, so it must not be used
    // below this line. The next setText loads the form anew.
    p.unload();
    p.Text1->setText("three\r\nfour");
    EXPECT_EQ(p.Text1->text(), "three");
}

TEST_F(Controls, ATextAPixelWiderThanItsBoxStaysOnOneLine)
{
    Panel p(h.services);
    p.show();
    // The font has to match the one Label2 has in the design, or the measured width says nothing
    // about the drawn text.
    const QFontMetrics fm(forms::makeFont({"Arial", 12, false}));
    const int w = fm.horizontalAdvance("Selecting the number");
    // One pixel short of the text's width: still drawn whole on its one line.
    p.Label2->setWidth(forms::toTwips(w - 1));
    const QImage shot = p.Label2->widget()->grab().toImage();
    // Had the text wrapped, the first line would end well before the right edge. Dark pixels in
    // the last 8 columns therefore mean that the last word is still on the first line.
    bool inkAtRight = false;
    for (int y = 0; y < shot.height(); ++y)
        for (int x = shot.width() - 8; x < shot.width(); ++x)
            inkAtRight |= QColor(shot.pixel(x, y)).lightness() < 100;
    EXPECT_TRUE(inkAtRight) << "the last word went to a second line";
}

// Index 7 was added by load() and can go again. Index 1 comes from the design, so unloading it
// throws and leaves the element in place.
TEST_F(Controls, OnlyElementsLoadedAtRunTimeCanBeUnloaded)
{
    Panel p(h.services);
    p.Label1.load(7);
    p.Label1.unload(7);
    EXPECT_FALSE(p.Label1.exists(7));
    EXPECT_THROW(p.Label1.unload(1), GameError);
    EXPECT_TRUE(p.Label1.exists(1));
}

} // namespace
} // namespace kw::test
