/*
 * Ignores a push whose fire time, compared in UTC, is not in the future, and otherwise records the
 * time PushUtility::SetSilent returns.
 */
#include "Services/ConcreteServices/Push/AndroidPushService.h"

#include "Services/ConcreteServices/Push/PushUtility.h"

namespace Services::ConcreteServices {

void AndroidPushService::CreatePush(const std::string& /*title*/, const std::string& /*message*/,
                                    Engine::DateTime fireTime) {
    if (fireTime.ToUniversalTime() <= Engine::DateTime::UtcNow()) return;
    lastSilenced_ = PushUtility::SetSilent(fireTime);
}

}  // namespace Services::ConcreteServices
