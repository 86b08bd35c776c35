/*
 * Paints back colour, picture and border in that order, so that a picture cannot cover the border,
 * and turns the widget's clicks into the control's own.
 */
#include "forms/PictureBox.h"

#include "forms/Classic.h"
#include "forms/Form.h"
#include "forms/PaintedWidget.h"

#include <QPainter>

namespace kw::forms {

void PictureBox::createWidget(QWidget *parent)
{
    auto *w = new PaintedWidget(parent);
    w->painter = [this](QPainter &p) {
        p.fillRect(widget_->rect(), toQColor(back_));
        if (!picture_.isNull()) p.drawImage(0, 0, picture_);
        if (border_) drawRing(p, widget_->rect(), kButtonShadow, kButtonShadow);
    };
    w->clicked = [this] { fireClick(); };
    widget_ = w;
}

void PictureBox::setPicture(const std::string &gameName)
{
    // A throwing read leaves before the assignment happens.
    picture_ = form_.readPicture(gameName);
    applyStyle();
}

} // namespace kw::forms
