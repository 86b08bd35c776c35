/*
 * Builds a form's window and controls from its design table, and takes them down again. load makes
 * the window, creates one control for each row, puts the windowed controls on top and then runs
 * Form_Load; most setters make sure of a load first. Slots, found by name, point to the controls,
 * but the window owns them, so unload clears the slots before it gives the window up for deferred
 * deletion. Event code runs through fire, which logs exceptions, and pictures come from a cache
 * common to all forms.
 */
#include "forms/Form.h"

#include "forms/BmpReader.h"
#include "forms/CheckBox.h"
#include "forms/CommandButton.h"
#include "forms/FormWindow.h"
#include "forms/Frame.h"
#include "forms/HScrollBar.h"
#include "forms/Image.h"
#include "forms/Label.h"
#include "forms/Line.h"
#include "forms/OptionButton.h"
#include "forms/PictureBox.h"
#include "forms/StepGuard.h"
#include "forms/TextBox.h"
#include "forms/Timer.h"
#include "services/Services.h"
#include "services/TextFile.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QHash>
#include <QIcon>
#include <QImageReader>
#include <QPixmap>
#include <QScreen>

namespace kw::forms {
namespace {

// Pictures of the data tree never change during a run; each file is decoded once.
QHash<QString, QImage> &pictureCache()
{
    static QHash<QString, QImage> cache;
    return cache;
}

} // namespace

Form::Form(Services &services, std::string name, FormDesign window, DesignTable design)
    : services_(services), name_(std::move(name)), window_(window), makeDesign_(design)
{
}

Form::~Form()
{
    // Windows still waiting to be freed go now: their controls must not outlive the services.
    pending_.push_back(win_);
    // An entry is null when the event loop has already deleted that window, and win_ is null after
    // an unload; the test skips both.
    for (auto &w : pending_) {
        if (w) {
            w->detach();
            delete w.data();
        }
    }
}

Slot &Form::slot(const std::string &name)
{
    // Slots are made at first use and outlive an unload, which empties only their elements. Each
    // is allocated on its own, so the reference a control keeps to its slot stays good as more
    // names are added.
    auto &s = slots_[name];
    if (!s) {
        s = std::make_unique<Slot>();
        s->name = name;
    }
    return *s;
}

std::vector<FontSpec> Form::captionFonts() const
{
    std::vector<FontSpec> fonts;
    if (!makeDesign_) return fonts;
    // Also works before the first load, by making the table just for this loop. A linear search is
    // enough to keep each font once, in order of first use.
    for (const Design &d : design_.empty() ? makeDesign_() : design_) {
        const bool text = d.kind == Kind::Label || d.kind == Kind::Frame || d.kind == Kind::CheckBox ||
                          d.kind == Kind::OptionButton || d.kind == Kind::TextBox ||
                          d.kind == Kind::CommandButton;
        if (text && std::find(fonts.begin(), fonts.end(), d.font) == fonts.end()) fonts.push_back(d.font);
    }
    return fonts;
}

Control &Form::control(const std::string &name, int index)
{
    ensureLoaded();
    // Looks up with find instead of slot(), so that asking for an unknown name does not leave an
    // empty slot behind.
    auto it = slots_.find(name);
    if (it == slots_.end() || !it->second->elements.count(index))
        throw GameError("Control does not exist: " + name);
    return *it->second->elements.at(index);
}

// The twips by which the outer width_ exceeds the client area. The two pixels of NoTitle are the
// border that applyWindowGeometry leaves round the client, one on each side, so those figures must
// agree.
float Form::chromeWidth() const
{
    switch (window_.style) {
    case WindowStyle::Dialog:
        return 6 * kTwipsPerPixel;
    case WindowStyle::NoTitle:
        return 2 * kTwipsPerPixel;
    case WindowStyle::Sizable:
        return 8 * kTwipsPerPixel;
    case WindowStyle::Backdrop:
        break;
    }
    return 0;
}

float Form::chromeHeight() const
{
    switch (window_.style) {
    case WindowStyle::Dialog:
        return 25 * kTwipsPerPixel;
    case WindowStyle::NoTitle:
        return 2 * kTwipsPerPixel;
    case WindowStyle::Sizable:
        return 27 * kTwipsPerPixel;
    case WindowStyle::Backdrop:
        break;
    }
    return 0;
}

void Form::load()
{
    if (loaded_) return;
    // Set before anything is built, so that a load asked for by Form_Load or by a control under
    // construction returns at once instead of starting again.
    loaded_ = true;

    Qt::WindowFlags flags = Qt::Window;
    bool ownBorder = false;
    switch (window_.style) {
    case WindowStyle::Dialog:
        flags |= Qt::CustomizeWindowHint | Qt::WindowTitleHint;
        break;
    case WindowStyle::NoTitle:
        flags |= Qt::FramelessWindowHint;
        ownBorder = true;
        break;
    case WindowStyle::Sizable:
        flags |= Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::WindowMinMaxButtonsHint;
        break;
    case WindowStyle::Backdrop:
        flags |= Qt::FramelessWindowHint | Qt::WindowStaysOnBottomHint | Qt::WindowDoesNotAcceptFocus;
        break;
    }
    if (window_.topmost) flags |= Qt::WindowStaysOnTopHint;
    win_ = new FormWindow(*this, flags, ownBorder);
    win_->setObjectName(QString::fromStdString(name_));

    back_ = window_.back;
    caption_ = window_.caption;
    picture_ = QImage();
    left_ = top_ = 0;
    // A backdrop takes the screen's size as its outer size; its chrome is zero, so the client
    // fills all of it.
    if (window_.style == WindowStyle::Backdrop) {
        width_ = services_.screen.widthTwips();
        height_ = services_.screen.heightTwips();
    } else {
        width_ = window_.clientWidth + chromeWidth();
        height_ = window_.clientHeight + chromeHeight();
    }
    win_->setWindowTitle(QString::fromStdString(caption_));
    if (window_.icon) {
        // The icon is decoded once the window has painted, so it never delays the first paint.
        QPointer<FormWindow> w = win_;
        const std::string icon = window_.icon;
        // A window without its icon is still a window: any failure is logged and passed over.
        win_->afterFirstPaint = [this, w, icon] {
            // The callback runs later, so the window is held through a QPointer and tested before
            // use.
            fire("Form_Icon", [&] {
                if (w) w->setWindowIcon(QIcon(QPixmap::fromImage(readPicture(icon))));
            });
        };
    }
    applyWindowGeometry();

    // The table is made once and kept over unloads, so a form loaded again starts from its design
    // values and not from what the program changed.
    if (design_.empty() && makeDesign_) design_ = makeDesign_();
    // Table order matters: create finds a parent only among the controls already made.
    for (const Design &d : design_)
        create(d, slot(d.name));
    // Stacking is settled once after all rows, first for the form's own area, then inside each
    // windowed control, since frames and picture boxes hold children too.
    restackWindowed(win_->client());
    for (auto &c : win_->controls) {
        if (c->widget() && c->windowed()) restackWindowed(c->widget());
    }

    // Last, so that the handler finds every control in place. If it throws, the error is logged
    // and the form stays loaded.
    fire("Form_Load", [this] { Form_Load(); });
}

// Makes the control for one row, with its widget, and enters it in the slot under the row's index.
// The pointer returned and the one in the slot do not own it; the window's list does.
Control *Form::create(const Design &d, Slot &s)
{
    Control *container = nullptr;
    if (d.parent) {
        auto &ps = slot(d.parent);
        auto it = ps.elements.find(d.parentIndex);
        if (it == ps.elements.end()) throw GameError(std::string("Container does not exist: ") + d.parent);
        container = it->second;
    }
    std::unique_ptr<Control> c;
    switch (d.kind) {
    case Kind::Label:
        c = std::make_unique<Label>(*this, s, d, container);
        break;
    case Kind::Image:
        c = std::make_unique<Image>(*this, s, d, container);
        break;
    case Kind::PictureBox:
        c = std::make_unique<PictureBox>(*this, s, d, container);
        break;
    case Kind::Frame:
        c = std::make_unique<Frame>(*this, s, d, container);
        break;
    case Kind::Timer:
        c = std::make_unique<Timer>(*this, s, d, container);
        break;
    case Kind::CheckBox:
        c = std::make_unique<CheckBox>(*this, s, d, container);
        break;
    case Kind::OptionButton:
        c = std::make_unique<OptionButton>(*this, s, d, container);
        break;
    case Kind::TextBox:
        c = std::make_unique<TextBox>(*this, s, d, container);
        break;
    case Kind::CommandButton:
        c = std::make_unique<CommandButton>(*this, s, d, container);
        break;
    case Kind::HScrollBar:
        c = std::make_unique<HScrollBar>(*this, s, d, container);
        break;
    case Kind::Line:
        c = std::make_unique<Line>(*this, s, d, container);
        break;
    }
    Control *raw = c.get();
    // A timer has no widget, so all of this is skipped for it.
    if (d.kind != Kind::Timer) {
        raw->createWidget(raw->parentWidget());
        QWidget *w = raw->widget();
        // restackWindowed sees only widgets, so the layer is noted on the widget itself, and the
        // parent is remembered as one worth scanning.
        w->setProperty("kwWindowed", raw->windowed());
        if (raw->windowed()) win_->windowedParents.insert(w->parentWidget());
        // A single control has index -1 and keeps its plain name; element 3 of an array Label1
        // becomes "Label1(3)".
        w->setObjectName(
            QString::fromStdString(d.index < 0 ? s.name : s.name + "(" + std::to_string(d.index) + ")"));
        w->setEnabled(raw->enabled());
        raw->applyGeometry();
        raw->applyStyle();
        // Done last, so the widget appears with its place and style already set. The explicit call
        // is needed because Qt does not show a child added to a window that is already visible.
        w->setVisible(raw->visible());
    }
    s.elements[d.index] = raw;
    win_->controls.push_back(std::move(c));
    return raw;
}

void Form::restackWindowed(QWidget *parent)
{
    if (!parent || !win_) return;
    // Spares the scan for a parent that never held a windowed control, for instance when many
    // labels are loaded at run time.
    if (!win_->windowedParents.count(parent)) return;
    // Raised in their present order, so that an earlier zOrder among them stands.
    QList<QWidget *> windowed;
    // raise() moves a widget to the end of its parent's child list, so the widgets are collected
    // before any is raised. Label A, button B, label C, button D ends as A, C, B, D.
    for (QObject *o : parent->children()) {
        auto *w = qobject_cast<QWidget *>(o);
        if (w && w->property("kwWindowed").toBool()) windowed.append(w);
    }
    for (QWidget *w : windowed)
        w->raise();
}

Control &Form::loadElement(Slot &s, int index)
{
    ensureLoaded();
    if (s.elements.count(index))
        throw GameError("Object already loaded: " + s.name + "(" + std::to_string(index) + ")");
    // A new element is copied from an existing one, so an empty slot has nothing to copy from.
    if (s.elements.empty()) throw GameError("Control array does not exist: " + s.name);
    Control &tmpl = *s.elements.begin()->second;
    Design d = tmpl.snapshot();
    d.index = index;
    // The new element starts hidden whatever its template shows; the caller makes it visible after
    // placing it.
    d.visible = false;
    Control *c = create(d, s);
    c->loadedAtRunTime_ = true;
    c->setCaption(tmpl.caption());
    // A design row has no field for a picture, so it is carried over separately. The cast holds
    // because the copied row has the template's kind.
    if (auto *img = dynamic_cast<Image *>(&tmpl); img && img->hasPicture())
        static_cast<Image *>(c)->setPicture(img->picture());
    // Qt puts a new widget on top of its siblings, so a new label or image would cover the
    // windowed controls until they are raised again.
    if (c->widget() && !c->windowed()) restackWindowed(c->widget()->parentWidget());
    return *c;
}

void Form::unloadElement(Slot &s, int index)
{
    ensureLoaded();
    auto it = s.elements.find(index);
    if (it == s.elements.end()) throw GameError("Control array element does not exist: " + s.name);
    Control *c = it->second;
    if (!c->loadedAtRunTime()) throw GameError("Can't unload controls created at design time: " + s.name);
    s.elements.erase(it);
    if (auto *t = dynamic_cast<Timer *>(c)) t->release();
    // The widget is hidden at once but freed by the event loop, as the call may come from an event
    // of this very widget.
    if (c->widget()) {
        c->widget()->hide();
        c->widget()->deleteLater();
    }
    auto &v = win_->controls;
    for (auto i = v.begin(); i != v.end(); ++i) {
        if (i->get() == c) {
            // The control moves to another list instead of being destroyed, so a handler of its
            // own that is still running keeps a valid object. The erase invalidates the iterator,
            // hence the break.
            win_->unloaded.push_back(std::move(*i));
            v.erase(i);
            break;
        }
    }
}

void Form::unload()
{
    if (!loaded_) return;
    loaded_ = false;
    for (auto &c : win_->controls) {
        if (auto *t = dynamic_cast<Timer *>(c.get())) t->release();
    }
    // The slots' pointers are dropped while the controls still exist, so no lookup can reach one
    // that goes with the window.
    for (auto &[name, s] : slots_)
        s->elements.clear();
    FormWindow *w = win_;
    // Cleared before the window is taken down, so that hide, isVisible or clearPicture called
    // meanwhile find no window. The window itself is freed by the event loop, since unload may be
    // called from one of its own events.
    win_ = nullptr;
    w->detach();
    w->hide();
    w->deleteLater();
    // Drops windows already freed, so that repeated loads and unloads do not make the list grow.
    std::erase_if(pending_, [](const QPointer<FormWindow> &p) { return p.isNull(); });
    pending_.push_back(w);
}

void Form::show()
{
    ensureLoaded();
    // A backdrop is neither raised nor activated, which would bring it before the other windows.
    if (window_.style == WindowStyle::Backdrop)
        win_->show();
    else {
        win_->show();
        win_->raise();
        win_->activateWindow();
    }
}

void Form::hide()
{
    if (win_) win_->hide();
}

bool Form::isVisible() const
{
    return loaded_ && win_ && win_->isVisible();
}

QSize Form::clientPixels() const
{
    // At least one pixel each way, even when the outer size set is smaller than the chrome.
    return {std::max(1, toPx(width_ - chromeWidth())), std::max(1, toPx(height_ - chromeHeight()))};
}

void Form::applyWindowGeometry()
{
    if (!win_) return;
    const int x = toPx(left_), y = toPx(top_);
    const QSize client = clientPixels();
    const int cw = client.width(), ch = client.height();
    // Without a title bar the form's border lies inside the Qt window: a client of 300 by 200 gets
    // a window of 302 by 202 and sits at (1, 1). For the other styles a frame, if there is one,
    // lies outside the size given to Qt.
    const bool own = window_.style == WindowStyle::NoTitle;
    const int outerW = own ? cw + 2 : cw, outerH = own ? ch + 2 : ch;
    if (window_.style == WindowStyle::Sizable) {
        // A fixed size would set the minimum and maximum alike and stop the user from resizing.
        win_->setMinimumSize(1, 1);
        win_->resize(outerW, outerH);
    } else {
        win_->setFixedSize(outerW, outerH);
    }
    win_->client()->setGeometry(own ? 1 : 0, own ? 1 : 0, cw, ch);
    win_->move(x, y);
}

void Form::setLeft(float v)
{
    // The load must come first: load() sets position, size, colour, caption and picture afresh and
    // would overwrite a value stored before it. The same holds for the setters below.
    ensureLoaded();
    left_ = v;
    applyWindowGeometry();
}

void Form::setTop(float v)
{
    ensureLoaded();
    top_ = v;
    applyWindowGeometry();
}

void Form::setWidth(float v)
{
    ensureLoaded();
    width_ = v;
    applyWindowGeometry();
}

void Form::setHeight(float v)
{
    ensureLoaded();
    height_ = v;
    applyWindowGeometry();
}

void Form::setBackColor(uint32_t c)
{
    ensureLoaded();
    back_ = c;
    win_->client()->update();
}

void Form::setPicture(const std::string &gameName)
{
    ensureLoaded();
    // If the picture cannot be read this throws before the assignment, and the old picture stays.
    picture_ = readPicture(gameName);
    win_->client()->update();
}

void Form::clearPicture()
{
    // Needs no load, since a form starts without a picture anyway.
    picture_ = QImage();
    if (win_) win_->client()->update();
}

void Form::setCaption(const std::string &c)
{
    ensureLoaded();
    caption_ = c;
    win_->setWindowTitle(QString::fromStdString(c));
}

QWidget *Form::window() const
{
    return win_;
}
QWidget *Form::clientWidget() const
{
    return win_ ? win_->client() : nullptr;
}

void Form::windowCloseRequested()
{
    // Other styles ignore a close request from the window system; the program alone decides when
    // they go.
    if (window_.style == WindowStyle::Sizable) fire("Form_Unload", [this] { closeRequested(); });
}

void Form::windowResized(QSize client)
{
    // Sizes the program set keep their twips; only a size in other pixels is taken over.
    const QSize set = clientPixels();
    // Each direction is judged alone, so dragging only the width leaves height_ exactly as set.
    // The chrome is added back because width_ and height_ are outer sizes.
    if (client.width() != set.width()) width_ = toTwips(client.width()) + chromeWidth();
    if (client.height() != set.height()) height_ = toTwips(client.height()) + chromeHeight();
}

void Form::fire(const char *event, const std::function<void()> &body)
{
    // Stops exceptions here, as they must not travel through Qt's event loop. Whatever the body
    // did before it threw is kept; only types derived from std::exception are caught.
    try {
        body();
    } catch (const std::exception &e) {
        logPassedOver(name_ + "." + event, e);
    }
}

void Form::prepareJpegReader()
{
    QBuffer none;
    QImageReader reader(&none, "jpeg");
    // With detection off, only the named format's plug-in is tried. The buffer is empty, so the
    // answer of canRead is of no interest.
    reader.setAutoDetectImageFormat(false);
    reader.canRead(); // makes the plug-in's reader, which loads it
}

QImage Form::readPicture(const std::string &gameName) const
{
    const QString path = QString::fromStdString(services_.paths.resolve(gameName));
    auto &cache = pictureCache();
    // The key is the resolved path, so different names for one file share an entry.
    auto it = cache.constFind(path);
    if (it != cache.constEnd()) return *it;
    QImage img;
    // Only a regular file of a picture's size is read: a pipe would block, a huge file would
    // exhaust memory.
    const std::optional<RegularFile> file = RegularFile::open(path.toStdString(), kPictureFileLimit);
    // An empty file leaves img null, which skips the reading below and ends in the GameError.
    if (file) img = readSimpleBmp(file->fd(), file->size());
    // Any other kind of file is read whole and handed to Qt.
    if (const auto bytes = img.isNull() && file ? file->readAll() : std::nullopt) {
        // A PNG or JPEG file is read by its own reader without asking every image plug-in
        // first, which would load them all.
        const char *format = bytes->startsWith("\x89PNG")        ? "png"
                             : bytes->startsWith("\xFF\xD8\xFF") ? "jpeg"
                                                                 : nullptr;
        if (format) {
            QByteArray data = *bytes; // shared, not copied
            QBuffer buffer(&data);
            QImageReader reader(&buffer, format);
            reader.setAutoDetectImageFormat(false);
            img = reader.read();
        }
        // Reached with a null image when the signature is unknown or the chosen reader failed; Qt
        // then works out the format from the contents.
        if (img.isNull()) img.loadFromData(*bytes);
    }
    if (img.isNull()) throw GameError("Cannot load picture: " + gameName);
    // Only a decoded picture is stored, so a failed one is tried again at the next request.
    cache.insert(path, img);
    return img;
}

} // namespace kw::forms
