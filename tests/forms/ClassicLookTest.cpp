#include "support/Harness.h"

#include "forms/Classic.h"

#include <QDir>
#include <QElapsedTimer>
#include <QImage>
#include <QProcess>
#include <QStandardPaths>
#include <QTest>
#include <algorithm>
#include <functional>
#include <map>
#include <memory>

namespace kw::test {
namespace {

using forms::Design;
using forms::Kind;

constexpr uint32_t kBlue = 0xFF0000;

// clang-format off
std::vector<Design> lookDesign()
{
    return {
        {.kind = Kind::Label, .name = "Edge", .left = 0, .top = 0, .width = 900, .height = 450, .back = 0x000000,
         .opaque = true, .border = true},
        {.kind = Kind::Label, .name = "Text", .caption = "H", .left = 0, .top = 600, .width = 3000, .height = 1500,
         .fore = 0x000000, .back = 0xFFFFFF, .opaque = true},
        {.kind = Kind::Label, .name = "Twin", .caption = "H", .left = 0, .top = 2400, .width = 3000, .height = 1500,
         .fore = 0x000000, .back = 0xFFFFFF, .opaque = true},
        {.kind = Kind::CommandButton, .name = "Command1", .left = 3300, .top = 0, .width = 1200, .height = 450},
        {.kind = Kind::CheckBox, .name = "Check1", .left = 3300, .top = 600, .width = 1500, .height = 375,
         .back = kBlue, .value = 1},
        {.kind = Kind::OptionButton, .name = "Option1", .left = 3300, .top = 1200, .width = 1500, .height = 375,
         .back = kBlue, .value = 1},
        {.kind = Kind::TextBox, .name = "Text1", .left = 3300, .top = 1800, .width = 1500, .height = 405,
         .fore = 0x00FFFF, .back = 0x000000},
        {.kind = Kind::Frame, .name = "Frame1", .left = 0, .top = 4050, .width = 1500, .height = 450, .back = 0x000000,
         .border = true},
        {.kind = Kind::HScrollBar, .name = "HScroll1", .left = 3000, .top = 3000, .width = 3000, .height = 255,
         .value = 0, .min = 0, .max = 100, .smallChange = 1, .largeChange = 10},
    };
}
// clang-format on

class Look : public forms::Form
{
  public:
    explicit Look(Services &s, const char *caption = " ")
        : Form(s, "Look",
               {.style = forms::WindowStyle::Dialog,
                .clientWidth = 6000,
                .clientHeight = 4500,
                .back = kBlue,
                .caption = caption},
               lookDesign)
    {
    }
    forms::Ref<forms::Label> Edge{this, "Edge"};
    forms::Ref<forms::Label> Text{this, "Text"};
    forms::Ref<forms::Label> Twin{this, "Twin"};
    forms::Ref<forms::CommandButton> Command1{this, "Command1"};
    forms::Ref<forms::CheckBox> Check1{this, "Check1"};
    forms::Ref<forms::OptionButton> Option1{this, "Option1"};
    forms::Ref<forms::TextBox> Text1{this, "Text1"};
    forms::Ref<forms::HScrollBar> HScroll1{this, "HScroll1"};
    forms::Ref<forms::Frame> Frame1{this, "Frame1"};
};

QImage shot(forms::Control &c)
{
    return c.widget()->grab().toImage();
}

QColor at(const QImage &img, int x, int y)
{
    return img.pixelColor(x, y);
}

QColor colour(uint32_t bgr)
{
    return forms::toQColor(bgr);
}

// The colours of the two rings of a classic edge, outer then inner, each top-left then
// bottom-right.
struct Rings
{
    uint32_t outerTopLeft, outerBottomRight, innerTopLeft, innerBottomRight;
};
constexpr Rings kSunken{forms::kButtonShadow, forms::kButtonHighlight, forms::kButtonDarkShadow,
                        forms::kButtonLight};
constexpr Rings kRaised{forms::kButtonHighlight, forms::kButtonDarkShadow, forms::kButtonLight,
                        forms::kButtonShadow};
constexpr Rings kEtched{forms::kButtonShadow, forms::kButtonHighlight, forms::kButtonHighlight,
                        forms::kButtonShadow};

// Checks the edge of a control's image: its outermost rows and columns, and the ring
// inside them, away from the corners where the two colours meet.
void expectEdge(const QImage &img, const Rings &rings, const QRect &box)
{
    const int l = box.left(), t = box.top(), r = box.right(), b = box.bottom();
    for (int x = l + 2; x <= r - 2; ++x) {
        SCOPED_TRACE("column " + std::to_string(x));
        EXPECT_EQ(at(img, x, t), colour(rings.outerTopLeft));
        EXPECT_EQ(at(img, x, b), colour(rings.outerBottomRight));
        EXPECT_EQ(at(img, x, t + 1), colour(rings.innerTopLeft));
        EXPECT_EQ(at(img, x, b - 1), colour(rings.innerBottomRight));
    }
    for (int y = t + 2; y <= b - 2; ++y) {
        SCOPED_TRACE("row " + std::to_string(y));
        EXPECT_EQ(at(img, l, y), colour(rings.outerTopLeft));
        EXPECT_EQ(at(img, r, y), colour(rings.outerBottomRight));
        EXPECT_EQ(at(img, l + 1, y), colour(rings.innerTopLeft));
        EXPECT_EQ(at(img, r - 1, y), colour(rings.innerBottomRight));
    }
}

// The first and last rows that hold a dark pixel; -1 when none does.
std::pair<int, int> inkRows(const QImage &img)
{
    int first = -1, last = -1;
    for (int y = 0; y < img.height(); ++y) {
        for (int x = 0; x < img.width(); ++x) {
            if (at(img, x, y).lightness() < 128) {
                if (first < 0) first = y;
                last = y;
                break;
            }
        }
    }
    return {first, last};
}

class ClassicLook : public ::testing::Test
{
  protected:
    void SetUp() override { look.show(); }
    void TearDown() override { flushDeletes(); }
    Harness h;
    Look look{h.services};
};

TEST_F(ClassicLook, ABorderedLabelsEdgeTakesItsOutermostPixels)
{
    const QImage img = shot(*look.Edge);
    ASSERT_EQ(img.size(), QSize(60, 30));
    expectEdge(img, kSunken, img.rect());
    EXPECT_EQ(at(img, 2, 2), colour(0x000000)); // the fill starts inside the edge
    EXPECT_EQ(at(img, 57, 27), colour(0x000000));
}

TEST_F(ClassicLook, ABorderedFramesEtchedEdgeTakesItsOutermostPixels)
{
    const QImage img = shot(*look.Frame1);
    ASSERT_EQ(img.size(), QSize(100, 30));
    expectEdge(img, kEtched, img.rect());
    EXPECT_EQ(at(img, 2, 2), colour(0x000000));
}

// The first baseline stands the designed face's ascent below the top of the box: an "H"
// ends on the row above it and starts its cap height higher.
struct BaselineCase
{
    forms::FontSpec font;
    int ascentPx; // the designed face's Windows ascent at this size
};

void PrintTo(const BaselineCase &c, std::ostream *os)
{
    *os << c.font.name << " " << c.font.size << (c.font.bold ? " bold" : "");
}

class Baseline : public ClassicLook, public ::testing::WithParamInterface<BaselineCase>
{
};

TEST_P(Baseline, FirstLineStandsOnTheDesignedAscent)
{
    const auto &c = GetParam();
    look.Text->setFont(c.font);
    const auto [first, last] = inkRows(shot(*look.Text));
    EXPECT_EQ(last, c.ascentPx - 1);
    // A bold face made from the regular one grows upwards; its foot is the measure.
    if (c.font.bold) return;
    const int capHeight = qRound(QFontMetricsF(forms::makeFont(c.font)).capHeight());
    EXPECT_NEAR(first, c.ascentPx - capHeight, 1);
}

INSTANTIATE_TEST_SUITE_P(Faces, Baseline,
                         ::testing::Values(BaselineCase{{"Tahoma", 48, true}, 64},
                                           BaselineCase{{"Tahoma", 26.25f, true}, 35},
                                           BaselineCase{{"Tahoma", 15.75f, false}, 21},
                                           BaselineCase{{"Arial", 12, true}, 14},
                                           BaselineCase{{"Arial", 20.25f, false}, 24},
                                           BaselineCase{{"Times New Roman", 15.75f, false}, 19}),
                         [](const auto &info) {
                             const forms::FontSpec &f = info.param.font;
                             char size[16];
                             std::snprintf(size, sizeof size, " %g", f.size);
                             return wordsName(f.name + size) + (f.bold ? "_bold" : "");
                         });

TEST_F(ClassicLook, AnAutoSizedLabelIsAsHighAsItsDesignedLines)
{
    look.Text->setFont({"Tahoma", 6.75f, true});
    look.Text->setAutoSize(true);
    // 9 pixels to the em: an ascent of 9 and a descent of 2.
    EXPECT_FLOAT_EQ(look.Text->height(), 11 * 15);
    look.Text->setFont({"Arial", 12, false});
    look.Text->setCaption("a\nb");
    EXPECT_FLOAT_EQ(look.Text->height(), 2 * (14 + 3) * 15);
}

TEST_F(ClassicLook, SmallTextIsCrispAndTheTrademarkSignReads)
{
    look.Text->setFont({"Tahoma", 6.75f, true});
    look.Text->setCaption("\u2122");
    const QImage img = shot(*look.Text);
    int black = 0;
    for (int y = 0; y < img.height(); ++y) {
        for (int x = 0; x < img.width(); ++x) {
            const QColor c = at(img, x, y);
            ASSERT_TRUE(c == colour(0x000000) || c == colour(0xFFFFFF)) << "grey at " << x << "," << y;
            black += c == colour(0x000000);
        }
    }
    EXPECT_GE(black, 12);
    // The stems stand apart: the lowest inked row holds the T's and the M's separately.
    const int foot = inkRows(img).second;
    ASSERT_GE(foot, 0);
    int stems = 0;
    for (int x = 0; x < img.width(); ++x)
        stems += at(img, x, foot) == colour(0x000000) && (x == 0 || at(img, x - 1, foot) != colour(0x000000));
    EXPECT_GE(stems, 3);
}

// Small text in the other faces stays smoothed, only hinted: their hints for unsmoothed
// drawing at these sizes pull letters apart and close up word spaces ("K wimbo!team").
TEST_F(ClassicLook, SmallArialTextKeepsItsWordSpaceClearlyWiderThanTheGapsBetweenLetters)
{
    look.Text->setFont({"Arial", 8.25f, false});
    look.Text->setCaption("Kwimbo! team");
    const QImage img = shot(*look.Text);
    std::vector<int> gaps; // the runs of columns without ink, from the first inked column on
    int run = -1;
    for (int x = 0; x < img.width(); ++x) {
        bool ink = false;
        for (int y = 0; y < img.height() && !ink; ++y)
            ink = at(img, x, y).lightness() < 160;
        if (ink && run > 0) gaps.push_back(run);
        run = ink ? 0 : run >= 0 ? run + 1 : -1;
    }
    ASSERT_GE(gaps.size(), 2u);
    std::sort(gaps.begin(), gaps.end(), std::greater<>());
    EXPECT_GE(gaps[0], 2 * gaps[1]) << "the word space is " << gaps[0] << " pixels, a gap in a word "
                                    << gaps[1];
}

TEST_F(ClassicLook, ARepaintReusesTheLayoutAndEveryChangeShows)
{
    // The twin is laid out afresh for every state; the label under test keeps its layout
    // across the changes and must look the same.
    const auto same = [this](const char *what) {
        SCOPED_TRACE(what);
        forms::Label &a = *look.Text, &b = *look.Twin;
        b.setCaption(a.caption());
        b.setFont(a.font());
        b.setWidth(a.width());
        b.setAlignment(a.alignment());
        const QImage fresh = shot(b);
        const QImage kept = shot(a);
        EXPECT_EQ(kept, fresh);
        return kept;
    };
    QImage before = same("at first");
    const int layouts = look.Text->textLayouts();
    shot(*look.Text);
    EXPECT_EQ(look.Text->textLayouts(), layouts) << "a repaint with nothing changed laid the text out again";

    look.Text->setCaption("Hb");
    QImage now = same("new caption");
    EXPECT_NE(now, before);
    before = now;
    look.Text->setFontSize(20.25f);
    now = same("new size of font");
    EXPECT_NE(now, before);
    before = now;
    look.Text->setAlignment(forms::Align::Center);
    look.Text->setWidth(2000);
    now = same("new width, centred");
    EXPECT_NE(now.copy(0, 0, 120, 100), before.copy(0, 0, 120, 100));
}

TEST_F(ClassicLook, ACommandButtonIsRaisedInTheButtonFaceAndSunkenWhilePressed)
{
    forms::CommandButton &b = *look.Command1;
    QImage img = shot(b);
    ASSERT_EQ(img.size(), QSize(80, 30));
    expectEdge(img, kRaised, img.rect());
    EXPECT_EQ(at(img, 10, 15), colour(0xC0C0C0));

    QTest::mousePress(b.widget(), Qt::LeftButton, {}, QPoint(40, 15));
    img = shot(b);
    expectEdge(img, kSunken, img.rect());
    QTest::mouseRelease(b.widget(), Qt::LeftButton, {}, QPoint(40, 15));

    look.window()->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(look.window()));
    b.setFocus();
    ASSERT_TRUE(b.widget()->hasFocus());
    img = shot(b);
    EXPECT_EQ(at(img, 4, 4), colour(0x000000)); // the dotted focus rectangle
    EXPECT_EQ(at(img, 5, 4), colour(0xC0C0C0));
    EXPECT_EQ(at(img, 6, 4), colour(0x000000));
}

TEST_F(ClassicLook, ACommandButtonsCaptionIsBlackAndCentred)
{
    look.Command1->setCaption("OK");
    look.Command1->setFont({"Arial", 12, true});
    const QImage img = shot(*look.Command1);
    int left = img.width(), right = -1;
    for (int y = 3; y < img.height() - 3; ++y)
        for (int x = 3; x < img.width() - 3; ++x)
            if (at(img, x, y) == colour(0x000000)) {
                left = std::min(left, x);
                right = std::max(right, x);
            }
    ASSERT_GE(right, 0) << "no black text";
    EXPECT_NEAR(left + right, img.width() - 1, 2);
}

TEST_F(ClassicLook, ACheckedCheckBoxIsASunkenWhiteSquareWithABlackMark)
{
    QImage img = shot(*look.Check1);
    const int top = (img.height() - forms::kCheckBoxSize) / 2;
    const QRect box(0, top, forms::kCheckBoxSize, forms::kCheckBoxSize);
    expectEdge(img, kSunken, box);
    EXPECT_EQ(at(img, 3, top + 2), colour(0xFFFFFF));
    EXPECT_EQ(at(img, 6, top + 8), colour(0x000000)); // the foot of the mark
    EXPECT_EQ(at(img, 9, top + 3), colour(0x000000)); // its upper end
    EXPECT_EQ(at(img, 20, top), colour(kBlue));       // the control's own back beside it

    look.Check1->setValue(0);
    img = shot(*look.Check1);
    for (int y = top + 2; y < top + 11; ++y)
        for (int x = 2; x < 11; ++x)
            EXPECT_EQ(at(img, x, y), colour(0xFFFFFF)) << x << "," << y;
}

TEST_F(ClassicLook, TheFocusRectangleOfACheckBoxHoldsItsCaptionsDescenders)
{
    forms::CheckBox &c = *look.Check1;
    c.setCaption("gjpqy");
    c.setFont({"Arial", 12, true});
    c.setForeColor(0x0000FF);
    look.window()->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(look.window()));
    c.setFocus();
    const QImage img = shot(c);
    int inkBottom = -1, rectBottom = -1;
    for (int y = 0; y < img.height(); ++y) {
        int dots = 0;
        for (int x = forms::kCheckBoxSize; x < img.width(); ++x) {
            const QColor p = at(img, x, y);
            if (p.red() > 100 && p.red() > p.blue() + 40) inkBottom = y;
            dots += p == colour(0x000000);
        }
        if (dots > 10) rectBottom = y;
    }
    ASSERT_GE(rectBottom, 0) << "no focus rectangle";
    EXPECT_LT(inkBottom, rectBottom);
}

