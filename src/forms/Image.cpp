/*
 * Shows a picture at its own pixel size through a PaintedWidget, whose callbacks read this
 * control's picture when painting and fire its click.
 */
#include "forms/Image.h"

#include "forms/Form.h"
#include "forms/PaintedWidget.h"

#include <QPainter>

namespace kw::forms {

void Image::createWidget(QWidget *parent)
{
    auto *w = new PaintedWidget(parent);
    w->painter = [this](QPainter &p) {
        if (!picture_.isNull()) p.drawImage(0, 0, picture_);
    };
    w->clicked = [this] { fireClick(); };
    widget_ = w;
}

void Image::setPicture(const std::string &gameName)
{
    setPicture(form_.readPicture(gameName));
}

void Image::setPicture(const QImage &picture)
{
    picture_ = picture;
    // Pixels become twips here, 15 to each: a picture 40 pixels wide makes the control 600 wide.
    move(left_, top_, toTwips(picture_.width()), toTwips(picture_.height()));
    applyStyle();
}

void Image::clearPicture()
{
    picture_ = QImage();
    applyStyle();
}

} // namespace kw::forms
