#pragma once
// The settings asset that lists the environment object assets (authoring data, no behaviour).
#include "Architecture/Providers/ResourcesProvider/ScriptableAssetsCollection.h"
#include "Game/Environment/EnvironmentObject.h"
#include "engine/types/TypeRegistry.h"

namespace Game::WorldCanvases {

class EnvironmentResourcesCollection : public Architecture::Providers::ResourcesProvider::ScriptableAssetsCollection<
                                           Game::Environment::EnvironmentObject> {
public:
    using ScriptableAssetsCollection::ScriptableAssetsCollection;
};

ENGINE_TYPE(EnvironmentResourcesCollection, "Game.WorldCanvases.EnvironmentResourcesCollection");

}  // namespace Game::WorldCanvases
