/*
 * Checks how a form is loaded, shown, resized, closed and unloaded, and what its controls do along
 * the way. Most tests use Probe, whose handlers count clicks, ticks and loads in plain members;
 * these belong to the C++ object and so outlast an unload, while control state is built again from
 * the design. Time moves only when a test advances the Harness scheduler, except in the icon test,
 * which runs the real event loop. Two tests stand apart from Probe's controls: one draws labels
 * over a picture and one covers StepGuard.
 */
#include "support/Harness.h"

#include "app/GameForm.h"
#include "forms/StepGuard.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QImage>
#include <QTest>

namespace kw::test {
namespace {

using forms::Design;
using forms::Kind;

// clang-format off
// A small window with one of most kinds, its load step counted.
class Probe : public forms::Form
{
  public:
    // Constructing a Probe does not load it: the design is passed as a function and the handlers
    // are attached to the references. The default style is Dialog; tests about the window frame or
    // the close box pass another.
    explicit Probe(Services &s, forms::WindowStyle style = forms::WindowStyle::Dialog)
        : Form(s, "Probe", {.style = style, .clientWidth = 3000, .clientHeight = 3000, .back = 0x00FF00},
               [] { return std::vector<Design>{
                   {.kind = Kind::Label, .name = "Label1", .index = 0, .caption = "zero", .left = 15, .top = 30,
                    .width = 600, .height = 300, .fore = 0x0000FF, .back = 0x123456, .opaque = true},
                   {.kind = Kind::Label, .name = "Label2", .caption = "Bye", .left = 900, .top = 900, .width = 900,
                    .height = 450, .border = true},
                   {.kind = Kind::Timer, .name = "Timer1", .interval = 100},
                   {.kind = Kind::CheckBox, .name = "Check1", .left = 0, .top = 1500, .width = 1500, .height = 300},
                   {.kind = Kind::Frame, .name = "Frame1", .left = 1500, .top = 1500, .width = 1500, .height = 1500},
                   {.kind = Kind::OptionButton, .name = "Option1", .index = 0, .parent = "Frame1", .top = 0,
                    .width = 1200, .height = 300, .value = 1},
                   {.kind = Kind::OptionButton, .name = "Option1", .index = 1, .parent = "Frame1", .top = 400,
                    .width = 1200, .height = 300},
                   {.kind = Kind::TextBox, .name = "Text1", .left = 0, .top = 2000, .width = 1200, .height = 300,
                    .maxLength = 4},
               }; })
    {
        // The count is raised before the unload, and both act on the form, which stays alive when
        // its controls go.
        Label2.onClick([this] {
            ++byeClicks;
            unload();
        });
        Timer1.onTimer([this] { ticks.push_back(ticks.size()); });
        Check1.onClick([this] { ++checkClicks; });
        Option1.onClick([this](int i) { optionClicks.push_back(i); });
        // Setting the key to 0 swallows it, so an "x" never reaches the text.
        Text1.onKeyPress([this](int &k) {
            if (k == 'x')
                k = 0;
        });
    }
    int loads = 0;
    int byeClicks = 0;
    int checkClicks = 0;
    std::vector<size_t> ticks;
    std::vector<int> optionClicks;
    forms::Array<forms::Label> Label1{this, "Label1"};
    forms::Ref<forms::Label> Label2{this, "Label2"};
    forms::Ref<forms::Timer> Timer1{this, "Timer1"};
    forms::Ref<forms::CheckBox> Check1{this, "Check1"};
    forms::Array<forms::OptionButton> Option1{this, "Option1"};
    forms::Ref<forms::TextBox> Text1{this, "Text1"};

