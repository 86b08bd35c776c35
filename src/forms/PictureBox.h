#pragma once

#include "forms/Control.h"

namespace kw::forms {

// A picture box: a container with its own twip coordinates that shows a picture at the
// picture's own size from its top-left corner, clipped to the box.
class PictureBox : public Control
{
  public:
    using Control::Control;
    // Throws GameError when the file is missing or unreadable; the old picture stays.
    void setPicture(const std::string &gameName);
    bool hasPicture() const { return !picture_.isNull(); }

  protected:
    void createWidget(QWidget *parent) override;

  private:
    QImage picture_;
};

} // namespace kw::forms
