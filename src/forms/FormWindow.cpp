#include "forms/FormWindow.h"

#include "forms/Control.h"
#include "forms/Form.h"

#include <QCloseEvent>
#include <QPainter>

namespace kw::forms {
namespace {

// The client area: the form's back colour and background picture.
class ClientArea : public QWidget
{
  public:
    ClientArea(Form &form, QWidget *parent) : QWidget(parent), form_(&form) {}
    Form *form_;

  protected:
    void paintEvent(QPaintEvent *) override
    {
        if (!form_) return;
        QPainter p(this);
        p.fillRect(rect(), toQColor(form_->backColor()));
        if (const QImage *pic = form_->backgroundPicture()) p.drawImage(0, 0, *pic);
    }
};

} // namespace

FormWindow::FormWindow(Form &form, Qt::WindowFlags flags, bool ownBorder)
    : QWidget(nullptr, flags), form_(&form), ownBorder_(ownBorder)
{
    setAttribute(Qt::WA_DeleteOnClose, false);
    client_ = new ClientArea(form, this);
}

FormWindow::~FormWindow()
{
    // Controls go first; the widgets they drew in are children of this window.
    unloaded.clear();
    controls.clear();
}

void FormWindow::detach()
{
    form_ = nullptr;
    static_cast<ClientArea *>(client_)->form_ = nullptr;
}

void FormWindow::paintEvent(QPaintEvent *)
{
    if (!ownBorder_) return;
    QPainter p(this);
    p.setPen(QColor(0, 0, 0));
    p.drawRect(rect().adjusted(0, 0, -1, -1));
}

void FormWindow::closeEvent(QCloseEvent *e)
{
    // Windows without a close box ignore the window manager's request.
    e->ignore();
    if (form_) form_->windowCloseRequested();
}

void FormWindow::mousePressEvent(QMouseEvent *e)
{
    // The backdrop stays behind the game windows even when clicked.
    if (form_ && form_->isBackdrop()) lower();
    QWidget::mousePressEvent(e);
}

} // namespace kw::forms