TEST_F(ClassicLook, ASelectedOptionIsASunkenWhiteDiscWithABlackDot)
{
    QImage img = shot(*look.Option1);
    const int top = (img.height() - forms::kOptionDiscSize) / 2;
    EXPECT_EQ(at(img, 5, top + 5), colour(0x000000));
    EXPECT_EQ(at(img, 3, top + 3), colour(0xFFFFFF));
    EXPECT_EQ(at(img, 5, top), colour(forms::kButtonShadow));         // the upper rim
    EXPECT_EQ(at(img, 5, top + 11), colour(forms::kButtonHighlight)); // the lower rim
    EXPECT_EQ(at(img, 0, top), colour(kBlue));                        // round: the corner is the back

    look.Option1->setValue(false);
    img = shot(*look.Option1);
    EXPECT_EQ(at(img, 5, top + 5), colour(0xFFFFFF));
}

TEST_F(ClassicLook, ATextBoxIsSunkenInItsOwnColours)
{
    look.Text1->setText("600");
    const QImage img = shot(*look.Text1);
    ASSERT_EQ(img.size(), QSize(100, 27));
    expectEdge(img, kSunken, img.rect());
    EXPECT_EQ(at(img, 95, 20), colour(0x000000));
    bool yellow = false;
    for (int y = 2; y < 25; ++y)
        for (int x = 2; x < 40; ++x)
            yellow |= at(img, x, y).red() > 200 && at(img, x, y).green() > 200 && at(img, x, y).blue() < 80;
    EXPECT_TRUE(yellow) << "no yellow text";

    // With the focus it keeps the same edge: no ring of the desktop's style.
    look.window()->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(look.window()));
    look.Text1->setFocus();
    ASSERT_TRUE(look.Text1->widget()->hasFocus());
    expectEdge(shot(*look.Text1), kSunken, img.rect());
}

