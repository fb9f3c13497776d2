/*
 * Keeps the building data in step with the removal of construction parts. It listens for the
 * message DestroySystem sends just before it destroys an entity, while the part and its id
 * components can still be read. A part in a matrix is handed to the matrix manager, and a
 * free-standing one has its save row removed by id.
 */
#include "Game/Core/ECS/Systems/BuildingSystem.h"

#include "Architecture/EventManager/EventManager.h"
#include "Game/Core/BuildSystem/BuildObjectComponent.h"
#include "Game/Core/BuildSystem/BuildSaveModule.h"
#include "Game/Core/BuildSystem/MatrixManager.h"
#include "Game/Core/ECS/Components/ConstantInstanceID.h"
#include "Game/Core/ECS/Components/GameIdComponent.h"
#include "engine/core/SceneObject.h"
#include "engine/log/Debug.h"

namespace Game::Core::Development::Systems {

using Game::BuildSystem::BuildObjectComponent;

void BuildingSystem::Subscribe() {
    if (auto* bus = RootEventManager()) bus->SubscribeTo(this, &BuildingSystem::EntityLiquidate);
}

void BuildingSystem::Unsubscribe() {
    if (auto* bus = RootEventManager()) bus->UnSubscribeTo(this, &BuildingSystem::EntityLiquidate);
}

void BuildingSystem::EntityLiquidate(DestroySystem::ResetEntity& e) {
    Patterns::ECS::GameEntity* entity = e.GameEntity();
    auto* part = entity ? entity->Get<BuildObjectComponent>() : nullptr;
    if (!part) return;
    Components::IGameIdentifier* identifier = entity->Get<Components::GameIdComponent>();
    if (!identifier) identifier = entity->Get<Components::ConstantInstanceID>();
    // A matrix id of 0 means free-standing. Any other value ends in this branch, even without a
    // manager, so a matrix part never reaches the save row removal below and needs no id.
    if (part->MatrixId() != 0) {
        if (auto* matrices = Game::BuildSystem::MatrixManager::Instance())
            matrices->DeleteElementWithDependencies(part, nullptr);
        else
            Engine::Debug::LogError(
                "[BuildingSystem] No MatrixManager: " + entity->Owner()->Name() + " stays in its matrix", this);
        return;
    }
    if (!identifier) {
        Engine::Debug::LogError(
            "[BuildingSystem] " + entity->Owner()->Name() + " has no id: its save row is left as it is", this);
        return;
    }
    Game::BuildSystem::BuildSaveModule::RemoveData(identifier->HandlerId());
}

}  // namespace Game::Core::Development::Systems
