#include "soak/Soak.h"

#include "soak/BoardCheck.h"

#include "core/FieldReader.h"
#include "core/HighScoreTable.h"
#include "core/NumberMaking.h"
#include "core/Numeric.h"
#include "core/SavedGame.h"
#include "forms/FormWindow.h"
#include "forms/TextBox.h"
#include "forms/Timer.h"

#include <QCoreApplication>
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

// How often a control is clicked against the others: 1000 for a control or a whole
// control array, less for the ways out of a game, which a player who took them at every
// turn would never finish, more for the throw and the numbers.
int weight(const Control &c, int elements)
{
    struct Rule
    {
        const char *form, *name;
        int index, weight;
    };
    static const Rule rules[] = {
        {"Titlefrm", "Label7", -1, 100},         // Exit: the end of the program
        {"Startplay2", "Label3", 0, 150},        // Exit
        {"Startautoplay2", "Label3", 0, 150},    // Exit
        {"kwi1", "Label14", -1, 30},             // Cheat Chart
        {"kwi1", "Label3", 0, 1},                // Exit
        {"kwi1", "Label3", 1, 1},                // New Game
        {"kwi1", "Label3", 2, 6000},             // Throw Dice
        {"kwi1", "Label1", -2, 4000},            // the numbers, all together
        {"Startautoplay2", "Option1", -2, 3000}, // the levels, so that each is played
    };
    for (const Rule &r : rules) {
        if (c.form().name() != r.form || c.name() != r.name) continue;
        if (r.index == -2) return std::max(1, r.weight / elements);
        if (r.index == c.index()) return r.weight;
    }
    return std::max(1, 1000 / elements);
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
        // The close box: the chart has one; the other windows ignore the request.
        out.push_back({nullptr, 100, w});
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
            int wt = weight(*c, std::max(1, elements));
            // Once a game is over, the child soon takes Exit or New Game.
            if (f == &app_->kwi1 && c->name() == "Label3" && c->index() <= 1 && app_->kwi1.gameOver > 0)
                wt = 1500;
            out.push_back({c.get(), wt});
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
    std::string typed;
    const int rubs = static_cast<int>(rng_() % 6);
    for (int i = 0; i < rubs && w; ++i)
        QTest::keyClick(w, Qt::Key_Backspace);
    if (c.form().name() == "highscores") {
        // A name: letters, blanks, accents, the comma and the quote of the file's fields,
        // now and then longer than the box takes.
        static const QString letters = QString::fromUtf8("AaBbEeMmOoZz ,\"'-éÉñß7");
        QString name;
        const int n = static_cast<int>(rng_() % 10 == 0 ? 20 + rng_() % 40 : rng_() % 10);
        for (int i = 0; i < n; ++i)
            name += letters[static_cast<qsizetype>(rng_() % static_cast<uint64_t>(letters.size()))];
        typed = name.toStdString();
        for (const QChar ch : name) {
            if (!w) break;
            QTest::sendKeyEvent(QTest::Click, w, Qt::Key_unknown, QString(ch), Qt::NoModifier);
        }
    } else {
        // Mostly a short number, so that clocks are small enough to run out; now and then
        // anything at all.
        static const char keys[] = "0123456789 -+.,aZ!\"";
        const int n = static_cast<int>(rng_() % 4);
        for (int i = 0; i < n && w; ++i) {
            const char k =
                rng_() % 5 ? static_cast<char>('0' + rng_() % 10) : keys[rng_() % (sizeof keys - 1)];
            typed += k;
            QTest::keyClick(w, k);
        }
    }
    if (w && rng_() % 3 == 0) QTest::keyClick(w, Qt::Key_Return);
    note("typed " + std::to_string(rubs) + " backspaces and \"" + typed + "\"");
}

Control *Session::aim(Control *c)
{
    // Five times in six the child clicks a free number that the dice shown make, worked
    // out from the dice as they read; otherwise any number at all.
    kwi1 &b = app_->kwi1;
    if (c->form().name() != "kwi1" || c->name() != "Label1" || rng_() % 6 == 0) return c;
    std::array<int16_t, 4> dice{};
    for (int i = 0; i < 4; ++i) {
        const double v = leadingValue(b.Label4[i].caption());
        if (v < 1 || v > 6) return c;
        dice[static_cast<size_t>(i)] = static_cast<int16_t>(v);
    }
    NumberMaking making;
    making.makeNumbers(dice[0], dice[1], dice[2], dice[3]);
    std::vector<int> free;
    for (int n = 1; n <= 100; ++n)
        if (making.isAllowed(n) && b.Label1[n].visible() && b.Label1[n].enabled()) free.push_back(n);
    if (free.empty()) return c;
    return &b.Label1[free[rng_() % free.size()]];
}

