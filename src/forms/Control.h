#pragma once

#include "forms/Design.h"

#include <QImage>
#include <QPointer>
#include <QWidget>
#include <functional>
#include <string>

namespace kw::forms {

class Form;
struct Slot;

// A control of a loaded form. Its properties are kept as the layouts give them (twips as
// floats, 0x00BBGGRR colours) and pushed to its widget; reading a property gives back
// exactly what was set.
class Control
{
  public:
    Control(Form &form, Slot &slot, const Design &d, Control *container);
    virtual ~Control();
    Control(const Control &) = delete;
    Control &operator=(const Control &) = delete;

    Kind kind() const { return kind_; }
    const std::string &name() const;
    int index() const { return index_; }
    Form &form() const { return form_; }
    Control *container() const { return container_; }
    // The widget the control draws in; nullptr for a timer.
    QWidget *widget() const { return widget_; }
    // Frames, picture boxes, text and check boxes, options, buttons and scroll bars stack
    // above labels, images and lines of the same container.
    bool windowed() const;

    float left() const { return left_; }
    float top() const { return top_; }
    float width() const { return width_; }
    float height() const { return height_; }
    void setLeft(float v) { move(v, top_, width_, height_); }
    void setTop(float v) { move(left_, v, width_, height_); }
    void setWidth(float v) { move(left_, top_, v, height_); }
    void setHeight(float v) { move(left_, top_, width_, v); }
    virtual void move(float left, float top, float width, float height);

    bool visible() const { return visible_; }
    void setVisible(bool v);
    bool enabled() const { return enabled_; }
    virtual void setEnabled(bool v);

    const std::string &caption() const { return caption_; }
    virtual void setCaption(const std::string &text);
    uint32_t foreColor() const { return fore_; }
    void setForeColor(uint32_t c);
    uint32_t backColor() const { return back_; }
    void setBackColor(uint32_t c);
    bool backOpaque() const { return opaque_; }
    void setBackOpaque(bool v);
    bool border() const { return border_; }
    void setBorder(bool v);
    Align alignment() const { return align_; }
    void setAlignment(Align a);
    const FontSpec &font() const { return font_; }
    void setFont(const FontSpec &f);
    void setFontSize(float size);
    void setFontBold(bool bold);

    // 0 brings the control to the front of its layer, 1 sends it to the back.
    void zOrder(int position);
    void setFocus();

    // Made by a Load at run time rather than from the design table.
    bool loadedAtRunTime() const { return loadedAtRunTime_; }
    // The design row this control was made from, with its current properties.
    Design snapshot() const;

  protected:
    friend class Form;
    // A user click reaches only an enabled control; a value set by the program is a
    // click whatever the control's state.
    void fireClick(bool fromProgram = false);
    virtual void createWidget(QWidget *parent);
    virtual void applyStyle();
    virtual void applyGeometry();
    QWidget *parentWidget() const;
    QFont qfont() const { return makeFont(font_); }

    Form &form_;
    Slot &slot_;
    Kind kind_;
    int index_;
    Control *container_;
    QPointer<QWidget> widget_;
    std::string caption_;
    float left_, top_, width_, height_;
    FontSpec font_;
    uint32_t fore_, back_;
    bool opaque_, border_;
    Align align_;
    bool autoSize_, wordWrap_;
    bool visible_, enabled_;
    Design design_;
    bool loadedAtRunTime_ = false;
};

} // namespace kw::forms
