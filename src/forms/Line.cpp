/*
 * Draws a straight line on a widget just large enough to hold it. The inherited fields carry the
 * end points: left_ and top_ the first, width_ and height_ the second, so the last two are
 * positions and not a size. applyGeometry() places the widget around both points, and the painter
 * subtracts the widget's position to get back to local coordinates.
 */
#include "forms/Line.h"

#include "forms/PaintedWidget.h"

#include <QPainter>
#include <cmath>

namespace kw::forms {

void Line::createWidget(QWidget *parent)
{
    auto *w = new PaintedWidget(parent);
    w->setAttribute(Qt::WA_TransparentForMouseEvents);
    w->painter = [this](QPainter &p) {
        const QPoint origin = widget_->pos();
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QPen(toQColor(fore_), std::max(1.0f, lineWidth_), Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(left_ / kTwipsPerPixel - origin.x(), top_ / kTwipsPerPixel - origin.y()),
                   QPointF(width_ / kTwipsPerPixel - origin.x(), height_ / kTwipsPerPixel - origin.y()));
    };
    widget_ = w;
}

void Line::setPoints(float x1, float y1, float x2, float y2)
{
    left_ = x1;
    top_ = y1;
    width_ = x2;
    height_ = y2;
    applyGeometry();
    applyStyle();
}

void Line::setBorderWidth(float w)
{
    lineWidth_ = w;
    design_.lineWidth = w; // copies made by a Load take the current width
    applyGeometry();
    applyStyle();
}

void Line::applyGeometry()
{
    if (!widget_) return;
    // Room for the pen's thickness, round ends and smoothing. With width 1 the pad is 2, so x
    // values of 150 and 300 twips (pixels 10 and 20) give a widget from 8 to 22.
    const int pad = static_cast<int>(std::ceil(lineWidth_)) + 1;
    const int x0 = static_cast<int>(std::floor(std::min(left_, width_) / kTwipsPerPixel)) - pad;
    const int y0 = static_cast<int>(std::floor(std::min(top_, height_) / kTwipsPerPixel)) - pad;
    const int x1 = static_cast<int>(std::ceil(std::max(left_, width_) / kTwipsPerPixel)) + pad;
    const int y1 = static_cast<int>(std::ceil(std::max(top_, height_) / kTwipsPerPixel)) + pad;
    widget_->setGeometry(x0, y0, x1 - x0, y1 - y0);
}

} // namespace kw::forms
