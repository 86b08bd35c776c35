// What the board costs to repaint: the whole window, and the four dice as the rolling timer
// changes their faces every 5 ms.
#include "app/App.h"
#include "board/kwi1.h"
#include "fakes/FakeServices.h"
#include "shell/Titlefrm.h"
#include "support/Report.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <string>
#include <vector>

namespace {

void drain()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}

template <typename F> double medianMs(int runs, F f)
{
    std::vector<double> ms;
    QElapsedTimer t;
    for (int i = 0; i < runs; ++i) {
        t.start();
        f(i);
        ms.push_back(static_cast<double>(t.nsecsElapsed()) / 1e6);
        drain();
    }
    return kw::bench::median(ms);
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
    kw::kwi1 &board = app.kwi1;
    board.show();
    drain();
    QWidget *window = board.window();
    for (int i = 0; i < 4; ++i)
        board.Label4[i].setVisible(true);
    window->repaint();
    drain();

    const double full = medianMs(200, [&](int) { window->repaint(); });
    const double dice = medianMs(400, [&](int run) {
        for (int i = 0; i < 4; ++i) {
            board.Label4[i].setCaption(std::to_string((run + i) % 6 + 1));
            board.Label4[i].widget()->repaint();
        }
    });
    kw::bench::note("board: full repaint", full, "ms");
    kw::bench::note("board: repaint of the four dice", dice, "ms");
    return kw::bench::exitCode();
}
