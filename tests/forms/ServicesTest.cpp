#include "app/ProcessSetup.h"
#include "core/GameError.h"
#include "fakes/VirtualScheduler.h"
#include "services/Paths.h"
#include "services/TextFile.h"

#include <QTemporaryDir>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <sys/resource.h>
#include <unistd.h>
#include <vector>

namespace kw {
namespace {

TEST(Paths, GameNamesMapToTheDataTreeOrTheUserFolder)
{
    const Paths p("/data", "/user");
    const std::pair<const char *, const char *> cases[] = {
        {"text\\text.csv", "/data/text/text.csv"},   {"Images\\kwimbo3.bmp", "/data/Images/kwimbo3.bmp"},
        {"images\\end.jpg", "/data/images/end.jpg"}, {"numlang.txt", "/user/numlang.txt"},
        {"lastgame.inf", "/user/lastgame.inf"},      {"highscores.txt", "/user/highscores.txt"},
    };
    for (const auto &[name, path] : cases)
        EXPECT_EQ(p.resolve(name), path) << name;
}

TEST(VirtualScheduler, TicksFireInTimeOrderAndANewIntervalAppliesFromTheNextTick)
{
    VirtualScheduler s;
    std::vector<std::string> log;
    auto a = s.makeTimer();
    auto b = s.makeTimer();
    a->tick = [&] {
        log.push_back("a" + std::to_string(s.now()));
        a->start(50); // set inside its own tick
    };
    b->tick = [&] { log.push_back("b" + std::to_string(s.now())); };
    a->start(100);
    b->start(100);
    s.advance(260);
    // Same due time: the older timer first (100 and 200); after its first tick a runs every 50 ms.
    EXPECT_EQ(log, (std::vector<std::string>{"a100", "b100", "a150", "a200", "b200", "a250"}));
    b.reset(); // a timer destroyed while others run
    s.advance(50);
    EXPECT_EQ(log.back(), "a300");
}

TEST(VirtualScheduler, ATickMayStopItsOwnTimer)
{
    VirtualScheduler s;
    int ticks = 0;
    auto t = s.makeTimer();
    t->tick = [&] {
        ++ticks;
        t->stop();
    };
    t->start(5);
    s.advance(1000);
    EXPECT_EQ(ticks, 1);
}

TEST(OutputFile, WritesItsLinesAndReportsAFailedWrite)
{
    QTemporaryDir user;
    const Paths p("/nowhere", user.path().toStdString());
    {
        OutputFile f(p, "numlang.txt");
        f.printLine("3");
        f.close();
    }
    InputFile in(p, "numlang.txt");
    EXPECT_EQ(in.readField(), "3");

    // A folder in the file's place: the write fails and reports it.
    std::filesystem::remove(user.path().toStdString() + "/numlang.txt");
    std::filesystem::create_directory(user.path().toStdString() + "/numlang.txt");
    OutputFile bad(p, "numlang.txt");
    bad.printLine("4");
    EXPECT_THROW(bad.close(), GameError);
}

std::string bytesOf(const std::string &path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// One resource limit lowered for the life of the object; the limits also stop root, whom
// a read-only folder would not.
class ResourceLimit
{
  public:
    ResourceLimit(int resource, rlim_t value) : resource_(resource)
    {
        getrlimit(resource_, &saved_);
        sigaction(SIGXFSZ, nullptr, &oldHandler_);
        setUpProcess();
        rlimit limit = saved_;
        limit.rlim_cur = value;
        setrlimit(resource_, &limit);
    }
    ~ResourceLimit()
    {
        setrlimit(resource_, &saved_);
        sigaction(SIGXFSZ, &oldHandler_, nullptr);
    }
    ResourceLimit(const ResourceLimit &) = delete;
    ResourceLimit &operator=(const ResourceLimit &) = delete;

  private:
    int resource_;
    rlimit saved_{};
    struct sigaction oldHandler_
    {
    };
};

// The lowest file handle free now: with the open-files limit set to it, no file opens.
rlim_t lowestFreeHandle()
{
    const int fd = ::dup(0);
    ::close(fd);
    return static_cast<rlim_t>(fd);
}

class OldFileSurvives : public ::testing::Test
{
  protected:
    void SetUp() override
    {
        OutputFile f(p, "numlang.txt");
        f.printLine("3");
        f.close();
        ASSERT_EQ(bytesOf(file), old);
    }
    // The old file byte for byte, and nothing of the failed write beside it.
    void expectOldFileAlone() const
    {
        EXPECT_EQ(bytesOf(file), old);
        std::vector<std::string> names;
        for (const auto &e : std::filesystem::directory_iterator(folder))
            names.push_back(e.path().filename().string());
        EXPECT_EQ(names, std::vector<std::string>{"numlang.txt"});
    }

    QTemporaryDir user;
    const std::string folder = user.path().toStdString();
    const std::string file = folder + "/numlang.txt";
    const Paths p{"/nowhere", folder};
    const std::string old = "3\r\n";
};

TEST_F(OldFileSurvives, WhenTheNewFileCannotBeOpened)
{
#if defined(__SANITIZE_ADDRESS__)
    // The sanitizers' runtime opens files of its own while it checks a throw, so with no
    // handle left it reports a fault of its own instead of ours.
    GTEST_SKIP() << "needs free file handles under the sanitizers";
#endif
    OutputFile f(p, "numlang.txt");
    f.printLine("4");
    {
        const ResourceLimit noHandles(RLIMIT_NOFILE, lowestFreeHandle());
        EXPECT_THROW(f.close(), GameError);
    }
    expectOldFileAlone();
}

TEST_F(OldFileSurvives, WhenTheDiskTakesOnlyPartOfTheText)
{
    OutputFile f(p, "numlang.txt");
    f.printLine(std::string(4096, '4'));
    {
        const ResourceLimit sizeLimit(RLIMIT_FSIZE, 64);
        EXPECT_THROW(f.close(), GameError);
    }
    expectOldFileAlone();
}

TEST(InputFile, AMissingFileIsAnError)
{
    const Paths p("/nowhere", "/nowhere");
    EXPECT_THROW(InputFile(p, "text\\text.csv"), GameError);
}

} // namespace
} // namespace kw
