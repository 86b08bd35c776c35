#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <string>

namespace kw::test {
namespace {

struct GameRun
{
    int exitCode = -1; // -1: it hung and was killed, or crashed
    QString err;
};

// The game itself, started as a user starts it; every wait is bounded.
GameRun startGame(const QProcessEnvironment &env)
{
    QTemporaryDir home; // whatever the game writes stays out of the user's folders
    QProcessEnvironment inHome = env;
    inHome.insert("HOME", home.path());
    inHome.insert("XDG_DATA_HOME", home.path());
    QProcess game;
    game.setProcessEnvironment(inHome);
    game.start(KW_GAME_PROGRAM, {});
    GameRun run;
    if (!game.waitForFinished(30000)) {
        game.kill();
        game.waitForFinished(5000);
        return run;
    }
    if (game.exitStatus() == QProcess::NormalExit) run.exitCode = game.exitCode();
    run.err = QString::fromLocal8Bit(game.readAllStandardError());
    return run;
}

// The X platform, as on a desktop, with the display the case gives.
QProcessEnvironment onX(const char *display)
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("QT_QPA_PLATFORM", "xcb");
    env.remove("WAYLAND_DISPLAY");
    env.remove("DISPLAY");
    if (display) env.insert("DISPLAY", display);
    env.insert("KW_FIRST_PAINT", "1"); // should it start after all, it ends at its first picture
    return env;
}

// A display number no server listens on.
std::string freeDisplay()
{
    for (int n = 917;; ++n)
        if (!QFile::exists(QString("/tmp/.X11-unix/X%1").arg(n))) return ":" + std::to_string(n);
}

struct NoDisplayCase
{
    const char *name;
    bool displaySet;
};

class NoDisplay : public ::testing::TestWithParam<NoDisplayCase>
{
};

TEST_P(NoDisplay, ThePlayerReadsOneLineSayingSoAndTheProgramEnds)
{
    const std::string display = freeDisplay();
    const GameRun run = startGame(onX(GetParam().displaySet ? display.c_str() : nullptr));
    EXPECT_EQ(run.exitCode, 1) << run.err.toStdString();
    const QStringList lines = run.err.trimmed().split('\n');
    ASSERT_EQ(lines.size(), 1) << run.err.toStdString();
    EXPECT_TRUE(lines[0].startsWith("kwimbo: cannot open a display")) << lines[0].toStdString();
    EXPECT_TRUE(
        lines[0].contains(GetParam().displaySet ? QString::fromStdString(display) : "DISPLAY is not set"))
        << lines[0].toStdString();
}

INSTANTIATE_TEST_SUITE_P(Cases, NoDisplay,
                         ::testing::Values(NoDisplayCase{"displayNotSet", false},
                                           NoDisplayCase{"displayWithoutServer", true}),
                         [](const auto &info) { return std::string(info.param.name); });

TEST(WithADisplay, TheGameStartsAndQtsMessagesOfTheStartStillReachTheLog)
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("QT_QPA_PLATFORM", "offscreen");
    env.insert("KW_FIRST_PAINT", "1");
    // Qt logs its search for the platform plugin before the platform is up.
    env.insert("QT_LOGGING_RULES", "qt.core.plugin.factoryloader=true");
    const GameRun run = startGame(env);
    EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
    EXPECT_TRUE(run.err.contains("qt.core.plugin.factoryloader")) << run.err.toStdString();
    EXPECT_FALSE(run.err.contains("cannot open a display")) << run.err.toStdString();
}

} // namespace
} // namespace kw::test
