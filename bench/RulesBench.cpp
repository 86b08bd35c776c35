// Each rules page of every language set, from show (its load step: layout, captions,
// pictures) to the painted window, against the board window's load and paint taken in turns
// with it.
// The window is grabbed, so that every control draws as it would on screen. Limit: each page
// at most half the board.
#include "app/App.h"
#include "board/kwi1.h"
#include "fakes/FakeServices.h"
#include "rules/RulesGuide.h"
#include "shell/Titlefrm.h"
#include "support/Report.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QWidget>
#include <string>
#include <utility>
#include <vector>

namespace {

constexpr int kRuns = 41;

void drain()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}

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
            drain();
            t.start();
            form.show();
            form.window()->grab();
            if (i > 0) ms[k].push_back(static_cast<double>(t.nsecsElapsed()) / 1e6);
            form.unload();
        }
    }
    drain();
    return {kw::bench::median(ms[0]), kw::bench::median(ms[1])};
}

} // namespace

int main(int argc, char **argv)
{
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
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
    return kw::bench::exitCode();
}
