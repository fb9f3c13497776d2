#pragma once
// Level design: a collection of loot container templates.
#include "Architecture/Providers/ResourcesProvider/MonoAssetsCollection.h"
#include "Game/Core/ECS/Systems/LootSystem/LootComponent.h"
#include "engine/types/TypeRegistry.h"

namespace Game::UI {

class LootboxCollection : public Architecture::Providers::ResourcesProvider::MonoAssetsCollection<
                              Game::Core::Development::Systems::LootComponent> {};

ENGINE_TYPE(LootboxCollection, "Game.UI.LootboxCollection");

}  // namespace Game::UI
