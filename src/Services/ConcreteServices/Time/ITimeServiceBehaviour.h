#pragma once
#include <cstdint>

#include "engine/tasks/Task.h"

namespace Services::ConcreteServices::Time {

// A clock back-end of the time service.
class ITimeServiceBehaviour {
public:
    virtual ~ITimeServiceBehaviour() = default;
    // Milliseconds of the back-end's clock (see Utils).
    virtual std::int64_t GetMillisFromEpoch() = 0;
    // True when the clock is usable.
    virtual Engine::Task<bool> Initialize() = 0;
};

}  // namespace Services::ConcreteServices::Time
