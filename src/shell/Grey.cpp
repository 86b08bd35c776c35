#include "shell/Grey.h"

namespace kw {

Grey::Grey(App &a) : GameForm(a, "Grey", {.style = forms::WindowStyle::Backdrop, .back = 0xC0C0C0}, nullptr) {}

void Grey::Form_Load()
{
    setBackColor(0xD78731);
}

} // namespace kw
