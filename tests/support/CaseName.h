#pragma once

// Names for the cases of parameterised tests. Google Test takes only letters, digits and '_',
// and a case's name is how `ctest -R` picks it out, so it must read well and never change from
// run to run (the printed value of a case may hold padding bytes or a pointer).

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdio>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace kw::test {

// A language set by its number in the language setting; past Welsh the sets have no texts.
inline std::string languageName(int set)
{
    static constexpr std::array<const char *, 7> kNames{"english", "french", "german", "spanish",
                                                        "italian", "dutch",  "welsh"};
    return set >= 0 && set < static_cast<int>(kNames.size()) ? kNames[set] : "set" + std::to_string(set);
}

// Prose: each run of other characters becomes one '_'.
inline std::string wordsName(std::string_view text)
{
    std::string name;
    for (unsigned char c : text) {
        if (std::isalnum(c))
            name += static_cast<char>(c);
        else if (!name.empty() && name.back() != '_')
            name += '_';
    }
    while (!name.empty() && name.back() == '_')
        name.pop_back();
    return name;
}

// A text typed or stored as it stands, where every character counts: each other character is
// spelt out between '_', so " 2" and "2", or "3\r\n" and "3", keep apart.
inline std::string textName(std::string_view text)
{
    if (text.empty()) return "empty";
    std::string name;
    bool word = false; // the last piece was letters and digits
    const auto piece = [&](const std::string &p, bool isWord) {
        if (!name.empty() && !(word && isWord)) name += '_';
        name += p;
        word = isWord;
    };
    // Characters the tests' texts hold, by name; any other is spelt by its code.
    static constexpr std::array<std::pair<char, const char *>, 7> kSpelt{{{' ', "space"},
                                                                          {'\r', "cr"},
                                                                          {'\n', "lf"},
                                                                          {'-', "minus"},
                                                                          {'.', "dot"},
                                                                          {'"', "quote"},
                                                                          {'&', "amp"}}};
    for (unsigned char c : text) {
        if (std::isalnum(c)) {
            piece(std::string(1, static_cast<char>(c)), true);
            continue;
        }
        const auto spelt =
            std::find_if(kSpelt.begin(), kSpelt.end(), [c](const auto &s) { return s.first == c; });
        if (spelt != kSpelt.end()) {
            piece(spelt->second, false);
        } else {
            char hex[4];
            std::snprintf(hex, sizeof hex, "x%02X", c);
            piece(hex, false);
        }
    }
    return name;
}

// A move on the board: its number and the numbers already covered around it.
inline std::string moveName(int n, const std::vector<int> &covered)
{
    std::string name = "at" + std::to_string(n);
    if (!covered.empty()) name += "_with";
    for (int c : covered)
        name += "_" + std::to_string(c);
    return name;
}

} // namespace kw::test
