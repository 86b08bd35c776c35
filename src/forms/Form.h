#pragma once

#include "core/GameError.h"
#include "forms/Control.h"
#include "forms/Design.h"

#include <QImage>
#include <QPointer>
#include <QSize>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace kw {
struct Services;
}

namespace kw::forms {

class FormWindow;

// The controls of one name: a single control (element -1) or a control array. The slot
// lives as long as the form; its elements only while the form is loaded. Event handlers
// are kept here so that elements made at run time answer like the designed ones.
struct Slot
{
    std::string name;
    std::map<int, Control *> elements;
    std::function<void(int)> click;
    std::function<void(int)> change; // scroll bar
    std::function<void(int)> timer;
    std::function<void(int, int &)> keyPress; // text box: the character code, 0 discards
};

// A window of the game. The object lives for the whole run: its members are the
// window-level variables and keep their values across unload and load. Its controls
// exist only while it is loaded; touching one through a Ref or Array loads the form.
class Form
{
  public:
    // The design table is made by `design` at the first load, so that a window never shown
    // costs nothing at start-up; nullptr for a window without controls.
    using DesignTable = std::vector<Design> (*)();
    Form(Services &services, std::string name, FormDesign window, DesignTable design);
    virtual ~Form();
    Form(const Form &) = delete;
    Form &operator=(const Form &) = delete;

    const std::string &name() const { return name_; }
    Services &services() const { return services_; }

    void load();
    // The fonts of the design's captions, so that their engines can be made before the first
    // load; makes the design table only, never the window.
    std::vector<FontSpec> captionFonts() const;
    void ensureLoaded()
    {
        if (!loaded_) load();
    }
    // Hides the window at once; its widgets are freed once the current event is over.
    void unload();
    void show();
    void hide();
    bool isLoaded() const { return loaded_; }
    bool isVisible() const;

    // Outer size and position in twips, as the layouts measure windows.
    float left() const { return left_; }
    float top() const { return top_; }
    float width() const { return width_; }
    float height() const { return height_; }
    void setLeft(float v);
    void setTop(float v);
    void setWidth(float v);
    void setHeight(float v);

    uint32_t backColor() const { return back_; }
    void setBackColor(uint32_t c);
    // The background picture, drawn unscaled from the top-left corner; throws GameError
    // when the file is missing or unreadable.
    void setPicture(const std::string &gameName);
    void clearPicture();
    const std::string &caption() const { return caption_; }
    void setCaption(const std::string &c);

    // The top-level widget while loaded (tests grab it), else nullptr.
    QWidget *window() const;
    QWidget *clientWidget() const;

    // Runs an event procedure; a run-time error is logged and the program goes on.
    void fire(const char *event, const std::function<void()> &body);

    // Load statement of a control array: element i as a copy of the array's lowest
    // element, invisible, on top of its layer.
    Control &loadElement(Slot &slot, int index);
    void unloadElement(Slot &slot, int index);

    Slot &slot(const std::string &name);
    // The control of a design name; loads the form. Throws when it does not exist.
    Control &control(const std::string &name, int index = -1);

    // Reads a picture file of the data tree; throws GameError when it cannot.
    QImage readPicture(const std::string &gameName) const;
    // Loads the JPEG reader, the format of most of the game's pictures, so that the first
    // window to show one does not wait for the library; harmless to call again.
    static void prepareJpegReader();
    const QImage *backgroundPicture() const { return picture_.isNull() ? nullptr : &picture_; }
    bool isBackdrop() const { return window_.style == WindowStyle::Backdrop; }
    // The window manager asked to close the window: only a window with a close box obeys.
    void windowCloseRequested();
    // The window took a new size, perhaps from the user: the outer size follows its client area.
    void windowResized(QSize client);

  protected:
    virtual void Form_Load() {}
    // Called when the window manager asks a sizable window to close.
    virtual void closeRequested() { unload(); }

  private:
    friend class FormWindow;
    friend class Control;
    Control *create(const Design &d, Slot &slot);
    void applyWindowGeometry();
    // The client area's size in pixels for the outer size in twips.
    QSize clientPixels() const;
    float chromeWidth() const;
    float chromeHeight() const;
    void restackWindowed(QWidget *parent);

    Services &services_;
    std::string name_;
    FormDesign window_;
    DesignTable makeDesign_;
    std::vector<Design> design_;
    std::map<std::string, std::unique_ptr<Slot>> slots_;
    QPointer<FormWindow> win_;
    std::vector<QPointer<FormWindow>> pending_; // unloaded, freed after the current event
    bool loaded_ = false;
    float left_ = 0, top_ = 0, width_ = 0, height_ = 0;
    uint32_t back_ = 0;
    std::string caption_;
    QImage picture_;
};

// A single control by name, typed. Touching it loads its form.
template <class T> class Ref
{
  public:
    Ref(Form *form, const char *name) : form_(form), slot_(&form->slot(name)) {}
    T *operator->() const { return &get(); }
    T &operator*() const { return get(); }
    T &get() const
    {
        form_->ensureLoaded();
        auto it = slot_->elements.find(-1);
        if (it == slot_->elements.end()) throw GameError("Control does not exist: " + slot_->name);
        return static_cast<T &>(*it->second);
    }
    Slot &slot() const { return *slot_; }
    void onClick(std::function<void()> f)
    {
        slot_->click = [f = std::move(f)](int) { f(); };
    }
    void onTimer(std::function<void()> f)
    {
        slot_->timer = [f = std::move(f)](int) { f(); };
    }
    void onChange(std::function<void()> f)
    {
        slot_->change = [f = std::move(f)](int) { f(); };
    }
    void onKeyPress(std::function<void(int &)> f)
    {
        slot_->keyPress = [f = std::move(f)](int, int &k) { f(k); };
    }

  private:
    Form *form_;
    Slot *slot_;
};

// A control array by name, typed. Touching an element loads the form.
template <class T> class Array
{
  public:
    Array(Form *form, const char *name) : form_(form), slot_(&form->slot(name)) {}
    T &operator[](int i) const { return get(i); }
    T &get(int i) const
    {
        form_->ensureLoaded();
        auto it = slot_->elements.find(i);
        if (it == slot_->elements.end())
            throw GameError("Control array element does not exist: " + slot_->name + "(" + std::to_string(i) +
                            ")");
        return static_cast<T &>(*it->second);
    }
    bool exists(int i) const
    {
        form_->ensureLoaded();
        return slot_->elements.count(i) != 0;
    }
    T &load(int i) const
    {
        form_->ensureLoaded();
        return static_cast<T &>(form_->loadElement(*slot_, i));
    }
    void unload(int i) const { form_->unloadElement(*slot_, i); }
    int ubound() const
    {
        form_->ensureLoaded();
        return slot_->elements.empty() ? -1 : slot_->elements.rbegin()->first;
    }
    Slot &slot() const { return *slot_; }
    void onClick(std::function<void(int)> f) { slot_->click = std::move(f); }
    void onTimer(std::function<void(int)> f) { slot_->timer = std::move(f); }
    void onChange(std::function<void(int)> f) { slot_->change = std::move(f); }
    void onKeyPress(std::function<void(int, int &)> f) { slot_->keyPress = std::move(f); }

  private:
    Form *form_;
    Slot *slot_;
};

} // namespace kw::forms
