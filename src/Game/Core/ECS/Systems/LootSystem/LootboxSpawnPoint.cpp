/*
 * Manages a spawn point's two scene references.
 */
#include "Game/Core/ECS/Systems/LootSystem/LootboxSpawnPoint.h"

#include "engine/core/Runtime.h"
#include "engine/core/SceneObject.h"

namespace Game::UI {

void LootboxSpawnPoint::Reset() {
    auto* collection = GetComponent<LootboxCollection>();
    if (!collection) collection = Owner()->AddComponent<LootboxCollection>();
    Prefabs = collection;
}

void LootboxSpawnPoint::TryDespawn() {
    auto* instance = Instance.Get();
    if (!instance) return;
    // The whole object goes, not just the component; the reference is cleared afterwards, so a
    // second call does nothing.
    Engine::Runtime::Current().DestroyImmediate(instance->Owner());
    Instance = nullptr;
}

}  // namespace Game::UI
