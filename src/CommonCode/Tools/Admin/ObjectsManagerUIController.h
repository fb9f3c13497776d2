#pragma once
// Developer list of scene objects: at creation one row per listed object (named after it) with two
// buttons, "Active" (switches the object's active state) and "Respawn" (puts it at Point). Destroyed,
// every row goes back to the pool.
#include <vector>

#include "CommonCode/Portable/UI/UISlot/Modules/SpawnerUIModule.h"
#include "CommonCode/Portable/UI/UISlot/SimpleUISlot.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"

namespace Tools::Admin {

class ObjectsManagerUIController : public Engine::Component {
public:
    using SimpleUISlot = Patterns::Portable::UI::UISlot::SimpleUISlot;

    std::vector<Engine::Ref<Engine::SceneObject>> _objects;
    Engine::Ref<Patterns::Portable::UI::UISlot::Modules::SpawnerUIModule> Spawner;
    Engine::Ref<Engine::Transform> Point;

    void OnCreate() override;
    void OnDestroyed() override;

    void SwapActive(SimpleUISlot* slot, Engine::SceneObject* object);
    void Respawn(SimpleUISlot* slot, Engine::SceneObject* object);
};

}  // namespace Tools::Admin
