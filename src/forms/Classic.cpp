/*
 * Paints check boxes, option buttons, edges and dotted focus rectangles from plain filled pixels,
 * so the look does not depend on the platform's widget style. drawRing is the base: drawEdge nests
 * two rings, and drawCheckBox puts such an edge round its square, while the option disc is copied
 * from a character map. paintMarkedButton combines these with a laid-out caption into a whole
 * control. The only thing kept between paints is the caller's CaptionText, which must belong to
 * that one control to be of use.
 */
#include "forms/Classic.h"

#include "forms/Control.h"
#include "forms/Style.h"

#include <QPainter>

namespace kw::forms {

void drawRing(QPainter &p, const QRect &r, uint32_t topLeft, uint32_t bottomRight)
{
    // An empty rectangle has its right edge left of its left edge, so the fills below would mark
    // pixels outside it.
    if (r.width() <= 0 || r.height() <= 0) return;
    p.fillRect(QRect(r.left(), r.top(), r.width(), 1), toQColor(topLeft));
    p.fillRect(QRect(r.left(), r.top(), 1, r.height()), toQColor(topLeft));
    // These two fills must come second: they overwrite the top-right and bottom-left corners laid
    // down by the first two.
    p.fillRect(QRect(r.left(), r.bottom(), r.width(), 1), toQColor(bottomRight));
    p.fillRect(QRect(r.right(), r.top(), 1, r.height()), toQColor(bottomRight));
}

namespace {

// The check mark inside a check box, from its top-left inner pixel.
constexpr const char *kCheckMark[] = {
    "       ", //
    "      X", //
    "     XX", //
    "X   XXX", //
    "XX XXX ", //
    "XXXXX  ", //
    " XXX   ", //
    "  X    ",
};

// An option button's disc: the outer ring shadow (S) and highlight (H), the inner one dark
// shadow (D) and light (L), the inside white (W) and the dot (X) when selected.
constexpr const char *kOptionDisc[] = {
    "    SSSS    ", //
    "  SSDDDDSS  ", //
    " SDDWWWWDDH ", //
    " SDWWWWWWLH ", //
    "SDWWWXXWWWLH", //
    "SDWWXXXXWWLH", //
    "SDWWXXXXWWLH", //
    "SDWWWXXWWWLH", //
    " SDWWWWWWLH ", //
    " HLLWWWWLLH ", //
    "  HHLLLLHH  ", //
    "    HHHH    ",
};

} // namespace

void drawEdge(QPainter &p, const QRect &r, Edge edge)
{
    const bool raised = edge == Edge::Raised;
    drawRing(p, r, raised ? kButtonHighlight : kButtonShadow, raised ? kButtonDarkShadow : kButtonHighlight);
    // For an r of two pixels or less in either direction the inner rectangle is empty and drawRing
    // skips it.
    drawRing(p, r.adjusted(1, 1, -1, -1), raised ? kButtonLight : kButtonDarkShadow,
             raised ? kButtonShadow : kButtonLight);
}

void drawFocusRect(QPainter &p, const QRect &r)
{
    if (r.width() <= 0 || r.height() <= 0) return;
    p.save();
    p.setPen(QColor(0, 0, 0));
    for (int x = r.left(); x <= r.right(); ++x) {
        if ((x - r.left()) % 2 == 0) p.drawPoint(x, r.top());
        // The offset by the height keeps one checkerboard going round all four sides, so the row
        // and column loops agree at the corners. With a height of 4, the bottom row starts its
        // dots one pixel in from the left.
        if ((x - r.left() + r.height() - 1) % 2 == 0) p.drawPoint(x, r.bottom());
    }
    for (int y = r.top(); y <= r.bottom(); ++y) {
        if ((y - r.top()) % 2 == 0) p.drawPoint(r.left(), y);
        if ((y - r.top() + r.width() - 1) % 2 == 0) p.drawPoint(r.right(), y);
    }
    p.restore();
}

void drawCheckBox(QPainter &p, QPoint at, bool checked, bool enabled)
{
    const QRect box(at, QSize(kCheckBoxSize, kCheckBoxSize));
    p.fillRect(box.adjusted(2, 2, -2, -2), toQColor(enabled ? kWindowBack : kButtonFace));
    drawEdge(p, box, Edge::Sunken);
    if (!checked) return;
    const QColor mark = toQColor(enabled ? kWindowText : kGrayText);
    // The mark is 7 by 8 pixels, so from (3, 2) it covers columns 3 to 9 and rows 2 to 9, inside
    // the white area of 2 to 10. The loop bounds must follow the size of kCheckMark.
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 7; ++x)
            if (kCheckMark[y][x] == 'X') p.fillRect(at.x() + 3 + x, at.y() + 2 + y, 1, 1, mark);
}

