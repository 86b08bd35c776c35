#pragma once

#include "forms/Control.h"

namespace kw::forms {

// An image: a picture at its own size from the top-left corner; loading a picture gives
// the control the picture's size. Takes clicks; draws nothing without a picture.
class Image : public Control
{
  public:
    using Control::Control;
    // Throws GameError when the file is missing or unreadable; the old picture stays.
    void setPicture(const std::string &gameName);
    void setPicture(const QImage &picture);
    void clearPicture();
    bool hasPicture() const { return !picture_.isNull(); }
    const QImage &picture() const { return picture_; }

  protected:
    void createWidget(QWidget *parent) override;

  private:
    QImage picture_;
};

} // namespace kw::forms
