#include "forms/CheckBox.h"

#include <QCheckBox>

namespace kw::forms {

void CheckBox::createWidget(QWidget *parent)
{
    auto *w = new QCheckBox(parent);
    w->setFocusPolicy(Qt::StrongFocus);
    QObject::connect(w, &QCheckBox::clicked, [this](bool checked) { setValue(checked ? 1 : 0); });
    widget_ = w;
}

void CheckBox::setValue(int v)
{
    const bool changed = v != value_;
    value_ = v;
    applyStyle();
    if (changed)
        fireClick();
}

void CheckBox::applyStyle()
{
    auto *w = qobject_cast<QCheckBox *>(widget_.data());
    if (!w)
        return;
    w->setText(QString::fromStdString(caption_));
    w->setFont(qfont());
    w->setAutoFillBackground(true);
    QPalette pal = w->palette();
    pal.setColor(QPalette::Window, toQColor(back_));
    pal.setColor(QPalette::WindowText, toQColor(fore_));
    pal.setColor(QPalette::ButtonText, toQColor(fore_));
    w->setPalette(pal);
    const QSignalBlocker block(w);
    w->setChecked(value_ != 0);
}

} // namespace kw::forms
