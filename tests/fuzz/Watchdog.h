#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <string>
#include <thread>
#include <unistd.h>

namespace kw::fuzz {

// Ends the test run with a message naming the case in hand when one case takes longer
// than the limit: a hang then fails the run with its seed instead of stalling it.
class Watchdog
{
  public:
    // The message goes to the stderr of the moment the watchdog is made, past any catcher
    // made after it.
    explicit Watchdog(std::chrono::seconds limit) : limit_(limit), out_(dup(2)), thread_([this] { watch(); })
    {
    }
    ~Watchdog()
    {
        {
            std::lock_guard lock(mutex_);
            done_ = true;
        }
        wake_.notify_all();
        thread_.join();
        close(out_);
    }
    Watchdog(const Watchdog &) = delete;
    Watchdog &operator=(const Watchdog &) = delete;

    // Starts the clock for the next case.
    void begin(std::string what)
    {
        std::lock_guard lock(mutex_);
        what_ = std::move(what);
        since_ = std::chrono::steady_clock::now();
    }

  private:
    void watch()
    {
        std::unique_lock lock(mutex_);
        while (!done_) {
            wake_.wait_for(lock, std::chrono::milliseconds(200));
            if (!done_ && std::chrono::steady_clock::now() - since_ > limit_) {
                dprintf(out_, "\nHANG: no progress for %lld s in %s\n",
                        static_cast<long long>(limit_.count()), what_.c_str());
                std::_Exit(3);
            }
        }
    }

    std::chrono::seconds limit_;
    int out_;
    std::mutex mutex_;
    std::condition_variable wake_;
    std::string what_ = "start-up";
    std::chrono::steady_clock::time_point since_ = std::chrono::steady_clock::now();
    bool done_ = false;
    std::thread thread_;
};

} // namespace kw::fuzz