  protected:
    // Called once for each load, so the count tells a reload from a form that simply stayed
    // loaded.
    void Form_Load() override { ++loads; }
};

// clang-format on

class FormLifecycle : public ::testing::Test
{
  protected:
    // The forms are locals of the test body and already destroyed here, while the Harness member
    // is still alive.
    void TearDown() override { flushDeletes(); }
    Harness h;
};

// The first arrow access loads the form and later ones reuse that load, so loads stays at 1. After
// the unload, reading Label2 loads it a second time, and the changed caption and left give way to
// the design's "Bye" and 15.
TEST_F(FormLifecycle, TouchingAControlLoadsTheFormOnceAndMembersSurviveUnload)
{
    Probe f(h.services);
    EXPECT_FALSE(f.isLoaded());
    f.Label2->setCaption("x");
    f.Label1[0].setLeft(30);
    EXPECT_TRUE(f.isLoaded());
    EXPECT_EQ(f.loads, 1);
    f.byeClicks = 7;
    f.unload();
    EXPECT_FALSE(f.isLoaded());
    EXPECT_EQ(f.byeClicks, 7);
    // A fresh load starts from the design again.
    EXPECT_EQ(f.Label2->caption(), "Bye");
    EXPECT_EQ(f.Label1[0].left(), 15);
    EXPECT_EQ(f.loads, 2);
}

TEST_F(FormLifecycle, TimersTickOnTheVirtualClockAndStopWithTheirForm)
{
    Probe f(h.services);
    f.show();
    // Ticks fall at 100, 200 and 300, with 50 already run towards the next one.
    h.scheduler.advance(350);
    EXPECT_EQ(f.ticks.size(), 3u);
    // Those 50 are dropped: the next tick comes at 350 + 200 = 550, so 199 more is one short and
    // the following 1 reaches it.
    f.Timer1->setInterval(200); // restarts the countdown from now
    h.scheduler.advance(199);
    EXPECT_EQ(f.ticks.size(), 3u);
    h.scheduler.advance(1);
    EXPECT_EQ(f.ticks.size(), 4u);
    f.unload();
    h.scheduler.advance(10000);
    EXPECT_EQ(f.ticks.size(), 4u);
}

// The click handler unloads the form while the click on its label is still being handled. The
// flush then lets pending deletions finish before the second show, which has to build a working
// window again.
TEST_F(FormLifecycle, AFormCanUnloadItselfInItsOwnClick)
{
    Probe f(h.services);
    f.show();
    ASSERT_TRUE(clickAt(f.Label2.get()));
    EXPECT_EQ(f.byeClicks, 1);
    EXPECT_FALSE(f.isLoaded());
    flushDeletes();
    f.show();
    EXPECT_TRUE(f.isVisible());
}

// The new element copies the template's current state, not its design: the caption is the "tmpl"
// set just before. It starts hidden, so the caller has to make it visible.
TEST_F(FormLifecycle, LoadedArrayElementsCopyTheTemplateInvisibly)
{
    Probe f(h.services);
    f.Label1[0].setCaption("tmpl");
    auto &e = f.Label1.load(5);
    EXPECT_FALSE(e.visible());
    EXPECT_EQ(e.caption(), "tmpl");
    EXPECT_EQ(e.left(), 15);
    EXPECT_EQ(e.backColor(), 0x123456u);
    EXPECT_TRUE(e.backOpaque());
    // Indexes may have gaps. The upper bound is 5 although only 0 and 5 exist, so using 4 throws,
    // as does loading 5 twice.
    EXPECT_EQ(f.Label1.ubound(), 5);
    EXPECT_THROW(f.Label1.load(5), GameError);
    EXPECT_THROW(f.Label1[4], GameError);
}

// Setting a check box from code fires its click handler, but only if the value really changes; it
// starts at 0, so setting 0 is silent.
TEST_F(FormLifecycle, CheckBoxValueChangeIsAClickAndOptionsFormAGroup)
{
    Probe f(h.services);
    f.Check1->setValue(0);
    EXPECT_EQ(f.checkClicks, 0);
    f.Check1->setValue(1);
    EXPECT_EQ(f.checkClicks, 1);
    EXPECT_TRUE(f.Option1[0].value());
    // Selecting option 1 clears option 0, as both sit in Frame1. Only the newly selected one
    // reports a click: neither the cleared option nor the design's initial selection of option 0
    // appears in optionClicks.
    f.Option1[1].setValue(true);
    EXPECT_FALSE(f.Option1[0].value());
    EXPECT_TRUE(f.Option1[1].value());
    f.Option1[1].setValue(true); // already selected: no click
    EXPECT_EQ(f.optionClicks, std::vector<int>{1});
}

// Of "1x2345" the handler drops the x, the next three digits fill the box to its maximum of 4, and
// the 5 is refused. Text set from code is cut to the same length instead of being rejected.
TEST_F(FormLifecycle, TextBoxKeyFilterAndMaximumLength)
{
    Probe f(h.services);
    f.show();
    for (char c : std::string("1x2345"))
        f.Text1->typeKey(c);
    EXPECT_EQ(f.Text1->text(), "1234");
    f.Text1->setText("abcdefgh");
    EXPECT_EQ(f.Text1->text(), "abcd");
}

// The close event is sent straight to the window, as the close box would cause it. The Dialog
// style ignores it and stays loaded; the Sizable style unloads the form, not merely hides it.
TEST_F(FormLifecycle, OnlyASizableWindowObeysTheCloseBox)
{
    Probe fixed(h.services);
    fixed.show();
    QCloseEvent e1;
    QCoreApplication::sendEvent(fixed.window(), &e1);
    EXPECT_TRUE(fixed.isLoaded());

    Probe sizable(h.services, forms::WindowStyle::Sizable);
    sizable.show();
    QCloseEvent e2;
    QCoreApplication::sendEvent(sizable.window(), &e2);
    EXPECT_FALSE(sizable.isLoaded());
}

// fire() catches the GameError, so it does not reach the caller. The log line joins the form's
// name and the event's name, giving "Probe.Test", and a later event still runs.
TEST_F(FormLifecycle, AnErrorInAnEventIsLoggedAndTheProgramGoesOn)
{
    Probe f(h.services);
    bool after = false;
    ::testing::internal::CaptureStderr();
    f.fire("Test", [] { throw GameError("boom"); });
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "kwimbo: Probe.Test: boom\n");
    f.fire("Test", [&] { after = true; });
    EXPECT_TRUE(after);
}

// The guard returns true when the step finishes and false when it throws. Nothing is rolled back:
// 2 stays in the list because it was added before the throw, 3 is never reached, and the next step
// runs normally.
TEST(StepGuard, AFailingStepIsLoggedAndPassedOver)
{
    const forms::StepGuard step("Module1.centreForm");
    std::vector<int> ran;
    ::testing::internal::CaptureStderr();
    EXPECT_TRUE(step([&] { ran.push_back(1); }));
    EXPECT_FALSE(step([&] {
        ran.push_back(2);
        throw GameError("no screen");
        ran.push_back(3);
    }));
    EXPECT_TRUE(step([&] { ran.push_back(4); }));
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "kwimbo: Module1.centreForm: no screen\n");
    EXPECT_EQ(ran, (std::vector<int>{1, 2, 4}));
}

