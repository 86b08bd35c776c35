#include <QApplication>
#include <QDir>
#include <gtest/gtest.h>

namespace {
QtMessageHandler qtHandler = nullptr;

// The offscreen platform cannot raise windows; that is no news in a test. The rest goes on to
// Qt's own handler, which writes the category as the program does ("kwimbo: ...").
void quietHandler(QtMsgType type, const QMessageLogContext &ctx, const QString &msg)
{
    if (msg.contains("does not support raise") || msg.contains("XDG_RUNTIME_DIR")) return;
    qtHandler(type, ctx, msg);
}
} // namespace

#ifdef __SANITIZE_ADDRESS__
// The leak checker passes over memory that the system's D-Bus library, loaded by the display's
// platform, keeps to the end of a process: not ours to free. Every leak of our own still counts.
extern "C" const char *__lsan_default_suppressions()
{
    return "leak:libdbus-1.so\n";
}
#endif

// Every Qt-linked suite shares this main: one QApplication, offscreen unless told otherwise.
int main(int argc, char **argv)
{
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    qtHandler = qInstallMessageHandler(quietHandler);
    ::testing::InitGoogleTest(&argc, argv);
    QApplication app(argc, argv);
    return RUN_ALL_TESTS();
}
