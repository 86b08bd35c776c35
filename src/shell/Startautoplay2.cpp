#include "shell/Startautoplay2.h"

namespace kw {

Startautoplay2::Startautoplay2(App &a)
    : GameForm(a, "Startautoplay2", {.style = forms::WindowStyle::Dialog, .clientWidth = 5580, .clientHeight = 6570, .back = 0xC00000}, {})
{
}

} // namespace kw
