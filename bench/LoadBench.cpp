// Opening the board and the multiplication chart: from the click that opens the window (a
// number of players on the set-up screen, the board's Cheat Chart button) to its first paint,
// with the event loop running and drained after every opening. The first opening of each, with
// no picture of it read yet, is reported apart from the median of the later ones.
//
// The reference, in the same run: the same window made of plain Qt widgets (support/PlainMirror.h)
// created, shown and painted. Its first run reads the pictures; later ones find them in Qt's
// pixmap cache. The game's and the reference's later openings are taken in turns, so that a
// change in the machine's load falls on both alike.
//
// A process has one first opening of each window, so the measurement runs in kProcesses fresh
// processes of this program and the medians over them are reported. Qt's image plug-ins are
// loaded before anything is timed: the game reads its pictures without them, and loading them
// once per process is no part of opening a window. The fonts are not warmed: the game's first
// opening makes them and the reference's finds them made, which can only count against the game.
#include "app/App.h"
#include "board/kwi1.h"
#include "fakes/FakeServices.h"
#include "rules/Cheatchart.h"
#include "shell/Startplay2.h"
#include "shell/Titlefrm.h"
#include "support/PaintClock.h"
#include "support/PlainMirror.h"
#include "support/Report.h"

#include <QApplication>
#include <QMouseEvent>
#include <QTemporaryDir>
#include <QTest>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>

namespace {

using kw::bench::Mirror;
constexpr int kWarmRuns = 31;
constexpr int kProcesses = 7;

// A user's click at the centre of a control.
void click(kw::forms::Control &c)
{
    QWidget *w = c.widget();
    QTest::mouseClick(w, Qt::LeftButton, Qt::NoModifier, QPoint(w->width() / 2, w->height() / 2));
}

// One way of opening a window: `prepare` is not timed, `open` is, `close` is not.
struct Opening
{
    std::function<QWidget *()> target;
    std::function<void()> prepare, open, close;
};

double openOnce(kw::bench::PaintClock &clock, const Opening &o)
{
    o.prepare();
    kw::bench::drainEvents();
    const double ms = clock.untilPainted(o.target, o.open);
    o.close();
    kw::bench::drainEvents();
    return ms;
}

// The later openings of the game's window and of the reference, in turns; their medians.
std::pair<double, double> warm(kw::bench::PaintClock &clock, const Opening &game, const Opening &plain)
{
    std::vector<double> g, p;
    for (int i = 0; i < kWarmRuns; ++i) {
        g.push_back(openOnce(clock, game));
        p.push_back(openOnce(clock, plain));
    }
    return {kw::bench::median(g), kw::bench::median(p)};
}

Opening plainOpening(const Mirror &m, std::unique_ptr<QWidget> &window)
{
    return {[&window] { return window.get(); }, [] {},
            [&m, &window] {
                window = kw::bench::buildPlain(m);
                window->show();
            },
            [&window] { window.reset(); }};
}

// One process's measurement, printed as "<window> <game first> <plain first> <game later>
// <plain later> <controls>" lines.
int measureOnce(int argc, char **argv)
{
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication qapp(argc, argv);
    kw::FakeServices fake{KW_BUILD_DATA_DIR};
    kw::App app(fake.services);
    kw::bench::PaintClock clock;
    QTemporaryDir dir;
    app.Titlefrm.show(); // the text tables, as a run starts
    kw::bench::drainEvents();
    app.Titlefrm.unload();
    kw::bench::loadImagePlugins();

    // The board, opened for four players from the set-up screen.
    Mirror board;
    std::unique_ptr<QWidget> plainWindow;
    const Opening gameBoard{[&] { return app.kwi1.isLoaded() ? app.kwi1.window() : nullptr; },
                            [&] { app.Startplay2.show(); }, [&] { click(app.Startplay2.Label1[3]); },
                            [&] {
                                if (board.pieces.empty()) board = kw::bench::mirrorOf(app.kwi1, dir, "board");
                                app.kwi1.unload();
                            }};
    const double gameBoardCold = openOnce(clock, gameBoard);
    const Opening plainBoard = plainOpening(board, plainWindow);
    const double plainBoardCold = openOnce(clock, plainBoard);
    const auto [gameBoardWarm, plainBoardWarm] = warm(clock, gameBoard, plainBoard);

    // The chart, opened by the board's Cheat Chart button.
    app.Startplay2.show();
    kw::bench::drainEvents();
    click(app.Startplay2.Label1[3]);
    kw::bench::drainEvents();
    Mirror chart;
    const Opening gameChart{[&] { return app.Cheatchart.isLoaded() ? app.Cheatchart.window() : nullptr; },
                            [] {}, [&] { click(*app.kwi1.Label14); },
                            [&] {
                                if (chart.pieces.empty())
                                    chart = kw::bench::mirrorOf(app.Cheatchart, dir, "chart");
                                app.Cheatchart.unload();
                            }};
    const double gameChartCold = openOnce(clock, gameChart);
    const Opening plainChart = plainOpening(chart, plainWindow);
    const double plainChartCold = openOnce(clock, plainChart);
    const auto [gameChartWarm, plainChartWarm] = warm(clock, gameChart, plainChart);
    app.kwi1.unload();
    kw::bench::drainEvents();

    std::printf("board %f %f %f %f %zu\n", gameBoardCold, plainBoardCold, gameBoardWarm, plainBoardWarm,
                board.pieces.size());
    std::printf("chart %f %f %f %f %zu\n", gameChartCold, plainChartCold, gameChartWarm, plainChartWarm,
                chart.pieces.size());
    return 0;
}

struct Figures
{
    std::vector<double> gameCold, plainCold, gameWarm, plainWarm;
    double controls = 0;
};

void report(const std::string &what, Figures &f)
{
    kw::bench::compare(what + ": click to first paint, first opening (pictures not yet read)",
                       kw::bench::median(f.gameCold), kw::bench::median(f.plainCold), "ms", 2.0);
    kw::bench::compare(what + ": click to first paint, median of later openings",
                       kw::bench::median(f.gameWarm), kw::bench::median(f.plainWarm), "ms", 1.5);
    kw::bench::note(what + ": controls mirrored in the reference", f.controls, "widgets");
}

} // namespace

