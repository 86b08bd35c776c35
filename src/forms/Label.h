#pragma once

#include "forms/CaptionText.h"
#include "forms/Control.h"

class QPainter;

namespace kw::forms {

// A label: text on a transparent or opaque back, with an optional sunken single border.
// Without auto-size the text wraps at word boundaries inside the label; with auto-size
// the label grows to its text (downwards only when word wrap is on). A disabled label
// shows its text greyed. Buttons of the game are bordered labels that take clicks.
class Label : public Control
{
  public:
    using Control::Control;
    bool autoSize() const { return autoSize_; }
    void setAutoSize(bool v);
    bool wordWrap() const { return wordWrap_; }
    void setWordWrap(bool v);
    void move(float left, float top, float width, float height) override;
    // How many times the caption was laid out for painting; a repaint with nothing
    // changed lays out nothing.
    int textLayouts() const { return text_.layouts(); }

  protected:
    void createWidget(QWidget *parent) override;
    void applyStyle() override;

  private:
    void paint(QPainter &p);
    void fitToText();
    int inset() const { return border_ ? 2 : 0; }
    CaptionText::Params textParams(int width) const;
    // What the last paint laid out; the next paint reuses it while nothing changed.
    CaptionText text_;
};

} // namespace kw::forms
