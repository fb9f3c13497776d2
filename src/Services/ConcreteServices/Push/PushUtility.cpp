/*
 * Shifts a fire time out of the quiet hours by comparing it, in local time, with limits built from
 * today's midnight.
 */
#include "Services/ConcreteServices/Push/PushUtility.h"

namespace Services::ConcreteServices {

Engine::DateTime PushUtility::SetSilent(Engine::DateTime fireTime) {
    using Engine::TimeSpan;
    Engine::DateTime local = fireTime.ToLocalTime();
    const Engine::DateTime today = Engine::DateTime::Today();
    const Engine::DateTime quietStart = today + TimeSpan(QuietFromHour, 0, 0);
    const Engine::DateTime tomorrowWake = today + TimeSpan(1, QuietToHour, 0, 0);
    const Engine::DateTime todayWake = today + TimeSpan(QuietToHour, 0, 0);
    // 23:30 today becomes 10:00 tomorrow, which the next test leaves alone; exactly 23:00 stays.
    if (local > quietStart && local < tomorrowWake) local = tomorrowWake;
    if (local < todayWake) local = todayWake;
    // The value is marked as local so that the conversion to UTC applies the device's offset.
    return Engine::DateTime::SpecifyKind(local, Engine::DateTimeKind::Local).ToUniversalTime();
}

}  // namespace Services::ConcreteServices
