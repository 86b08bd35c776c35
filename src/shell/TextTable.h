#pragma once

#include "core/GameError.h"

#include <string>
#include <vector>

namespace kw {

// A table of texts indexed (language, row). An index outside the table is a run-time
// error, as every access by language relies on. Only the cells that were ever written take
// memory: the tables are sized for 19 languages, and the game fills seven.
class TextTable
{
  public:
    TextTable(int languages, int rows)
        : languages_(languages), rows_(rows), cells_(static_cast<size_t>(languages))
    {
    }

    const std::string &operator()(int language, int row) const
    {
        check(language, row);
        const auto &column = cells_[static_cast<size_t>(language)];
        return static_cast<size_t>(row) < column.size() ? column[static_cast<size_t>(row)] : empty();
    }
    void set(int language, int row, std::string text)
    {
        check(language, row);
        auto &column = cells_[static_cast<size_t>(language)];
        if (static_cast<size_t>(row) >= column.size()) column.resize(static_cast<size_t>(row) + 1);
        column[static_cast<size_t>(row)] = std::move(text);
    }
    int languages() const { return languages_; }
    int rows() const { return rows_; }

  private:
    void check(int language, int row) const
    {
        if (language < 0 || language >= languages_ || row < 0 || row >= rows_)
            throw GameError("Subscript out of range");
    }
    static const std::string &empty()
    {
        static const std::string none;
        return none;
    }
    int languages_;
    int rows_;
    std::vector<std::vector<std::string>> cells_; // per language, rows 0..the last written
};

} // namespace kw
