#include "forms/CommandButton.h"

#include "forms/Classic.h"

#include <QPainter>
#include <QPushButton>

namespace kw::forms {

// A push button drawn the classic way: raised in its face colour, sunken while pressed,
// a dotted rectangle inside the edge while it has the focus.
class CommandButtonWidget : public QPushButton
{
  public:
    CommandButtonWidget(CommandButton &button, QWidget *parent) : QPushButton(parent), button_(button) {}

  protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::TextAntialiasing);
        const QRect r = rect();
        const bool down = isDown();
        p.fillRect(r, toQColor(button_.back_));
        drawEdge(p, r, down ? Edge::Sunken : Edge::Raised);
        const QRect inside = r.adjusted(2, 2, -2, -2);
        button_.text_.update({.text = button_.caption_,
                              .font = button_.font_,
                              .box = inside,
                              .align = Align::Center,
                              .valign = CaptionText::VAlign::Center,
                              .mayWrap = true});
        const QPoint shift = down ? QPoint(1, 1) : QPoint();
        if (!button_.enabled_) {
            p.setPen(toQColor(kButtonHighlight));
            button_.text_.draw(p, shift + QPoint(1, 1));
            p.setPen(toQColor(kGrayText));
        } else {
            p.setPen(toQColor(button_.fore_));
        }
        button_.text_.draw(p, shift);
        if (hasFocus()) drawFocusRect(p, r.adjusted(4, 4, -4, -4).translated(shift));
    }

  private:
    CommandButton &button_;
};

void CommandButton::createWidget(QWidget *parent)
{
    auto *w = new CommandButtonWidget(*this, parent);
    QObject::connect(w, &QPushButton::clicked, [this] { fireClick(); });
    widget_ = w;
}

void CommandButton::applyStyle()
{
    auto *w = qobject_cast<QPushButton *>(widget_.data());
    if (!w) return;
    // The text is kept for the accessibility tools; the paint draws its own.
    w->setText(QString::fromStdString(caption_));
    w->update();
}

} // namespace kw::forms
