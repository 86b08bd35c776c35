#include "app/ProcessSetup.h"
#include "core/GameError.h"
#include "fakes/VirtualScheduler.h"
#include "services/Paths.h"
#include "services/TextFile.h"
#include "support/Child.h"

#include <QTemporaryDir>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <initializer_list>
#include <iterator>
#include <optional>
#include <pwd.h>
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

// Sets environment variables (nullptr: unset) for the life of the object.
class Environment
{
  public:
    Environment(std::initializer_list<std::pair<const char *, const char *>> values)
    {
        for (const auto &[name, value] : values) {
            const char *old = std::getenv(name);
            saved_.emplace_back(name, old ? std::optional<std::string>(old) : std::nullopt);
            value ? ::setenv(name, value, 1) : ::unsetenv(name);
        }
    }
    ~Environment()
    {
        for (const auto &[name, value] : saved_)
            value ? ::setenv(name.c_str(), value->c_str(), 1) : ::unsetenv(name.c_str());
    }
    Environment(const Environment &) = delete;
    Environment &operator=(const Environment &) = delete;

  private:
    std::vector<std::pair<std::string, std::optional<std::string>>> saved_;
};

std::string userRecordHome()
{
    const passwd *pw = ::getpwuid(::getuid());
    return pw && pw->pw_dir ? pw->pw_dir : "/";
}

// The XDG rule: a relative XDG_DATA_HOME is ignored; and the home folder comes from the user
// record when HOME is unset, empty or relative.
TEST(Paths, TheUserFolderFollowsTheXdgRule)
{
    const std::string record = userRecordHome() + "/.local/share/kwimbo";
    const struct
    {
        const char *name, *xdg, *home;
        std::string expected;
    } cases[] = {
        {"absolute XDG_DATA_HOME", "/x/data", "/h", "/x/data/kwimbo"},
        {"relative XDG_DATA_HOME", "relative/xdg", "/h", "/h/.local/share/kwimbo"},
        {"empty XDG_DATA_HOME", "", "/h", "/h/.local/share/kwimbo"},
        {"no XDG_DATA_HOME", nullptr, "/h/", "/h/.local/share/kwimbo"},
        {"no HOME", nullptr, nullptr, record},
        {"empty HOME", nullptr, "", record},
        {"relative HOME", "rel/xdg", "rel/home", record},
    };
    for (const auto &c : cases) {
        const Environment env{{"XDG_DATA_HOME", c.xdg}, {"HOME", c.home}};
        EXPECT_EQ(Paths::forProgram().userDir(), c.expected) << c.name;
    }
}

// A real save of a program started in some folder with a relative XDG_DATA_HOME lands in the home
// folder's data folder, and nothing is written where the program was started.
TEST(Paths, ARelativeXdgDataHomeWritesNothingUnderTheCurrentFolder)
{
    QTemporaryDir root;
    const std::filesystem::path start = root.path().toStdString() + "/start",
                                home = root.path().toStdString() + "/home";
    std::filesystem::create_directories(start);
    std::filesystem::create_directories(home);
    const int rc = test::inChild(10, [&] {
        if (::chdir(start.c_str()) != 0) return 9;
        const Environment env{{"XDG_DATA_HOME", "relative/xdg"}, {"HOME", home.c_str()}};
        OutputFile out(Paths::forProgram(), "numlang.txt");
        out.printLine("2");
        out.close();
        return 0;
    });
    ASSERT_EQ(rc, 0);
    EXPECT_TRUE(std::filesystem::is_empty(start));
    EXPECT_TRUE(std::filesystem::is_regular_file(home / ".local/share/kwimbo/numlang.txt"));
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
