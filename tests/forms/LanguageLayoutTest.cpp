/*
 * Checks that a table of per-language layout fixes changes just the values it gives for a language
 * and leaves the others as designed. A small form with two labels and a line is loaded,
 * LanguageLayout::apply runs the fix table over it for one language, and the controls are read
 * back. The rows find their control by name and index, so the design, the form's members and the
 * table have to agree on both. Each case lists the values expected afterwards, whether fixed or
 * kept.
 */
#include "support/Harness.h"

#include "app/LanguageLayout.h"

namespace kw::test {
namespace {

using forms::Align;
using forms::Design;
using forms::Kind;
using LanguageLayout::keep;
using Prop = LanguageLayout::Prop;

class Sample : public forms::Form
{
  public:
    explicit Sample(Services &s)
        : Form(s, "Sample", {.clientWidth = 3000, .clientHeight = 3000}, [] {
              // For the line, width and height hold its end point, not an extent: top 20 and
              // height 40 read back as y1 20 and y2 40, not 60.
              return std::vector<Design>{
                  {.kind = Kind::Label,
                   .name = "Label1",
                   .index = 0,
                   .left = 600,
                   .top = 600,
                   .width = 900,
                   .height = 300,
                   .font = {"Arial", 12, true}},
                  {.kind = Kind::Label,
                   .name = "Label1",
                   .index = 1,
                   .left = 600,
                   .top = 1200,
                   .width = 900,
                   .height = 300,
                   .font = {"Arial", 12, true}},
                  {.kind = Kind::Line, .name = "Line1", .left = 10, .top = 20, .width = 30, .height = 40},
              };
          })
    {
    }
    forms::Array<forms::Label> Label1{this, "Label1"};
    // Not part of an array: its design gives no index, and its rows in the fix table use -1.
    forms::Ref<forms::Line> Line1{this, "Line1"};
};

// clang-format off
const LanguageLayout::Fix kFixes[] = {
    //                             English French German Spanish Italian Dutch Welsh
    {"Label1", 0, Prop::Left,      {keep,    0,  keep,  120,    keep,  keep,  keep}},
    {"Label1", 0, Prop::Top,       {keep,    0,  keep,  keep,   keep,  keep,  keep}},
    {"Label1", 1, Prop::Width,     {keep,  keep, 1500,  keep,   keep,  keep,  keep}},
    {"Label1", 1, Prop::FontSize,  {keep,  keep, 11.25, keep,   keep,  keep,  keep}},
    {"Label1", 1, Prop::Alignment, {keep,  keep, Align::Center, keep, keep, keep, keep}},
    {"Line1", -1, Prop::Y1,        {keep,  keep, keep,  keep,   keep,  keep,  0}},
    {"Line1", -1, Prop::Y2,        {keep,  keep, keep,  keep,   keep,  keep,  -80}},
};
// clang-format on

struct LayoutCase
{
    // Picks the value within a fix row, from 0 for English to 6 for Welsh; 9 lies past the last
    // one.
    int lang;
    // The digit is the index of the label within Label1.
    float left0, top0, width1, font1;
    Align align1;
    float lineY1, lineY2;
};

class LanguageLayoutTable : public ::testing::TestWithParam<LayoutCase>
{
  protected:
    // Has to outlive the form, which is built on its services; as a fixture member it is destroyed
    // after the test body's locals, and each case gets a new one.
    Harness h;
};

TEST_P(LanguageLayoutTable, SetsEveryValueGivenAndKeepsTheRest)
{
    const LayoutCase &c = GetParam();
    Sample f(h.services);
    f.ensureLoaded();
    // Each row is decided by itself: Spanish (3) moves the first label's left from 600 to 120,
    // while its top row says keep and stays at 600.
    LanguageLayout::apply(f, kFixes, c.lang);
    EXPECT_FLOAT_EQ(f.Label1[0].left(), c.left0);
    EXPECT_FLOAT_EQ(f.Label1[0].top(), c.top0);
    EXPECT_FLOAT_EQ(f.Label1[1].width(), c.width1);
    EXPECT_FLOAT_EQ(f.Label1[1].font().size, c.font1);
    EXPECT_EQ(f.Label1[1].alignment(), c.align1);
    EXPECT_FLOAT_EQ(f.Line1->y1(), c.lineY1);
    EXPECT_FLOAT_EQ(f.Line1->y2(), c.lineY2);
    // No row fixes X1, so it stays at the designed 10 even for Welsh, which moves both Y values.
    EXPECT_FLOAT_EQ(f.Line1->x1(), 10);
    f.unload();
    flushDeletes();
}

// Italian and Dutch have no case, as their columns hold nothing but keep. The language also names
// the case, and GoogleTest needs unique names, so a second case for the same language would clash.
INSTANTIATE_TEST_SUITE_P(Sets, LanguageLayoutTable,
                         ::testing::Values(
                             // English keeps the design; a fix to 0 is a fix (French).
                             LayoutCase{0, 600, 600, 900, 12, Align::Left, 20, 40},
                             LayoutCase{1, 0, 0, 900, 12, Align::Left, 20, 40},
                             LayoutCase{2, 600, 600, 1500, 11.25f, Align::Center, 20, 40},
                             LayoutCase{3, 120, 600, 900, 12, Align::Left, 20, 40},
                             LayoutCase{6, 600, 600, 900, 12, Align::Left, 0, -80},
                             // A language without texts keeps the design.
                             LayoutCase{9, 600, 600, 900, 12, Align::Left, 20, 40}),
                         [](const auto &info) { return languageName(info.param.lang); });

} // namespace
} // namespace kw::test
