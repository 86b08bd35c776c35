#pragma once

#include <QImage>
#include <QPointer>
#include <QWidget>
#include <functional>
#include <memory>
#include <set>
#include <vector>

namespace kw::forms {

class Form;
class Control;

// The top-level widget of a loaded form. It owns the form's controls, so that an unload
// inside one of their own events frees them only once that event is over.
class FormWindow : public QWidget
{
  public:
    FormWindow(Form &form, Qt::WindowFlags flags, bool ownBorder);
    ~FormWindow() override;
    QWidget *client() const { return client_; }
    std::vector<std::unique_ptr<Control>> controls;
    std::vector<std::unique_ptr<Control>> unloaded;
    // The containers that hold windowed controls, which stay above the drawn ones.
    std::set<const QWidget *> windowedParents;
    // Detached from its form by an unload: no event reaches the form any more.
    void detach();
    // Run once, just after the window's first paint: work that must not delay it.
    std::function<void()> afterFirstPaint;

  protected:
    bool event(QEvent *e) override;
    void paintEvent(QPaintEvent *) override;
    void closeEvent(QCloseEvent *e) override;
    void mousePressEvent(QMouseEvent *e) override;
    void resizeEvent(QResizeEvent *e) override;

  private:
    // An empty title is written empty to the window system too.
    void writeBlankTitle();
    Form *form_;
    QWidget *client_;
    bool ownBorder_;
};

} // namespace kw::forms
