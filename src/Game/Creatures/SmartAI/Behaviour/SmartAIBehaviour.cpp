#include "Game/Creatures/SmartAI/Behaviour/SmartAIBehaviour.h"

#include <string>
#include <utility>

#include "CommonCode/Patterns/ECS/GameEntity.h"
#include "CommonCode/Patterns/Modularity/ScriptableModularSystem/FloatProperty.h"
#include "Game/Core/ECS/Components/AIBalanceComponent.h"

namespace Patterns::Modularity::ScriptableModularSystem {

SmartAIBehaviour::SmartAIBehaviour(const SmartAIBehaviour& other)
    : SettingsAsset(other), properties_(Engine::SettingsAsset::Clone(other.properties_)) {
    if (!properties_) properties_ = std::make_shared<PropertyList>();
}

std::shared_ptr<SmartAIBehaviour> SmartAIBehaviour::CreateInstance(const std::string& name) const {
    auto instance = std::dynamic_pointer_cast<SmartAIBehaviour>(Clone());
    if (instance) instance->SetName(name);
    return instance;
}

Patterns::ECS::GameEntity* SmartAIBehaviour::Entity() const {
    return dynamic_cast<Patterns::ECS::GameEntity*>(entity_.Get());
}

void SmartAIBehaviour::Initialize(Patterns::ECS::GameEntity& entity) {
    entity_ = &entity;
    initialized_ = true;
    auto* component = entity.Get<Game::Core::Development::Components::AIBalanceComponent>();
    const auto row = component ? component->BehaviourBalance() : nullptr;
    const std::pair<const char*, float> values[] = {
        {"HealthTreshold", row ? row->HealthThreshold() : 0.0f},
        {"TauntChanceOnTargetBlock", row ? row->TauntChanceOnTargetBlock() : 0.0f},
        {"TauntChanceOnTargetHit", row ? row->TauntChanceOnTargetHit() : 0.0f},
        {"BlockChanceOnDamageBlocked", row ? row->BlockChanceOnDamageBlocked() : 0.0f},
        {"BlockChanceOnDamageReceived", row ? row->BlockChanceOnDamageReceived() : 0.0f},
    };
    for (const auto& [name, value] : values)
        if (auto property = properties_->GetProperty<FloatProperty>(name)) property->SetValue(value);
}

}  // namespace Patterns::Modularity::ScriptableModularSystem
