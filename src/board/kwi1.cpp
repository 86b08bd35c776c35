#include "board/kwi1.h"

namespace kw {

kwi1::kwi1(App &a)
    : GameForm(a, "kwi1", {.style = forms::WindowStyle::NoTitle, .clientWidth = 11970, .clientHeight = 8970, .back = 0xC00000}, {})
{
}

} // namespace kw
