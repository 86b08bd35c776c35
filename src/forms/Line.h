#pragma once

#include "forms/Control.h"

namespace kw::forms {

// A line between two points of its container (twips), in its border colour and width
// (pixels). Takes no clicks.
class Line : public Control
{
  public:
    using Control::Control;
    float x1() const { return left_; }
    float y1() const { return top_; }
    float x2() const { return width_; }
    float y2() const { return height_; }
    void setPoints(float x1, float y1, float x2, float y2);
    uint32_t borderColor() const { return fore_; }
    void setBorderColor(uint32_t c) { setForeColor(c); }
    float borderWidth() const { return lineWidth_; }
    void setBorderWidth(float w);
    void move(float left, float top, float width, float height) override
    {
        setPoints(left, top, width, height);
    }

  protected:
    void createWidget(QWidget *parent) override;
    void applyGeometry() override;

  private:
    float lineWidth_ = design_.lineWidth;
};

} // namespace kw::forms
