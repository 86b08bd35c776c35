// Restarting a saved game: from the click on "Restart Previous Game" to the painted board of a
// game with 60 counters, against a new game's board from the set-up screen's "2" to its
// painted board, in the same run. Limit: 1.3 times the new game.
#include "app/App.h"
#include "board/kwi1.h"
#include "core/SavedGame.h"
#include "fakes/FakeServices.h"
#include "shell/Grey.h"
#include "shell/Startplay2.h"
#include "shell/Titlefrm.h"
#include "support/PaintClock.h"
#include "support/Report.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QMouseEvent>
#include <QWidget>
#include <cstdlib>
#include <fstream>
#include <vector>

namespace {

constexpr int kRuns = 81;

// 60 counters of two players, clocks on, against the computer at level 3.
std::string savedGame()
{
    std::array<int16_t, 101> board{};
    for (int n = 1, placed = 0; n <= 100 && placed < 60; n += (n % 5 == 0) ? 2 : 1, ++placed)
        board[static_cast<size_t>(n)] = static_cast<int16_t>(placed % 2 + 1);
    const kw::SavedGame::Captions c{"5000", {"4200", "3900", "", ""}, {"300", "280", "2000", "2000"}};
    return kw::SavedGame::write(board, 2, 3, 59, c, 600, 1, 1);
}

// The time from `start` to the board painted; `prepare` and `reset` are not timed.
template <class Prepare, class Start, class Reset>
double once(kw::App &app, Prepare prepare, Start start, Reset reset)
{
    prepare();
    kw::bench::drainEvents();
    QElapsedTimer t;
    t.start();
    start();
    if (!app.kwi1.isVisible()) std::exit(2); // the click did not open the board
    app.kwi1.window()->repaint();
    const double ms = static_cast<double>(t.nsecsElapsed()) / 1e6;
    reset();
    kw::bench::drainEvents();
    return ms;
}

} // namespace

int main(int argc, char **argv)
{
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication qapp(argc, argv);
    kw::FakeServices fake{KW_BUILD_DATA_DIR};
    kw::App app(fake.services);
    std::ofstream(fake.paths.resolve("lastgame.inf"), std::ios::binary) << savedGame();

    auto reset = [&] {
        app.kwi1.unload();
        app.Grey.unload();
    };
    auto restoreOnce = [&] {
        return once(
            app, [&] { app.Titlefrm.show(); }, [&] { kw::bench::clickCentre(app.Titlefrm.Label6->widget()); },
            reset);
    };
    auto freshOnce = [&] {
        return once(
            app,
            [&] {
                app.Titlefrm.unload();
                app.Startplay2.show();
            },
            [&] { kw::bench::clickCentre(app.Startplay2.Label1[1].widget()); }, reset);
    };
    // The two take turns run by run, each going first in every other pair, so that a change in
    // the machine's load falls on both alike; the first pair, which reads the pictures, is left
    // out.
    std::vector<double> restore, fresh;
    for (int i = 0; i <= kRuns; ++i) {
        double r = 0, n = 0;
        if (i % 2 == 0) {
            r = restoreOnce();
            n = freshOnce();
        } else {
            n = freshOnce();
            r = restoreOnce();
        }
        if (i == 0) continue;
        restore.push_back(r);
        fresh.push_back(n);
    }
    const double r = kw::bench::median(restore);
    const double n = kw::bench::median(fresh);
    kw::bench::compare("restart a saved game of 60 counters (vs. a new game's board)", r, n, "ms", 1.3);
    return kw::bench::exitCode();
}
