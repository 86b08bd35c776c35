// Start-up cost: from before the QApplication is made to the first paint of the title
// screen, against a minimal Qt Widgets program that makes and paints one window of the same
// size. Each run is a fresh process, so both start cold in the same way.
#include "app/App.h"
#include "fakes/Fakes.h"
#include "fakes/VirtualScheduler.h"
#include "shell/Titlefrm.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QPainter>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>
#include <QWidget>
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <sys/resource.h>
#include <vector>

namespace {

class Painted : public QWidget
{
  public:
    bool painted = false;

  protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        p.fillRect(rect(), Qt::gray);
        p.drawText(rect(), Qt::AlignCenter, "Hello"); // a window shows some text
        painted = true;
    }
};

long peakKb()
{
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return u.ru_maxrss;
}

// One measured start in this process: prints "<microseconds> <peak kB>".
int child(bool game, int argc, char **argv)
{
    QElapsedTimer t;
    t.start();
    QApplication qapp(argc, argv);
    QWidget *target = nullptr;
    Painted plain;
    kw::VirtualScheduler scheduler;
    kw::RecordingSound sound;
    kw::FixedClock clock;
    kw::Random random(clock);
    kw::QtScreen screen;
    QTemporaryDir user;
    kw::Paths paths(KW_BUILD_DATA_DIR, user.path().toStdString());
    kw::Services services{scheduler, sound, random, clock, screen, paths};
    std::unique_ptr<kw::App> app;
    if (game) {
        app = std::make_unique<kw::App>(services);
        app->start();
        target = app->Titlefrm.window();
    } else {
        plain.resize(372, 463);
        plain.show();
        target = &plain;
    }
    // The first paint: grab renders the window as the screen would.
    target->grab();
    std::printf("%lld %ld\n", static_cast<long long>(t.nsecsElapsed() / 1000), peakKb());
    return 0;
}

struct Run
{
    double us;
    long kb;
};

Run measure(const char *self, const char *mode)
{
    QProcess p;
    p.start(self, {mode});
    p.waitForFinished(30000);
    Run r{0, 0};
    std::sscanf(p.readAllStandardOutput().constData(), "%lf %ld", &r.us, &r.kb);
    return r;
}

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    if (argc > 1 && std::strcmp(argv[1], "--game") == 0) return child(true, argc, argv);
    if (argc > 1 && std::strcmp(argv[1], "--plain") == 0) return child(false, argc, argv);

    QCoreApplication core(argc, argv);
    std::vector<double> game, plain;
    long gameKb = 0, plainKb = 0;
    for (int i = 0; i < 21; ++i) {
        const Run g = measure(argv[0], "--game");
        const Run p = measure(argv[0], "--plain");
        game.push_back(g.us);
        plain.push_back(p.us);
        gameKb = std::max(gameKb, g.kb);
        plainKb = std::max(plainKb, p.kb);
    }
    std::sort(game.begin(), game.end());
    std::sort(plain.begin(), plain.end());
    const double g = game[game.size() / 2], p = plain[plain.size() / 2];
    std::printf("start-up to first paint, median of %zu: game %.1f ms, plain Qt window %.1f ms, ratio %.2f "
                "(limit 1.30)\n",
                game.size(), g / 1000, p / 1000, g / p);
    std::printf("start-up to first paint, fastest: game %.1f ms, plain Qt window %.1f ms, ratio %.2f\n",
                game.front() / 1000, plain.front() / 1000, game.front() / plain.front());
    std::printf("peak memory: game %ld kB, plain Qt window %ld kB, ratio %.2f (limit 1.30)\n", gameKb,
                plainKb, static_cast<double>(gameKb) / static_cast<double>(plainKb));
    return 0;
}
