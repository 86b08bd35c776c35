#include "app/ProcessSetup.h"
#include "core/GameError.h"
#include "core/HighScoreTable.h"
#include "services/Paths.h"
#include "services/TextFile.h"
#include "support/Child.h"

#include <QDir>
#include <QTemporaryDir>
#include <algorithm>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <sstream>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>
#include <vector>

namespace kw {
namespace {

// Binary mode keeps the \r\n pairs as they are. A file that is missing also gives an empty string,
// so an empty result alone does not prove that the file exists.
std::string slurp(const std::string &path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// The temporary stream is closed at the end of the statement, so the bytes are written when the
// call returns.
void spit(const std::string &path, const std::string &bytes)
{
    std::ofstream(path, std::ios::binary) << bytes;
}

// A full disk, as a file-size limit of 0 simulates without root, in a child so the limit
// stays there: the write fails, says so, and the old file keeps every byte.
TEST(Writer, AFullDiskLeavesTheOldFileByteForByte)
{
    QTemporaryDir user;
    const Paths paths("/nowhere", user.path().toStdString());
    const std::string file = paths.resolve("numlang.txt");
    spit(file, "3\r\n");
    const int rc = test::inChild(10, [&] {
        setUpProcess();
        const rlimit none{0, 0};
        if (setrlimit(RLIMIT_FSIZE, &none) != 0) return 9;
        OutputFile out(paths, "numlang.txt");
        out.printLine("5");
        try {
            out.close();
        } catch (const GameError &) {
            return writeWholeFile(file, "5\r\n") ? 2 : 0;
        }
        return 1;
    });
    EXPECT_EQ(rc, 0) << "1 or 2: the failed write was reported as done";
    EXPECT_EQ(slurp(file), "3\r\n");
    EXPECT_EQ(QDir(user.path()).entryList(QDir::Files), QStringList{"numlang.txt"})
        << "no temporary file is left behind";
}

TEST(Writer, AReadOnlyFolderLeavesTheOldFile)
{
    QTemporaryDir user;
    const std::string dir = user.path().toStdString();
    const std::string file = dir + "/highscores.txt";
    spit(file, "old\r\n");
    ASSERT_EQ(chmod(dir.c_str(), 0555), 0);
    // The group is given up before the user, because without root the process could no longer
    // change its group.
    const int rc = test::inChild(10, [&] {
        // Root may write anywhere; the child gives that up first.
        if (geteuid() == 0 && (setgid(65534) != 0 || setuid(65534) != 0)) return 9;
        return writeWholeFile(file, "new\r\n") ? 1 : 0;
    });
    // Gives the write permission back, without which the temporary folder could not be emptied at
    // the end.
    chmod(dir.c_str(), 0700);
    EXPECT_EQ(rc, 0);
    EXPECT_EQ(slurp(file), "old\r\n");
}

TEST(Writer, ReplacesTheWholeFile)
{
    QTemporaryDir user;
    // The folder "sub" does not exist yet, so the first write has to create it.
    const std::string file = user.path().toStdString() + "/sub/lastgame.inf";
    std::string big;
    for (int i = 0; i < 215; ++i)
        big += std::to_string(i * 37) + "\r\n";
    // The first text is far longer than the second, so any of it left behind would show after the
    // shorter one.
    ASSERT_TRUE(writeWholeFile(file, std::string(100000, 'x')));
    ASSERT_TRUE(writeWholeFile(file, big));
    EXPECT_EQ(slurp(file), big);
    // Empty text is a valid content: the call succeeds and the file stays, with length 0, as the
    // folder listing confirms.
    ASSERT_TRUE(writeWholeFile(file, ""));
    EXPECT_EQ(slurp(file), "");
    EXPECT_EQ(QDir(QString::fromStdString(user.path().toStdString() + "/sub")).entryList(QDir::Files),
              QStringList{"lastgame.inf"});
}

namespace fs = std::filesystem;

// What a save finds in the place of "numlang.txt": the scene is made in the user folder `u`
// and a folder elsewhere `e`; `kept` is the thing that must keep its kind (relative to `e`,
// or the file itself when empty), `through` whether the save writes through to e/real.
struct PlaceCase
{
    const char *name;
    std::function<void(const fs::path &u, const fs::path &e)> make;
    const char *kept;
    fs::file_type keptType;
    bool through;
};

std::ostream &operator<<(std::ostream &os, const PlaceCase &c)
{
    return os << c.name;
}

class SaveInPlaceOf : public ::testing::TestWithParam<PlaceCase>
{
};

// A save replaces a regular file or writes through links to one; it never puts a file in the
// place of anything else, nor makes one where a dangling link points, and says why it failed.
TEST_P(SaveInPlaceOf, ReplacesOnlyRegularFiles)
{
    const PlaceCase &c = GetParam();
    QTemporaryDir user, elsewhere;
    const fs::path u = user.path().toStdString(), e = elsewhere.path().toStdString();
    const fs::path file = u / "numlang.txt";
    c.make(u, e);
    const fs::path kept = *c.kept ? e / c.kept : file;

    const Paths paths("/nowhere", u.string());
    OutputFile out(paths, "numlang.txt");
    out.printLine("5");
    if (c.through) {
        ASSERT_NO_THROW(out.close());
        EXPECT_EQ(slurp((e / "real").string()), "5\r\n");
        EXPECT_EQ(fs::symlink_status(file).type(), fs::file_type::symlink) << "the link stays a link";
    } else {
        try {
            out.close();
            ADD_FAILURE() << "the save was reported as done";
        } catch (const GameError &err) {
            EXPECT_NE(std::string(err.what()).find("numlang.txt: "), std::string::npos) << err.what();
        }
        EXPECT_FALSE(fs::exists(fs::symlink_status(e / "missing"))) << "nothing is made where a link points";
    }
    EXPECT_EQ(fs::symlink_status(kept).type(), c.keptType);
    for (const fs::path &dir : {u, e})
        for (const auto &entry : fs::directory_iterator(dir))
            EXPECT_EQ(entry.path().filename().string().find("numlang.txt."), std::string::npos)
                << "left behind: " << entry.path();
}

void link(const fs::path &to, const fs::path &at)
{
    fs::create_symlink(to, at);
}

INSTANTIATE_TEST_SUITE_P(Places, SaveInPlaceOf,
                         ::testing::Values(PlaceCase{"ALinkToARegularFile",
                                                     [](const fs::path &u, const fs::path &e) {
                                                         spit((e / "real").string(), "3\r\n");
                                                         link(e / "real", u / "numlang.txt");
                                                     },
                                                     "real", fs::file_type::regular, true},
                                           PlaceCase{"AChainOfLinksToARegularFile",
                                                     [](const fs::path &u, const fs::path &e) {
                                                         spit((e / "real").string(), "3\r\n");
                                                         link("real", e / "hop");
                                                         link(e / "hop", u / "numlang.txt");
                                                     },
                                                     "real", fs::file_type::regular, true},
                                           PlaceCase{"ANamedPipe",
                                                     [](const fs::path &u, const fs::path &) {
                                                         ASSERT_EQ(mkfifo((u / "numlang.txt").c_str(), 0644),
                                                                   0);
                                                     },
                                                     "", fs::file_type::fifo, false},
                                           PlaceCase{"ALinkToANamedPipe",
                                                     [](const fs::path &u, const fs::path &e) {
                                                         ASSERT_EQ(mkfifo((e / "pipe").c_str(), 0644), 0);
                                                         link(e / "pipe", u / "numlang.txt");
                                                     },
                                                     "pipe", fs::file_type::fifo, false},
                                           PlaceCase{"ALinkToAFolder",
                                                     [](const fs::path &u, const fs::path &e) {
                                                         fs::create_directory(e / "folder");
                                                         link(e / "folder", u / "numlang.txt");
                                                     },
                                                     "folder", fs::file_type::directory, false},
                                           PlaceCase{"ADanglingLink",
                                                     [](const fs::path &u, const fs::path &e) {
                                                         link(e / "missing", u / "numlang.txt");
                                                     },
                                                     "", fs::file_type::symlink, false},
                                           PlaceCase{"ALinkLoop",
                                                     [](const fs::path &u, const fs::path &e) {
                                                         link(u / "numlang.txt", e / "loop");
                                                         link(e / "loop", u / "numlang.txt");
                                                     },
                                                     "loop", fs::file_type::symlink, false}),
                         [](const auto &info) { return std::string(info.param.name); });

// A device node, as a link to a copy of the null device's node; making one needs root.
TEST(SaveInPlaceOfDevice, ALinkToACharacterDeviceKeepsTheDevice)
{
    QTemporaryDir user, elsewhere;
    const fs::path u = user.path().toStdString(), e = elsewhere.path().toStdString();
    if (mknod((e / "null").c_str(), S_IFCHR | 0666, makedev(1, 3)) != 0)
        GTEST_SKIP() << "no device node can be made here";
    link(e / "null", u / "numlang.txt");
    std::string why;
    EXPECT_FALSE(writeWholeFile((u / "numlang.txt").string(), "5\r\n", &why));
    EXPECT_FALSE(why.empty());
    EXPECT_EQ(fs::symlink_status(e / "null").type(), fs::file_type::character);
    EXPECT_EQ(fs::symlink_status(u / "numlang.txt").type(), fs::file_type::symlink);
}

// Temporary files of saves killed before their rename are removed by the next save of the same
// file that succeeds. Nothing else beside it is touched: not the user's own files, not what is no
// regular file, not the temporary file of a save still running (it holds its lock), and a failed
// save removes nothing.
TEST(Writer, ASuccessfulSaveRemovesItsOwnLeftovers)
{
    QTemporaryDir user;
    const fs::path u = user.path().toStdString();
    const std::string file = (u / "lastgame.inf").string();
    for (const char *name :
         {"lastgame.inf.kwsave-AbCdEf", "lastgame.inf.kwsave-x1z3wE", "lastgame.inf.kwsave-Locked",
          "lastgame.inf.backup", "lastgame.inf.AbCdEf", "lastgame.inf.kwsave-ABCDE",
          "lastgame.inf.kwsave-AbCdEfG", "highscores.txt.kwsave-AbCdEf", "numlang.txt.kwsave-AbCdEf"})
        spit((u / name).string(), "x\r\n");
    fs::create_directory(u / "lastgame.inf.kwsave-Folder");
    link(u / "highscores.txt.kwsave-AbCdEf", u / "lastgame.inf.kwsave-LinkEd");
    const int running = ::open((u / "lastgame.inf.kwsave-Locked").c_str(), O_RDONLY | O_CLOEXEC);
    ASSERT_GE(running, 0);
    ASSERT_EQ(::flock(running, LOCK_EX), 0);
    const auto names = [&] {
        std::vector<std::string> all;
        for (const auto &entry : fs::directory_iterator(u))
            all.push_back(entry.path().filename().string());
        std::sort(all.begin(), all.end());
        return all;
    };

    fs::create_directory(file);
    EXPECT_FALSE(writeWholeFile(file, "1\r\n"));
    EXPECT_EQ(names().size(), 12u) << "a failed save removed something";
    fs::remove(file);

    ASSERT_TRUE(writeWholeFile(file, "1\r\n"));
    EXPECT_EQ(names(), (std::vector<std::string>{"highscores.txt.kwsave-AbCdEf", "lastgame.inf",
                                                 "lastgame.inf.AbCdEf", "lastgame.inf.backup",
                                                 "lastgame.inf.kwsave-ABCDE", "lastgame.inf.kwsave-AbCdEfG",
                                                 "lastgame.inf.kwsave-Folder", "lastgame.inf.kwsave-LinkEd",
                                                 "lastgame.inf.kwsave-Locked", "numlang.txt.kwsave-AbCdEf"}));
    ::close(running);
}

// A save keeps the permissions of the file it replaces, and a new file gets those of the umask.
TEST(Writer, ASaveKeepsTheFilesPermissions)
{
    QTemporaryDir user;
    const fs::path f = fs::path(user.path().toStdString()) / "highscores.txt";
    const mode_t mask = ::umask(027);
    ASSERT_TRUE(writeWholeFile(f.string(), "a\r\n"));
    ::umask(mask);
    EXPECT_EQ(fs::status(f).permissions(), fs::perms(0640));
    fs::permissions(f, fs::perms(0604));
    ASSERT_TRUE(writeWholeFile(f.string(), "b\r\n"));
    EXPECT_EQ(fs::status(f).permissions(), fs::perms(0604));
}

// High scores written by an older installation in Windows-1252, and files that today's program
// rewrote with UTF-8 names beside such rows: every line reads as the text it was.
struct OldTextCase
{
    const char *name;
    std::string bytes;
    std::vector<std::string> fields;
};

std::ostream &operator<<(std::ostream &os, const OldTextCase &c)
{
    return os << c.name;
}

class UserFileText : public ::testing::TestWithParam<OldTextCase>
{
};

TEST_P(UserFileText, LinesThatAreNotUtf8AreReadAsWindows1252)
{
    const OldTextCase &c = GetParam();
    QTemporaryDir user;
    const Paths paths("/nowhere", user.path().toStdString());
    spit(paths.resolve("highscores.txt"), c.bytes);
    InputFile in(paths, "highscores.txt");
    std::vector<std::string> fields;
    while (in.reader().hasField())
        fields.push_back(in.readField());
    EXPECT_EQ(fields, c.fields);
}

INSTANTIATE_TEST_SUITE_P(
    Rows, UserFileText,
    ::testing::Values(
        OldTextCase{"Windows1252", "Zo\xEB M\xFCller\r\n 900 \r\n", {"Zo\u00EB M\u00FCller", "900"}},
        OldTextCase{"Utf8RowBesideWindows1252Row",
                    "Zo\xC3\xAB M\xC3\xBCller\r\n 900 \r\nJos\xE9\r\n 800 \r\n",
                    {"Zo\u00EB M\u00FCller", "900", "Jos\u00E9", "800"}},
        OldTextCase{"SignsOutsideLatin1",
                    "\x80 \x93"
                    "Bo\x94 \x8A\x9F\r\n",
                    {"\u20AC \u201CBo\u201D \u0160\u0178"}},
        OldTextCase{"LinesEndedByCarriageReturnsAlone", "Zo\xC3\xAB\rJos\xE9\r", {"Zo\u00EB", "Jos\u00E9"}},
        OldTextCase{"OverlongAndSurrogateFormsAreNotUtf8",
                    "\xC0\xAF\r\n\xED\xA0\x80\r\n",
                    {"\u00C0\u00AF", "\u00ED\u00A0\u20AC"}},
        OldTextCase{"Utf8IsKeptAsItIs", "\xF0\x9F\x8E\xB2 \xE2\x82\xAC\r\n", {"\U0001F3B2 \u20AC"}}),
    [](const auto &info) { return std::string(info.param.name); });

// An old row read and written back by the high-score table comes out as UTF-8: the file no longer
// holds both kinds of line.
TEST(UserFileText, HighScoresReadFromAnOldFileAreWrittenAsUtf8)
{
    QTemporaryDir user;
    const Paths paths("/nowhere", user.path().toStdString());
    std::string old;
    for (int r = 0; r < 10; ++r)
        old += (r == 0 ? std::string("Zo\xEB M\xFCller") : "P" + std::to_string(r)) + "\r\n " +
               std::to_string(900 - r) + " \r\n";
    spit(paths.resolve("highscores.txt"), old);
    HighScoreTable::Names names;
    HighScoreTable::Scores scores{};
    {
        InputFile in(paths, "highscores.txt");
        HighScoreTable::read(in.reader(), names, scores);
    }
    names[1] = "J\u00F6rg";
    OutputFile out(paths, "highscores.txt");
    for (const std::string &line : HighScoreTable::lines(names, scores))
        out.printLine(line);
    out.close();
    const std::string now = slurp(paths.resolve("highscores.txt"));
    EXPECT_EQ(now.substr(0, now.find("P2")), "Zo\u00EB M\u00FCller\r\n 900 \r\nJ\u00F6rg\r\n 899 \r\n");
}

// A data file that is not a regular file, or far too large for one, is read as missing, at once.
TEST(Reader, OnlyRegularFilesOfSensibleSizeAreRead)
{
    QTemporaryDir data;
    const std::string dir = data.path().toStdString();
    const Paths paths(dir, dir);
    std::filesystem::create_directories(dir + "/text");
    // Nobody writes to these pipes, so a plain open for reading would wait for ever.
    ASSERT_EQ(mkfifo((dir + "/text/text.csv").c_str(), 0644), 0);
    ASSERT_EQ(mkfifo((dir + "/connarray.dat").c_str(), 0644), 0);
    std::filesystem::create_directory(dir + "/text/rules.csv");
    {
        std::ofstream huge(dir + "/text/languages.csv", std::ios::binary);
        // Seeking to the limit and writing one byte makes a file one byte too large without
        // writing all the bytes before it.
        huge.seekp(static_cast<std::streamoff>(kTextFileLimit));
        huge << 'x';
    }
    spit(dir + "/teacherguide.csv", "a,b\r\n");
    for (const char *name : {"text\\text.csv", "connarray.dat", "text\\rules.csv", "text\\languages.csv"})
        EXPECT_THROW(InputFile(paths, name), GameError) << name;
    EXPECT_FALSE(InputFile::exists(paths, "connarray.dat"));
    InputFile ok(paths, "teacherguide.csv");
    EXPECT_EQ(ok.readField(), "a");
    // This device never ends, so reading up to its end would not finish.
    EXPECT_FALSE(readRegularFile("/dev/zero", 100));
    // The limit is inclusive: the file has 5 bytes, so a limit of 5 reads it and a limit of 4
    // gives nothing.
    EXPECT_EQ(readRegularFile(dir + "/teacherguide.csv", 5), QByteArray("a,b\r\n"));
    EXPECT_FALSE(readRegularFile(dir + "/teacherguide.csv", 4));
}

} // namespace
} // namespace kw
