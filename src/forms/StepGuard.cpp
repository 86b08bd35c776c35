/*
 * Passes the place and the exception's text to the log.
 */
#include "forms/StepGuard.h"

#include "services/Log.h"

namespace kw::forms {

void logPassedOver(const std::string &where, const std::exception &e)
{
    logProblem(where, e.what());
}

} // namespace kw::forms
