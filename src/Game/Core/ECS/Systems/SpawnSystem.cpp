/*
 * Turns the stored template rows of the current game database into live entities, one pass per
 * load event. The event's slot number is ignored: SpawnAll works on whatever database
 * DataServiceInjector holds, so that one must already belong to the loaded slot. A row that cannot
 * be spawned costs only its own entity, while a missing database ends the pass.
 */
#include "Game/Core/ECS/Systems/SpawnSystem.h"

#include "Game/Core/ECS/Components/GameIdComponent.h"
#include "Game/Core/ECS/Systems/DataServiceInjector.h"
#include "Game/Core/ECS/Systems/SpawnIdData.h"
#include "Game/Core/SaveSystems/SaveController.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneObject.h"
#include "engine/log/Debug.h"

namespace Game::Core::Development::Systems {

using Patterns::SaveSystems::SaveController;

void SpawnSystem::Subscribe() {
    // The cast picks the overload taking a slot, since the base class's Initialize() is visible
    // under the same name.
    loadToken_ = SaveController::OnLoad().Add(this, static_cast<void (SpawnSystem::*)(int)>(&SpawnSystem::Initialize));
}

void SpawnSystem::Unsubscribe() { SaveController::OnLoad().Remove(loadToken_); }

void SpawnSystem::Initialize(int /*slot*/) { SpawnAll(); }

void SpawnSystem::SpawnAll() {
    auto db = DataServiceInjector::DataService();
    if (!db) {
        Engine::Debug::LogError("[SpawnSystem] No game database: nothing is spawned", this);
        return;
    }
    EntityPrefabsCollection* collection = _prefabsCollection.Get();
    // Rows cached before the load would otherwise be able to stand in for those of the database
    // now open.
    db->DeleteCache<SpawnIdData>();
    const auto rows = *db->Table<SpawnIdData>();  // a copy: spawning may read the table again
    for (const auto& row : rows) {
        if (row->GameId == 0) continue;
        // Without a collection every row with a non-zero id ends in the error below.
        Patterns::ECS::GameEntity* prefab = collection ? collection->GetObject(row->SpawnId) : nullptr;
        if (!prefab) {
            Engine::Debug::LogError("[SpawnSystem] No template \"" + row->SpawnId + "\" in " +
                                        (collection ? collection->Owner()->Name() : std::string("no collection")) +
                                        ": entity " + std::to_string(row->GameId) + " is not spawned",
                                    this);
            continue;
        }
        Engine::SceneObject* source = prefab->Owner();
        const bool wasActive = source->ActiveSelf();
        source->SetActive(false);
        Engine::SceneObject* copy = Engine::Runtime::Current().Instantiate(*source);
        // Restored right after copying, so the template keeps its own state, even if it was
        // inactive before.
        source->SetActive(wasActive);
        auto* entity = copy->GetComponent<Patterns::ECS::GameEntity>();
        auto* idComponent = entity ? entity->Find<Components::GameIdComponent>() : nullptr;
        if (!idComponent) {
            Engine::Debug::LogError("idComponent == null", copy);
            continue;
        }
        // The id must be set before AddModule: the announcement queues the entity for restoring by
        // that id, and id 0 would be skipped.
        idComponent->SetHandlerId(row->GameId);
        entity->AddModule(idComponent);
        copy->SetActive(true);
    }
}

}  // namespace Game::Core::Development::Systems
