#include "shell/languages.h"

namespace kw {

languages::languages(App &a)
    : GameForm(a, "languages", {.style = forms::WindowStyle::Dialog, .clientWidth = 5460, .clientHeight = 6810, .back = 0xC00000}, {})
{
}

} // namespace kw