void Session::letTimeRun()
{
    const uint64_t r = rng_() % 100;
    const int64_t ms = r < 30   ? static_cast<int64_t>(rng_() % 120)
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
        const Target *t = nullptr;
        for (const Target &each : all) {
            if ((pick -= each.weight) < 0) {
                t = &each;
                break;
            }
        }
        if (t->closeBox) {
            note("close box of " + t->closeBox->objectName().toStdString());
            t->closeBox->close();
        } else if (Control *c = aim(t->control); c->kind() == Kind::TextBox) {
            type(*c);
        } else {
            click(*c);
        }
        if (rng_() % 2) letTimeRun();
    }
    // As the event loop does after every event: layouts, repaints, deferred deletes.
    QCoreApplication::sendPostedEvents();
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
    while (why.empty() && !app_->ended() && events_ < maxEvents) {
        event();
        why = broken();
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
    kwi1 &b = app_->kwi1;
    const Module1 &m = app_->module1;
    // The game followed so far ends here; one that had not ended is counted as left.
    const auto endFollowed = [&] {
        if (game_.on && !wasOver_) {
            ++kinds_["left"];
            note("the game is left before its end");
        }
    };
    if (!b.isVisible()) {
        endFollowed();
        game_.on = false;
        wasOver_ = false;
        return {};
    }
    const std::array<int16_t, 5> scores{0, b.playerScore1, b.playerScore2, b.playerScore3, b.playerScore4};
    const int covered = b.coveredNext - 1;
    // A board made afresh (a new game, a restore) starts a new game to follow.
    if (!game_.on || covered < game_.covered) {
        endFollowed();
        game_ = Followed{};
        game_.on = true;
        wasOver_ = false;
        ++gamesBegun_;
        ++kinds_[m.computerLevel     ? "cpu" + std::to_string(m.computerLevel)
                 : m.numPlayers == 1 ? "solo"
                                     : std::to_string(m.numPlayers) + "p"];
        ++kinds_[m.timeAllowed ? "clocks" : "noclocks"];
        ++kinds_[m.soundOn ? "sound" : "silent"];
        if (b.turnCounter != -1) ++kinds_["restored"];
        ++kinds_["lang" + std::to_string(m.langIndex)];
        game_.covered = covered;
        game_.scores = scores;
    }
    if (wasOver_) {
        // After the end nothing on the board changes but the flash and the chain bonus.
        if (b.coveredList != game_.coveredList || m.board != game_.owners || scores != game_.scores)
            return "the board changed after the end of the game";
    } else {
        // Each player's score rises only by the moves just made: the zone's points and a
        // triangle bonus of 0, 100 or 200.
        std::array<int, 5> rise{};
        std::array<int, 5> moves{};
        for (int k = game_.covered; k < covered; ++k) {
            const int n = b.coveredList[static_cast<size_t>(k)];
            const int p = m.board[static_cast<size_t>(n)];
            rise[static_cast<size_t>(p)] += zonePoints(n);
            ++moves[static_cast<size_t>(p)];
        }
        for (size_t p = 1; p <= 4; ++p) {
            const int bonus = scores[p] - game_.scores[p] - rise[p];
            if (bonus < 0 || bonus % 100 != 0 || bonus > 200 * moves[p])
                return "player " + std::to_string(p) + "'s score went from " +
                       std::to_string(game_.scores[p]) + " to " + std::to_string(scores[p]) + " with " +
                       std::to_string(moves[p]) + " moves";
        }
    }
    // Each score box shows the player's points, with the chain bonus once the game is over.
    for (int p = 1; p <= 4; ++p) {
        const int shown = static_cast<int>(leadingValue(b.Label6[p].caption()));
        const int extra = shown - scores[static_cast<size_t>(p)];
        if (extra == 500 && b.gameOver > 0 && !game_.bonus[static_cast<size_t>(p)]) {
            game_.bonus[static_cast<size_t>(p)] = true;
            for (size_t q = 1; q <= 4; ++q)
                if (q != static_cast<size_t>(p) && game_.bonus[q]) return "a chain bonus for two players";
        } else if (extra != (game_.bonus[static_cast<size_t>(p)] ? 500 : 0)) {
            return "score box " + std::to_string(p) + " shows \"" + b.Label6[p].caption() + "\" for " +
                   std::to_string(scores[static_cast<size_t>(p)]) + " points";
        }
    }
    // A chain ends the game at the next turn start at the latest.
    if (b.gameOver == 0 && !b.Timer1->timerEnabled() && chainExists(m.board))
        return "a chain links 1 to 100 and the game goes on";
    game_.covered = covered;
    game_.scores = scores;
    if (b.gameOver > 0 && !wasOver_) {
        ++gamesEnded_;
        ++kinds_[chainExists(m.board) ? "ended by a chain" : "ended by the clocks"];
        game_.coveredList = b.coveredList;
        game_.owners = m.board;
    }
    wasOver_ = b.gameOver > 0;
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
    const std::string saved = h_.userFile("lastgame.inf");
    std::string why;
    if (saved != "<missing>" && !SavedGame::read(saved, &why)) return "lastgame.inf does not restore: " + why;
    // The high scores give all twenty fields, and what they give reads back the same once
    // written again (the reader drops the blanks around a name, as it always has).
    const std::string scores = h_.userFile("highscores.txt");
    if (scores != "<missing>") {
        FieldReader fields(scores);
        int count = 0;
        while (fields.hasField() && count <= 20) {
            fields.readField();
            ++count;
        }
        HighScoreTable::Names names, again;
        HighScoreTable::Scores values{}, valuesAgain{};
        HighScoreTable::read(scores, names, values);
        HighScoreTable::read(HighScoreTable::write(names, values), again, valuesAgain);
        if (count != 20 || again != names || valuesAgain != values)
            return "highscores.txt does not read back:\n" + scores;
    }
    return {};
}

} // namespace kw::soak
