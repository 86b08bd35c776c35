#pragma once

#include <QLoggingCategory>
#include <string_view>

namespace kw {

// The game's own messages: errors it passes over and what it does without (a sound, a saved
// game). Qt's default pattern writes them as "kwimbo: <where>: <what>" on stderr.
Q_DECLARE_LOGGING_CATEGORY(kwLog)

// Logs one line of the category, at warning level, which is on unless a logging rule says not.
void logProblem(std::string_view where, std::string_view what);

} // namespace kw
