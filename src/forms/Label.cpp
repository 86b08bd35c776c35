#include "forms/Label.h"

#include "forms/PaintedWidget.h"

#include <QFontMetrics>
#include <QPainter>

namespace kw::forms {
namespace {

int textFlags(Align a, bool wrap)
{
    int f = Qt::AlignTop;
    f |= a == Align::Left ? Qt::AlignLeft : a == Align::Right ? Qt::AlignRight : Qt::AlignHCenter;
    if (wrap) f |= Qt::TextWordWrap;
    return f;
}

// Sunken edge of a bordered label: dark above and left, light below and right.
void drawSunkenBorder(QPainter &p, const QRect &r)
{
    const QRect o = r.adjusted(0, 0, -1, -1);
    p.setPen(QColor(128, 128, 128));
    p.drawLine(o.topLeft(), o.topRight());
    p.drawLine(o.topLeft(), o.bottomLeft());
    p.setPen(QColor(255, 255, 255));
    p.drawLine(o.bottomLeft(), o.bottomRight());
    p.drawLine(o.topRight(), o.bottomRight());
    const QRect i = o.adjusted(1, 1, -1, -1);
    p.setPen(QColor(64, 64, 64));
    p.drawLine(i.topLeft(), i.topRight());
    p.drawLine(i.topLeft(), i.bottomLeft());
    p.setPen(QColor(212, 208, 200));
    p.drawLine(i.bottomLeft(), i.bottomRight());
    p.drawLine(i.topRight(), i.bottomRight());
}

} // namespace

void Label::createWidget(QWidget *parent)
{
    auto *w = new PaintedWidget(parent);
    w->painter = [this](QPainter &p) { paint(p); };
    w->clicked = [this] { fireClick(); };
    widget_ = w;
}

void Label::paint(QPainter &p)
{
    const QRect r = widget_->rect();
    if (opaque_) p.fillRect(r, toQColor(back_));
    if (border_) drawSunkenBorder(p, r);
    if (caption_.empty()) return;
    p.setFont(qfont());
    const QRect tr = r.adjusted(inset(), inset(), -inset(), -inset());
    const QString text = QString::fromStdString(caption_);
    // Text that fits on one line skips the line-breaking layout; a text a pixel or two
    // wider than its box (font metrics round differently from the layouts' own) stays on
    // one line too rather than losing its last word to a second line.
    constexpr int kSlackPx = 2;
    const bool wrap =
        (!autoSize_ || wordWrap_) &&
        (text.contains('\n') || QFontMetrics(p.font()).horizontalAdvance(text) > tr.width() + kSlackPx);
    const int flags = textFlags(align_, wrap);
    if (!enabled_) {
        p.setPen(QColor(255, 255, 255));
        p.drawText(tr.translated(1, 1), flags, text);
        p.setPen(QColor(128, 128, 128));
    } else {
        p.setPen(toQColor(fore_));
    }
    p.drawText(tr, flags, text);
}

void Label::fitToText()
{
    const QFontMetrics fm(qfont());
    const QString text = QString::fromStdString(caption_);
    const int pad = 2 * inset();
    if (wordWrap_) {
        const int w = std::max(1, toPx(width_) - pad);
        const QRect br = fm.boundingRect(QRect(0, 0, w, 100000), textFlags(align_, true), text);
        height_ = toTwips(std::max(br.height(), fm.height()) + pad);
    } else {
        const QRect br = fm.boundingRect(QRect(0, 0, 100000, 100000), textFlags(Align::Left, false), text);
        width_ = toTwips(br.width() + pad);
        height_ = toTwips(std::max(br.height(), fm.height()) + pad);
    }
    applyGeometry();
}

void Label::setAutoSize(bool v)
{
    autoSize_ = v;
    if (v) fitToText();
    applyStyle();
}

void Label::setWordWrap(bool v)
{
    wordWrap_ = v;
    if (autoSize_) fitToText();
    applyStyle();
}

void Label::move(float left, float top, float width, float height)
{
    Control::move(left, top, width, height);
    if (autoSize_) fitToText();
}

void Label::applyStyle()
{
    if (!widget_) return;
    if (autoSize_) fitToText();
    widget_->update();
}

} // namespace kw::forms
