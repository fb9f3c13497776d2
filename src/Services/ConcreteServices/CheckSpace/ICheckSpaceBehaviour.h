#pragma once
#include <cstdint>

#include "engine/tasks/Task.h"

namespace Services::ConcreteServices::CheckSpace {

// Measures the free space of the storage that holds the persistent data folder.
class ICheckSpaceBehaviour {
public:
    virtual ~ICheckSpaceBehaviour() = default;
    virtual Engine::Task<void> Initialize() = 0;
    // Free bytes; may throw when the platform cannot tell.
    virtual std::int64_t GetAvailableSpace() = 0;
};

}  // namespace Services::ConcreteServices::CheckSpace