TEST_F(ClassicLook, AScrollBarHasRaisedSquareArrowsAndThumbOverACheckeredTrack)
{
    forms::HScrollBar &bar = *look.HScroll1;
    QImage img = shot(bar);
    ASSERT_EQ(img.size(), QSize(200, 17));
    expectEdge(img, kRaised, QRect(0, 0, 17, 17));
    expectEdge(img, kRaised, QRect(183, 0, 17, 17));
    EXPECT_EQ(at(img, 6, 8), colour(0x000000)); // the left arrow's tip
    EXPECT_EQ(at(img, 9, 5), colour(0x000000)); // its base
    EXPECT_EQ(at(img, 5, 8), colour(forms::kButtonFace));
    EXPECT_EQ(at(img, 193, 8), colour(0x000000)); // the right arrow's tip
    // The thumb is as long as the page is to the range and its page: 166 * 10 / 110.
    expectEdge(img, kRaised, QRect(17, 0, 15, 17));
    EXPECT_NE(at(img, 60, 8), at(img, 61, 8));
    EXPECT_EQ(at(img, 60, 8), at(img, 61, 9));

    // The mouse goes by what is drawn: a click in the track pages, one on an arrow steps.
    QTest::mouseClick(bar.widget(), Qt::LeftButton, {}, QPoint(150, 8));
    EXPECT_EQ(bar.value(), 10);
    QTest::mouseClick(bar.widget(), Qt::LeftButton, {}, QPoint(191, 8));
    EXPECT_EQ(bar.value(), 11);
    QTest::mouseClick(bar.widget(), Qt::LeftButton, {}, QPoint(3, 8));
    EXPECT_EQ(bar.value(), 10);
    bar.setValue(100);
    expectEdge(shot(bar), kRaised, QRect(168, 0, 15, 17));

    // An arrow held down is flat, in a grey ring on its outermost pixels, its arrow a pixel
    // lower and to the right.
    QTest::mousePress(bar.widget(), Qt::LeftButton, {}, QPoint(8, 8));
    const QImage held = shot(bar);
    QTest::mouseRelease(bar.widget(), Qt::LeftButton, {}, QPoint(8, 8));
    for (int i = 0; i < 17; ++i) {
        SCOPED_TRACE("pixel " + std::to_string(i));
        for (const QPoint p : {QPoint(i, 0), QPoint(i, 16), QPoint(0, i), QPoint(16, i)})
            EXPECT_EQ(at(held, p.x(), p.y()), colour(forms::kButtonShadow));
    }
    EXPECT_EQ(at(held, 1, 1), colour(forms::kButtonFace));
    EXPECT_EQ(at(held, 7, 9), colour(0x000000)); // the tip, moved
    EXPECT_EQ(at(held, 6, 8), colour(forms::kButtonFace));
    expectEdge(shot(bar), kRaised, QRect(0, 0, 17, 17)); // raised again once let go

    // The track held down shows dark where it pages.
    bar.setValue(0);
    QTest::mousePress(bar.widget(), Qt::LeftButton, {}, QPoint(150, 8));
    const QImage paging = shot(bar);
    QTest::mouseRelease(bar.widget(), Qt::LeftButton, {}, QPoint(150, 8));
    EXPECT_EQ(at(paging, 150, 8).lightness() + at(paging, 151, 8).lightness(),
              colour(forms::kButtonDarkShadow).lightness() + colour(forms::kButtonShadow).lightness());
    EXPECT_NE(at(shot(bar), 150, 8), at(paging, 150, 8));
}

