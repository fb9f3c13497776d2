#pragma once
#include <cstdint>

namespace Services::Core {

// Progress of the start-up run.
struct ServicesInitializationData {
    std::int32_t TotalCount = 0;          // created services
    std::int32_t InitializedCount = 0;    // found in Success by the last check after a step
    std::int32_t InitializationStep = 0;  // 1-based position the run is at; 0 before it starts
    bool operator==(const ServicesInitializationData&) const = default;
};

}  // namespace Services::Core
