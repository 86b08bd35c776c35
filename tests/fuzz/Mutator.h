#pragma once

#include <cstdint>
#include <random>
#include <string>

namespace kw::fuzz {

// What stands where the game expects a file: bytes, nothing, or something that is not a
// regular file at all.
enum class Standing { Bytes, Missing, Folder, DanglingLink, LinkLoop, Pipe, Device, Unreadable };

// An unreadable file is read all the same by the superuser.
bool unreadableIsRead();

struct Variant
{
    Standing standing = Standing::Bytes;
    std::string bytes; // for an unreadable file too
    std::string how;   // the mutations applied, for failure messages
};

// Seeded damage to a good file: truncations, random bytes, NUL bytes, huge lines and
// fields, unbalanced quotes, changed line ends, bytes that are not UTF-8, numbers out of
// every range (as text, and as binary in a header), and now and then no regular file at all.
class Mutator
{
  public:
    explicit Mutator(uint64_t seed) : rng_(seed) {}
    Variant next(const std::string &good);
    uint64_t below(uint64_t n) { return n ? std::uniform_int_distribution<uint64_t>(0, n - 1)(rng_) : 0; }
    bool chance(int percent) { return below(100) < static_cast<uint64_t>(percent); }

  private:
    void mutateOnce(std::string &s, std::string &how);
    size_t place(const std::string &s) { return static_cast<size_t>(below(s.size() + 1)); }
    std::mt19937_64 rng_;
};

// The seed of variant `index` of a file, so that any one variant can be made again alone.
uint64_t variantSeed(uint64_t runSeed, const std::string &file, uint64_t index);

// Puts the variant at `path`, replacing whatever stood there.
void place(const std::string &path, const Variant &v);

// Settings of a run from the environment: KW_FUZZ_VARIANTS (per file), KW_FUZZ_SEED,
// KW_FUZZ_ONLY (one variant index to replay).
struct RunSettings
{
    uint64_t variants;
    uint64_t seed;
    int64_t only; // -1: every variant
    static RunSettings fromEnvironment(uint64_t defaultVariants);
};

} // namespace kw::fuzz
