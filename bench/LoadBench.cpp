// Opening the board and the multiplication chart: from the click that opens the window (a
// number of players on the set-up screen, the board's Cheat Chart button) to its first paint,
// with the event loop running and drained after every opening. The first opening of each, with
// the picture cache empty, is reported apart from the median of the later ones.
//
// The reference, in the same run: the same window made of plain Qt widgets (support/PlainMirror.h)
// created, shown and painted. Its first run reads the pictures; later ones find them in Qt's
// pixmap cache.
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
#include <QPixmapCache>
#include <QTemporaryDir>
#include <QTest>
#include <memory>
#include <string>

namespace {

using kw::bench::Mirror;
constexpr int kWarmRuns = 31;

// A user's click at the centre of a control.
void click(kw::forms::Control &c)
{
    QWidget *w = c.widget();
    QTest::mouseClick(w, Qt::LeftButton, Qt::NoModifier, QPoint(w->width() / 2, w->height() / 2));
}

struct Times
{
    double cold = 0;
    std::vector<double> warm;
};

// The first run, then kWarmRuns more; `prepare` is not timed, `open` is.
template <typename Prepare, typename Open, typename Close>
Times measure(kw::bench::PaintClock &clock, const std::function<QWidget *()> &target, Prepare prepare,
              Open open, Close close)
{
    Times t;
    for (int i = 0; i <= kWarmRuns; ++i) {
        prepare();
        kw::bench::drainEvents();
        const double ms = clock.untilPainted(target, open);
        (i == 0 ? t.cold : t.warm.emplace_back()) = ms;
        close();
        kw::bench::drainEvents();
    }
    return t;
}

void report(const std::string &what, Times game, Times plain)
{
    kw::bench::compare(what + ", first opening (pictures not yet read)", game.cold, plain.cold, "ms", 2.0);
    kw::bench::compare(what + ", median of later openings", kw::bench::median(game.warm),
                       kw::bench::median(plain.warm), "ms", 1.5);
}

} // namespace

int main(int argc, char **argv)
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

    // The board, opened for four players from the set-up screen.
    Mirror board;
    const Times gameBoard = measure(
        clock, [&] { return app.kwi1.isLoaded() ? app.kwi1.window() : nullptr; },
        [&] { app.Startplay2.show(); }, [&] { click(app.Startplay2.Label1[3]); },
        [&] {
            if (board.pieces.empty()) board = kw::bench::mirrorOf(app.kwi1, dir);
            app.kwi1.unload();
        });

    // The chart, opened by the board's Cheat Chart button.
    app.Startplay2.show();
    kw::bench::drainEvents();
    click(app.Startplay2.Label1[3]);
    kw::bench::drainEvents();
    Mirror chart;
    const Times gameChart = measure(
        clock, [&] { return app.Cheatchart.isLoaded() ? app.Cheatchart.window() : nullptr; }, [] {},
        [&] { click(*app.kwi1.Label14); },
        [&] {
            if (chart.pieces.empty()) chart = kw::bench::mirrorOf(app.Cheatchart, dir);
            app.Cheatchart.unload();
        });
    app.kwi1.unload();
    kw::bench::drainEvents();

    auto plainTimes = [&](const Mirror &m) {
        std::unique_ptr<QWidget> window;
        return measure(
            clock, [&] { return window.get(); }, [] {},
            [&] {
                window = kw::bench::buildPlain(m);
                window->show();
            },
            [&] { window.reset(); });
    };
    QPixmapCache::clear();
    const Times plainBoard = plainTimes(board);
    const Times plainChart = plainTimes(chart);

    report("board: click to first paint", gameBoard, plainBoard);
    report("chart: click to first paint", gameChart, plainChart);
    kw::bench::note("board: controls mirrored in the reference", static_cast<double>(board.pieces.size()),
                    "widgets");
    kw::bench::note("chart: controls mirrored in the reference", static_cast<double>(chart.pieces.size()),
                    "widgets");
    return kw::bench::exitCode();
}
