#include "services/TextFile.h"

#include "core/GameError.h"
#include "services/Paths.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>
#include <cerrno>
#include <fcntl.h>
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

bool writeWholeFile(const std::string &path, std::string_view bytes)
{
    const QString file = QString::fromStdString(path);
    QDir().mkpath(QFileInfo(file).absolutePath());
    QSaveFile out(file);
    // Unbuffered, so every write reaches the file now and reports its own failure: a failed
    // flush inside commit() would otherwise still rename a short file over the old one.
    if (!out.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) return false;
    const char *p = bytes.data();
    qint64 left = static_cast<qint64>(bytes.size());
    while (left > 0) {
        const qint64 n = out.write(p, left);
        if (n <= 0) {
            out.cancelWriting();
            return false;
        }
        p += n;
        left -= n;
    }
    if (!out.flush() || out.error() != QFileDevice::NoError) {
        out.cancelWriting();
        return false;
    }
    return out.commit();
}

InputFile::InputFile(const Paths &paths, const std::string &gameName)
{
    const std::optional<RegularFile> file = RegularFile::open(paths.resolve(gameName), kTextFileLimit);
    std::optional<std::string> text = file ? file->readAllText() : std::nullopt;
    if (!text) throw GameError("File not found: " + gameName);
    reader_.emplace(std::move(*text));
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
    if (!writeWholeFile(path_, text_)) throw GameError("Cannot write " + path_);
}

} // namespace kw
