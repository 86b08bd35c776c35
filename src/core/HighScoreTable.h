#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kw {

class FieldReader;

// The two high-score tables of five rows each, best first: rows 0..4 Open Play (games without
// the computer), rows 5..9 games against the computer; and their file of 20 lines, a name line
// and a score line for each row in turn.
class HighScoreTable
{
  public:
    using Names = std::array<std::string, 11>; // element 10 is never used
    using Scores = std::array<int16_t, 11>;

    static constexpr int kRows = 10;
    static constexpr int kRowsPerTable = 5;

    // First and last row of a table.
    static constexpr int firstRow(bool againstComputer) { return againstComputer ? 5 : 0; }
    static constexpr int lastRow(bool againstComputer) { return firstRow(againstComputer) + 4; }

    // Reads the rows from the file's text, a name field then a score field for each row. Every
    // failure is passed over: the rows after a short file's end keep what they held, a score
    // too large for 16 bits keeps the old one, a score that is not a number reads as its
    // leading numeric value (0 when none). Returns how many rows from the top the text held
    // whole, name and score.
    static int read(FieldReader &reader, Names &names, Scores &scores);
    static int read(std::string_view text, Names &names, Scores &scores);

    // The 20 lines of the file, and the whole file with each line ended by CR LF.
    static std::vector<std::string> lines(const Names &names, const Scores &scores);
    static std::string write(const Names &names, const Scores &scores);
    // A name as its line holds it: as typed, or enclosed in double quotes (inner quotes doubled)
    // when the field reader would otherwise split or cut it (a comma, a leading quote, a line
    // end). A quoted name loses its outer blanks, as an unquoted one does on reading.
    static std::string nameLine(const std::string &name);
    // A score as its line holds it: a blank in place of a plus sign, the digits, a blank.
    static std::string scoreLine(int16_t score);
    // A score as the window lists it: a blank in place of a plus sign and the digits; 0 shows
    // as nothing.
    static std::string shownScore(int16_t score);

    // The score a finished game offers to its table, from the values of the four score boxes:
    // in open play the first of the highest values, none when no box holds more than 0;
    // against the computer the person's (box 1). None when it does not fit in 16 bits.
    static std::optional<int16_t> candidate(bool againstComputer, const std::array<double, 4> &boxValues);

    // Enters a score that is strictly greater than the table's last row: the rows from the entry
    // row down move one place, the last row's old entry is dropped, the entry row takes the
    // score and keeps its name until the new one is typed. Returns the entry row, or -1 when
    // the score does not enter (nothing is changed then).
    static int enter(Names &names, Scores &scores, bool againstComputer, int16_t score);
};

} // namespace kw
