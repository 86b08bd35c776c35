/*
 * Turns a game into 215 text lines and back, a line's position being its only key. write() joins
 * what lines() builds; the text form of read() wraps its input in a FieldReader for the other
 * form, which collects every line as a 16-bit value before filling and checking a local SavedGame.
 * Writer and reader rely on the same fixed order, so a line moved in one must move in the other.
 */
#include "core/SavedGame.h"

#include "core/FieldReader.h"
#include "core/Numeric.h"

#include <vector>

namespace kw {
namespace {

// A blank caption stays empty, while text without digits gives "0"; "20.5" gives "20", as halves
// round to even.
std::string wholeNumber(const std::string &caption)
{
    if (caption.find_first_not_of(" \t") == std::string::npos) return "";
    return std::to_string(static_cast<long long>(roundHalfEven(leadingValue(caption))));
}

std::optional<SavedGame> refuse(std::string *why, const std::string &reason)
{
    if (why) *why = reason;
    return std::nullopt;
}

} // namespace

std::vector<std::string> SavedGame::lines(const std::array<int16_t, 101> &board, int16_t numPlayers,
                                          int16_t computerLevel, int16_t turnCounter,
                                          const Captions &captions, int16_t timeAllowed, int16_t soundOn,
                                          int16_t hideDesktop)
{
    std::vector<std::string> out;
    out.reserve(kLines);
    for (int n = 1; n <= 100; ++n) {
        out.push_back(std::to_string(n));
        out.push_back(std::to_string(board[static_cast<size_t>(n)]));
    }
    out.push_back(std::to_string(numPlayers));
    out.push_back(std::to_string(computerLevel));
    out.push_back(std::to_string(turnCounter));
    out.push_back(wholeNumber(captions.target));
    for (const std::string &s : captions.scores)
        out.push_back(wholeNumber(s));
    out.push_back(std::to_string(timeAllowed));
    for (const std::string &s : captions.clocks)
        out.push_back(wholeNumber(s));
    out.push_back(std::to_string(soundOn));
    out.push_back(std::to_string(hideDesktop));
    return out;
}

std::string SavedGame::write(const std::array<int16_t, 101> &board, int16_t numPlayers, int16_t computerLevel,
                             int16_t turnCounter, const Captions &captions, int16_t timeAllowed,
                             int16_t soundOn, int16_t hideDesktop)
{
    std::string text;
    // The last line gets its CR LF too, and an empty caption still takes up a line, so later
    // positions do not shift.
    for (const std::string &line :
         lines(board, numPlayers, computerLevel, turnCounter, captions, timeAllowed, soundOn, hideDesktop))
        text += line + "\r\n";
    return text;
}

std::optional<SavedGame> SavedGame::read(std::string_view text, std::string *why)
{
    FieldReader reader{std::string(text)};
    return read(reader, why);
}

std::optional<SavedGame> SavedGame::read(FieldReader &reader, std::string *why)
{
    std::vector<int16_t> v;
    v.reserve(kLines);
    // Counting from 1 lets the reason name the failing line; i - 1 is how many were read before
    // the text ran out.
    for (int i = 1; i <= kLines; ++i) {
        if (!reader.hasField()) return refuse(why, "only " + std::to_string(i - 1) + " lines");
        try {
            v.push_back(reader.readInt16());
        } catch (const std::exception &) {
            return refuse(why, "line " + std::to_string(i) + " does not fit in 16 bits");
        }
    }
    auto at = [&v](int line) { return v[static_cast<size_t>(line - 1)]; };

    SavedGame g;
    g.numPlayers = at(201);
    g.computerLevel = at(202);
    g.turnCounter = at(203);
    for (int i = 1; i <= 4; ++i) {
        g.scores[static_cast<size_t>(i)] = at(204 + i);
        g.clocks[static_cast<size_t>(i)] = at(209 + i);
    }
    g.timeAllowed = at(209);
    g.soundOn = at(214);
    g.hideDesktop = at(215);

    if (g.numPlayers < 1 || g.numPlayers > 4) return refuse(why, "players out of range");
    if (g.computerLevel < 0 || g.computerLevel > 3) return refuse(why, "computer level out of range");
    if (g.computerLevel != 0 && g.numPlayers != 2) return refuse(why, "a computer game needs two players");
    if (g.turnCounter < 1) return refuse(why, "turn counter below 1");
    if (g.timeAllowed != 0 && (g.timeAllowed < 5 || g.timeAllowed > 9999))
        return refuse(why, "time allowed out of range");
    if ((g.soundOn != 0 && g.soundOn != 1) || (g.hideDesktop != 0 && g.hideDesktop != 1))
        return refuse(why, "sound or backdrop setting not 0 or 1");
    for (int n = 1; n <= 100; ++n) {
        const int16_t owner = at(2 * n);
        if (owner < 0 || owner > g.numPlayers)
            return refuse(why, "owner of " + std::to_string(n) + " out of range");
        g.board[static_cast<size_t>(n)] = owner;
    }
    return g;
}

} // namespace kw