TEST_F(ClassicLook, AClickedScrollBarTakesTheFocusAndStepsByKeyAsByMouse)
{
    forms::HScrollBar &bar = *look.HScroll1;
    std::vector<int> changes; // the value at each change event
    look.HScroll1.onChange([&] { changes.push_back(bar.value()); });
    look.window()->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(look.window()));
    look.Text1->setFocus();
    QTest::mouseClick(bar.widget(), Qt::LeftButton, {}, QPoint(150, 8));
    ASSERT_TRUE(bar.widget()->hasFocus());

    // From 10, after the click in the track; at either end a further key changes nothing.
    const std::pair<Qt::Key, int> keys[] = {
        {Qt::Key_Right, 11}, {Qt::Key_Left, 10},   {Qt::Key_PageDown, 20},  {Qt::Key_PageUp, 10},
        {Qt::Key_End, 100},  {Qt::Key_Right, 100}, {Qt::Key_PageDown, 100}, {Qt::Key_Home, 0},
        {Qt::Key_Left, 0},   {Qt::Key_PageUp, 0},
    };
    std::vector<int> expected{10};
    for (const auto &[key, value] : keys) {
        SCOPED_TRACE("key " + std::to_string(key) + " to " + std::to_string(value));
        QTest::keyClick(look.window()->windowHandle(), key); // as the window system delivers it
        EXPECT_EQ(bar.value(), value);
        if (value != expected.back()) expected.push_back(value);
        EXPECT_EQ(changes, expected);
    }
}

