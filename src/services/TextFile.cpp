#include "services/TextFile.h"

#include "core/GameError.h"
#include "services/Paths.h"

#include <QDir>
#include <QFileInfo>
#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace kw {

std::optional<RegularFile> RegularFile::open(const std::string &path, std::size_t maxBytes)
{
    // Opened without waiting, then looked at: a pipe or a device in a data file's place is
    // refused before anything is read from it.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) return std::nullopt;
    struct stat st
    {
    };
    if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && st.st_size >= 0 &&
        static_cast<std::size_t>(st.st_size) <= maxBytes)
        return RegularFile(fd, static_cast<qsizetype>(st.st_size));
    ::close(fd);
    return std::nullopt;
}

RegularFile::RegularFile(RegularFile &&other) noexcept : fd_(other.fd_), size_(other.size_)
{
    other.fd_ = -1;
}

RegularFile::~RegularFile()
{
    if (fd_ >= 0) ::close(fd_);
}

qsizetype RegularFile::readInto(char *to) const
{
    qsizetype got = 0;
    while (got < size_) {
        const ssize_t n = ::pread(fd_, to + got, static_cast<size_t>(size_ - got), got);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return -1;
        if (n == 0) break;
        got += n;
    }
    return got;
}

// A file cut short while it was read is taken as it was found.
std::optional<QByteArray> RegularFile::readAll() const
{
    QByteArray bytes(size_, Qt::Uninitialized);
    const qsizetype got = readInto(bytes.data());
    if (got < 0) return std::nullopt;
    bytes.truncate(got);
    return bytes;
}

std::optional<std::string> RegularFile::readAllText() const
{
    std::string text(static_cast<size_t>(size_), '\0');
    const qsizetype got = readInto(text.data());
    if (got < 0) return std::nullopt;
    text.resize(static_cast<size_t>(got));
    return text;
}

std::optional<QByteArray> readRegularFile(const std::string &path, std::size_t maxBytes)
{
    const std::optional<RegularFile> file = RegularFile::open(path, maxBytes);
    if (!file) return std::nullopt;
    return file->readAll();
}

