/*
 * Creates the backdrop window with a grey background and turns it blue in the load step.
 */
#include "shell/Grey.h"
#include "core/Colours.h"

namespace kw {

using namespace colours;

Grey::Grey(App &a) : GameForm(a, "Grey", {.style = forms::WindowStyle::Backdrop, .back = kGrey}, nullptr) {}

void Grey::Form_Load()
{
    setBackColor(kBackdropBlue);
}

} // namespace kw
