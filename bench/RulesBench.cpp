// Each rules page of every language set, from show (its load step: layout, captions,
// pictures) to the painted window, against the board window's load and paint taken in turns
// with it.
// The window is grabbed, so that every control draws as it would on screen. Limit: each page
// at most half the board.
//
// The first opening, pictures not yet read and glyphs not yet drawn, is shown apart for the
// English set's pages, beside the board's, with no verdict: the limit is on the openings a
// reader makes again and again. A process has one first opening of each window, so each first
// opening, the board's as well, runs in fresh processes of this program and the medians over
// them are shown. Qt's image plug-ins are loaded before anything is timed, as a game has them by
// the time either opens.
#include "app/App.h"
#include "board/kwi1.h"
#include "fakes/FakeServices.h"
#include "rules/RulesGuide.h"
#include "shell/Titlefrm.h"
#include "support/PaintClock.h"
#include "support/Report.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QWidget>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

namespace {

constexpr int kRuns = 41;
constexpr int kProcesses = 7;

// Milliseconds from show to painted of a page and of the board, taken in turns run by run so
// that a change in the machine's load falls on both alike, each going first in every other
// pair; the first run of each window, which decodes its pictures, is left out. The medians, the
// page's first.
std::pair<double, double> loadAndPaint(kw::forms::Form &page, kw::forms::Form &board)
{
    std::vector<double> ms[2];
    QElapsedTimer t;
    for (int i = 0; i <= kRuns; ++i) {
        for (int turn = 0; turn < 2; ++turn) {
            const int k = (turn + i) % 2;
            kw::forms::Form &form = k == 0 ? page : board;
            kw::bench::drainEvents();
            t.start();
            form.show();
            form.window()->grab();
            if (i > 0) ms[k].push_back(static_cast<double>(t.nsecsElapsed()) / 1e6);
            form.unload();
        }
    }
    kw::bench::drainEvents();
    return {kw::bench::median(ms[0]), kw::bench::median(ms[1])};
}

} // namespace

// One process: the first opening of page `page` of set `set` (0: the board) in milliseconds,
// printed on stdout.
int firstOpening(int argc, char **argv, int set, int page)
{
    QApplication qapp(argc, argv);
    kw::FakeServices fake{KW_BUILD_DATA_DIR};
    kw::App app(fake.services);
    app.Titlefrm.show(); // the text tables, as a run starts
    kw::bench::drainEvents();
    app.Titlefrm.unload();
    kw::bench::drainEvents();
    kw::bench::loadImagePlugins();
    app.module1.numPlayers = 4;
    app.module1.timeAllowed = 600;
    app.module1.langIndex = static_cast<int16_t>(set);
    app.module1.copyLanguageTexts();
    kw::forms::Form &form = page == 0 ? static_cast<kw::forms::Form &>(app.kwi1) : app.rules.page(set, page);
    kw::bench::drainEvents();
    QElapsedTimer t;
    t.start();
    form.show();
    form.window()->grab();
    std::printf("%f\n", static_cast<double>(t.nsecsElapsed()) / 1e6);
    return 0;
}

// The median over fresh processes of one window's first opening; a process that failed counts
// as a slow one.
double firstOpeningMedian(const char *program, int set, int page)
{
    std::vector<double> ms;
    const std::string command = "'" + std::string(program) + "' --first " + std::to_string(set) + " " +
                                std::to_string(page) + " 2>/dev/null";
    for (int i = 0; i < kProcesses; ++i) {
        double v = 1e9;
        if (FILE *child = popen(command.c_str(), "r")) {
            if (std::fscanf(child, "%lf", &v) != 1) v = 1e9;
            pclose(child);
        }
        ms.push_back(v);
    }
    return kw::bench::median(ms);
}

int main(int argc, char **argv)
{
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    if (argc > 3 && std::strcmp(argv[1], "--first") == 0)
        return firstOpening(argc, argv, std::atoi(argv[2]), std::atoi(argv[3]));
    QApplication qapp(argc, argv);
    kw::FakeServices fake{KW_BUILD_DATA_DIR};
    kw::App app(fake.services);
    app.Titlefrm.ensureLoaded(); // the text tables
    app.Titlefrm.unload();
    app.module1.numPlayers = 4;
    app.module1.timeAllowed = 600;

    for (int set = 0; set < kw::RulesSet::kCount; ++set) {
        app.module1.langIndex = set;
        app.module1.copyLanguageTexts();
        for (int page = 1; page <= kw::RulesSet::kPages; ++page) {
            kw::RulesPage &p = app.rules.page(set, page);
            const auto [pageMs, boardMs] = loadAndPaint(p, app.kwi1);
            kw::bench::compare("load and paint " + p.name() + " (vs. the board)", pageMs, boardMs, "ms", 0.5);
        }
    }

    const double boardFirst = firstOpeningMedian(argv[0], 0, 0);
    for (int page = 1; page <= kw::RulesSet::kPages; ++page)
        kw::bench::note("first opening of " + app.rules.page(0, page).name() + " (vs. the board's)",
                        firstOpeningMedian(argv[0], 0, page), "ms", boardFirst);
    return kw::bench::exitCode();
}
