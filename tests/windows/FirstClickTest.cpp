#include "support/FontSearches.h"
#include "support/Harness.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QProcessEnvironment>
#include <cstdio>

namespace kw::test {
namespace {

void processEventsFor(int ms)
{
    QElapsedTimer t;
    t.start();
    while (t.elapsed() < ms)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
}

// In a fresh process, so that no other test has made the set-up screen's fonts: the title
// screen is shown and left idle as a user leaves it, then its "OK" opens the set-up screen.
// The fonts that screen shows are made while the title waits, not in the click.
TEST(FirstClick, TheTitlesOkMakesNoFontOfTheSetUpScreen)
{
    QProcess child;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("KW_FIRST_CLICK_CHILD", "1");
    child.setProcessEnvironment(env);
    child.start(QCoreApplication::applicationFilePath(), {"--gtest_filter=FirstClickChild.*"});
    ASSERT_TRUE(child.waitForFinished(30000)) << "the child hung";
    const QString out = QString::fromUtf8(child.readAllStandardOutput());
    int loadedBefore = -1, searches = -1;
    for (const QString &line : out.split('\n'))
        if (line.startsWith("first-click "))
            std::sscanf(line.toUtf8().constData(), "first-click %d %d", &loadedBefore, &searches);
    ASSERT_EQ(child.exitCode(), 0) << out.toStdString() << child.readAllStandardError().toStdString();
    EXPECT_EQ(loadedBefore, 0) << "the set-up screen was loaded before its time";
    EXPECT_EQ(searches, 0) << "fonts made inside the click";
}

// The child's half, there only in the child.
class FirstClickChild : public AppTest
{
  public:
    void TestBody() override
    {
        app->start();
        processEventsFor(500); // painted, then idle
        const bool loadedBefore = app->Startplay2.isLoaded();
        const FontSearches searches;
        click(*app->Titlefrm.Label5);
        ASSERT_TRUE(app->Startplay2.isVisible());
        processEventsFor(100);
        app->Startplay2.window()->grab();
        std::printf("first-click %d %d\n", loadedBefore ? 1 : 0, searches.count());
        std::fflush(stdout);
    }
};

[[maybe_unused]] const bool kChildRegistered =
    qEnvironmentVariableIsSet("KW_FIRST_CLICK_CHILD") &&
    ::testing::RegisterTest("FirstClickChild", "OpensTheSetUpScreen", nullptr, nullptr, __FILE__, __LINE__,
                            []() -> ::testing::Test * { return new FirstClickChild; });

} // namespace
} // namespace kw::test
