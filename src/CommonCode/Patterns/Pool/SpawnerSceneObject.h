#pragma once
// A plain spawner of scene objects with a settable root and template: Spawn() takes a pooled copy of
// the template (tracked in Spawned()) and parents it under the root, keeping its local placement
// values.
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "CommonCode/Portable/UI/UISlot/Modules/Spawner.h"

namespace Patterns::Pool {

class SpawnerSceneObject : public Patterns::Portable::UI::UISlot::Modules::Spawner<Engine::SceneObject> {
public:
    Engine::Transform* Root() const { return root_.Get(); }
    void SetRoot(Engine::Transform* root) { root_ = root; }
    Engine::SceneObject* Template() const { return template_.Get(); }
    void SetTemplate(Engine::SceneObject* template_object) { template_ = template_object; }

    using Spawner::Spawn;
    Engine::SceneObject* Spawn() { return Spawn(template_.Get()); }

protected:
    void SetupInstance(Engine::SceneObject* item, IPool* /*pool*/) override {
        item->GetTransform().SetParent(root_.Get(), false);
    }

private:
    Engine::Ref<Engine::Transform> root_;
    Engine::Ref<Engine::SceneObject> template_;
};

}  // namespace Patterns::Pool
