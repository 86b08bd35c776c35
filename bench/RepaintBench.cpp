// What the board costs to repaint: the whole window, and the four dice as the rolling timer
// changes their faces every 5 ms; beside the same window of plain QLabels (support/PlainMirror.h)
// repainted the same way.
#include "app/App.h"
#include "board/kwi1.h"
#include "fakes/FakeServices.h"
#include "shell/Titlefrm.h"
#include "support/PaintClock.h"
#include "support/PlainMirror.h"
#include "support/Report.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <string>
#include <vector>

namespace {

template <typename F> double medianMs(int runs, F f)
{
    std::vector<double> ms;
    QElapsedTimer t;
    for (int i = 0; i < runs; ++i) {
        t.start();
        f(i);
        ms.push_back(static_cast<double>(t.nsecsElapsed()) / 1e6);
        kw::bench::drainEvents();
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
    for (int i = 0; i < 4; ++i) {
        board.Label4[i].setVisible(true);
        board.Label4[i].setCaption("6");
    }
    kw::bench::drainEvents();
    QWidget *window = board.window();
    window->repaint();

    // The plain window, and its four labels where the dice are.
    QTemporaryDir dir;
    const kw::bench::Mirror mirror = kw::bench::mirrorOf(board, dir);
    std::vector<QLabel *> plainDice;
    auto plain = kw::bench::buildPlain(mirror);
    for (int i = 0; i < 4; ++i) {
        const QRect r(board.Label4[i].widget()->mapTo(board.clientWidget(), QPoint(0, 0)),
                      board.Label4[i].widget()->size());
        for (QLabel *l : plain->findChildren<QLabel *>())
            if (l->geometry() == r && l->pixmap().isNull()) plainDice.push_back(l);
    }
    plain->show();
    kw::bench::drainEvents();
    plain->repaint();

    const double full = medianMs(200, [&](int) { window->repaint(); });
    const double plainFull = medianMs(200, [&](int) { plain->repaint(); });
    const double dice = medianMs(400, [&](int run) {
        for (int i = 0; i < 4; ++i) {
            board.Label4[i].setCaption(std::to_string((run + i) % 6 + 1));
            board.Label4[i].widget()->repaint();
        }
    });
    const double plainDiceMs = medianMs(400, [&](int run) {
        for (size_t i = 0; i < plainDice.size(); ++i) {
            plainDice[i]->setText(QString::number((run + static_cast<int>(i)) % 6 + 1));
            plainDice[i]->repaint();
        }
    });
    kw::bench::note("board: full repaint", full, "ms", plainFull);
    kw::bench::note("board: repaint of the four dice", dice, "ms", plainDice.size() == 4 ? plainDiceMs : 0);
    return kw::bench::exitCode();
}
