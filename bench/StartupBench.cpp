// Start-up: the game and a minimal Qt Widgets program (PlainWindow.cpp), each a fresh process
// timed from just before it is started to its first painted window, interleaved over 21 runs;
// the peak memory of each; and the first click of each, from the press to the painted answer,
// the game's also against the reference's plain backdrop and set-up screen.
// On the offscreen platform and, under Xvfb, on an X server.
#include "support/Report.h"

#include <QTemporaryDir>
#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <functional>
#include <poll.h>
#include <spawn.h>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>
#include <vector>

extern char **environ;

namespace {

long long nowNs()
{
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return static_cast<long long>(t.tv_sec) * 1000000000LL + t.tv_nsec;
}

struct Start
{
    double ms = 0;    // from just before the start to the first paint
    double cpuMs = 0; // the program's own CPU time to its first paint
    double kb = 0;
    bool ok = false;
};

// What one run of a program printed, when it was started and its peak memory.
struct Run
{
    std::string text;
    long long startedNs = 0;
    double kb = 0;
};

// One run of `program` with `args` on `platform` with `ask` in its environment (the measurement
// it is to report), with a fresh home so that no user file is shared.
Run runOnce(const char *program, const std::string &platform, const std::string &ask,
            std::vector<std::string> args = {})
{
    QTemporaryDir home;
    std::vector<std::string> env;
    for (char **e = environ; *e; ++e) {
        const std::string v = *e;
        if (v.rfind("QT_QPA_PLATFORM=", 0) && v.rfind("HOME=", 0) && v.rfind("XDG_", 0)) env.push_back(v);
    }
    const std::string dir = home.path().toStdString();
    env.push_back(ask);
    env.push_back("QT_QPA_PLATFORM=" + platform);
    env.push_back("HOME=" + dir);
    env.push_back("XDG_RUNTIME_DIR=" + dir);
    std::vector<char *> envp;
    for (std::string &v : env)
        envp.push_back(v.data());
    envp.push_back(nullptr);

    int out[2];
    if (pipe(out) != 0) return {};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], 1);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    std::vector<char *> argv{const_cast<char *>(program)};
    for (std::string &a : args)
        argv.push_back(a.data());
    argv.push_back(nullptr);
    pid_t pid = 0;
    Run run;
    run.startedNs = nowNs();
    const int spawned = posix_spawn(&pid, program, &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    close(out[1]);
    if (spawned != 0) {
        close(out[0]);
        return {};
    }
    char buf[256];
    pollfd p{out[0], POLLIN, 0};
    while (poll(&p, 1, 20000) > 0) { // a program that never paints is stopped after 20 s
        const ssize_t n = read(out[0], buf, sizeof buf);
        if (n <= 0) break;
        run.text.append(buf, static_cast<size_t>(n));
    }
    close(out[0]);
    kill(pid, SIGKILL); // harmless once it has quit
    int status = 0;
    rusage usage{};
    wait4(pid, &status, 0, &usage);
    run.kb = static_cast<double>(usage.ru_maxrss);
    return run;
}

// One start of `program` to its first painted window.
Start startOnce(const char *program, const std::string &platform)
{
    const Run run = runOnce(program, platform, "KW_FIRST_PAINT=1");
    long long stamp = 0, cpu = 0;
    if (std::sscanf(run.text.c_str(), "first-paint %lld %lld", &stamp, &cpu) != 2) return {};
    return {static_cast<double>(stamp - run.startedNs) / 1e6, static_cast<double>(cpu) / 1e6, run.kb, true};
}

struct Click
{
    double ms = 0; // from the press to the painted answer
    double kb = 0; // the peak memory of the run, the sound back end loaded
    bool ok = false;
};

// The first click of a fresh start of `program` with `args`: from the press on `widget` to the
// painted `window` (object names).
Click firstClickOnce(const char *program, const std::string &platform, const std::string &widget,
                     const std::string &window, std::vector<std::string> args = {})
{
    const Run run = runOnce(program, platform, "KW_FIRST_CLICK=" + widget + " " + window, std::move(args));
    long long ns = 0;
    if (std::sscanf(run.text.c_str(), "first-click %lld", &ns) != 1) return {};
    return {static_cast<double>(ns) / 1e6, run.kb, true};
}

