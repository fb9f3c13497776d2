#pragma once
// Level design: where a loot container stands. Reset() (the editor's add or reset) sets Prefabs to
// the LootboxCollection on the same object, adding one when there is none. TryDespawn() destroys the
// object of Instance at once when there is one.
#include "Game/Core/ECS/Systems/LootSystem/LootComponent.h"
#include "Game/Core/ECS/Systems/LootSystem/LootboxCollection.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/types/TypeRegistry.h"

namespace Game::UI {

class LootboxSpawnPoint : public Engine::Component {
public:
    Engine::Ref<LootboxCollection> Prefabs;                                 // scene data
    Engine::Ref<Game::Core::Development::Systems::LootComponent> Instance;  // scene data

    void Reset();
    void TryDespawn();
};

ENGINE_TYPE(LootboxSpawnPoint, "Game.UI.LootboxSpawnPoint");

}  // namespace Game::UI
