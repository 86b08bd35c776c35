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

std::optional<QByteArray> readRegularFile(const std::string &path, std::size_t maxBytes)
{
    // Opened without waiting, then looked at: a pipe or a device in a data file's place is
    // refused before anything is read from it.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) return std::nullopt;
    std::optional<QByteArray> result;
    struct stat st
    {
    };
    if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && st.st_size >= 0 &&
        static_cast<std::size_t>(st.st_size) <= maxBytes) {
        QByteArray bytes(static_cast<qsizetype>(st.st_size), Qt::Uninitialized);
        qsizetype got = 0;
        bool failed = false;
        while (got < bytes.size()) {
            const ssize_t n = ::read(fd, bytes.data() + got, static_cast<size_t>(bytes.size() - got));
            if (n < 0 && errno == EINTR) continue;
            if (n <= 0) {
                failed = n < 0;
                break;
            }
            got += n;
        }
        // A file cut short while it was read is taken as it was found.
        if (!failed) {
            bytes.truncate(got);
            result = std::move(bytes);
        }
    }
    ::close(fd);
    return result;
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
    const auto bytes = readRegularFile(paths.resolve(gameName), kTextFileLimit);
    if (!bytes) throw GameError("File not found: " + gameName);
    reader_.emplace(std::string(bytes->constData(), static_cast<size_t>(bytes->size())));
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
