#pragma once

#include "core/FieldReader.h"

#include <optional>
#include <string>

namespace kw {

class Paths;

// A file opened for sequential input: the whole text, read field by field.
class InputFile
{
  public:
    // Throws GameError when the file cannot be opened.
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

// A file opened for output: lines are gathered and written whole on close(), through a
// temporary file renamed over the old one, so a failed write leaves the old file intact.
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