// Width and height set on the form are outer sizes: 12000 / 15 = 800 and 9000 / 15 = 600 pixels.
// The NoTitle style still has a border of one pixel on each side, which leaves 798 x 598 for the
// client area.
TEST_F(FormLifecycle, OuterSizeAndClientSizeFollowTheWindowStyle)
{
    Probe noTitle(h.services, forms::WindowStyle::NoTitle);
    noTitle.load();
    noTitle.setWidth(12000);
    noTitle.setHeight(9000);
    EXPECT_EQ(noTitle.window()->size(), QSize(800, 600));
    EXPECT_EQ(noTitle.clientWidget()->size(), QSize(798, 598));
}

// The design's client area is 3000 / 15 = 200 pixels square, so the point (490, 390) sampled below
// lies in space that only the resize created. The window's own size is that of the client area;
// the frame is added only in the form's outer size: (500 + 8) * 15 = 7620 and (400 + 27) * 15 =
// 6405.
TEST_F(FormLifecycle, ASizableWindowsClientAreaAndSizeFollowTheUsersResize)
{
    Probe f(h.services, forms::WindowStyle::Sizable);
    f.show();
    QWidget *win = f.window();
    win->resize(500, 400); // as the window manager does it
    QCoreApplication::processEvents();
    EXPECT_EQ(f.clientWidget()->geometry(), QRect(0, 0, 500, 400));
    // The outer size in twips follows, frame included (8 x 27 pixels).
    EXPECT_FLOAT_EQ(f.width(), 7620);
    EXPECT_FLOAT_EQ(f.height(), 6405);
    // The window's colour fills the new part.
    EXPECT_EQ(win->grab().toImage().pixelColor(490, 390), QColor(0, 255, 0));

    // Moved by the program, it keeps the size the user gave it.
    f.setLeft(1500);
    EXPECT_EQ(win->size(), QSize(500, 400));
    // A size set by the program keeps its twips.
    f.setWidth(3007);
    // 3007 twips are about 200.47 pixels, so a width worked back from whole pixels could not
    // return 3007.
    EXPECT_FLOAT_EQ(f.width(), 3007);
}

