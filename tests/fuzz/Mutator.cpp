/*
 * Turns the bytes of a good file into a damaged variant and puts that variant on disk. A Mutator
 * draws each of its choices from one generator, so its seed together with the good bytes settles
 * the variant. Adding, dropping or reordering a draw therefore changes what existing seeds
 * produce. The variant carries either damaged bytes or a kind of non-file, and the free function
 * place() makes the path match it.
 */
#include "fuzz/Mutator.h"

#include <array>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string_view>
#include <sys/stat.h>
#include <unistd.h>

namespace kw::fuzz {
namespace {

namespace fs = std::filesystem;

// Numbers at and beyond every edge the readers have: 16-bit limits, the board's 0..100,
// the language index 0..18, halves, exponents and texts that only start like numbers.
constexpr std::array<std::string_view, 30> kNumbers = {
    "0",     "-1",    "1",      "18",     "19",    "100",        "101",
    "32767", "32768", "-32768", "-32769", "65536", "2147483648", "99999999999999999999999",
    "1e5",   "1e308", "-1e308", "2.5",    "3.5",   "-0.5",       "32767.5",
    "NaN",   "inf",   "0x10",   "+3",     "1,5",   "\xd9\xa3",   "12abc"};

// Compares directly, since std::isdigit is undefined for the negative char values that damaged
// bytes can have.
bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

} // namespace

bool unreadableIsRead()
{
    return geteuid() == 0;
}

// Different indices under one run seed and file always get different seeds: the index is added to
// a fixed term, and multiplying by an odd constant modulo 2^64 maps no two values to one.
uint64_t variantSeed(uint64_t runSeed, const std::string &file, uint64_t index)
{
    uint64_t h = 1469598103934665603ull ^ runSeed;
    // Taken as unsigned char so that bytes from 0x80 up are not sign-extended where char is
    // signed.
    for (unsigned char c : file)
        h = (h ^ c) * 1099511628211ull;
    h ^= index + 0x9E3779B97F4A7C15ull + (h << 6) + (h >> 2);
    return h * 0xBF58476D1CE4E5B9ull;
}

// An empty text is allowed in every case, because below(0) gives 0 and place(s) may return the end
// position. A step can leave the text unchanged and still add its name to `how`.
void Mutator::mutateOnce(std::string &s, std::string &how)
{
    switch (below(13)) {
    case 0: { // truncation
        s.resize(place(s));
        how += "truncate;";
        break;
    }
    case 1: { // random bytes over the text
        const uint64_t n = 1 + below(16);
        for (uint64_t i = 0; i < n && !s.empty(); ++i)
            s[below(s.size())] = static_cast<char>(below(256));
        how += "random bytes;";
        break;
    }
    case 2: { // NUL bytes
        const uint64_t n = 1 + below(8);
        for (uint64_t i = 0; i < n; ++i)
            s.insert(place(s), 1, '\0');
        how += "NUL;";
        break;
    }
    case 3: { // a huge line or field
        const size_t len = static_cast<size_t>(chance(10) ? 1000000 + below(2000000) : 1000 + below(100000));
        s.insert(place(s), std::string(len, chance(50) ? 'x' : ' '));
        how += "huge field;";
        break;
    }
    case 4: { // an unbalanced quote
        s.insert(place(s), 1, '"');
        how += "quote;";
        break;
    }
    case 5: { // line ends: LF only, CR only, or doubled
        std::string out;
        const uint64_t mode = below(3);
        for (size_t i = 0; i < s.size(); ++i) {
            if (s[i] == '\r' && i + 1 < s.size() && s[i + 1] == '\n') {
                out += mode == 0 ? "\n" : mode == 1 ? "\r" : "\r\n\r\n";
                // Skips the LF of the pair just handled. In mode 0, "a\r\nb\nc" becomes
                // "a\nb\r\nc": a lone LF grows into CR LF in every mode.
                ++i;
            } else if (s[i] == '\n') {
                out += "\r\n";
            } else {
                out += s[i];
            }
        }
        s = std::move(out);
        how += "line ends;";
        break;
    }
    case 6: { // bytes that are not UTF-8
        static constexpr std::array<std::string_view, 6> bad = {
            "\xff", "\xc0\x80", "\x80\x80", "\xed\xa0\x80", "\xf8\x88\x80\x80\x80", "\xef\xbb\xbf"};
        s.insert(place(s), bad[below(bad.size())]);
        how += "not UTF-8;";
        break;
    }
    case 7: { // a number out of range
        size_t at = place(s);
        while (at < s.size() && !isDigit(s[at]))
            ++at;
        size_t end = at;
        while (end < s.size() && isDigit(s[end]))
            ++end;
        // Starting inside a number replaces only its tail: "120" from position 1 with "-1" gives
        // "1-1". With no digit ahead, `at` and `end` are both the size and the number is appended.
        s.replace(at, end - at, kNumbers[below(kNumbers.size())]);
        how += "number;";
        break;
    }
    case 8: { // a range cut out
        const size_t at = place(s);
        s.erase(at, static_cast<size_t>(below(s.size() - at + 1)));
        how += "cut;";
        break;
    }
    case 9: { // a range repeated
        const size_t at = place(s);
        const std::string piece = s.substr(at, static_cast<size_t>(below(s.size() - at + 1)));
        s.insert(place(s), piece);
        how += "repeat;";
        break;
    }
    case 10: { // separators added or taken away
        static constexpr std::array<char, 5> seps = {',', '\r', '\n', ' ', '\t'};
        if (chance(50)) {
            s.insert(place(s), 1, seps[below(seps.size())]);
        } else {
            // Gives up after 16 misses, so a text with few separators may keep them all.
            for (int tries = 0; tries < 16 && !s.empty(); ++tries) {
                const size_t at = static_cast<size_t>(below(s.size()));
                if (s[at] == ',' || s[at] == '\r' || s[at] == '\n') {
                    s.erase(at, 1);
                    break;
                }
            }
        }
        how += "separator;";
        break;
    }
    case 11: { // a binary number at the edges of its range, in a picture's header above all
        static constexpr std::array<uint32_t, 10> edges = {
            0, 1, 0x7fff, 0x8000, 0xffff, 0x10000, 0x7fffffff, 0x80000000, 0xffffffff, 0x4000 + 1};
        const size_t width = chance(50) ? 4 : 2;
        const size_t at = static_cast<size_t>(chance(75) ? below(std::min<size_t>(s.size(), 64)) : place(s));
        const uint32_t value = edges[below(edges.size())];
        // Overwrites low byte first and never lengthens the text; 0x8000 in two bytes is 00 80,
        // and 0x10000 in two bytes is 00 00.
        for (size_t i = 0; i < width && at + i < s.size(); ++i)
            s[at + i] = static_cast<char>((value >> (8 * i)) & 0xff);
        how += "binary number;";
        break;
    }
    default: { // empty
        s.clear();
        how += "empty;";
        break;
    }
    }
}

Variant Mutator::next(const std::string &good)
{
    Variant v;
    const uint64_t roll = below(100);
    v.bytes = good;
    if (roll < 3) {
        // Yields 1 to 7, every Standing but Bytes, which must stay first in the enum; a new value
        // needs the 7 raised.
        v.standing = static_cast<Standing>(1 + below(7));
        v.how = "not a readable regular file";
        return v;
    }
    const uint64_t ops = 1 + below(3);
    // Each mutation works on the result of the one before, and `how` lists them in that order.
    for (uint64_t i = 0; i < ops; ++i)
        mutateOnce(v.bytes, v.how);
    return v;
}

void place(const std::string &path, const Variant &v)
{
    std::error_code ec;
    // Removes a link itself, not its target. Without this, writing would follow an old link or
    // open an old pipe.
    fs::remove_all(path, ec);
    switch (v.standing) {
    case Standing::Bytes:
        std::ofstream(path, std::ios::binary)
            .write(v.bytes.data(), static_cast<std::streamsize>(v.bytes.size()));
        break;
    case Standing::Missing:
        break;
    case Standing::Folder:
        fs::create_directory(path, ec);
        break;
    case Standing::DanglingLink:
        fs::create_symlink(path + ".nowhere", path, ec);
        break;
    case Standing::LinkLoop:
        fs::create_symlink(path, path, ec);
        break;
    case Standing::Pipe:
        // With no writer, a plain blocking open for reading waits here forever.
        mkfifo(path.c_str(), 0600);
        break;
    case Standing::Device:
        // Reading this to the end never finishes, as /dev/zero has no end.
        fs::create_symlink("/dev/zero", path, ec);
        break;
    case Standing::Unreadable:
        std::ofstream(path, std::ios::binary)
            .write(v.bytes.data(), static_cast<std::streamsize>(v.bytes.size()));
        // Comes after the writing, since a file without permissions could not be opened for it;
        // the temporary stream has already closed.
        chmod(path.c_str(), 0);
        break;
    }
}

// Unset variables keep the defaults, but text that doesn't start with a number converts to 0, so
// an empty KW_FUZZ_ONLY means index 0, not -1.
RunSettings RunSettings::fromEnvironment(uint64_t defaultVariants)
{
    RunSettings r{defaultVariants, 1, -1};
    if (const char *v = std::getenv("KW_FUZZ_VARIANTS")) r.variants = std::strtoull(v, nullptr, 10);
    if (const char *v = std::getenv("KW_FUZZ_SEED")) r.seed = std::strtoull(v, nullptr, 10);
    if (const char *v = std::getenv("KW_FUZZ_ONLY")) r.only = std::strtoll(v, nullptr, 10);
    return r;
}

} // namespace kw::fuzz
