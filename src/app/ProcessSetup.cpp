/*
 * Installs one process-wide signal setting, with sa_flags zeroed by the empty braces.
 */
#include "app/ProcessSetup.h"

#include <csignal>

namespace kw {

void setUpProcess()
{
    struct sigaction ignore
    {
    };
    ignore.sa_handler = SIG_IGN;
    sigemptyset(&ignore.sa_mask);
    sigaction(SIGXFSZ, &ignore, nullptr);
}

} // namespace kw
