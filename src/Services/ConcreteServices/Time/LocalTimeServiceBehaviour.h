#pragma once
// The device clock: local wall-clock milliseconds, usable at once.
#include "Services/ConcreteServices/Time/ITimeServiceBehaviour.h"
#include "Services/ConcreteServices/Time/Utils.h"

namespace Services::ConcreteServices::Time {

class LocalTimeServiceBehaviour : public ITimeServiceBehaviour {
public:
    std::int64_t GetMillisFromEpoch() override { return Utils::Utils::ToEpochTime(Engine::DateTime::Now()); }
    Engine::Task<bool> Initialize() override { co_return true; }
};

}  // namespace Services::ConcreteServices::Time