// The windows the child shows on the X display, and the name each must have there: Qt
// would name a window without a title after the program.
struct TitleCase
{
    const char *name;
    const char *caption;   // as loaded
    const char *retitle;   // set once shown, or null
    const char *onDisplay; // WM_NAME and _NET_WM_NAME
};
constexpr TitleCase kTitleCases[] = {
    {"untitled", "", nullptr, ""},
    {"a single blank", " ", nullptr, " "},
    {"retitled blank", "Kwimbo!", "", ""},
    {"titled", "Kwimbo!", nullptr, "Kwimbo!"},
};

// Run for real: a child process shows the windows on an Xvfb display of its own and xprop
// reads their properties. Every wait is bounded; the processes die with their QProcess.
TEST(BlankTitle, AWindowWithoutATitleHasEmptyNamesOnTheDisplay)
{
    const QString xvfb = QStandardPaths::findExecutable("Xvfb");
    const QString xprop = QStandardPaths::findExecutable("xprop");
    ASSERT_FALSE(xvfb.isEmpty() || xprop.isEmpty()) << "needs Xvfb and xprop (scripts/install-deps.sh)";
    QProcess server;
    server.start(xvfb, {"-displayfd", "1", "-screen", "0", "1024x768x24", "-nolisten", "tcp"});
    ASSERT_TRUE(server.waitForStarted(5000));
    ASSERT_TRUE(server.waitForReadyRead(10000)) << "Xvfb did not start";
    const QString display = ":" + QString::fromLatin1(server.readAllStandardOutput()).trimmed();

    QProcess child;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("QT_QPA_PLATFORM", "xcb");
    env.insert("DISPLAY", display);
    env.insert("KW_BLANK_TITLE_CHILD", "1");
    child.setProcessEnvironment(env);
    child.start(QCoreApplication::applicationFilePath(), {"--gtest_filter=BlankTitleChild.*"});
    ASSERT_TRUE(child.waitForStarted(5000));
    std::map<std::string, QString> ids; // case name -> window id
    bool ready = false;
    QElapsedTimer watchdog;
    watchdog.start();
    while (!ready && watchdog.elapsed() < 20000 && child.state() == QProcess::Running) {
        child.waitForReadyRead(100);
        while (child.canReadLine()) {
            const QString line = QString::fromUtf8(child.readLine()).trimmed();
            ready |= line == "ready";
            const qsizetype at = line.lastIndexOf(' ');
            if (line.startsWith("window ") && at > 7)
                ids[line.mid(7, at - 7).toStdString()] = line.mid(at + 1);
        }
    }
    ASSERT_TRUE(ready) << "the child showed no windows: " << child.readAllStandardError().toStdString();

    for (const TitleCase &c : kTitleCases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(ids.count(c.name));
        QProcess probe;
        probe.start(xprop, {"-display", display, "-id", ids[c.name], "WM_NAME", "_NET_WM_NAME"});
        ASSERT_TRUE(probe.waitForFinished(10000));
        const QString props = QString::fromUtf8(probe.readAllStandardOutput());
        const QString quoted = QString::fromUtf8("\"%1\"").arg(QString::fromUtf8(c.onDisplay));
        EXPECT_TRUE(props.contains("WM_NAME(STRING) = " + quoted + "\n") ||
                    (!*c.onDisplay && props.contains("WM_NAME(STRING) = \n")))
            << props.toStdString();
        EXPECT_TRUE(props.contains("_NET_WM_NAME(UTF8_STRING) = " + quoted + "\n") ||
                    (!*c.onDisplay && props.contains("_NET_WM_NAME(UTF8_STRING) = \n")))
            << props.toStdString();
    }
    child.closeWriteChannel();
    EXPECT_TRUE(child.waitForFinished(10000));
    EXPECT_EQ(child.exitCode(), 0);
    server.terminate();
    server.waitForFinished(5000);
}

