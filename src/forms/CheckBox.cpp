#include "forms/CheckBox.h"

#include <QCheckBox>

namespace kw::forms {
namespace {

// The whole box takes the click, not only its indicator and caption.
class WholeCheckBox : public QCheckBox
{
  public:
    using QCheckBox::QCheckBox;

  protected:
    bool hitButton(const QPoint &pos) const override { return rect().contains(pos); }
};

} // namespace

void CheckBox::createWidget(QWidget *parent)
{
    auto *w = new WholeCheckBox(parent);
    w->setFocusPolicy(Qt::StrongFocus);
    QObject::connect(w, &QCheckBox::clicked, [this](bool checked) { setValue(checked ? 1 : 0); });
    widget_ = w;
}

void CheckBox::setValue(int v)
{
    const bool changed = v != value_;
    value_ = v;
    applyStyle();
    if (changed) fireClick(true);
}

void CheckBox::applyStyle()
{
    auto *w = qobject_cast<QCheckBox *>(widget_.data());
    if (!w) return;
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
    w->setChecked(value_ != 0);
}

} // namespace kw::forms
