// A legal move from the user's click to the painted board (the counter shown, the status
// line, the score box), against a plain repaint of the same board window, in one run.
// Limit: the move at most 1.5 times the repaint.
#include "app/App.h"
#include "board/kwi1.h"
#include "fakes/FakeServices.h"
#include "shell/Titlefrm.h"
#include "support/PaintClock.h"
#include "support/Report.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QMouseEvent>
#include <vector>

namespace {

// The board as it waits for a number: four dice shown, every number makeable, no turn start.
void readyForANumber(kw::kwi1 &board)
{
    for (int t : {1, 2, 4, 5, 9})
        static_cast<kw::forms::Timer &>(board.control("Timer" + std::to_string(t))).setTimerEnabled(false);
    for (int i = 0; i < 4; ++i) {
        board.Label4[i].setEnabled(true);
        board.Label4[i].setCaption(std::to_string(i + 3));
    }
    std::fill(board.allowed.begin() + 1, board.allowed.end(), 1.0);
}

} // namespace

int main(int argc, char **argv)
{
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication qapp(argc, argv);
    kw::FakeServices fake{KW_BUILD_DATA_DIR};
    kw::App app(fake.services);
    app.Titlefrm.ensureLoaded(); // the text tables and the neighbour table
    app.Titlefrm.unload();
    kw::Module1 &m = app.module1;
    m.numPlayers = 4;
    m.soundOn = 1;
    kw::kwi1 &board = app.kwi1;

    auto freshBoard = [&] {
        board.unload();
        kw::bench::drainEvents();
        for (int i = 1; i <= 4; ++i) {
            board.Label5[i].setVisible(true);
            board.Label6[i].setVisible(true);
        }
        board.show();
        kw::bench::drainEvents();
        board.window()->repaint();
    };
    freshBoard();

    std::vector<double> moves, repaints;
    QElapsedTimer t;
    // Numbers in an order that closes triangles now and then, as real games do.
    std::vector<int> order;
    for (int n = 1; n <= 99; n += 2)
        order.push_back(n);
    for (int n = 2; n <= 99; n += 2)
        order.push_back(n);
    for (int round = 0; round < 4; ++round) {
        for (int n : order) {
            readyForANumber(board);
            kw::bench::drainEvents();
            QWidget *target = board.Label1[n].widget();
            t.start();
            kw::bench::clickCentre(target);
            board.window()->repaint();
            moves.push_back(static_cast<double>(t.nsecsElapsed()) / 1e6);
            kw::bench::drainEvents();
            t.start();
            board.window()->repaint();
            repaints.push_back(static_cast<double>(t.nsecsElapsed()) / 1e6);
            kw::bench::drainEvents();
            if (board.Label1[n].visible()) {
                std::fprintf(stderr, "the click on %d was not taken as a move\n", n);
                return 2;
            }
        }
        freshBoard();
    }
    const double move = kw::bench::median(moves);
    const double repaint = kw::bench::median(repaints);
    kw::bench::compare("board: legal move, click to painted board, vs plain repaint", move, repaint, "ms",
                       1.5);
    return kw::bench::exitCode();
}
