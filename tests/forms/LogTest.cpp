#include "services/Log.h"
#include "core/GameError.h"
#include "forms/StepGuard.h"

#include <QLoggingCategory>
#include <QtGlobal>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace kw {
namespace {

struct Caught
{
    QtMsgType type;
    std::string category, message;
};

std::vector<Caught> caught;

Q_LOGGING_CATEGORY(probeLog, "qt.probe")

void catchMessage(QtMsgType type, const QMessageLogContext &ctx, const QString &msg)
{
    caught.push_back({type, ctx.category ? ctx.category : "", msg.toStdString()});
}

// Puts a handler in Qt's place for one test: the test's own, or Qt's default (nullptr).
class Handler
{
  public:
    explicit Handler(QtMessageHandler h) : previous_(qInstallMessageHandler(h)) { caught.clear(); }
    ~Handler() { qInstallMessageHandler(previous_); }

  private:
    QtMessageHandler previous_;
};

// What the program writes goes through Qt's logging, so a message handler, a logging rule or
// a message pattern sees it as it sees Qt's own messages.
TEST(Log, TheGamesLinesAreWarningsOfItsOwnCategory)
{
    EXPECT_TRUE(kwLog().isWarningEnabled());
    {
        const Handler h(catchMessage);
        forms::logPassedOver("Probe.Test", GameError("boom"));
        logProblem("no sound", "no module");
    }
    ASSERT_EQ(caught.size(), 2u);
    EXPECT_EQ(caught[0].type, QtWarningMsg);
    EXPECT_EQ(caught[0].category, "kwimbo");
    EXPECT_EQ(caught[0].message, "Probe.Test: boom");
    EXPECT_EQ(caught[1].category, "kwimbo");
    EXPECT_EQ(caught[1].message, "no sound: no module");
}

// Qt's own handler writes the game's lines as "kwimbo: <where>: <what>", and every other
// message as it always has.
TEST(Log, QtsHandlerWritesTheGamesLinesAndLeavesTheOthersAsTheyWere)
{
    const Handler h(nullptr);
    testing::internal::CaptureStderr();
    logProblem("Titlefrm.Label6_Click", "the saved game is not restored: missing");
    forms::logPassedOver("kwi1.Label1_Click", GameError("Cannot load picture: counters\\cobl1.bmp"));
    logProblem("sound /data/wav/café.wav is not played", "missing, unreadable or not a sound file");
    qWarning("a message of no category");
    qCWarning(probeLog) << "a message of Qt's";
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "kwimbo: Titlefrm.Label6_Click: the saved game is not restored: missing\n"
              "kwimbo: kwi1.Label1_Click: Cannot load picture: counters\\cobl1.bmp\n"
              "kwimbo: sound /data/wav/café.wav is not played: missing, unreadable or not a sound file\n"
              "a message of no category\n"
              "qt.probe: a message of Qt's\n");
}

} // namespace
} // namespace kw