// The child's half, there only in the child: shows the windows, tells their ids and waits
// for its input to close.
class BlankTitleChild : public ::testing::Test
{
  public:
    void TestBody() override
    {
        Harness h;
        std::vector<std::unique_ptr<Look>> windows;
        for (const TitleCase &c : kTitleCases) {
            windows.push_back(std::make_unique<Look>(h.services, c.caption));
            windows.back()->show();
        }
        QCoreApplication::processEvents();
        for (size_t i = 0; i < windows.size(); ++i)
            if (kTitleCases[i].retitle) windows[i]->setCaption(kTitleCases[i].retitle);
        QCoreApplication::processEvents();
        for (size_t i = 0; i < windows.size(); ++i)
            std::printf("window %s 0x%llx\n", kTitleCases[i].name,
                        static_cast<unsigned long long>(windows[i]->window()->winId()));
        std::printf("ready\n");
        std::fflush(stdout);
        char line[16];
        (void)std::fgets(line, sizeof line, stdin);
    }
};

[[maybe_unused]] const bool kChildRegistered =
    qEnvironmentVariableIsSet("KW_BLANK_TITLE_CHILD") &&
    ::testing::RegisterTest("BlankTitleChild", "ShowsTheWindows", nullptr, nullptr, __FILE__, __LINE__,
                            []() -> ::testing::Test * { return new BlankTitleChild; });

} // namespace
} // namespace kw::test
