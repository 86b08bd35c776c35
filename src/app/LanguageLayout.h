#pragma once

#include <array>
#include <span>

namespace kw {

namespace forms {
class Form;
}

// A window's layout for languages 1..6 (French, German, Spanish, Italian, Dutch, Welsh) as
// a table: each row sets one property of one control in each of them, `kKeep` leaving the
// design value. English and the languages without texts keep the design.
struct LanguageLayout
{
    enum class Prop { FontSize, Left, Top, Width, Height };
    static constexpr float kKeep = 0;

    struct Fix
    {
        const char *name;
        int index; // -1 for a single control
        Prop prop;
        std::array<float, 6> value;
    };

    static void apply(forms::Form &form, std::span<const Fix> fixes, int langIndex);
};

} // namespace kw
