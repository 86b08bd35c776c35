#include "shell/Startplay2.h"

namespace kw {

Startplay2::Startplay2(App &a)
    : GameForm(a, "Startplay2", {.style = forms::WindowStyle::Dialog, .clientWidth = 5580, .clientHeight = 6570, .back = 0xC00000}, {})
{
}

} // namespace kw
