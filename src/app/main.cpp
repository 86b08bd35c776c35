/*
 * Starts the program: signal and message handling first, then Qt, the services and the App, and
 * last the event loop.
 */
#include "app/App.h"
#include "app/FirstPaint.h"
#include "app/NoDisplay.h"
#include "app/ProcessSetup.h"

#include <QApplication>

int main(int argc, char **argv)
{
    kw::setUpProcess();
    kw::sayWhenNoDisplay();
    QApplication qapp(argc, argv);
    QApplication::setApplicationName("kwimbo");
    // The end comes through onEnd, so a moment without windows does not stop the game.
    QApplication::setQuitOnLastWindowClosed(false);
    kw::quitAtFirstPaintIfAsked();

    // Locals are destroyed in reverse order, so the App goes before these services.
    kw::QtScheduler scheduler;
    kw::QtSound sound;
    kw::SystemClock clock;
    kw::Random random(clock, static_cast<uint32_t>(clock.secondsSinceMidnight() * 1000));
    kw::QtScreen screen;
    kw::Paths paths = kw::Paths::forProgram();
    kw::Services services{scheduler, sound, random, clock, screen, paths};

    kw::App app(services);
    app.onEnd = [] { QCoreApplication::quit(); };
    app.start();
    return QApplication::exec();
}
