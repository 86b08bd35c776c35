/*
 * Walks a layout table from top to bottom and writes the cells of one language column into the
 * named controls of a form.
 */
#include "app/LanguageLayout.h"

#include "forms/Form.h"

namespace kw::LanguageLayout {

void apply(forms::Form &form, std::span<const Fix> fixes, int langIndex)
{
    // Must come before the cell is read, since langIndex is then used as an array index without a
    // further check.
    if (!LanguageSet::find(langIndex)) return;
    for (const Fix &fix : fixes) {
        const Value v = fix.value[static_cast<size_t>(langIndex)];
        // A kept cell holds no number, so number() may not be called on it.
        if (v.kept()) continue;
        forms::Control &c = form.control(fix.name, fix.index);
        switch (fix.prop) {
        case Prop::FontSize:
            c.setFontSize(v.number());
            break;
        case Prop::Left:
            c.setLeft(v.number());
            break;
        case Prop::Top:
            c.setTop(v.number());
            break;
        case Prop::Width:
            c.setWidth(v.number());
            break;
        case Prop::Height:
            c.setHeight(v.number());
            break;
        case Prop::Alignment:
            c.setAlignment(v.align());
            break;
        }
    }
}

} // namespace kw::LanguageLayout
