// The computer's move.
#include "board/kwi1.h"

namespace kw {

// Started by the fourth revealed die of the computer's turn; the computer's choice comes here.
void kwi1::Timer6_Timer()
{
    Timer6->setTimerEnabled(false);
}

} // namespace kw
