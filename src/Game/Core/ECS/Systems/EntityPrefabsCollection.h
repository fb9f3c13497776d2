#pragma once
// The scene's entity templates, found by object name (the spawn system's source of copies).
#include "Architecture/Providers/ResourcesProvider/MonoAssetsCollection.h"
#include "CommonCode/Patterns/ECS/GameEntity.h"
#include "engine/types/TypeRegistry.h"

namespace Game::Core::Development::Systems {

class EntityPrefabsCollection
    : public Architecture::Providers::ResourcesProvider::MonoAssetsCollection<Patterns::ECS::GameEntity> {
protected:
    // By the template object's name.
    Patterns::ECS::GameEntity* Find(const std::string& objectName) override {
        for (const auto& entry : assetsList)
            if (entry && entry->Owner()->Name() == objectName) return entry.Get();
        return MonoAssetsCollection::Find(objectName);
    }
};

ENGINE_TYPE(EntityPrefabsCollection, "Game.Core.Development.Systems.EntityPrefabsCollection");

}  // namespace Game::Core::Development::Systems
