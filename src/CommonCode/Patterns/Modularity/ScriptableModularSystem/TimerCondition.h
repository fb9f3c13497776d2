#pragma once
// A time condition on scaled game time: `Invoke()` restarts it, `IsActive()` is true once `Duration`
// seconds have passed since (and before the first start).
#include "CommonCode/Patterns/Modularity/ScriptableModularSystem/SerializableCondition.h"
#include "engine/time/Time.h"
#include "engine/types/TypeRegistry.h"

namespace Patterns::Modularity::ScriptableModularSystem {

class TimerCondition : public SerializableCondition {
public:
    ENGINE_SETTINGS_ASSET(TimerCondition)
    TimerCondition() = default;
    explicit TimerCondition(float duration) : Duration(duration) {}

    bool IsActive() override { return Engine::Time::GameTime() >= end_; }
    void Invoke() override { end_ = Engine::Time::GameTime() + Duration; }

    float Duration = 1.0f;  // template data

private:
    float end_ = 0.0f;
};

ENGINE_TYPE(TimerCondition, "Patterns.Modularity.ScriptableModularSystem.TimerCondition");

}  // namespace Patterns::Modularity::ScriptableModularSystem