// A transparent label shows what lies under it; an opaque one its back colour.
TEST_F(FormLifecycle, TransparentLabelOverAPicture)
{
    // The picture measures 60 pixels, the same as the 900 twips of Picture1. BMP keeps colours
    // exactly, so the pixels can be compared for equality. The folder is declared before the
    // Harness and the form that use it, and so outlives both.
    QTemporaryDir data;
    QImage pic(60, 60, QImage::Format_RGB32);
    pic.fill(QColor(200, 10, 10));
    ASSERT_TRUE(pic.save(data.path() + "/pic.bmp"));
    Harness hh(data.path().toStdString());

    // clang-format off
    class Over : public forms::Form
    {
      public:
        explicit Over(Services &s)
            : Form(s, "Over", {.style = forms::WindowStyle::NoTitle, .clientWidth = 1500, .clientHeight = 1500},
                   [] { return std::vector<Design>{
                       {.kind = Kind::PictureBox, .name = "Picture1", .left = 0, .top = 0, .width = 900, .height = 900},
                       {.kind = Kind::Label, .name = "Label1", .parent = "Picture1", .caption = "", .left = 0,
                        .top = 0, .width = 450, .height = 450},
                       {.kind = Kind::Label, .name = "Label2", .parent = "Picture1", .caption = "", .left = 450,
                        .top = 450, .width = 450, .height = 450, .back = 0x00FF00, .opaque = true},
                   }; })
        {
        }
        // Only the picture box needs a reference, since the test sets its picture; the labels are
        // created from the design alone.
        forms::Ref<forms::PictureBox> Picture1{this, "Picture1"};
    } f(hh.services);
    // clang-format on
    f.Picture1->setPicture("pic.bmp");
    f.show();
    const QImage shot = f.clientWidget()->grab().toImage();
    // Point (10, 10) lies in Label1, which covers pixels 0 to 29 and lets the picture through.
    // Point (45, 45) lies in the opaque Label2, which starts at 30.
    EXPECT_EQ(QColor(shot.pixel(10, 10)), QColor(200, 10, 10));
    EXPECT_EQ(QColor(shot.pixel(45, 45)), QColor(0, 255, 0));
    EXPECT_THROW(f.Picture1->setPicture("missing.bmp"), GameError);
}

// The window icon (the title's is a PNG picture) is read only once the window has painted, so
// that reading it never delays the first paint, and it is set right after.
class WindowIcon : public AppTest
{
};

TEST_F(WindowIcon, IsSetJustAfterTheFirstPaint)
{
    struct FirstPaint : QObject
    {
        QWidget *window = nullptr;
        int paints = 0;
        bool iconAtFirstPaint = false;
        // The filter sees an event before the window handles it, so the icon is checked before the
        // first paint is carried out. Returning false lets each event go on to the window.
        bool eventFilter(QObject *o, QEvent *e) override
        {
            if (o == window && e->type() == QEvent::Paint && paints++ == 0)
                iconAtFirstPaint = !window->windowIcon().isNull();
            return false;
        }
    } watch;
    // Loading creates the window without showing it, so the filter is in place before any paint
    // can happen.
    app->Titlefrm.ensureLoaded();
    watch.window = app->Titlefrm.window();
    watch.window->installEventFilter(&watch);
    app->Titlefrm.show();
    // Waiting runs the event loop, which the paint and the later icon step need; it ends as soon
    // as the icon is there, or fails after 2000 milliseconds.
    EXPECT_TRUE(QTest::qWaitFor([&] { return !watch.window->windowIcon().isNull(); }, 2000));
    EXPECT_GE(watch.paints, 1);
    EXPECT_FALSE(watch.iconAtFirstPaint);
    watch.window->removeEventFilter(&watch);
}

} // namespace
} // namespace kw::test
