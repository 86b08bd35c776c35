/*
 * Gives the local time of day in seconds, with milliseconds as the fraction, starting again from 0
 * at midnight.
 */
#include "services/Clock.h"

#include <QTime>

namespace kw {

double SystemClock::secondsSinceMidnight() const
{
    return QTime::currentTime().msecsSinceStartOfDay() / 1000.0;
}

} // namespace kw
