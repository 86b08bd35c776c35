#pragma once

#include "core/GameError.h"

#include <string>
#include <vector>

namespace kw {

// A table of texts indexed (language, row). An index outside the table is a run-time
// error, as every access by language relies on.
class TextTable
{
  public:
    TextTable(int languages, int rows)
        : languages_(languages), rows_(rows), cells_(static_cast<size_t>(languages * rows))
    {
    }
    std::string &operator()(int language, int row) { return cells_[offset(language, row)]; }
    const std::string &operator()(int language, int row) const { return cells_[offset(language, row)]; }
    int languages() const { return languages_; }
    int rows() const { return rows_; }

  private:
    size_t offset(int language, int row) const
    {
        if (language < 0 || language >= languages_ || row < 0 || row >= rows_)
            throw GameError("Subscript out of range");
        return static_cast<size_t>(language * rows_ + row);
    }
    int languages_;
    int rows_;
    std::vector<std::string> cells_;
};

} // namespace kw
