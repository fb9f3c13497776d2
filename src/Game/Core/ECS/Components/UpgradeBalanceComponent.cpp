/*
 * Reads two identifiers from different places: the object id from the row held here, the name from
 * a sibling component looked up on each call.
 */
#include "Game/Core/ECS/Components/UpgradeBalanceComponent.h"

#include "CommonCode/Patterns/ECS/GameEntity.h"
#include "Game/Core/ECS/Components/BalanceIdComponent.h"
#include "engine/log/Debug.h"

namespace Game::Core::Development::Components {

std::int32_t UpgradeBalanceComponent::SourceObjectId() const {
    if (Config) return Config->SourceObjectId;
    Engine::Debug::LogError("[UpgradeBalanceComponent] -> No upgrade row set", this);
    return 0;
}

std::string UpgradeBalanceComponent::SourceName() {
    Patterns::ECS::GameEntity* entity = Entity();
    // A component bound to no entity takes the same error path as an entity without the id
    // component.
    if (auto* balance = entity ? entity->Get<BalanceIdComponent>() : nullptr) return balance->BalanceId();
    Engine::Debug::LogError("[UpgradeBalanceComponent] -> No BalanceIdComponent on the entity", this);
    return {};
}

}  // namespace Game::Core::Development::Components
