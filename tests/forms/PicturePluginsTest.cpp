#include "support/FreshProcess.h"
#include "support/Harness.h"
#include "support/ImagePlugins.h"

#include <QImage>
#include <QStringList>
#include <cstdio>

namespace kw::test {
namespace {

// In a fresh process, so that no other test has loaded a plug-in: each picture of the set-up
// and board windows is read by its own format's reader alone, as Qt would read it.
TEST(PicturePlugins, APngOrJpegPictureLoadsOnlyItsOwnReader)
{
    const QString out = freshOutput("PicturePluginsFresh", 30);
    EXPECT_TRUE(out.contains("plug-ins: libqjpeg.so\n")) << out.toStdString();
}

class PicturePluginsFresh : public ::testing::Test
{
  public:
    void TestBody() override
    {
        Harness h;
        forms::Form f(h.services, "Pictures", {}, nullptr);
        const std::vector<std::string> names = {"Images\\icon_small.png", "Images\\logo2.jpg"};
        std::vector<QImage> read;
        for (const std::string &name : names)
            read.push_back(f.readPicture(name));
        std::printf("plug-ins: %s\n", qPrintable(loadedImagePlugins().join(' ')));
        // The same pixels as Qt's own choice of reader, which asks the plug-ins in turn.
        for (size_t i = 0; i < names.size(); ++i)
            EXPECT_EQ(read[i], QImage(QString::fromStdString(h.services.paths.resolve(names[i]))))
                << names[i];
        std::fflush(stdout);
    }
};

[[maybe_unused]] const bool kChildRegistered = registerFreshChild(
    "PicturePluginsFresh", __FILE__, __LINE__, []() -> ::testing::Test * { return new PicturePluginsFresh; });

} // namespace
} // namespace kw::test
