// What the board costs to repaint: the whole window, and the four dice as the rolling timer
// changes their faces every 5 ms; beside the same window of plain QLabels (support/PlainMirror.h)
// repainted the same way. Each is timed with the captions' layouts kept between paints and, for
// the figure before they were kept, with every paint laying its text out again.
#include "app/App.h"
#include "board/kwi1.h"
#include "fakes/FakeServices.h"
#include "forms/CaptionText.h"
#include "shell/Titlefrm.h"
#include "support/PaintClock.h"
#include "support/PlainMirror.h"
#include "support/Report.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <functional>
#include <string>
#include <vector>

namespace {

// The median milliseconds of each way, the ways taken in turn within every run so that a change
// of the machine's load falls on all of them alike; events are drained after each.
std::vector<double> medianMs(int runs, const std::vector<std::function<void(int)>> &ways)
{
    std::vector<std::vector<double>> ms(ways.size());
    QElapsedTimer t;
    for (int i = 0; i < runs; ++i) {
        for (size_t w = 0; w < ways.size(); ++w) {
            t.start();
            ways[w](i);
            ms[w].push_back(static_cast<double>(t.nsecsElapsed()) / 1e6);
            kw::bench::drainEvents();
        }
    }
    std::vector<double> medians;
    for (auto &sample : ms)
        medians.push_back(kw::bench::median(sample));
    return medians;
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
    const kw::bench::Mirror mirror = kw::bench::mirrorOf(board, dir, "board");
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

    // Before: every paint makes its font and lays its text out again.
    auto laidOutEachPaint = [](const std::function<void(int)> &f) {
        return [f](int run) {
            kw::forms::CaptionText::setKeepLayouts(false);
            f(run);
            kw::forms::CaptionText::setKeepLayouts(true);
        };
    };
    const std::function<void(int)> fullRepaint = [&](int) { window->repaint(); };
    const std::function<void(int)> diceRepaint = [&](int run) {
        for (int i = 0; i < 4; ++i) {
            board.Label4[i].setCaption(std::to_string((run + i) % 6 + 1));
            board.Label4[i].widget()->repaint();
        }
    };
    const std::vector<double> fulls =
        medianMs(200, {laidOutEachPaint(fullRepaint), fullRepaint, [&](int) { plain->repaint(); }});
    const std::vector<double> dices =
        medianMs(400, {laidOutEachPaint(diceRepaint), diceRepaint, [&](int run) {
                           for (size_t i = 0; i < plainDice.size(); ++i) {
                               plainDice[i]->setText(QString::number((run + static_cast<int>(i)) % 6 + 1));
                               plainDice[i]->repaint();
                           }
                       }});
    const double fullBefore = fulls[0], full = fulls[1], plainFull = fulls[2];
    const double diceBefore = dices[0], dice = dices[1], plainDiceMs = dices[2];
    const double plainDiceRef = plainDice.size() == 4 ? plainDiceMs : 0;
    kw::bench::note("board: full repaint, text laid out at every paint", fullBefore, "ms", plainFull);
    kw::bench::note("board: full repaint, layouts kept", full, "ms", plainFull);
    kw::bench::note("board: repaint of the four dice, text laid out at every paint", diceBefore, "ms",
                    plainDiceRef);
    kw::bench::note("board: repaint of the four dice, layouts kept", dice, "ms", plainDiceRef);
    return kw::bench::exitCode();
}
