#include "rules/Cheatchart.h"

namespace kw {

Cheatchart::Cheatchart(App &a)
    : GameForm(a, "Cheatchart", {.style = forms::WindowStyle::Sizable, .clientWidth = 8970, .clientHeight = 4590, .back = 0xC00000}, {})
{
}

} // namespace kw
