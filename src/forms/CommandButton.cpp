#include "forms/CommandButton.h"

#include <QPushButton>

namespace kw::forms {

void CommandButton::createWidget(QWidget *parent)
{
    auto *w = new QPushButton(parent);
    QObject::connect(w, &QPushButton::clicked, [this] { fireClick(); });
    widget_ = w;
}

void CommandButton::applyStyle()
{
    auto *w = qobject_cast<QPushButton *>(widget_.data());
    if (!w) return;
    w->setText(QString::fromStdString(caption_));
    w->setFont(qfont());
    QPalette pal = w->palette();
    pal.setColor(QPalette::Button, toQColor(back_));
    pal.setColor(QPalette::ButtonText, toQColor(fore_));
    w->setPalette(pal);
}

} // namespace kw::forms
