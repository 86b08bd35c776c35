#include "forms/Frame.h"

#include "forms/Classic.h"
#include "forms/PaintedWidget.h"

#include <QPainter>

namespace kw::forms {

void Frame::createWidget(QWidget *parent)
{
    auto *w = new PaintedWidget(parent);
    w->painter = [this](QPainter &p) {
        const QRect r = widget_->rect();
        p.fillRect(r, toQColor(back_));
        if (border_) {
            // Etched: a grey ring with a white one a pixel to the bottom right.
            drawRing(p, r.adjusted(0, 0, -1, -1), kButtonShadow, kButtonShadow);
            drawRing(p, r.adjusted(1, 1, 0, 0), kButtonHighlight, kButtonHighlight);
        }
    };
    w->clicked = [this] { fireClick(); };
    widget_ = w;
}

} // namespace kw::forms
