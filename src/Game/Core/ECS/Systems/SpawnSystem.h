#pragma once
// Re-creates, when a slot is loaded (`SaveController::OnLoad`), every entity made at run time from a
// template: each "SpawnIdComponent" row (read afresh) names the template and the id.
//   - `GameId` 0: skipped.
//   - The template is copied while made inactive, so the copy's creation waits; the copy's
//     `GameIdComponent` takes the stored id and is added (announced, so its rows are restored), then
//     the copy is activated and is created with that id.
//   - A template without `GameIdComponent`: the error "idComponent == null", the copy stays inactive.
//   - A `SpawnId` naming no template of the collection: logged, the row skipped and kept; the rows
//     after it are still spawned.
// Two loads in one run spawn twice.
#include "CommonCode/Patterns/ECS/AbstractSystem.h"
#include "Game/Core/ECS/Systems/EntityPrefabsCollection.h"
#include "engine/core/Ref.h"
#include "engine/events/Event.h"
#include "engine/types/TypeRegistry.h"

namespace Game::Core::Development::Systems {

class SpawnSystem : public Patterns::ECS::AbstractSystem {
public:
    using AbstractSystem::Initialize;

    void Subscribe() override;
    void Unsubscribe() override;
    void Initialize(int slot);
    void SpawnAll();

    Engine::Ref<EntityPrefabsCollection> _prefabsCollection;  // scene data

private:
    Engine::EventToken loadToken_;
};

ENGINE_TYPE(SpawnSystem, "Game.Core.Development.Systems.SpawnSystem").Base<Patterns::ECS::AbstractSystem>();

}  // namespace Game::Core::Development::Systems
