/*
 * Lets a test run code in a forked child under a time limit, so that a crash, a hang or a lowered
 * memory limit stays out of the test process, and writes large pictures without holding them in
 * memory.
 */
#include "support/Child.h"

#include <chrono>
#include <csignal>
#include <cstdio>
#include <fstream>
#include <sys/resource.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace kw::test {

int inChild(int seconds, const std::function<int()> &body)
{
    // Text still buffered at the fork would be copied into the child and could be printed twice.
    std::fflush(stdout);
    std::fflush(stderr);
    const pid_t pid = fork();
    if (pid == 0) {
        // Nothing may leave the child: it would go on to run the rest of the suite.
        int rc = 99;
        try {
            rc = body();
        } catch (...) {
        }
        _exit(rc);
    }
    if (pid < 0) return -1;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
    int status = 0;
    while (waitpid(pid, &status, WNOHANG) == 0) {
        if (std::chrono::steady_clock::now() > deadline) {
            kill(pid, SIGKILL);
            // Waits without WNOHANG this time, since the killed child must be reaped or it stays a
            // zombie.
            waitpid(pid, &status, 0);
            return -1;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

bool limitMemoryToNowPlus(std::size_t headroom)
{
    // The first field of statm is the total virtual size in pages, which is the quantity RLIMIT_AS
    // bounds.
    long pages = 0;
    if (std::ifstream statm("/proc/self/statm"); !(statm >> pages)) return false;
    const rlim_t now = static_cast<rlim_t>(pages) * static_cast<rlim_t>(sysconf(_SC_PAGESIZE));
    const rlimit lim{now + headroom, RLIM_INFINITY};
    return setrlimit(RLIMIT_AS, &lim) == 0;
}

void writeLargeBmp(const std::string &path, uint32_t w, uint32_t h)
{
    // The pixel bytes plus the 54 header bytes must fit 32 bits; 1000 x 1000 pixels take 4000000.
    const uint32_t data = w * h * 4;
    std::ofstream bmp(path, std::ios::binary);
    const auto put = [&](uint32_t v, int bytes) {
        for (int i = 0; i < bytes; ++i)
            bmp.put(static_cast<char>((v >> (8 * i)) & 0xFF));
    };
    bmp << "BM";
    put(54 + data, 4), put(0, 4), put(54, 4);        // file size, reserved, pixel offset
    put(40, 4), put(w, 4), put(h, 4), put(1, 2);     // header size, width, height, planes
    put(32, 2), put(0, 4), put(data, 4), put(0, 16); // bits, no compression, sizes
    const std::string row(w * 4, '\x40');
    for (uint32_t y = 0; y < h; ++y)
        bmp << row;
}

} // namespace kw::test
