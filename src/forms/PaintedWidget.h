#pragma once

#include <QWidget>
#include <functional>

class QPainter;

namespace kw::forms {

// The widget of a drawn control (label, image, picture box, frame, line): painting and
// clicks are handed to the control.
class PaintedWidget : public QWidget
{
  public:
    explicit PaintedWidget(QWidget *parent) : QWidget(parent) {}
    std::function<void(QPainter &)> painter;
    std::function<void()> clicked;

  protected:
    void paintEvent(QPaintEvent *) override;
    void mousePressEvent(QMouseEvent *e) override;
    void mouseReleaseEvent(QMouseEvent *e) override;

  private:
    bool pressed_ = false;
};

} // namespace kw::forms
