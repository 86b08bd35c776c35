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

// A program killed at any moment while it saves leaves the old file or the new one, whole.
TEST(SaveKill, TheFileOnDiskIsAlwaysTheOldOrTheNewOneWhole)
{
    Harness h;
    const std::string name = "numlang.txt";
    std::mt19937 rng(20261219);

    // How long one save takes when warm, so that the kills fall before, inside and after it.
    std::vector<int64_t> times;
    for (int i = 0; i < 5; ++i) {
        const auto t0 = std::chrono::steady_clock::now();
        save(h.paths, name, generation(i, 600));
        times.push_back(
            std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - t0)
                .count());
    }
    std::sort(times.begin(), times.end());
    const int window = static_cast<int>(std::max<int64_t>(300, times[2] * 4));

    int kept = 0, replaced = 0;
    for (int k = 1; k <= kKills; ++k) {
        const std::string before = h.userFile(name);
        const std::string next = generation(k, 400 + rng() % 400);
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
                    save(h.paths, name, next);
                    save(h.paths, name, before);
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
        const std::string now = h.userFile(name);
        if (now == before) {
            ++kept;
        } else if (now == next) {
            ++replaced;
        } else {
            FAIL() << "kill " << k << ": the file holds " << now.size() << " bytes, neither the old "
                   << before.size() << " nor the new " << next.size();
        }
    }
    // A save cut off in its middle leaves its temporary file beside the real one.
    const auto cut = QDir(h.userDir.path()).entryList(QDir::Files).size() - 1;
    std::printf("%d kills: old file kept %d times, new file %d times, %lld saves cut inside their write\n",
                kKills, kept, replaced, static_cast<long long>(cut));
}

} // namespace
} // namespace kw::test
