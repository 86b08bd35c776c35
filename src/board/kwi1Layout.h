#pragma once

#include <array>
#include <cstddef>

namespace kw {

// The board window's layout fixes per language: values in twips, font sizes in points.
// English (and every language without a row) keeps the design layout.
class kwi1Layout
{
  public:
    static constexpr float kKeep = -1;         // keep the design value
    static constexpr float kAsCheatChart = -2; // take Label14's value after its own fix

    struct Fix
    {
        float label2Left = kKeep;
        float label14Left = kKeep;
        float label14Width = kKeep;
        float label14FontSize = kKeep;
        float dice02Left = kKeep; // Label4(0) and (2)
        float dice13Left = kKeep; // Label4(1) and (3)
        float label10FontSize = kKeep;
        float throwFontSize = kKeep; // Label3(2)
        float throwLeft = kKeep;
        float throwWidth = kKeep;
        float label13Left = kKeep;
        float label13Width = kKeep;
    };

    // The fixes of langIndex 1..6; nullptr for any other.
    static const Fix *fixFor(int langIndex);
};

} // namespace kw
