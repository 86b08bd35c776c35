// Draws the board of a three-player game in its middle, as the game shows it, to a PNG file:
// the README's picture. The game runs on fake services (virtual clock, no sound, a fixed
// time of day), so the same build always draws the same picture.
#include "app/App.h"
#include "board/kwi1.h"
#include "core/NumberMaking.h"
#include "fakes/FakeServices.h"
#include "fakes/UserClick.h"
#include "shell/Startplay2.h"
#include "shell/Titlefrm.h"

#include <QApplication>
#include <QCoreApplication>
#include <QEvent>
#include <QPixmap>
#include <cstdio>
#include <string>

namespace {

// A click at the centre of a control, then what it posted.
bool click(kw::forms::Control &c)
{
    if (!kw::test::clickAt(c)) return false;
    QCoreApplication::sendPostedEvents();
    return true;
}

// Each player in turn covers a free number the dice make: the first takes the highest,
// the others one near the middle of what they can make, so that the board fills upward.
bool playTurns(kw::App &app, kw::FakeServices &s, int turns)
{
    kw::kwi1 &b = app.kwi1;
    for (int t = 0; t < turns && b.gameOver == 0; ++t) {
        if (!click(b.Label3[kw::kwi1::kThrowDice])) return false;
        s.scheduler.advance(2250);
        std::array<int16_t, 4> dice{};
        for (int i = 0; i < 4; ++i)
            dice[static_cast<size_t>(i)] = static_cast<int16_t>(std::stoi(b.Label4[i].caption()));
        kw::NumberMaking making;
        making.makeNumbers(dice[0], dice[1], dice[2], dice[3]);
        std::vector<int> free;
        for (int n = 1; n <= 100; ++n)
            if (b.Label1[n].visible() && making.isAllowed(n)) free.push_back(n);
        if (free.empty()) return false;
        const int pick = t % 3 == 0 ? free.back() : free[free.size() / 2];
        if (!click(b.Label1[pick])) return false;
        // Past the end of the turn, so that the next player's name is up.
        s.scheduler.advance(t + 1 == turns ? 2100 : 2000);
    }
    return true;
}

QtMessageHandler qtHandler = nullptr;

// The offscreen platform cannot raise windows and has no runtime folder; that is no news. The
// rest goes on to Qt's own handler, which writes the category ("kwimbo: ...").
void quietHandler(QtMsgType type, const QMessageLogContext &ctx, const QString &msg)
{
    if (msg.contains("does not support raise") || msg.contains("XDG_RUNTIME_DIR")) return;
    qtHandler(type, ctx, msg);
}

} // namespace

int main(int argc, char **argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s DATA-DIR OUT.png\n", argv[0]);
        return 2;
    }
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    qtHandler = qInstallMessageHandler(quietHandler);
    QApplication qapp(argc, argv);
    kw::FakeServices services(argv[1]);
    kw::App app(services.services);
    app.start();
    if (!click(*app.Titlefrm.Label5) || !click(app.Startplay2.Label1[2]) || !playTurns(app, services, 24)) {
        std::fprintf(stderr, "%s: the game did not go as planned\n", argv[0]);
        return 1;
    }
    const QPixmap shot = app.kwi1.window()->grab();
    if (shot.isNull() || !shot.save(QString::fromLocal8Bit(argv[2]), "PNG")) {
        std::fprintf(stderr, "%s: cannot write %s\n", argv[0], argv[2]);
        return 1;
    }
    app.end();
    return 0;
}