// The title screen's "OK" to the painted set-up screen, against the reference's button to its
// repainted label, and against the reference's button to a plain backdrop and set-up screen
// made in its click; each the first click of a fresh process, interleaved over 21 runs.
void measureFirstClick(const std::string &platform, const std::string &label)
{
    const std::vector<std::function<Click()>> programs{
        [&] { return firstClickOnce(KW_GAME_PROGRAM, platform, "Label5", "Startplay2"); },
        [&] { return firstClickOnce(KW_PLAIN_PROGRAM, platform, "button", "label"); },
        [&] {
            return firstClickOnce(KW_PLAIN_PROGRAM, platform, "button", "setup",
                                  {"--setup", KW_BUILD_DATA_DIR "/Images/logo2.jpg"});
        },
    };
    std::vector<std::vector<double>> ms(programs.size()), kb(programs.size());
    int failed = 0;
    for (int i = 0; i < 21; ++i) {
        // Each run starts with the next program, so that none always follows another.
        for (size_t k = 0; k < programs.size(); ++k) {
            const size_t p = (i + k) % programs.size();
            const Click c = programs[p]();
            if (!c.ok) {
                ++failed;
                continue;
            }
            ms[p].push_back(c.ms);
            kb[p].push_back(c.kb);
        }
    }
    if (failed)
        kw::bench::bound("first click (" + label + "): runs without a painted answer", failed, "runs", 0);
    if (std::any_of(ms.begin(), ms.end(), [](const std::vector<double> &m) { return m.empty(); })) return;
    std::vector<double> &gameMs = ms[0], &plainMs = ms[1], &gameKb = kb[0], &plainKb = kb[1];
    kw::bench::note("first click to painted set-up screen (" + label + "), fastest",
                    kw::bench::fastest(gameMs), "ms", kw::bench::fastest(plainMs));
    kw::bench::compare("first click to painted set-up screen (" + label + "), median of 21",
                       kw::bench::median(gameMs), kw::bench::median(plainMs), "ms", 3);
    kw::bench::compare("first click to painted set-up screen against the plain set-up screen (" + label +
                           "), median of 21",
                       kw::bench::median(gameMs), kw::bench::median(ms[2]), "ms", 1.5);
    kw::bench::note("peak memory after the first click (" + label + ")", kw::bench::median(gameKb), "kB",
                    kw::bench::median(plainKb));
}

void measure(const std::string &platform, const std::string &label)
{
    startOnce(KW_GAME_PROGRAM, platform); // the first start of each warms the file cache
    startOnce(KW_PLAIN_PROGRAM, platform);
    std::vector<double> gameMs, plainMs, gameCpu, plainCpu, gameKb, plainKb;
    int failed = 0;
    for (int i = 0; i < 21; ++i) {
        // Alternate which goes first, so neither always follows the other.
        for (int k = 0; k < 2; ++k) {
            const bool game = (k == 0) == (i % 2 == 0);
            const Start s = startOnce(game ? KW_GAME_PROGRAM : KW_PLAIN_PROGRAM, platform);
            if (!s.ok) {
                ++failed;
                continue;
            }
            (game ? gameMs : plainMs).push_back(s.ms);
            (game ? gameCpu : plainCpu).push_back(s.cpuMs);
            (game ? gameKb : plainKb).push_back(s.kb);
        }
    }
    if (failed) kw::bench::bound("start-up (" + label + "): starts without a first paint", failed, "runs", 0);
    if (gameMs.empty() || plainMs.empty()) return;
    kw::bench::note("start-up to first paint (" + label + "), fastest", kw::bench::fastest(gameMs), "ms",
                    kw::bench::fastest(plainMs));
    kw::bench::compare("start-up to first paint (" + label + "), median of 21", kw::bench::median(gameMs),
                       kw::bench::median(plainMs), "ms", 1.15);
    // The CPU each spent is less swayed by other work on the machine than the time it took.
    kw::bench::note("start-up CPU to first paint (" + label + "), median of 21", kw::bench::median(gameCpu),
                    "ms", kw::bench::median(plainCpu));
    kw::bench::compare("start-up peak memory (" + label + ")", kw::bench::median(gameKb),
                       kw::bench::median(plainKb), "kB", 1.15);
    measureFirstClick(platform, label);
}

bool onPath(const char *program)
{
    const char *path = std::getenv("PATH");
    std::string dirs = path ? path : "";
    for (size_t at = 0; at <= dirs.size();) {
        const size_t end = std::min(dirs.find(':', at), dirs.size());
        if (access((dirs.substr(at, end - at) + "/" + program).c_str(), X_OK) == 0) return true;
        at = end + 1;
    }
    return false;
}

} // namespace

int main(int argc, char **argv)
{
    if (argc > 1 && std::strcmp(argv[1], "--x11") == 0) {
        measure("xcb", "Xvfb");
        return kw::bench::exitCode();
    }
    measure("offscreen", "offscreen");
    int x11 = 0;
    if (onPath("xvfb-run")) {
        // The same measurement again in a child that runs on its own X server.
        const std::string command =
            "xvfb-run -a -s '-screen 0 1024x768x24' '" + std::string(argv[0]) + "' --x11";
        const int status = std::system(command.c_str());
        x11 = WIFEXITED(status) ? WEXITSTATUS(status) : 2;
    } else {
        std::printf("no xvfb-run: the X server figures are left out\n");
    }
    return kw::bench::allPassed() && x11 == 0 ? 0 : 1;
}
