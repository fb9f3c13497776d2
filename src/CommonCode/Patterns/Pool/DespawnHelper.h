#pragma once
// Pool returns wired in scene data (scene events call these; no code does).
//
// - Despawn(): runs the action set with LinkPool, when there is one.
// - Despawn(object | transform): the linked action instead when there is one (the object is not
//   used), else SmartPool::Despawn(object).
// - DespawnDelayed(object | transform): with Delay 0 as Despawn(object); else
//   SmartPool::Despawn(object, Delay) (the linked action is not used).
// - Despawn(list): while the list is not empty, its first item as Despawn(object), then that item
//   leaves the list.
#include <functional>

#include "engine/core/Component.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "CommonCode/Patterns/Modularity/ScriptableModularSystem/SceneObjectList.h"

namespace Patterns::Pool {

class DespawnHelper : public Engine::Component {
public:
    // Seconds of game time for DespawnDelayed (scene data).
    float Delay = 0.0f;

    void LinkPool(std::function<void()> action) { action_ = std::move(action); }

    void Despawn();
    void Despawn(Engine::SceneObject* object);
    void Despawn(Engine::Transform* transform);
    void DespawnDelayed(Engine::SceneObject* object);
    void DespawnDelayed(Engine::Transform* transform);
    void Despawn(Patterns::Modularity::ScriptableModularSystem::SceneObjectList* list);

private:
    std::function<void()> action_;
};

}  // namespace Patterns::Pool
