/*
 * Hands painting and left clicks to the callbacks a control has set; an empty callback is skipped.
 */
#include "forms/PaintedWidget.h"

#include <QMouseEvent>
#include <QPainter>

namespace kw::forms {

void PaintedWidget::paintEvent(QPaintEvent *)
{
    if (!painter) return;
    QPainter p(this);
    p.setRenderHint(QPainter::TextAntialiasing);
    painter(p);
}

void PaintedWidget::mousePressEvent(QMouseEvent *e)
{
    if (e->button() == Qt::LeftButton) pressed_ = true;
    e->accept();
}

void PaintedWidget::mouseReleaseEvent(QMouseEvent *e)
{
    const bool wasPressed = pressed_;
    // Any button's release ends the press, so a later left release without a new press is no
    // click.
    pressed_ = false;
    e->accept();
    if (wasPressed && e->button() == Qt::LeftButton && rect().contains(e->position().toPoint()) && clicked)
        clicked();
}

} // namespace kw::forms
