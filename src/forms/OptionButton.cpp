/*
 * Keeps one option selected per container by clearing the siblings itself. User clicks and
 * setValue(true) both go through select(), which settles the values first and then fires the
 * click; applyStyle() copies the value to the Qt button.
 */
#include "forms/OptionButton.h"

#include "forms/Classic.h"
#include "forms/Form.h"

#include <QRadioButton>

namespace kw::forms {

void OptionButton::createWidget(QWidget *parent)
{
    auto *w = new MarkedButtonWidget<QRadioButton>(parent);
    // Qt's own exclusive grouping would refuse to uncheck the selected button, which
    // setValue(false) has to do.
    w->setAutoExclusive(false);
    w->setFocusPolicy(Qt::StrongFocus);
    w->painter = [this, w](QPainter &p) { paintMarkedButton(p, *w, *this, Mark::Disc, value_, text_); };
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
        // The property is set by applyStyle(); a radio button without it yields null and is
        // skipped.
        auto *other = static_cast<OptionButton *>(w->property("kwControl").value<void *>());
        if (other && other->value_) {
            other->value_ = false;
            other->applyStyle();
        }
    }
    value_ = true;
    applyStyle();
    // Comes last, so a handler finds the group settled. The program selecting an already selected
    // option fires nothing.
    if (changed || fromUser) fireClick(!fromUser);
}

void OptionButton::applyStyle()
{
    auto *w = qobject_cast<QRadioButton *>(widget_.data());
    if (!w) return;
    w->setProperty("kwControl", QVariant::fromValue(static_cast<void *>(this)));
    w->setText(QString::fromStdString(caption_));
    const QSignalBlocker block(w);
    w->setChecked(value_);
    w->update();
}

} // namespace kw::forms
