#pragma once

#include "forms/CaptionText.h"

#include <QPainter>
#include <QRect>
#include <QWidget>
#include <cstdint>
#include <functional>

namespace kw::forms {

// The colours of the classic 3D look the layouts were made for (0x00BBGGRR).
constexpr uint32_t kButtonFace = 0xC0C0C0;
constexpr uint32_t kButtonLight = 0xDFDFDF;
constexpr uint32_t kButtonHighlight = 0xFFFFFF;
constexpr uint32_t kButtonShadow = 0x808080;
constexpr uint32_t kButtonDarkShadow = 0x000000;
constexpr uint32_t kGrayText = 0x808080;
constexpr uint32_t kWindowBack = 0xFFFFFF;
constexpr uint32_t kWindowText = 0x000000;

enum class Edge {
    Raised, // a button: light above and left, dark below and right
    Sunken, // a box: dark above and left, light below and right
};

// A one-pixel ring on the outermost pixels of r: `topLeft` on the top row and left column,
// `bottomRight` on the bottom row and right column, the corners they share going to the
// bottom-right colour. Filled, not stroked: a stroked outline is drawn pixel by pixel.
void drawRing(QPainter &p, const QRect &r, uint32_t topLeft, uint32_t bottomRight);
// A two-pixel edge on the outermost pixels of r.
void drawEdge(QPainter &p, const QRect &r, Edge edge);
// A dotted rectangle on the outermost pixels of r: every other pixel, starting at the
// top-left corner.
void drawFocusRect(QPainter &p, const QRect &r);
// A check box's square, 13 pixels wide, with its top-left corner at `at`: sunken, white
// inside (the button face when disabled), a black mark (grey when disabled) when checked.
void drawCheckBox(QPainter &p, QPoint at, bool checked, bool enabled);
// An option button's disc, 12 pixels wide, with its top-left corner at `at`: sunken,
// white inside (the button face when disabled), a black dot (grey when disabled) when selected.
void drawOptionDisc(QPainter &p, QPoint at, bool selected, bool enabled);

constexpr int kCheckBoxSize = 13;
constexpr int kOptionDiscSize = 12;

class Control;

// A check box or an option button as a whole: the control's back, the mark at the left,
// vertically centred, the caption beside it and, while it has the focus, a dotted
// rectangle round the caption.
enum class Mark { Box, Disc };
void paintMarkedButton(QPainter &p, const QWidget &w, const Control &c, Mark mark, bool on,
                       CaptionText &text);

// The widget of a check box or an option button: the whole box takes the click, not only
// its mark and caption, and the control paints it.
template <class Button> class MarkedButtonWidget : public Button
{
  public:
    using Button::Button;
    std::function<void(QPainter &)> painter;

  protected:
    bool hitButton(const QPoint &pos) const override { return this->rect().contains(pos); }
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::TextAntialiasing);
        if (painter) painter(p);
    }
};

} // namespace kw::forms
