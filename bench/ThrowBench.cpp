// One whole throw of the board at real speed (sound on: 2.25 s from the press to the fourth
// die) on real timers: the CPU time it takes against the same window left idle for as long,
// and what each rolling tick repaints. Limits: the throw within 10% of one core over its
// wall time, and no repaint outside the four dice while they roll.
#include "app/App.h"
#include "board/kwi1.h"
#include "fakes/Fakes.h"
#include "fakes/ScriptedRandom.h"
#include "shell/Titlefrm.h"
#include "support/Report.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QPaintEvent>
#include <QTemporaryDir>
#include <QTimer>
#include <ctime>

namespace {

double cpuMs()
{
    timespec ts{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &ts);
    return static_cast<double>(ts.tv_sec) * 1e3 + static_cast<double>(ts.tv_nsec) / 1e6;
}

// Runs the event loop for `ms` of wall time.
void runFor(int ms)
{
    QEventLoop loop;
    QTimer::singleShot(ms, Qt::PreciseTimer, &loop, &QEventLoop::quit);
    loop.exec();
}

// Collects, per paint pass of the board window, the union of the areas painted, in the
// window's coordinates.
class PaintWatch : public QObject
{
  public:
    explicit PaintWatch(QWidget *top) : top_(top) {}
    QRegion pass;
    QRegion all;
    int passes = 0;
    bool watching = false;

  protected:
    bool eventFilter(QObject *o, QEvent *e) override
    {
        if (!watching) return false;
        if (e->type() == QEvent::UpdateRequest && o == top_) {
            closePass();
        } else if (e->type() == QEvent::Paint) {
            auto *w = static_cast<QWidget *>(o);
            const QRegion r =
                static_cast<QPaintEvent *>(e)->region().translated(w->mapTo(top_, QPoint(0, 0)));
            pass += r;
            all += r;
        }
        return false;
    }

  public:
    double maxPassArea = 0;
    void closePass()
    {
        if (pass.isEmpty()) return;
        ++passes;
        double area = 0;
        for (const QRect &r : pass)
            area += r.width() * r.height();
        maxPassArea = std::max(maxPassArea, area);
        pass = QRegion();
    }

  private:
    QWidget *top_;
};

} // namespace

int main(int argc, char **argv)
{
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication qapp(argc, argv);
    kw::QtScheduler scheduler;
    kw::RecordingSound sound;
    kw::FixedClock clock{3600};
    kw::ScriptedRandom random(clock, 7);
    kw::FixedScreen screen;
    QTemporaryDir user;
    kw::Paths paths(KW_BUILD_DATA_DIR, user.path().toStdString());
    kw::Services services{scheduler, sound, random, clock, screen, paths};
    kw::App app(services);
    app.Titlefrm.ensureLoaded();
    app.Titlefrm.unload();
    app.module1.numPlayers = 2;
    kw::kwi1 &board = app.kwi1;
    board.Label6[2].setVisible(true);
    board.show();
    runFor(300);
    QWidget *top = board.window();

    PaintWatch watch(top);
    for (QWidget *w : top->findChildren<QWidget *>())
        w->installEventFilter(&watch);
    top->installEventFilter(&watch);

    constexpr int kThrowMs = 2400; // to the fourth die and the rolling timer's last tick
    const double idle0 = cpuMs();
    runFor(kThrowMs);
    const double idle = cpuMs() - idle0;

    app.module1.soundOn = 1;
    QRegion dice;
    for (int i = 0; i < 4; ++i) {
        QWidget *d = board.Label4[i].widget();
        dice += QRect(d->mapTo(top, QPoint(0, 0)), d->size());
    }
    const double throw0 = cpuMs();
    board.Label3_Click(kw::kwi1::kThrowDice);
    runFor(1150); // the press and the cup: nothing rolls yet
    watch.watching = true;
    runFor(kThrowMs - 1150);
    watch.closePass();
    watch.watching = false;
    const double used = cpuMs() - throw0;
    if (board.diceShown != 4) {
        std::fprintf(stderr, "the throw did not reveal its four dice (%d)\n", board.diceShown);
        return 2;
    }

    double diceArea = 0;
    for (const QRect &r : dice)
        diceArea += r.width() * r.height();
    const QRegion outside = watch.all.subtracted(dice);
    double outsideArea = 0;
    for (const QRect &r : outside)
        outsideArea += r.width() * r.height();

    kw::bench::note("throw: CPU of the same window idle for 2.4 s", idle, "ms");
    kw::bench::bound("throw: CPU of one whole throw at real speed (2.4 s)", used, "ms", 0.10 * kThrowMs);
    kw::bench::note("throw: rolling paint passes", watch.passes, "passes");
    kw::bench::bound("throw: largest area one rolling pass repaints", watch.maxPassArea, "px", diceArea);
    kw::bench::bound("throw: area repainted outside the dice while rolling", outsideArea, "px", 0);
    return kw::bench::exitCode();
}
