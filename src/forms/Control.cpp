/*
 * Keeps a control's properties and passes them on to its widget, if it has one. Setters store the
 * value first and then call applyStyle() or applyGeometry(), which subclasses may override, so a
 * property holds its value even without a widget. Clicks travel the other way: fireClick() takes
 * the handler from the slot, which the elements of a control array share, and runs it through the
 * form.
 */
#include "forms/Control.h"

#include "forms/Form.h"

namespace kw::forms {

// No widget is made here, since createWidget() is virtual and the subclass does not exist yet;
// Form::create() calls it afterwards. The copied row stays in design_, from which subclasses take
// their start values.
Control::Control(Form &form, Slot &slot, const Design &d, Control *container)
    : form_(form), slot_(slot), kind_(d.kind), index_(d.index), container_(container), caption_(d.caption),
      left_(d.left), top_(d.top), width_(d.width), height_(d.height), font_(d.font), fore_(d.fore),
      back_(d.back), opaque_(d.opaque), border_(d.border), align_(d.align), autoSize_(d.autoSize),
      wordWrap_(d.wordWrap), visible_(d.visible), enabled_(d.enabled), design_(d)
{
}

Control::~Control() = default;

const std::string &Control::name() const
{
    return slot_.name;
}

bool Control::windowed() const
{
    switch (kind_) {
    case Kind::Label:
    case Kind::Image:
    case Kind::Line:
    case Kind::Timer:
        return false;
    default:
        return true;
    }
}

QWidget *Control::parentWidget() const
{
    if (container_ && container_->widget()) return container_->widget();
    return form_.clientWidget();
}

void Control::createWidget(QWidget *) {}

void Control::applyStyle()
{
    if (widget_) widget_->update();
}

void Control::applyGeometry()
{
    if (!widget_) return;
    const int x = toPx(left_), y = toPx(top_);
    // The size is the distance between converted edges, not a converted width. Two controls that
    // share an edge in twips therefore meet on the same pixel, without a gap or an overlap.
    widget_->setGeometry(x, y, std::max(0, toPx(left_ + width_) - x), std::max(0, toPx(top_ + height_) - y));
}

void Control::move(float left, float top, float width, float height)
{
    left_ = left;
    top_ = top;
    width_ = std::max(0.0f, width);
    height_ = std::max(0.0f, height);
    applyGeometry();
}

void Control::setVisible(bool v)
{
    visible_ = v;
    if (widget_) widget_->setVisible(v);
}

void Control::setEnabled(bool v)
{
    enabled_ = v;
    if (widget_) {
        widget_->setEnabled(v);
        widget_->update();
    }
}

void Control::setCaption(const std::string &text)
{
    caption_ = text;
    applyStyle();
}

void Control::setForeColor(uint32_t c)
{
    fore_ = c;
    applyStyle();
}

void Control::setBackColor(uint32_t c)
{
    back_ = c;
    applyStyle();
}

void Control::setBackOpaque(bool v)
{
    opaque_ = v;
    applyStyle();
}

void Control::setBorder(bool v)
{
    border_ = v;
    applyStyle();
}

void Control::setAlignment(Align a)
{
    align_ = a;
    applyStyle();
}

void Control::setFont(const FontSpec &f)
{
    font_ = f;
    applyStyle();
}

void Control::setFontSize(float size)
{
    font_.size = size;
    applyStyle();
}

void Control::setFontBold(bool bold)
{
    font_.bold = bold;
    applyStyle();
}

void Control::zOrder(int position)
{
    if (!widget_) return;
    if (position == 0) {
        widget_->raise();
        // raise() has just put a drawn control above everything in its parent, so the windowed
        // ones are lifted over it again.
        if (!windowed()) form_.restackWindowed(widget_->parentWidget());
    } else if (!windowed()) {
        widget_->lower();
    } else {
        // To the back of the windowed layer, which stays above the drawn controls.
        QWidget *lowest = nullptr;
        // Qt lists child widgets from the lowest to the topmost, so the first windowed one found
        // is the bottom of that layer.
        for (QObject *o : widget_->parentWidget()->children()) {
            auto *w = qobject_cast<QWidget *>(o);
            if (w && w != widget_ && w->property("kwWindowed").toBool()) {
                lowest = w;
                break;
            }
        }
        if (lowest)
            widget_->stackUnder(lowest);
        else
            widget_->raise();
    }
}

void Control::setFocus()
{
    if (widget_) widget_->setFocus(Qt::OtherFocusReason);
}

Design Control::snapshot() const
{
    Design d = design_;
    // The row holds a bare pointer, and the current caption lives in a string of this control.
    // Form::loadElement() copies the caption separately.
    d.caption = "";
    d.left = left_;
    d.top = top_;
    d.width = width_;
    d.height = height_;
    d.font = font_;
    d.fore = fore_;
    d.back = back_;
    d.opaque = opaque_;
    d.border = border_;
    d.align = align_;
    d.autoSize = autoSize_;
    d.wordWrap = wordWrap_;
    d.visible = visible_;
    d.enabled = enabled_;
    return d;
}

void Control::fireClick(bool fromProgram)
{
    if ((!enabled_ && !fromProgram) || !slot_.click) return;
    const int idx = index_;
    // The handler and the index are copied, so the call does not depend on this control or its
    // slot while the handler runs.
    auto handler = slot_.click;
    form_.fire((slot_.name + "_Click").c_str(), [handler, idx] { handler(idx); });
}

} // namespace kw::forms
