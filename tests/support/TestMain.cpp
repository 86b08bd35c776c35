#include <QApplication>
#include <QDir>
#include <gtest/gtest.h>

namespace {
// The offscreen platform cannot raise windows; that is no news in a test.
void quietHandler(QtMsgType type, const QMessageLogContext &ctx, const QString &msg)
{
    if (msg.contains("does not support raise") || msg.contains("XDG_RUNTIME_DIR")) return;
    qt_message_output(type, ctx, msg);
}
} // namespace

// Every Qt-linked suite shares this main: one QApplication, offscreen unless told otherwise.
int main(int argc, char **argv)
{
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    qInstallMessageHandler(quietHandler);
    ::testing::InitGoogleTest(&argc, argv);
    QApplication app(argc, argv);
    return RUN_ALL_TESTS();
}
