#pragma once
// Milliseconds since the device booted, sleep included (the engine's boot clock).
#include <cstdint>
#include <functional>

namespace Olm::Tavisham::CoreLogic {

class SystemTimer {
public:
    static std::function<std::int64_t()> GetTimeMsSinceStartup;
};

}  // namespace Olm::Tavisham::CoreLogic
