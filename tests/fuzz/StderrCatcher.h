#pragma once

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

#if defined(__SANITIZE_ADDRESS__)
#define KW_SANITIZED 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(undefined_behavior_sanitizer)
#define KW_SANITIZED 1
#endif
#endif
#ifdef KW_SANITIZED
extern "C" void __sanitizer_set_report_fd(void *fd);
#endif

namespace kw::fuzz {

// Catches whatever the program writes to stderr (an error that reached an event
// boundary, a step passed over, a Qt warning) while sanitizer reports still reach the
// real stderr.
class StderrCatcher
{
  public:
    StderrCatcher(const StderrCatcher &) = delete;
    StderrCatcher &operator=(const StderrCatcher &) = delete;
    StderrCatcher()
    {
        std::fflush(stderr);
        saved_ = dup(2);
        char name[] = "/tmp/kwsoak-stderr-XXXXXX";
        file_ = mkstemp(name);
        unlink(name);
        dup2(file_, 2);
#ifdef KW_SANITIZED
        // A sanitizer's report is for the person at the terminal, not for this catcher.
        __sanitizer_set_report_fd(reinterpret_cast<void *>(static_cast<intptr_t>(saved_)));
#endif
    }

    ~StderrCatcher()
    {
        std::fflush(stderr);
        dup2(saved_, 2);
#ifdef KW_SANITIZED
        __sanitizer_set_report_fd(reinterpret_cast<void *>(static_cast<intptr_t>(2)));
#endif
        close(saved_);
        close(file_);
    }

    // What was written since the last call.
    std::string take()
    {
        std::fflush(stderr);
        struct stat st
        {
        };
        fstat(file_, &st);
        if (st.st_size <= read_) return {};
        std::string text(static_cast<size_t>(st.st_size - read_), '\0');
        const ssize_t got = pread(file_, text.data(), text.size(), read_);
        read_ = st.st_size;
        text.resize(got > 0 ? static_cast<size_t>(got) : 0);
        return text;
    }

  private:
    int saved_ = -1;
    int file_ = -1;
    long long read_ = 0;
};

} // namespace kw::fuzz
