#include "Game/Creatures/SmartAI/Modules/SmartAITarget.h"

namespace Game::Environment::SmartAI::Modules {

ENGINE_TYPE(SmartAITarget, "Game.Environment.SmartAI.Modules.SmartAITarget")
    .Base<Patterns::Modularity::SerializableMonoModule>();

void SmartAITarget::SetTargetObject(GameEntity* value) {
    if (_targetObject.Get() == value) return;
    _targetObject = value;
    OnTargetChanged.Raise(value);
}

void SmartAITarget::SetActive(bool /*state*/) {
    _enemies.clear();
    _damageEnemies.clear();
    SetTargetObject(nullptr);
}

void SmartAITarget::AddEnemyByDamage(DamageReceiver* enemy) {
    if (!enemy) return;
    // The attacker lists and the search come with the behaviour states.
}

}  // namespace Game::Environment::SmartAI::Modules
