/*
 * Checks that writing a file either replaces it whole or leaves the old one untouched, and that
 * reading turns down whatever is not a regular file of reasonable size. Tests that lower a limit
 * or give up root do so in a child process, since neither may leak into the rest of the run. The
 * child reports by its return code, and the parent then looks at the files.
 */
#include "core/GameError.h"
#include "services/Paths.h"
#include "services/TextFile.h"
#include "support/Child.h"

#include <QDir>
#include <QTemporaryDir>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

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
        // Going over the file-size limit raises this signal, which would end the child. With it
        // ignored, the write fails with an error that the code can report.
        std::signal(SIGXFSZ, SIG_IGN);
        const rlimit none{0, 0};
        if (setrlimit(RLIMIT_FSIZE, &none) != 0) return 9;
        OutputFile out(paths, "numlang.txt");
        out.printLine("5");
        try {
            out.close();
        } catch (const GameError &) {
            // Both ways of writing must fail: close() has to throw and the direct call has to
            // return false, which gives 0. A result of 9 means the limit could not be set.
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
