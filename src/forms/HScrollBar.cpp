#include "forms/HScrollBar.h"

#include "forms/Form.h"

#include <QScrollBar>
#include <algorithm>

namespace kw::forms {

void HScrollBar::createWidget(QWidget *parent)
{
    auto *w = new QScrollBar(Qt::Horizontal, parent);
    w->setTracking(false);
    QObject::connect(w, &QScrollBar::valueChanged, [this](int v) { changed(v); });
    widget_ = w;
}

void HScrollBar::changed(int v)
{
    if (v == value_) return;
    value_ = v;
    if (!slot_.change) return;
    auto handler = slot_.change;
    const int idx = index_;
    form_.fire((slot_.name + "_Change").c_str(), [handler, idx] { handler(idx); });
}

void HScrollBar::setValue(int v)
{
    if (v < min_ || v > max_) throw GameError("Invalid property value");
    if (auto *w = qobject_cast<QScrollBar *>(widget_.data()))
        w->setValue(v); // reports the change through valueChanged
    else
        changed(v);
}

void HScrollBar::setRange(int min, int max)
{
    min_ = min;
    max_ = max;
    applyStyle();
    // A value outside the new range moves to its nearer end, and that is a change.
    if (value_ < std::min(min_, max_) || value_ > std::max(min_, max_))
        changed(std::clamp(value_, std::min(min_, max_), std::max(min_, max_)));
}

void HScrollBar::setSteps(int smallChange, int largeChange)
{
    small_ = smallChange;
    large_ = largeChange;
    applyStyle();
}

void HScrollBar::applyStyle()
{
    auto *w = qobject_cast<QScrollBar *>(widget_.data());
    if (!w) return;
    const QSignalBlocker block(w);
    w->setRange(min_, max_);
    w->setSingleStep(small_);
    w->setPageStep(large_);
    w->setValue(value_);
}

} // namespace kw::forms
