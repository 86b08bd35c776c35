/*
 * Hooks a widget's painting and clicks to the control, whose colour and border are read afresh at
 * each repaint.
 */
#include "forms/Frame.h"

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
            p.setPen(QColor(128, 128, 128));
            // The pen adds one pixel to the size: at width 100 grey spans 0 to 98, white 1 to 99.
            p.drawRect(r.adjusted(0, 0, -2, -2));
            p.setPen(QColor(255, 255, 255));
            p.drawRect(r.adjusted(1, 1, -1, -1));
        }
    };
    w->clicked = [this] { fireClick(); };
    widget_ = w;
}

} // namespace kw::forms
