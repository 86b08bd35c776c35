#include "support/FontSearches.h"
#include "support/FreshProcess.h"
#include "support/Harness.h"
#include "support/ImagePlugins.h"

#include <QCoreApplication>
#include <cstdio>

namespace kw::test {
namespace {

// In a fresh process, so that no other test has made the set-up screen's fonts or loaded a
// picture reader: the title screen is shown and left idle as a user leaves it, then its "OK"
// opens the set-up screen. The fonts that screen shows are made, and the reader of its logo
// loaded, while the title waits, not in the click.
TEST(FirstClick, TheTitlesOkMakesNoFontAndLoadsNoReaderOfTheSetUpScreen)
{
    const QString out = freshOutput("FirstClickFresh", 30);
    int loadedBefore = -1, searches = -1;
    for (const QString &line : out.split('\n'))
        if (line.startsWith("first-click "))
            std::sscanf(line.toUtf8().constData(), "first-click %d %d", &loadedBefore, &searches);
    EXPECT_EQ(loadedBefore, 0) << "the set-up screen was loaded before its time";
    EXPECT_EQ(searches, 0) << "fonts made inside the click";
    EXPECT_TRUE(out.contains("plug-ins before: libqjpeg.so\n")) << out.toStdString();
}

// The child's half, there only in the child.
class FirstClickFresh : public AppTest
{
  public:
    void TestBody() override
    {
        app->start();
        processEventsFor(500); // painted, then idle
        const bool loadedBefore = app->Startplay2.isLoaded();
        std::printf("plug-ins before: %s\n", qPrintable(loadedImagePlugins().join(' ')));
        const FontSearches searches;
        click(*app->Titlefrm.Label5);
        ASSERT_TRUE(app->Startplay2.isVisible());
        processEventsFor(100);
        app->Startplay2.window()->grab();
        std::printf("first-click %d %d\n", loadedBefore ? 1 : 0, searches.count());
        std::fflush(stdout);
    }
};

[[maybe_unused]] const bool kChildRegistered = registerFreshChild(
    "FirstClickFresh", __FILE__, __LINE__, []() -> ::testing::Test * { return new FirstClickFresh; });

} // namespace
} // namespace kw::test
