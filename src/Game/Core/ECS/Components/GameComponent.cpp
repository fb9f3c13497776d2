/*
 * Looks the game id up on the entity at each call, so no component holds a copy that could go
 * stale.
 */
#include "Game/Core/ECS/Components/GameComponent.h"

#include "CommonCode/Patterns/ECS/GameEntity.h"
#include "Game/Core/ECS/Components/GameIdComponent.h"
#include "engine/log/Debug.h"

namespace Game::Core::Development::Components {

Patterns::ECS::GameEntity* GameComponent::OwnerEntity() const {
    return dynamic_cast<Patterns::ECS::GameEntity*>(StoredEntity());
}

std::int32_t GameComponent::GameId() const {
    Patterns::ECS::GameEntity* entity = OwnerEntity();
    if (!entity) return 0;
    // The id found may itself be 0, so a result of 0 does not prove that the component is missing.
    if (auto* id = entity->Get<GameIdComponent>()) return id->HandlerId();
    Engine::Debug::LogError("GameId Component Missing: " + (Owner() ? Owner()->Name() : std::string()), Owner());
    return 0;
}

void GameComponent::SetGameId(std::int32_t /*value*/) {}

}  // namespace Game::Core::Development::Components
