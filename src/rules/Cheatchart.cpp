/*
 * Shows a multiplication chart that slides sideways beneath a column of multipliers that stays
 * put. The design holds just the index 0 label of each of the eleven rows; Form_Load adds the
 * other cells, as many as kRows gives each product row. The scroll bar then moves Frame2, which
 * contains all the labels, and moves the index 0 labels the opposite way by the same distance.
 */
#include "rules/Cheatchart.h"
#include "core/MediaFiles.h"

#include "app/App.h"
#include "core/Colours.h"
#include "shell/TextRows.h"

#include <string>

namespace kw {

using namespace colours;

namespace {

using forms::Align;
using forms::Design;
using forms::Kind;

constexpr float kGap = 30;       // between the end of one cell and the next
constexpr float kWideCell = 450; // the cells that show 100
constexpr int16_t kSlide = 105;  // twips of grid per scroll unit
constexpr float kColumnX = 120;  // where the multiplier column stays

// Product rows k = 1..10: how many cells fit at or below 100, and whether the last shows 100.
struct ChartRow
{
    int cells;
    bool widened;
};
// Row 3 has 33 cells and ends at 99, row 7 has 14 and ends at 98. Row 1 stops at 50, the length of
// the header. Widened rows are those that end exactly on 100, such as 4 x 25.
constexpr ChartRow kRows[10] = {{50, false}, {50, true},  {33, false}, {25, true},  {20, true},
                                {16, false}, {14, false}, {12, false}, {11, false}, {10, true}};
constexpr int kHeaderCells = 50;

// In the order of rows_ and kCaptions: index 0 is the header row, index k the row of multiplier k.
const char *const kArrayNames[11] = {"Label2", "Label3", "Label4",  "Label5",  "Label6", "Label7",
                                     "Label8", "Label9", "Label10", "Label11", "Label12"};

std::vector<Design> design()
{
    std::vector<Design> d = {
        {.kind = Kind::Frame,
         .name = "Frame2",
         .left = 0,
         .top = 120,
         .width = 19500,
         .height = 3975,
         .back = kDarkBlue},
    };
    static const char *const kCaptions[11] = {"x", "1", "2", "3", "4", "5", "6", "7", "8", "9", "10"};
    for (int k = 0; k <= 10; ++k)
        d.push_back({.kind = Kind::Label,
                     .name = kArrayNames[k],
                     .index = 0,
                     .parent = "Frame2",
                     .caption = kCaptions[k],
                     .left = 120,
                     .top = 360.0f * static_cast<float>(k),
                     .width = 345,
                     .height = 330,
                     .font = {"Arial", 12, true},
                     .fore = kYellow,
                     .back = kDarkGrey,
                     .opaque = true,
                     .border = true,
                     .align = Align::Center});
    d.push_back({.kind = Kind::Frame,
                 .name = "Frame1",
                 .left = 480,
                 .top = 4080,
                 .width = 8295,
                 .height = 495,
                 .back = kDarkBlue,
                 .border = true});
    // The handler's 100 and 10500 rest on this range: 10500 is 100 units of kSlide, so a new
    // maximum or slide needs new figures there.
    d.push_back({.kind = Kind::HScrollBar,
                 .name = "HScroll1",
                 .parent = "Frame1",
                 .left = 120,
                 .top = 165,
                 .width = 8055,
                 .height = 255,
                 .value = 0,
                 .min = 0,
                 .max = 100,
                 .smallChange = 1,
                 .largeChange = 10});
    // Last, so that it lies above the sliding grid.
    d.push_back({.kind = Kind::Frame,
                 .name = "Frame3",
                 .left = 960,
                 .top = 0,
                 .width = 195,
                 .height = 4095,
                 .back = kRed});
    return d;
}

} // namespace

Cheatchart::Cheatchart(App &a)
    : GameForm(a, "Cheatchart",
               {.style = forms::WindowStyle::Sizable,
                .clientWidth = 8970,
                .clientHeight = 4590,
                .back = kDarkBlue,
                .caption = "Kwimbo! Cheat Chart",
                .icon = media::kBoardIcon},
               design),
      rows_{&Label2, &Label3, &Label4,  &Label5,  &Label6, &Label7,
            &Label8, &Label9, &Label10, &Label11, &Label12}
{
    HScroll1.onChange([this] { HScroll1_Change(); });
}

void Cheatchart::Form_Load()
{
    setLeft((services().screen.widthTwips() - width()) / 2);
    setTop(0);
    // Masks the margin left of the multiplier column, where the grid slides past.
    Frame3->setLeft(kColumnX - Frame3->width());
    // The design's red would show as a stripe; in the form's own back colour the mask blends in.
    Frame3->setBackColor(kDarkBlue);
    setCaption("Kwimbo! " + m.uiText(m.langIndex, UiRow::CheatChart));

    const forms::Label &corner = Label2[0];
    for (int i = 1; i <= kHeaderCells; ++i) {
        forms::Label &c = Label2.load(i);
        c.move(corner.left() + static_cast<float>(i) * (corner.width() + kGap), corner.top(), corner.width(),
               corner.height());
        c.setCaption(std::to_string(i));
        c.setVisible(true);
        c.zOrder(1);
    }

    for (int k = 1; k <= 10; ++k) {
        const forms::Array<forms::Label> &row = *rows_[k];
        const ChartRow &spec = kRows[k - 1];
        for (int i = 1; i <= spec.cells; ++i) {
            // Each cell is placed from the right edge of the one before, so the cells must be
            // loaded in ascending order; the first follows the multiplier label.
            const forms::Label &before = row[i - 1];
            forms::Label &c = row.load(i);
            c.move(before.left() + before.width() + kGap, row[0].top(), c.width(), c.height());
            c.setCaption(std::to_string(k * i));
            c.setVisible(true);
            c.setBackColor(i % 2 == 1 ? kLightGrey : kGrey);
            c.setForeColor(kBlue);
            c.zOrder(1); // beneath the multiplier column that it slides under
        }
        // Widened after the loop, when no further cell takes its position from this one.
        if (spec.widened) row[spec.cells].setWidth(kWideCell);
    }
}

// At value 0 this gives the designed positions, 0 for the frame and 120 for the column, so the
// chart starts out right without a call from Form_Load.
void Cheatchart::HScroll1_Change()
{
    const int16_t v = static_cast<int16_t>(HScroll1->value());
    // Runs from 0 at value 0 to -10500 at value 100; value 10 gives 90 * 105 - 10500 = -1050.
    Frame2->setLeft(static_cast<int16_t>((100 - v) * kSlide - 10500));
    for (const auto *row : rows_)
        (*row)[0].setVisible(false);
    // Positions are relative to Frame2: at value 10 a label goes to 120 - 9450 + 10500 = 1170,
    // which with the frame at -1050 is 120 on the form.
    for (const auto *row : rows_)
        (*row)[0].setLeft(static_cast<int16_t>(kColumnX - (100 - v) * kSlide + 10500));
    for (const auto *row : rows_)
        (*row)[0].setVisible(true);
}

} // namespace kw
