#pragma once

#include "rules/RulesPage.h"

namespace kw {

// Rules page 3: selecting the number on the board and gaining points, with the table of
// colour zones beside the board picture.
class Kwimborules2b : public RulesPage
{
  public:
    Kwimborules2b(App &app, const RulesSet &set);

    forms::Ref<forms::Image> Image1{this, "Image1"};

    // Where the zone table stands in a set: its headings' row, its columns, and the headings.
    struct ZoneTable
    {
        float top;                               // the headings' row; the zones start 360 below
        float rangeLeft, colourLeft, rewardLeft; // the columns of the seven zone rows
        float numberLeft, numberWidth;           // Label1(6), "Number generated"
        forms::Align numberAlign;
        float colourHeadLeft, colourHeadWidth; // Label1(7)
        float rewardHeadLeft, rewardHeadWidth; // Label1(8)
    };

  protected:
    void applyPageLayout() override;
    void pageCaptions(int langIndex) override;
    void loadPictures() override;
};

} // namespace kw
