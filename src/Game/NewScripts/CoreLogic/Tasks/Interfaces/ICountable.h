#pragma once
// A task kind (or container) whose goal is a count.
#include <cstdint>

namespace Game::NewScripts::CoreLogic::Tasks::Interfaces {

class ICountable {
public:
    virtual ~ICountable() = default;
    virtual std::int32_t CurrentCount() const = 0;
    virtual std::int32_t TargetCount() const = 0;
};

}  // namespace Game::NewScripts::CoreLogic::Tasks::Interfaces
