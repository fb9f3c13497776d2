/*
 * Converts between a tamed creature and its legacy save row, and from that row to the current row
 * type. The base class handles id, place and scale; the code here adds hunger and the template
 * name.
 */
#include "Game/Creatures/SmartAI/Modules/TamedAnimalState.h"

#include "Game/Core/ECS/Components/HungerComponent.h"
#include "Game/Creatures/SmartAI/Modules/SmartAITame.h"
#include "engine/core/SceneObject.h"

namespace Game::Environment::SmartAI::Modules {

using Game::Core::Development::Components::HungerComponent;

// The cast selects the base constructor that takes any entity. For a null module it passes a null
// entity, which the base logs before the body returns.
TamedAnimalState::TamedAnimalState(SmartAITame* tame)
    : SmartAISaveData(tame ? static_cast<Patterns::ECS::GameEntity*>(tame->Entity()) : nullptr, 0) {
    if (!tame) return;
    Patterns::ECS::GameEntity* entity = tame->Entity();
    if (auto* hunger = entity ? entity->Get<HungerComponent>() : nullptr) BeastHungerLevel = hunger->Hunger();
    PrefabName = tame->Owner()->Name();
}

void TamedAnimalState::SetSnapshot(SmartAITame* tame) {
    Patterns::ECS::GameEntity* entity = tame ? tame->Entity() : nullptr;
    if (!entity) return;
    SmartAISaveData::SetSnapshot(entity);
    entity->GetOrCreate<HungerComponent>()->SetHunger(BeastHungerLevel);
}

// Scale stays 0 in the new row, which SetSnapshot() takes as "leave the entity's scale alone".
SmartAISaveData TamedAnimalState::ToSmartAISaveData() const {
    SmartAISaveData row;
    row.HandlerId = HandlerId;
    row.Scene = Scene;
    row.SourceName = SourceName;
    row.GroupInstanceId = GroupInstanceId;
    row.CurrentHealth = CurrentHealth;
    row.BeastHungerLevel = BeastHungerLevel;
    row.Position = Position;
    row.Rotation = Rotation;
    return row;
}

}  // namespace Game::Environment::SmartAI::Modules