void drawOptionDisc(QPainter &p, QPoint at, bool selected, bool enabled)
{
    for (int y = 0; y < kOptionDiscSize; ++y) {
        for (int x = 0; x < kOptionDiscSize; ++x) {
            uint32_t colour;
            switch (kOptionDisc[y][x]) {
            case 'S':
                colour = kButtonShadow;
                break;
            case 'D':
                colour = kButtonDarkShadow;
                break;
            case 'H':
                colour = kButtonHighlight;
                break;
            case 'L':
                colour = kButtonLight;
                break;
            case 'W':
                colour = enabled ? kWindowBack : kButtonFace;
                break;
            case 'X':
                // The dot's pixels are painted even when not selected, in the inside colour;
                // otherwise a hole would show the control's back.
                colour = !selected ? (enabled ? kWindowBack : kButtonFace)
                         : enabled ? kWindowText
                                   : kGrayText;
                break;
            default:
                // Continues the x loop, so a blank in the map leaves the background as it is round
                // the disc.
                continue;
            }
            p.fillRect(at.x() + x, at.y() + y, 1, 1, toQColor(colour));
        }
    }
}

void paintMarkedButton(QPainter &p, const QWidget &w, const Control &c, Mark mark, bool on, CaptionText &text)
{
    const QRect r = w.rect();
    p.fillRect(r, toQColor(c.backColor()));
    const bool box = mark == Mark::Box;
    const int size = box ? kCheckBoxSize : kOptionDiscSize;
    const QPoint at(0, (r.height() - size) / 2);
    if (box)
        drawCheckBox(p, at, on, c.enabled());
    else
        drawOptionDisc(p, at, on, c.enabled());
    constexpr int kGap = 4;
    // Both kinds use the check box's width, so captions start at pixel 17 beside a box or a disc
    // and line up in a column.
    const int left = kCheckBoxSize + kGap;
    text.update({.text = c.caption(),
                 .font = c.font(),
                 .box = QRect(left, 0, std::max(0, r.width() - left), r.height()),
                 .valign = CaptionText::VAlign::Center,
                 .mayWrap = true});
    // A disabled caption looks engraved: a highlight copy one pixel down and right, then the grey
    // text over it. The grey must be drawn last.
    if (!c.enabled()) {
        p.setPen(toQColor(kButtonHighlight));
        text.draw(p, QPoint(1, 1));
        p.setPen(toQColor(kGrayText));
    } else {
        p.setPen(toQColor(c.foreColor()));
    }
    text.draw(p);
    if (w.hasFocus() && !c.caption().empty()) {
        // A row below the lines: the designed descent, rounded, leaves a smoothed
        // descender's lowest row outside them.
        const int top = (r.height() - text.height()) / 2;
        // The top is worked out as CaptionText centres its lines, so the two must change together.
        // A caption 13 high in a control 17 high starts at row 2 and gets a rectangle 14 high. The
        // intersection keeps the dots visible when the caption is larger than the control.
        drawFocusRect(p, QRect(left - 1, top, text.width() + 2, text.height() + 1).intersected(r));
    }
}

} // namespace kw::forms
