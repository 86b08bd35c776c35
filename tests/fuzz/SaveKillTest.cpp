#include "core/HighScoreTable.h"
#include "core/SavedGame.h"
#include "services/TextFile.h"
#include "support/Harness.h"

#include <QDir>
#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <random>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace kw::test {
namespace {

constexpr int kKills = 200;

// Lines of a file the size of a large save, different for every generation, so that any
// mix of two generations or a cut shows.
std::string generation(int n, size_t lines)
{
    std::string text;
    for (size_t i = 0; i < lines; ++i)
        text += std::to_string(n) + "," + std::to_string(i) + ",\"generation " + std::to_string(n) + "\"\r\n";
    return text;
}

// A saved game with a random board, or high scores with random names and scores.
std::string savedGame(std::mt19937 &rng)
{
    std::array<int16_t, 101> board{};
    for (int n = 1; n <= 100; ++n)
        board[static_cast<size_t>(n)] = static_cast<int16_t>(rng() % 3 ? 0 : 1 + rng() % 4);
    const SavedGame::Captions captions{std::to_string(rng() % 100),
                                       {std::to_string(rng() % 3000), std::to_string(rng() % 3000), "", ""},
                                       {std::to_string(rng() % 600), "0", "", ""}};
    return SavedGame::write(board, 4, 0, static_cast<int16_t>(1 + rng() % 200), captions, 600, 1, 0);
}

std::string highScores(std::mt19937 &rng)
{
    HighScoreTable::Names names;
    HighScoreTable::Scores scores{};
    for (size_t r = 0; r < 10; ++r) {
        names[r] = "Name " + std::to_string(rng());
        scores[r] = static_cast<int16_t>(rng() % 30000);
    }
    return HighScoreTable::write(names, scores);
}

void save(const Paths &paths, const std::string &name, const std::string &text)
{
    OutputFile out(paths, name);
    size_t from = 0;
    while (from < text.size()) {
        const size_t end = text.find("\r\n", from);
        out.printLine(text.substr(from, end - from));
        from = end + 2;
    }
    out.close();
}

// A program killed at any moment while it saves the language setting, a game or the high
// scores leaves the old file or the new one, whole: 200 kills for each file.
class SaveKill : public ::testing::TestWithParam<const char *>
{
};

TEST_P(SaveKill, TheFileOnDiskIsAlwaysTheOldOrTheNewOneWhole)
{
    Harness h;
    const std::string file = GetParam();
    std::mt19937 rng(20261219 + static_cast<unsigned>(file.size()));
    // The language setting is written large here, so that kills fall inside its write too.
    const bool language = file == "numlang.txt";
    const auto make = [&](int n) {
        return language                 ? generation(n, 400 + rng() % 400)
               : file == "lastgame.inf" ? savedGame(rng)
                                        : highScores(rng);
    };

    // How long one save takes when warm, so that the kills fall before, inside and after it.
    std::vector<int64_t> times;
    for (int i = 0; i < 5; ++i) {
        const std::string text = make(i);
        const auto t0 = std::chrono::steady_clock::now();
        save(h.paths, file, text);
        times.push_back(
            std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - t0)
                .count());
    }
    std::sort(times.begin(), times.end());
    const int window = static_cast<int>(std::clamp<int64_t>(times[2] * 12, 500, 200000));

    int kept = 0, replaced = 0;
    for (int k = 1; k <= kKills; ++k) {
        const std::string before = h.userFile(file);
        const std::string next = make(k);
        std::fflush(nullptr);
        int ready[2];
        ASSERT_EQ(pipe(ready), 0);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            close(ready[0]);
            const char go = 1;
            (void)!write(ready[1], &go, 1);
            // Saves the new generation and the old one in turn until it is killed, so that
            // the kill falls at any point of a save: building, writing, renaming.
            try {
                for (;;) {
                    save(h.paths, file, next);
                    save(h.paths, file, before);
                }
            } catch (...) {
            }
            _exit(0);
        }
        close(ready[1]);
        char go = 0;
        (void)!read(ready[0], &go, 1);
        close(ready[0]);
        usleep(static_cast<useconds_t>(rng() % static_cast<unsigned>(window)));
        kill(child, SIGKILL);
        int status = 0;
        waitpid(child, &status, 0);
        const std::string now = h.userFile(file);
        if (now == before) {
            ++kept;
        } else if (now == next) {
            ++replaced;
        } else {
            FAIL() << "kill " << k << ": " << file << " holds " << now.size() << " bytes, neither the old "
                   << before.size() << " nor the new " << next.size();
        }
    }
    // A save cut off in its middle leaves its temporary file beside the real one, until the next
    // save of that file.
    const auto cut = QDir(h.userDir.path()).entryList(QDir::Files).size() - 1;
    std::printf(
        "%s: %d kills: old file kept %d times, new file %d times, %lld saves cut inside their write\n",
        file.c_str(), kKills, kept, replaced, static_cast<long long>(cut));
    EXPECT_GT(kept, 0);
    EXPECT_GT(replaced, 0);

    // The next save that succeeds takes away what the killed ones left.
    save(h.paths, file, make(kKills + 1));
    EXPECT_EQ(QDir(h.userDir.path()).entryList(QDir::Files | QDir::Hidden),
              QStringList{QString(file.c_str())})
        << "killed saves left their temporary files";
}

INSTANTIATE_TEST_SUITE_P(Files, SaveKill, ::testing::Values("numlang.txt", "lastgame.inf", "highscores.txt"),
                         [](const auto &info) {
                             std::string name = info.param;
                             return name.substr(0, name.find('.'));
                         });

} // namespace
} // namespace kw::test
