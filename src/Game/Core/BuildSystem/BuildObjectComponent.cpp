#include "Game/Core/BuildSystem/BuildObjectComponent.h"

#include "CommonCode/Patterns/ECS/SystemsManager.h"
#include "Game/Core/ECS/Components/GameIdComponent.h"
#include "Game/Core/ECS/Systems/GameIdentifierSystem.h"
#include "engine/core/SceneObject.h"
#include "engine/log/Debug.h"

namespace Game::BuildSystem {

using Game::Core::Development::Components::GameIdComponent;

// Shared with the matrix: an id component numbered before its announcement.
GameIdComponent* InitializedGameId(Patterns::ECS::GameEntity& entity) {
    auto* id = entity.Create<GameIdComponent>();
    auto* runner = Patterns::ECS::SystemsManager::Instance();
    auto* ids = runner ? runner->GetSystem<Game::Core::Development::Systems::GameIdentifierSystem>() : nullptr;
    if (ids)
        ids->InitializeComponent(id);
    else
        Engine::Debug::LogError("[BuildObjectComponent] No identity system: " + entity.Owner()->Name() + " keeps id " +
                                    std::to_string(id->HandlerId()),
                                &entity);
    entity.AddModule(id);
    return id;
}

GameIdComponent* BuildObjectComponent::CreateGameId() {
    auto* entity = Entity();
    if (!entity) {
        Engine::Debug::LogError("[BuildObjectComponent] No entity on " + Owner()->Name(), this);
        return nullptr;
    }
    return InitializedGameId(*entity);
}

}  // namespace Game::BuildSystem
