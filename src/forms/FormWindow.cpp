#include "forms/FormWindow.h"

#include "forms/Classic.h"
#include "forms/Control.h"
#include "forms/Form.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QPainter>
#include <QResizeEvent>
#include <QTimer>
#include <cstdlib>
#include <cstring>
#include <utility>

#ifdef KW_HAVE_XCB
#include <xcb/xcb.h>
#endif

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

#ifdef KW_HAVE_XCB
struct NameAtoms
{
    xcb_atom_t netName = XCB_ATOM_NONE, utf8 = XCB_ATOM_NONE;
};

// The atoms of the window name, asked of the X server once for the connection, both before
// either answer is awaited: every answer is a round trip before the window can be shown.
const NameAtoms &nameAtoms(xcb_connection_t *c)
{
    static xcb_connection_t *known = nullptr;
    static NameAtoms atoms;
    if (known == c) return atoms;
    const auto ask = [c](const char *name) {
        return xcb_intern_atom(c, 0, static_cast<uint16_t>(std::strlen(name)), name);
    };
    const auto answer = [c](xcb_intern_atom_cookie_t cookie) {
        xcb_intern_atom_reply_t *reply = xcb_intern_atom_reply(c, cookie, nullptr);
        const xcb_atom_t a = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
        std::free(reply);
        return a;
    };
    const xcb_intern_atom_cookie_t netName = ask("_NET_WM_NAME"), utf8 = ask("UTF8_STRING");
    atoms = {answer(netName), answer(utf8)};
    known = c;
    return atoms;
}
#endif

} // namespace

FormWindow::FormWindow(Form &form, Qt::WindowFlags flags, bool ownBorder)
    : QWidget(nullptr, flags), form_(&form), ownBorder_(ownBorder)
{
    setAttribute(Qt::WA_DeleteOnClose, false);
    // The client area, and the border ring where there is one, cover the whole window: a
    // background under them would be filled only to be painted over.
    setAttribute(Qt::WA_OpaquePaintEvent);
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

bool FormWindow::event(QEvent *e)
{
    const bool handled = QWidget::event(e);
    switch (e->type()) {
    case QEvent::Paint:
        // No child is opaque, so the window itself paints whenever any part of it does.
        if (afterFirstPaint) QTimer::singleShot(0, this, std::exchange(afterFirstPaint, nullptr));
        break;
    case QEvent::WinIdChange:
    case QEvent::Show:
    case QEvent::WindowTitleChange:
        writeBlankTitle();
        break;
    default:
        break;
    }
    return handled;
}

void FormWindow::writeBlankTitle()
{
#ifdef KW_HAVE_XCB
    // Qt names a window without a title after the program; a taskbar would show that name.
    if (!windowTitle().isEmpty() || !testAttribute(Qt::WA_WState_Created)) return;
    auto *x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (!x11 || !x11->connection()) return;
    xcb_connection_t *c = x11->connection();
    const auto id = static_cast<xcb_window_t>(winId());
    xcb_change_property(c, XCB_PROP_MODE_REPLACE, id, XCB_ATOM_WM_NAME, XCB_ATOM_STRING, 8, 0, nullptr);
    const NameAtoms &atoms = nameAtoms(c);
    if (atoms.netName && atoms.utf8)
        xcb_change_property(c, XCB_PROP_MODE_REPLACE, id, atoms.netName, atoms.utf8, 8, 0, nullptr);
    xcb_flush(c);
#endif
}

void FormWindow::paintEvent(QPaintEvent *)
{
    if (!ownBorder_) return;
    QPainter p(this);
    drawRing(p, rect(), kButtonDarkShadow, kButtonDarkShadow);
}

void FormWindow::closeEvent(QCloseEvent *e)
{
    // Windows without a close box ignore the window manager's request.
    e->ignore();
    if (form_) form_->windowCloseRequested();
}

void FormWindow::resizeEvent(QResizeEvent *e)
{
    QWidget::resizeEvent(e);
    // The client area fills the window at any size, also one the user resized or maximised.
    const int border = ownBorder_ ? 1 : 0;
    client_->setGeometry(rect().adjusted(border, border, -border, -border));
    if (form_) form_->windowResized(client_->size());
}

void FormWindow::mousePressEvent(QMouseEvent *e)
{
    // The backdrop stays behind the game windows even when clicked.
    if (form_ && form_->isBackdrop()) lower();
    QWidget::mousePressEvent(e);
}

} // namespace kw::forms
