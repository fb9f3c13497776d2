/*
 * Finds a scene's root objects by filtering the current runtime's whole object list, so each call
 * costs a full pass.
 */
#include "engine/core/Scene.h"

#include "engine/core/Runtime.h"

namespace Engine {

std::vector<SceneObject*> Scene::RootObjects() const {
    std::vector<SceneObject*> out;
    if (!Runtime::HasCurrent()) return out;
    for (auto& o : Runtime::Current().Objects()) {
        if (o->Alive() && o->GetScene() == this && !o->GetTransform().Parent()) out.push_back(o.get());
    }
    return out;
}

}  // namespace Engine
