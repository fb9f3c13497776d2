#pragma once
// Quiet hours for locally scheduled pushes.
#include "engine/text/DateTime.h"

namespace Services::ConcreteServices {

class PushUtility {
public:
    static constexpr int QuietFromHour = 23;
    static constexpr int QuietToHour = 10;

    // In device local time: a fire time strictly after 23:00 today and strictly before 10:00 tomorrow
    // moves to 10:00 tomorrow; one before 10:00 today moves to 10:00 today; later days are left as
    // they are. Answers the result in UTC.
    static Engine::DateTime SetSilent(Engine::DateTime fireTime);
};

}  // namespace Services::ConcreteServices
