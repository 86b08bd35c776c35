/*
 * Writes each passed-over error as one line on stderr.
 */
#include "forms/StepGuard.h"

#include <cstdio>

namespace kw::forms {

void logPassedOver(const std::string &where, const std::exception &e)
{
    std::fprintf(stderr, "kwimbo: %s: %s\n", where.c_str(), e.what());
}

} // namespace kw::forms
