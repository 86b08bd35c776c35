#include "forms/OptionButton.h"

#include "forms/Form.h"

#include <QRadioButton>

namespace kw::forms {
namespace {

// The whole box takes the click, not only its indicator and caption.
class WholeRadioButton : public QRadioButton
{
  public:
    using QRadioButton::QRadioButton;

  protected:
    bool hitButton(const QPoint &pos) const override { return rect().contains(pos); }
};

} // namespace

void OptionButton::createWidget(QWidget *parent)
{
    auto *w = new WholeRadioButton(parent);
    w->setAutoExclusive(false);
    w->setFocusPolicy(Qt::StrongFocus);
    QObject::connect(w, &QRadioButton::clicked, [this](bool) { select(true); });
    widget_ = w;
}

void OptionButton::setValue(bool v)
{
    if (v) {
        select(false);
        return;
    }
    value_ = false;
    applyStyle();
}

void OptionButton::select(bool fromUser)
{
    const bool changed = !value_;
    // Clear the rest of the group: the options of the same container.
    for (QObject *o : widget_ ? widget_->parentWidget()->children() : QObjectList{}) {
        auto *w = qobject_cast<QRadioButton *>(o);
        if (!w || w == widget_) continue;
        auto *other = static_cast<OptionButton *>(w->property("kwControl").value<void *>());
        if (other && other->value_) {
            other->value_ = false;
            other->applyStyle();
        }
    }
    value_ = true;
    applyStyle();
    if (changed || fromUser) fireClick(!fromUser);
}

void OptionButton::applyStyle()
{
    auto *w = qobject_cast<QRadioButton *>(widget_.data());
    if (!w) return;
    w->setProperty("kwControl", QVariant::fromValue(static_cast<void *>(this)));
    w->setText(QString::fromStdString(caption_));
    w->setFont(qfont());
    w->setAutoFillBackground(true);
    w->setBackgroundRole(QPalette::Window);
    QPalette pal = w->palette();
    pal.setColor(QPalette::Window, toQColor(back_));
    pal.setColor(QPalette::Button, toQColor(back_));
    pal.setColor(QPalette::WindowText, toQColor(fore_));
    pal.setColor(QPalette::ButtonText, toQColor(fore_));
    w->setPalette(pal);
    const QSignalBlocker block(w);
    w->setChecked(value_);
}

} // namespace kw::forms