int main(int argc, char **argv)
{
    if (argc > 1 && std::strcmp(argv[1], "--once") == 0) return measureOnce(argc, argv);

    Figures board, chart;
    const std::string command = "'" + std::string(argv[0]) + "' --once 2>/dev/null";
    for (int i = 0; i < kProcesses; ++i) {
        FILE *child = popen(command.c_str(), "r");
        if (!child) break;
        char name[16];
        double gc, pc, gw, pw, controls;
        while (std::fscanf(child, "%15s %lf %lf %lf %lf %lf", name, &gc, &pc, &gw, &pw, &controls) == 6) {
            Figures &f = std::strcmp(name, "board") == 0 ? board : chart;
            // An opening that never painted (-1) stays in the sample as a slow one.
            f.gameCold.push_back(gc < 0 ? 1e9 : gc);
            f.plainCold.push_back(pc < 0 ? 1e9 : pc);
            f.gameWarm.push_back(gw < 0 ? 1e9 : gw);
            f.plainWarm.push_back(pw < 0 ? 1e9 : pw);
            f.controls = controls;
        }
        pclose(child);
    }
    if (board.gameCold.size() != kProcesses || chart.gameCold.size() != kProcesses) {
        kw::bench::bound("board and chart: measuring processes that failed",
                         2 * kProcesses - static_cast<double>(board.gameCold.size() + chart.gameCold.size()),
                         "runs", 0);
        return 2;
    }
    report("board", board);
    report("chart", chart);
    return kw::bench::exitCode();
}
