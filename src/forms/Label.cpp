/*
 * Paints a caption through a kept text layout and, with auto-size on, takes the label's size from
 * its text. Painting and measuring both build their layout request in textParams(), so they share
 * font, inset and alignment. The setters, move() and applyStyle() all lead to fitToText() while
 * auto-size is on.
 */
#include "forms/Label.h"

#include "forms/Classic.h"
#include "forms/PaintedWidget.h"

#include <QPainter>

namespace kw::forms {

void Label::createWidget(QWidget *parent)
{
    auto *w = new PaintedWidget(parent);
    w->painter = [this](QPainter &p) { paint(p); };
    w->clicked = [this] { fireClick(); };
    widget_ = w;
}

CaptionText::Params Label::textParams(int width) const
{
    const int in = inset();
    return {.text = caption_,
            .font = font_,
            .box = QRect(in, in, std::max(0, width - 2 * in), 0),
            .align = align_,
            .mayWrap = !autoSize_ || wordWrap_};
}

void Label::paint(QPainter &p)
{
    const QRect r = widget_->rect();
    if (opaque_) p.fillRect(r, toQColor(back_));
    if (border_) drawEdge(p, r, Edge::Sunken);
    if (caption_.empty()) return;
    text_.update(textParams(r.width()));
    // Disabled text is drawn twice: a highlight copy one pixel down and right, then the grey text
    // over it.
    if (!enabled_) {
        p.setPen(toQColor(kButtonHighlight));
        text_.draw(p, QPoint(1, 1));
        p.setPen(toQColor(kGrayText));
    } else {
        p.setPen(toQColor(fore_));
    }
    text_.draw(p);
}

void Label::fitToText()
{
    // Measured apart from the painted text, so that a measure never throws away its layout.
    CaptionText measure;
    const int pad = 2 * inset();
    if (wordWrap_) {
        measure.update(textParams(toPx(width_)));
    } else {
        CaptionText::Params one = textParams(0);
        one.mayWrap = false;
        measure.update(one);
        width_ = toTwips(measure.width() + pad);
    }
    height_ = toTwips(measure.height() + pad);
    // Not move(), which calls fitToText() again under auto-size and would never end.
    applyGeometry();
}

void Label::setAutoSize(bool v)
{
    autoSize_ = v;
    // Needed besides the fit in applyStyle(), which returns early while there is no widget.
    if (v) fitToText();
    applyStyle();
}

void Label::setWordWrap(bool v)
{
    wordWrap_ = v;
    if (autoSize_) fitToText();
    applyStyle();
}

void Label::move(float left, float top, float width, float height)
{
    Control::move(left, top, width, height);
    if (autoSize_) fitToText();
}

void Label::applyStyle()
{
    if (!widget_) return;
    if (autoSize_) fitToText();
    widget_->update();
}

} // namespace kw::forms