namespace {

bool fail(std::string *why, std::string reason)
{
    if (why) *why = std::move(reason);
    return false;
}

// The file a save of path replaces: path itself when it is a regular file or not there yet,
// the regular file at the end of its links when it is a link. Nothing (and the reason) for
// anything else, so that a save never puts a file in the place of a device, a pipe or a folder,
// nor creates one where a dangling link points.
std::optional<std::string> saveTarget(const std::string &path, std::string *why)
{
    struct stat st
    {
    };
    if (::lstat(path.c_str(), &st) != 0) {
        if (errno == ENOENT) return path;
        fail(why, std::strerror(errno));
        return std::nullopt;
    }
    if (S_ISREG(st.st_mode)) return path;
    if (!S_ISLNK(st.st_mode)) {
        fail(why, "not a regular file");
        return std::nullopt;
    }
    char *real = ::realpath(path.c_str(), nullptr);
    const bool regular = real && ::stat(real, &st) == 0 && S_ISREG(st.st_mode);
    std::string target = real ? real : "";
    std::free(real);
    if (!regular) {
        fail(why, "a link to no regular file");
        return std::nullopt;
    }
    return target;
}

// A save's temporary file is the target's name, this mark and six random characters, so that
// nothing of the user's own can be taken for one.
constexpr std::string_view kTempMark = ".kwsave-";

// A save killed before its rename leaves its temporary file beside the real one. The writer
// holds a lock on its temporary file until the rename, so one that can be locked belongs to no
// running save, of this copy of the game or another.
void removeLeftovers(const std::string &target)
{
    const std::filesystem::path file(target);
    const std::string prefix = file.filename().string() + std::string(kTempMark);
    std::error_code ec;
    for (const auto &entry : std::filesystem::directory_iterator(file.parent_path(), ec)) {
        const std::string name = entry.path().filename().string();
        if (name.size() != prefix.size() + 6 || name.compare(0, prefix.size(), prefix) != 0) continue;
        const int fd =
            ::open(entry.path().c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
        if (fd < 0) continue;
        struct stat st
        {
        };
        if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && ::flock(fd, LOCK_EX | LOCK_NB) == 0)
            ::unlink(entry.path().c_str());
        ::close(fd);
    }
}

// The permissions the new file gets: the old file's, or those of any new file under the umask.
mode_t permissionsFor(const std::string &target)
{
    struct stat st
    {
    };
    if (::stat(target.c_str(), &st) == 0) return st.st_mode & 07777;
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
}

bool isUtf8(std::string_view s)
{
    size_t i = 0;
    while (i < s.size()) {
        const auto c = static_cast<unsigned char>(s[i]);
        if (c < 0x80) {
            ++i;
            continue;
        }
        // Lead bytes that can start a shortest-form sequence, up to U+10FFFF.
        const size_t len = c >= 0xC2 && c <= 0xDF   ? 2
                           : c >= 0xE0 && c <= 0xEF ? 3
                           : c >= 0xF0 && c <= 0xF4 ? 4
                                                    : 0;
        if (len == 0 || s.size() - i < len) return false;
        uint32_t cp = c & (0x7F >> len);
        for (size_t k = 1; k < len; ++k) {
            const auto b = static_cast<unsigned char>(s[i + k]);
            if ((b & 0xC0) != 0x80) return false;
            cp = (cp << 6) | (b & 0x3F);
        }
        if ((len == 3 && (cp < 0x800 || (cp >= 0xD800 && cp <= 0xDFFF))) ||
            (len == 4 && (cp < 0x10000 || cp > 0x10FFFF)))
            return false;
        i += len;
    }
    return true;
}

void appendUtf8(std::string &to, uint32_t cp)
{
    if (cp < 0x80) {
        to += static_cast<char>(cp);
    } else if (cp < 0x800) {
        to += static_cast<char>(0xC0 | (cp >> 6));
        to += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        to += static_cast<char>(0xE0 | (cp >> 12));
        to += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        to += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

// Windows-1252 bytes 0x80..0x9F; the five it leaves unassigned stand for the C1 controls of
// the same value, as Windows reads them. 0xA0..0xFF are U+00A0..U+00FF.
constexpr std::array<uint16_t, 32> kCp1252High = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

// Earlier installations wrote 8-bit text; a file that this program rewrote may hold both kinds
// of line, so each line is taken as it is when it is UTF-8 and read as Windows-1252 otherwise.
std::string userFileText(std::string_view bytes)
{
    std::string text;
    text.reserve(bytes.size());
    size_t from = 0;
    while (from < bytes.size()) {
        // Line ends never occur inside a UTF-8 sequence, so the lines can be cut at either.
        const size_t end = std::min(bytes.find_first_of("\r\n", from), bytes.size() - 1) + 1;
        const std::string_view line = bytes.substr(from, end - from);
        if (isUtf8(line)) {
            text += line;
        } else {
            for (const char ch : line) {
                const auto c = static_cast<unsigned char>(ch);
                appendUtf8(text, c >= 0x80 && c < 0xA0 ? kCp1252High[c - 0x80] : c);
            }
        }
        from = end;
    }
    return text;
}

} // namespace

bool writeWholeFile(const std::string &path, std::string_view bytes, std::string *why)
{
    QDir().mkpath(QFileInfo(QString::fromStdString(path)).absolutePath());
    const std::optional<std::string> target = saveTarget(path, why);
    if (!target) return false;
    std::string temp = *target + std::string(kTempMark) + "XXXXXX";
    const int fd = ::mkostemp(temp.data(), O_CLOEXEC);
    if (fd < 0) return fail(why, std::strerror(errno));
    const auto abandon = [&](int error) {
        ::close(fd);
        ::unlink(temp.c_str());
        return fail(why, std::strerror(error));
    };
    if (::flock(fd, LOCK_EX) != 0 || ::fchmod(fd, permissionsFor(*target)) != 0) return abandon(errno);
    // Every write is checked (a full disk or a file-size limit fails one), and the data is on
    // the disk before the rename, so the old file is replaced only by a whole new one.
    const char *p = bytes.data();
    size_t left = bytes.size();
    while (left > 0) {
        const ssize_t n = ::write(fd, p, left);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return abandon(n < 0 ? errno : ENOSPC);
        p += n;
        left -= static_cast<size_t>(n);
    }
    if (::fsync(fd) != 0) return abandon(errno);
    if (::rename(temp.c_str(), target->c_str()) != 0) return abandon(errno);
    ::close(fd);
    removeLeftovers(*target);
    return true;
}

InputFile::InputFile(const Paths &paths, const std::string &gameName)
{
    const std::optional<RegularFile> file = RegularFile::open(paths.resolve(gameName), kTextFileLimit);
    std::optional<std::string> text = file ? file->readAllText() : std::nullopt;
    if (!text) throw GameError("File not found: " + gameName);
    reader_.emplace(Paths::isUserFile(gameName) ? userFileText(*text) : std::move(*text));
}

bool InputFile::exists(const Paths &paths, const std::string &gameName)
{
    return QFileInfo(QString::fromStdString(paths.resolve(gameName))).isFile();
}

OutputFile::OutputFile(const Paths &paths, const std::string &gameName) : path_(paths.resolve(gameName)) {}

void OutputFile::close()
{
    if (closed_) return;
    closed_ = true;
    std::string why;
    if (!writeWholeFile(path_, text_, &why)) throw GameError("Cannot write " + path_ + ": " + why);
}

} // namespace kw
