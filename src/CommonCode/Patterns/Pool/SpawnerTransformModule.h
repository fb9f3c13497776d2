#pragma once
// A component spawner of transforms built with its root and template (see SpawnerTransform.h).
#include "engine/core/Transform.h"
#include "CommonCode/Portable/UI/UISlot/Modules/ComponentSpawner.h"

namespace Patterns::Pool {

class SpawnerTransformModule : public Patterns::Portable::UI::UISlot::Modules::ComponentSpawner<Engine::Transform> {
public:
    SpawnerTransformModule(Engine::Transform* root, Engine::Transform* prefab) {
        Root = root;
        Prefab = prefab;
    }
};

}  // namespace Patterns::Pool
