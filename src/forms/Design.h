#pragma once

#include "forms/Style.h"

#include <cstdint>

namespace kw::forms {

enum class Kind {
    Label,
    Image,
    PictureBox,
    Frame,
    Timer,
    CheckBox,
    OptionButton,
    TextBox,
    CommandButton,
    HScrollBar,
    Line
};

// One row of a form's design table, mirroring the layout tables. Rows are written with
// designated initialisers; anything left out keeps the default below. Containers come
// before the controls they hold.
struct Design
{
    Kind kind = Kind::Label;
    const char *name = "";
    int index = -1;               // element of a control array; -1 = a single control
    const char *parent = nullptr; // frame or picture box that holds it; nullptr = the form
    int parentIndex = -1;
    const char *caption = "";                       // text box: its text
    float left = 0, top = 0, width = 0, height = 0; // twips; a line: x1, y1, x2, y2
    FontSpec font{};
    uint32_t fore = 0x000000;
    uint32_t back = 0xC0C0C0;
    bool opaque = false; // a label's back colour is painted (frames and boxes always are)
    bool border = false; // fixed single border
    Align align = Align::Left;
    bool autoSize = false;
    bool wordWrap = false;
    bool visible = true;
    bool enabled = true;
    int interval = 0;                                           // timer, in ms
    int value = 0;                                              // check box 0/1, option 0/1, scroll bar value
    int min = 0, max = 32767, smallChange = 1, largeChange = 1; // scroll bar
    int maxLength = 0;                                          // text box; 0 = no limit
    float lineWidth = 1;                                        // line, in pixels
};

enum class WindowStyle {
    Dialog,   // fixed thin border, a title bar with a blank caption and no buttons
    NoTitle,  // fixed single border, no title bar
    Sizable,  // sizable border, title bar with a close box
    Backdrop, // no border, fills the screen, stays behind the others
};

struct FormDesign
{
    WindowStyle style = WindowStyle::Dialog;
    float clientWidth = 0, clientHeight = 0; // twips
    uint32_t back = 0xC0C0C0;
    const char *caption = " ";
    const char *icon = nullptr; // data-tree name of the window icon
    bool topmost = false;
};

} // namespace kw::forms
