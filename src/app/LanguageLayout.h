#pragma once

#include "core/LanguageSets.h"
#include "forms/Style.h"

#include <array>
#include <optional>
#include <span>

namespace kw {

namespace forms {
class Form;
}

// A window's layout per language set as a table, one row per control and property, one
// column per set: English, French, German, Spanish, Italian, Dutch, Welsh (`langIndex`). A cell left at
// `keep` leaves the value the control has (its design value, or an earlier row's); any other value, 0
// included, is set. Languages without texts keep the design. Rows apply in table order, so a later row may
// read what an earlier one set.
namespace LanguageLayout {

// For a Line, Left/Top/Width/Height are its points X1/Y1/X2/Y2.
enum class Prop {
    Left,
    Top,
    Width,
    Height,
    FontSize,
    Alignment,
    X1 = Left,
    Y1 = Top,
    X2 = Width,
    Y2 = Height
};

// One cell: twips, points, or for Prop::Alignment an alignment.
class Value
{
  public:
    constexpr Value() = default;
    constexpr Value(std::nullopt_t) {}
    constexpr Value(double v) : v_(static_cast<float>(v)) {}
    constexpr Value(int v) : v_(static_cast<float>(v)) {}
    constexpr Value(forms::Align a) : v_(static_cast<float>(static_cast<int>(a))) {}
    constexpr bool kept() const { return !v_.has_value(); }
    constexpr float number() const { return *v_; }
    constexpr forms::Align align() const { return static_cast<forms::Align>(static_cast<int>(*v_)); }

  private:
    std::optional<float> v_;
};

inline constexpr std::nullopt_t keep = std::nullopt;

struct Fix
{
    const char *name;
    int index; // -1 for a single control
    Prop prop;
    std::array<Value, LanguageSet::kCount> value; // English .. Welsh
};

// A row's cells that set v in one language set and keep the others.
constexpr std::array<Value, LanguageSet::kCount> only(int set, Value v)
{
    std::array<Value, LanguageSet::kCount> cells{};
    cells[static_cast<size_t>(set)] = v;
    return cells;
}

// Applies the column of langIndex; any other index keeps the design.
void apply(forms::Form &form, std::span<const Fix> fixes, int langIndex);

} // namespace LanguageLayout

} // namespace kw
