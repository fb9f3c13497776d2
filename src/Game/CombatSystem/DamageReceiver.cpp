#include "Game/CombatSystem/DamageReceiver.h"

#include "engine/types/TypeRegistry.h"

namespace Game::CombatSystem {

ENGINE_TYPE(DamageReceiver, "Game.CombatSystem.DamageReceiver").Base<Patterns::Modularity::SerializableMonoModule>();

SerializedMetric& DamageReceiver::Holder() {
    if (!_health) _health = std::make_shared<SerializedMetric>(std::make_shared<RangedFloatValue>(0.0f, 100.0f, 50.0f));
    return *_health;
}

DamageReceiver::RangedFloatValue& DamageReceiver::Health() { return *Holder().Metric(); }

void DamageReceiver::SetHealth(std::shared_ptr<RangedFloatValue> metric) { Holder().SetMetric(std::move(metric)); }

}  // namespace Game::CombatSystem
