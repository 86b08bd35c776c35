#include "support/FontSearches.h"
#include "support/Harness.h"

#include <QCoreApplication>
#include <QObject>

namespace kw::test {
namespace {

using forms::Design;
using forms::FontSpec;
using forms::Kind;

// clang-format off
// A window with a caption of each kind that makes a font engine. Each uses sizes that no other
// test of this program uses, so that no engine is made before the test makes it.
std::vector<Design> captions(float size)
{
    return {
        {.kind = Kind::Label, .name = "Label1", .caption = "Kwimbo!", .width = 3000, .height = 600,
         .font = {"Tahoma", size, true}},
        {.kind = Kind::Label, .name = "Label2", .caption = "\u00a9 1..100", .top = 600, .width = 3000,
         .height = 600, .font = {"Arial", size + 0.75f, false}},
        {.kind = Kind::CheckBox, .name = "Check1", .caption = "Play Sound", .top = 1200, .width = 3000,
         .height = 600, .font = {"Arial", size + 1.5f, true}},
        {.kind = Kind::TextBox, .name = "Text1", .caption = "600", .top = 1800, .width = 3000, .height = 600,
         .font = {"Times New Roman", size + 2.25f, true}},
        {.kind = Kind::Image, .name = "Image1", .top = 2400, .width = 300, .height = 300},
    };
}
// clang-format on

class Captions : public forms::Form
{
  public:
    Captions(Services &s, DesignTable design)
        : Form(s, "Captions",
               {.style = forms::WindowStyle::Dialog, .clientWidth = 3000, .clientHeight = 3000}, design)
    {
    }
    int loads = 0;

  protected:
    void Form_Load() override { ++loads; }
};

// Loaded, shown and painted: the work of a window's first appearance.
int fontSearchesToFirstPaint(forms::Form &f)
{
    const FontSearches searches;
    f.show();
    f.window()->grab();
    return searches.count();
}

TEST(PreparedFonts, AWindowWhoseFontsWerePreparedMakesNoFontAtItsFirstAppearance)
{
    Harness h;
    Captions unprepared(h.services, [] { return captions(31.5f); });
    // The count sees the engines a window makes, and the window makes them.
    EXPECT_GT(fontSearchesToFirstPaint(unprepared), 0);

    Captions prepared(h.services, [] { return captions(35.25f); });
    const std::vector<FontSpec> fonts = prepared.captionFonts();
    EXPECT_EQ(fonts.size(), 4u); // the picture has no caption
    QObject context;
    forms::prepareFonts(&context, fonts);
    processEventsFor(200);
    EXPECT_FALSE(prepared.isLoaded()); // made from the design table, not from the window
    EXPECT_EQ(prepared.loads, 0);
    EXPECT_EQ(fontSearchesToFirstPaint(prepared), 0);
    unprepared.unload();
    prepared.unload();
    flushDeletes();
}

TEST(PreparedFonts, NothingIsPreparedOnceTheContextIsGone)
{
    Harness h;
    Captions f(h.services, [] { return captions(39.0f); });
    {
        QObject context;
        forms::prepareFonts(&context, f.captionFonts());
    }
    processEventsFor(100);
    EXPECT_GT(fontSearchesToFirstPaint(f), 0);
    f.unload();
    flushDeletes();
}

} // namespace
} // namespace kw::test
