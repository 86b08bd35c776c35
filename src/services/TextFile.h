#pragma once

#include "core/FieldReader.h"

#include <QByteArray>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace kw {

class Paths;

// Largest files the game reads: anything bigger is damaged, not data.
inline constexpr std::size_t kTextFileLimit = 4 << 20;
inline constexpr std::size_t kPictureFileLimit = 32 << 20;
inline constexpr std::size_t kSoundFileLimit = 16 << 20;

// A regular file of at most maxBytes, open for reading. Nothing when the file is missing, is
// not a regular file (a folder, a named pipe, a device) or is larger. Never waits on a pipe or
// a device.
class RegularFile
{
  public:
    static std::optional<RegularFile> open(const std::string &path, std::size_t maxBytes);
    RegularFile(RegularFile &&other) noexcept;
    RegularFile &operator=(RegularFile &&) = delete;
    ~RegularFile();

    int fd() const { return fd_; }
    // The size found when it was opened.
    qsizetype size() const { return size_; }
    // The whole content from its start; nothing when it cannot be read.
    std::optional<QByteArray> readAll() const;
    std::optional<std::string> readAllText() const;

  private:
    // Reads up to size() bytes into `to`: how many, or -1 on a failure.
    qsizetype readInto(char *to) const;
    RegularFile(int fd, qsizetype size) : fd_(fd), size_(size) {}
    int fd_;
    qsizetype size_;
};

// The whole content of a regular file of at most maxBytes, as RegularFile opens it.
std::optional<QByteArray> readRegularFile(const std::string &path, std::size_t maxBytes);

// Makes bytes the whole content of path: written to a temporary file in the same folder,
// every write checked, and renamed over the old file only when all of it is on disk. A link to
// a regular file is written through, to that file; anything else that is not a regular file (a
// device, a pipe, a folder, a link to one of those, a dangling link) is never replaced. False
// on any failure, with the reason in `why` when given, and then the old file stays exactly as
// it was. A save that succeeds removes the temporary files that killed saves of the same file
// left beside it.
bool writeWholeFile(const std::string &path, std::string_view bytes, std::string *why = nullptr);

// A file opened for sequential input: the whole text, read field by field.
class InputFile
{
  public:
    // Throws GameError when the file cannot be opened. A line of a file in the user's folder
    // that is not UTF-8 was written by an older installation in Windows-1252 and is read so.
    InputFile(const Paths &paths, const std::string &gameName);
    InputFile(const InputFile &) = delete;
    // Whether the file is there to be opened.
    static bool exists(const Paths &paths, const std::string &gameName);
    InputFile &operator=(const InputFile &) = delete;
    FieldReader &reader() { return *reader_; }
    std::string readField() { return reader_->readField(); }
    int16_t readInt16() { return reader_->readInt16(); }

  private:
    std::optional<FieldReader> reader_;
};

// A file opened for output: lines are gathered and written whole on close() with
// writeWholeFile, so a failed write leaves the old file intact.
class OutputFile
{
  public:
    OutputFile(const Paths &paths, const std::string &gameName);
    ~OutputFile() = default;
    void printLine(const std::string &line) { text_ += line + "\r\n"; }
    // Throws GameError when the file cannot be written; the old file is then untouched.
    void close();

  private:
    std::string path_;
    std::string text_;
    bool closed_ = false;
};

} // namespace kw
