#include "soak/Soak.h"

#include "soak/BoardCheck.h"

#include "forms/FormWindow.h"
#include "forms/TextBox.h"
#include "forms/Timer.h"

#include <QTest>
#include <cstdio>
#include <cstdlib>
#include <sstream>

namespace kw::soak {
namespace {

using forms::Control;
using forms::Form;
using forms::FormWindow;
using forms::Kind;

FormWindow *windowOf(const Form &f)
{
    return f.isLoaded() ? static_cast<FormWindow *>(f.window()) : nullptr;
}

std::string describe(const Control &c)
{
    std::string s = c.form().name() + "." + c.name();
    if (c.index() >= 0) s += "(" + std::to_string(c.index()) + ")";
    return s;
}

// The lines of stderr that no run on a whole data tree should write. The game logs the
// files of the user's folder that are not there yet; anything else is an error that
// reached an event boundary, a step passed over or a warning of the toolkit.
std::string unexpected(const std::string &text)
{
    static const char *const expected[] = {
        "the saved game is not restored: missing",
        "File not found: highscores.txt",
        "File not found: lastgame.inf",
    };
    std::string out;
    size_t from = 0;
    while (from < text.size()) {
        size_t end = text.find('\n', from);
        if (end == std::string::npos) end = text.size();
        const std::string line = text.substr(from, end - from);
        from = end + 1;
        bool known = false;
        for (const char *e : expected)
            known = known || (line.starts_with("kwimbo: ") && line.find(e) != std::string::npos);
        if (!known && !line.empty()) out += line + "\n";
    }
    return out;
}

} // namespace

Session::Session(uint64_t seed, const std::string &dataDir) : h_(dataDir), rng_(seed)
{
    app_ = std::make_unique<App>(h_.services);
}

Session::~Session()
{
    app_.reset();
    kw::test::flushDeletes();
}

void Session::note(std::string what)
{
    static const bool trace = std::getenv("KW_SOAK_TRACE") != nullptr;
    if (trace)
        std::printf("%d @%lldms %s\n", events_, static_cast<long long>(h_.scheduler.now()), what.c_str());
    log_.push_back(std::to_string(events_) + " @" + std::to_string(h_.scheduler.now()) + "ms " +
                   std::move(what));
    if (log_.size() > 25) log_.pop_front();
}

std::vector<Session::Target> Session::targets() const
{
    std::vector<Target> out;
    for (Form *f : app_->forms()) {
        FormWindow *w = windowOf(*f);
        if (!w || !w->isVisible()) continue;
        for (const auto &c : w->controls) {
            QWidget *cw = c->widget();
            if (!cw || !cw->isVisible() || !cw->isEnabled() || !c->enabled()) continue;
            const forms::Slot &s = f->slot(c->name());
            const bool clickable = s.click || s.change || s.keyPress || c->kind() == Kind::CheckBox ||
                                   c->kind() == Kind::OptionButton || c->kind() == Kind::TextBox;
            if (!clickable) continue;
            // Each control array counts as one thing to click, so that the hundred numbers
            // of the board do not drown its buttons.
            const int elements = static_cast<int>(s.elements.size());
            out.push_back({c.get(), std::max(1, 1000 / std::max(1, elements))});
        }
    }
    return out;
}

void Session::click(Control &c)
{
    QWidget *w = c.widget();
    QWidget *top = w->window();
    // Anywhere inside the control: whatever lies on top there takes the click.
    const int x = static_cast<int>(rng_() % static_cast<uint64_t>(std::max(1, w->width())));
    const int y = static_cast<int>(rng_() % static_cast<uint64_t>(std::max(1, w->height())));
    const QPoint at = w->mapTo(top, QPoint(x, y));
    QWidget *target = top->childAt(at);
    if (!target) target = top;
    note("click " + describe(c) + " at " + std::to_string(x) + "," + std::to_string(y) + " -> " +
         target->objectName().toStdString());
    QTest::mouseClick(target, Qt::LeftButton, Qt::NoModifier, target->mapFrom(top, at));
}

void Session::type(Control &c)
{
    click(c);
    if (!c.widget()) return;
    QPointer<QWidget> w = c.widget();
    // Mostly a short number, so that clocks are small enough to run out; now and then
    // anything at all.
    static const char keys[] = "0123456789 -+.,aZ!\"";
    std::string typed;
    const int rubs = static_cast<int>(rng_() % 6);
    for (int i = 0; i < rubs && w; ++i)
        QTest::keyClick(w, Qt::Key_Backspace);
    const int n = static_cast<int>(rng_() % 4);
    for (int i = 0; i < n && w; ++i) {
        const char k = rng_() % 5 ? static_cast<char>('0' + rng_() % 10) : keys[rng_() % (sizeof keys - 1)];
        typed += k;
        QTest::keyClick(w, k);
    }
    if (w && rng_() % 3 == 0) QTest::keyClick(w, Qt::Key_Return);
    note("typed " + std::to_string(rubs) + " backspaces and \"" + typed + "\"");
}

void Session::letTimeRun()
{
    const uint64_t r = rng_() % 100;
    const int64_t ms = r < 55   ? static_cast<int64_t>(rng_() % 120)
                       : r < 90 ? 120 + static_cast<int64_t>(rng_() % 3000)
                                : 3000 + static_cast<int64_t>(rng_() % 60000);
    note("time " + std::to_string(ms) + "ms");
    h_.scheduler.advance(ms);
}

void Session::event()
{
    ++events_;
    const std::vector<Target> all = targets();
    int total = 0;
    for (const Target &t : all)
        total += t.weight;
    if (total == 0 || rng_() % 4 == 0) {
        letTimeRun();
    } else {
        int pick = static_cast<int>(rng_() % static_cast<uint64_t>(total));
        Control *c = nullptr;
        for (const Target &t : all) {
            if ((pick -= t.weight) < 0) {
                c = t.control;
                break;
            }
        }
        if (c->kind() == Kind::TextBox)
            type(*c);
        else
            click(*c);
        if (rng_() % 2) letTimeRun();
    }
    // As the event loop does after every event.
    kw::test::flushDeletes();
    if (events_ % 64 == 0) {
        for (Form *f : app_->forms())
            if (FormWindow *w = windowOf(*f); w && w->isVisible()) w->grab();
    }
}

std::string Session::play(int maxEvents, fuzz::StderrCatcher *errors)
{
    errors_ = errors;
    app_->start();
    std::string why = broken();
    int settled = 0;
    while (why.empty() && !app_->ended() && events_ < maxEvents && settled < 12) {
        event();
        why = broken();
        if (wasOver_) ++settled;
    }
    if (why.empty()) return {};
    std::ostringstream out;
    out << why << "\nafter " << events_ << " events; the last ones:\n";
    for (const std::string &line : log_)
        out << "  " << line << "\n";
    return out.str();
}

std::string Session::broken()
{
    // No timer of an unloaded window runs: every running countdown belongs to a timer of a
    // loaded window.
    int running = 0;
    for (Form *f : app_->forms()) {
        if (FormWindow *w = windowOf(*f)) {
            for (const auto &c : w->controls)
                if (auto *t = dynamic_cast<forms::Timer *>(c.get()); t && t->running()) ++running;
        }
    }
    if (h_.scheduler.runningCount() != running)
        return std::to_string(h_.scheduler.runningCount()) + " timers run, but loaded windows own only " +
               std::to_string(running);
    if (errors_) {
        if (std::string text = unexpected(errors_->take()); !text.empty())
            return "written to stderr: " + text;
    }
    const Module1 &m = app_->module1;
    if (m.langIndex < 0 || m.langIndex > 18) return "langIndex " + std::to_string(m.langIndex);
    if (std::string b = boardBroken(); !b.empty()) return b;
    return filesBroken();
}

std::string Session::boardBroken()
{
    if (std::string why = soak::boardBroken(*app_); !why.empty()) return why;
    const kwi1 &b = app_->kwi1;
    if (b.gameOver > 0 && !wasOver_) {
        wasOver_ = true;
        ++gamesEnded_;
    }
    return {};
}

std::string Session::filesBroken() const
{
    // Every file the game wrote parses.
    const std::string lang = h_.userFile("numlang.txt");
    if (lang != "<missing>") {
        const bool digits = lang.size() >= 3 && lang.size() <= 4 && lang.ends_with("\r\n") &&
                            lang.find_first_not_of("0123456789") == lang.size() - 2;
        if (!digits || std::stoi(lang) > 13) return "numlang.txt holds \"" + lang + "\"";
    }
    return {};
}

} // namespace kw::soak
