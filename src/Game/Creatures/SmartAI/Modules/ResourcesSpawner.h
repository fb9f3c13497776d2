#pragma once
// A pool object to place under a root: `Spawn()` does what the tame system's `SpawnCanvas` does with
// `FullName`, `Root` and `Offset`.
#include <string>

#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"
#include "engine/types/TypeRegistry.h"

namespace Game::Environment::SmartAI::Modules {

class ResourcesSpawner {
public:
    ResourcesSpawner() = default;
    ResourcesSpawner(std::string fullName, Engine::Transform* root, Engine::Vector3 offset)
        : FullName(std::move(fullName)), Root(root), Offset(offset) {}

    Engine::SceneObject* Spawn() const;

    std::string FullName;
    Engine::Ref<Engine::Transform> Root;
    Engine::Vector3 Offset;
};

ENGINE_TYPE(ResourcesSpawner, "Game.Environment.SmartAI.Modules.ResourcesSpawner");

}  // namespace Game::Environment::SmartAI::Modules
