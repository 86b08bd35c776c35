/*
 * Ties a Qt check box to a value kept here: the user's click and the program both go through
 * setValue(), which stores the value, updates the widget and then fires.
 */
#include "forms/CheckBox.h"

#include "forms/Classic.h"

#include <QCheckBox>

namespace kw::forms {

void CheckBox::createWidget(QWidget *parent)
{
    auto *w = new MarkedButtonWidget<QCheckBox>(parent);
    w->setFocusPolicy(Qt::StrongFocus);
    w->painter = [this, w](QPainter &p) { paintMarkedButton(p, *w, *this, Mark::Box, value_ != 0, text_); };
    QObject::connect(w, &QCheckBox::clicked, [this](bool checked) { setValue(checked ? 1 : 0); });
    widget_ = w;
}

void CheckBox::setValue(int v)
{
    const bool changed = v != value_;
    value_ = v;
    applyStyle();
    // Passing true lets a change made by the program fire on a disabled control too.
    if (changed) fireClick(true);
}

void CheckBox::applyStyle()
{
    auto *w = qobject_cast<QCheckBox *>(widget_.data());
    if (!w) return;
    w->setText(QString::fromStdString(caption_));
    const QSignalBlocker block(w);
    w->setChecked(value_ != 0);
    w->update();
}

} // namespace kw::forms
