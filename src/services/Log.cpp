/*
 * Writes each problem as one warning; the views are converted by length, so they need no
 * terminating null.
 */
#include "services/Log.h"

#include <QString>

namespace kw {

Q_LOGGING_CATEGORY(kwLog, "kwimbo")

void logProblem(std::string_view where, std::string_view what)
{
    qCWarning(kwLog).noquote().nospace()
        << QString::fromUtf8(where.data(), static_cast<qsizetype>(where.size())) << ": "
        << QString::fromUtf8(what.data(), static_cast<qsizetype>(what.size()));
}

} // namespace kw
