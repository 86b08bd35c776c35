#include "core/GameError.h"
#include "fakes/VirtualScheduler.h"
#include "services/Paths.h"
#include "services/TextFile.h"

#include <QTemporaryDir>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>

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

TEST(OutputFile, IsWrittenWholeOrNotAtAll)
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

TEST(InputFile, AMissingFileIsAnError)
{
    const Paths p("/nowhere", "/nowhere");
    EXPECT_THROW(InputFile(p, "text\\text.csv"), GameError);
}

} // namespace
} // namespace kw
