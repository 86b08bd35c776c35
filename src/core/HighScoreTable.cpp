/*
 * Reads, ranks and writes the two score tables, held by the caller as two arrays that share a row
 * index. Text is parsed through FieldReader, and names are written so that this reader gives them
 * back whole. After a game, candidate picks the score on offer and enter makes room for it.
 */
#include "core/HighScoreTable.h"

#include "core/FieldReader.h"
#include "core/Numeric.h"

namespace kw {

int HighScoreTable::read(std::string_view text, Names &names, Scores &scores)
{
    FieldReader reader{std::string(text)};
    return read(reader, names, scores);
}

int HighScoreTable::read(FieldReader &reader, Names &names, Scores &scores)
{
    for (int row = 0; row < kRows; ++row) {
        const auto i = static_cast<size_t>(row);
        if (!reader.hasField()) return row;
        names[i] = reader.readField();
        // A text that ends after a name has already replaced that row's name, yet the row is not
        // counted.
        if (!reader.hasField()) return row;
        const double value = reader.readNumber();
        try {
            scores[i] = toInt16Checked(value);
        } catch (const std::exception &) {
            // Too large for a score: the row keeps its old one.
        }
    }
    return kRows;
}

std::string HighScoreTable::nameLine(const std::string &name)
{
    const auto first = name.find_first_not_of(" \t");
    if (first == std::string::npos) return name;
    // A quote further inside needs no quoting, as the reader looks for one only at a field's
    // start: Al "Bo" stays bare, "Al" Bo becomes """Al"" Bo".
    const bool quote = name[first] == '"' || name.find_first_of(",\r\n") != std::string::npos;
    if (!quote) return name;
    const auto last = name.find_last_not_of(" \t");
    std::string line = "\"";
    for (char ch : name.substr(first, last - first + 1)) {
        line += ch;
        if (ch == '"') line += '"';
    }
    return line + "\"";
}

std::string HighScoreTable::scoreLine(int16_t score)
{
    return (score < 0 ? "" : " ") + std::to_string(score) + " ";
}

std::string HighScoreTable::shownScore(int16_t score)
{
    if (score == 0) return "";
    return (score < 0 ? "" : " ") + std::to_string(score);
}

std::vector<std::string> HighScoreTable::lines(const Names &names, const Scores &scores)
{
    std::vector<std::string> out;
    for (int row = 0; row < kRows; ++row) {
        const auto i = static_cast<size_t>(row);
        out.push_back(nameLine(names[i]));
        out.push_back(scoreLine(scores[i]));
    }
    return out;
}

std::string HighScoreTable::write(const Names &names, const Scores &scores)
{
    std::string text;
    for (const std::string &line : lines(names, scores))
        text += line + "\r\n";
    return text;
}

std::optional<int16_t> HighScoreTable::candidate(bool againstComputer, const std::array<double, 4> &boxValues)
{
    double value = boxValues[0];
    // Against the computer, box 1 is offered even at 0 or less, and enter decides.
    if (!againstComputer) {
        for (double v : boxValues)
            if (v > value) value = v;
        if (!(value > 0)) return std::nullopt;
    }
    try {
        return toInt16Checked(value);
    } catch (const std::exception &) {
        return std::nullopt;
    }
}

int HighScoreTable::enter(Names &names, Scores &scores, bool againstComputer, int16_t score)
{
    const int first = firstRow(againstComputer);
    const int last = lastRow(againstComputer);
    // Beating the last row guarantees that the search below stops inside the table.
    if (!(score > scores[static_cast<size_t>(last)])) return -1;
    int r = first;
    while (!(score > scores[static_cast<size_t>(r)]))
        ++r;
    // Works from the bottom up so that no row is overwritten before it is copied. With 50, 40, 30,
    // 20, 10 a new 30 lands in the fourth row, below its equal; 20 moves to the fifth and 10 is
    // lost.
    for (int i = last; i > r; --i) {
        names[static_cast<size_t>(i)] = names[static_cast<size_t>(i - 1)];
        scores[static_cast<size_t>(i)] = scores[static_cast<size_t>(i - 1)];
    }
    scores[static_cast<size_t>(r)] = score;
    return r;
}

} // namespace kw
