#pragma once
// The damage-taking module of an entity (a logic module of its `GameEntity`). So far it holds the
// entity's health metric only: `Health()` is never none; without a holder, a new one is made first
// with the range 0 to 100 at 50. The health component mirrors its value into this metric.
#include <memory>

#include "CommonCode/Patterns/ECS/GameEntity.h"
#include "CommonCode/Patterns/Modularity/LogicComponent.h"
#include "CommonCode/Patterns/RangedFloat/RangedFloatValue.h"
#include "CommonCode/Scriptable/Metrics/SerializedMetric.h"

namespace Game::CombatSystem {

class DamageReceiver : public Patterns::Modularity::LogicComponent<Patterns::ECS::GameEntity> {
public:
    using RangedFloatValue = Patterns::RangedFloat::RangedFloatValue;

    RangedFloatValue& Health();
    // Replaces the holder's metric (the holder is made first when missing).
    void SetHealth(std::shared_ptr<RangedFloatValue> metric);
    // The metric's current value; writing goes through its clamping setter.
    float MetricHealth() { return Health().Value(); }
    void SetMetricHealth(float value) { Health().SetValue(value); }

    // The holder of the health metric (template or initialization).
    std::shared_ptr<SerializedMetric> _health;

private:
    SerializedMetric& Holder();
};

}  // namespace Game::CombatSystem
