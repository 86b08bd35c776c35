#include "app/LanguageLayout.h"

#include "forms/Form.h"

namespace kw {

void LanguageLayout::apply(forms::Form &form, std::span<const Fix> fixes, int langIndex)
{
    if (langIndex < 1 || langIndex > 6) return;
    for (const Fix &fix : fixes) {
        const float v = fix.value[static_cast<size_t>(langIndex - 1)];
        if (v == kKeep) continue;
        forms::Control &c = form.control(fix.name, fix.index);
        switch (fix.prop) {
        case Prop::FontSize:
            c.setFontSize(v);
            break;
        case Prop::Left:
            c.setLeft(v);
            break;
        case Prop::Top:
            c.setTop(v);
            break;
        case Prop::Width:
            c.setWidth(v);
            break;
        case Prop::Height:
            c.setHeight(v);
            break;
        }
    }
}

} // namespace kw
