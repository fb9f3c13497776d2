/*
 * Converts between epoch milliseconds and date-times, at 10000 ticks to the millisecond.
 */
#include "CommonCode/Portable/CoreLogic/TimeManagement/Timestamp.h"

namespace Olm::Tavisham::CoreLogic::TimeManagement {

const Engine::DateTime Timestamp::epoch(1970, 1, 1, 0, 0, 0, 0, Engine::DateTimeKind::Utc);

Engine::DateTime Timestamp::ToDateTime() const { return epoch.AddTicks(value * 10000); }

Timestamp TimestampExtension::ToTimestamp(const Engine::DateTime& dateTime) {
    std::int64_t ticks = dateTime.ToUniversalTime().Ticks() - Timestamp::epoch.Ticks();
    // The division cuts toward zero: 19999 ticks give 1, and -19999, just before the epoch, give
    // -1.
    return Timestamp(ticks / 10000);
}

}  // namespace Olm::Tavisham::CoreLogic::TimeManagement
