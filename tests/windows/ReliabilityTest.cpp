#include "core/MediaFiles.h"
#include "support/Child.h"
#include "support/Harness.h"

#include <QCoreApplication>
#include <filesystem>
#include <fstream>
#include <sys/stat.h>

namespace kw::test {
namespace {

// A picture file far too large to be one (a terabyte, sparse on disk): it is refused before
// anything is read, and the window goes on without it.
void makeHuge(const std::string &path)
{
    std::filesystem::remove(path);
    {
        std::ofstream(path, std::ios::binary) << "BM";
    }
    std::filesystem::resize_file(path, std::uintmax_t{1} << 40);
}

class HugePictures : public AppTest
{
  protected:
    void SetUp() override
    {
        for (const std::string &name :
             {std::string(media::kBoard), std::string(media::kBoardIcon), media::ballPicture("cy")})
            makeHuge(copy.file(name));
        makeApp(copy.path());
        app->module1.numPlayers = 2;
    }
    DataCopy copy;
};

TEST_F(HugePictures, TheBoardLoadsWithEveryNumberAndTheWindowsKeepRunning)
{
    app->Titlefrm.show(); // its icon, loaded once the window is up
    QCoreApplication::processEvents();
    kwi1 &b = app->kwi1;
    b.show();
    QCoreApplication::processEvents();
    EXPECT_EQ(b.backgroundPicture(), nullptr);
    EXPECT_FALSE(b.Image2[5].hasPicture());
    EXPECT_TRUE(b.Image2[6].hasPicture());
    EXPECT_EQ(b.Label1[100].caption(), "100");
    EXPECT_TRUE(b.Label1[100].visible());
    EXPECT_TRUE(b.window()->windowIcon().isNull());
}

// The board picture cannot be held in memory (a real, if large, picture with the address
// space limited below its size): the board passes over it and finishes its load step. The
// sanitizers' own memory map leaves no room for such a limit.
#if !defined(__SANITIZE_ADDRESS__)
TEST_F(HugePictures, ABoardPictureThatExhaustsMemoryIsPassedOver)
{
    writeLargeBmp(copy.file(media::kBoard), 2500, 3000); // 30 MB
    const int rc = inChild(20, [&] {
        if (!limitMemoryToNowPlus(24 << 20)) return 9;
        kwi1 &b = app->kwi1;
        b.ensureLoaded();
        if (b.backgroundPicture()) return 8; // the limit did not bite
        return b.Label1[100].caption() == "100" && b.Image2[6].hasPicture() ? 0 : 1;
    });
    EXPECT_NE(rc, 8) << "the picture fitted in memory after all";
    EXPECT_EQ(rc, 0);
}
#endif

// A named pipe (or a folder) in a data file's place is read as a missing file, at once: the
// title screen falls back to its large centred size, or keeps the language, as for a
// missing file.
TEST(DataFileNotARegularFile, StartUpGoesOnAsWithoutTheFile)
{
    const struct
    {
        const char *name;
        bool fifo;
        float width;
    } cases[] = {
        {"text\\text.csv", true, 12000},
        {"text\\rules.csv", false, 12000},
        {"connarray.dat", true, 12000},
        {"numlang.txt", true, 5580 + 90},
    };
    for (const auto &c : cases) {
        FixtureTree tree;
        Harness h(tree.path());
        const std::string file = h.paths.resolve(c.name);
        std::filesystem::create_directories(std::filesystem::path(file).parent_path());
        std::filesystem::remove(file);
        if (c.fifo)
            ASSERT_EQ(mkfifo(file.c_str(), 0644), 0) << c.name;
        else
            std::filesystem::create_directory(file);
        App app(h.services);
        app.module1.langIndex = 2;
        const int rc = inChild(5, [&] {
            app.Titlefrm.show();
            if (app.module1.langIndex != 2) return 2;
            return app.Titlefrm.width() == c.width ? 0 : 1;
        });
        EXPECT_NE(rc, -1) << c.name << ": start-up blocked";
        EXPECT_EQ(rc, 0) << c.name;
    }
    flushDeletes();
}

} // namespace
} // namespace kw::test
