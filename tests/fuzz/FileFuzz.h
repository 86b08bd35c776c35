#pragma once

#include "fuzz/Mutator.h"
#include "fuzz/StderrCatcher.h"
#include "fuzz/Watchdog.h"
#include "support/Harness.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace kw::fuzz {

// Whether the game reads the variant as a text file: a regular file of sensible size.
bool readable(const Variant &v);

// The fields a reader gets from a variant, at most `max` of them: what the game's field
// reader yields before it runs out (nothing for a variant that is no regular file).
std::vector<std::string> fieldsOf(const Variant &v, size_t max);

// A whole App over a copy of the data tree, fed damaged variants of one file after another.
class FileFuzz : public ::testing::Test
{
  protected:
    void SetUp() override;
    void TearDown() override;

    // Puts variants of `good` at `path` one by one and runs `check` after each; the first
    // failing variant stops the run with the line that replays it.
    void fuzz(const std::string &file, const std::string &path, uint64_t defaultVariants,
              const std::function<void(const Variant &, uint64_t index)> &check);
    std::string dataFile(const std::string &rel) const { return data.file(rel); }
    std::string userFile(const std::string &name) const { return h->paths.resolve(name); }
    static std::string read(const std::string &path);
    // Unloads and shows a window again, so that its load step runs on the files as they are.
    static void reload(forms::Form &form);
    // Paints the window now and then, so that damaged captions are drawn as well as kept.
    static void paintNow(forms::Form &form, uint64_t index);
    // The board-sized fallback a load step takes when a step fails.
    static bool fellBack(const forms::Form &form) { return form.width() == 12000 && form.height() == 9000; }

    kw::test::DataCopy data;
    std::unique_ptr<kw::test::Harness> h;
    std::unique_ptr<App> app;
    std::unique_ptr<Watchdog> watchdog;
    // The game logs the damaged files it passes over; here that is the point.
    std::unique_ptr<StderrCatcher> quiet;
};

} // namespace kw::fuzz
