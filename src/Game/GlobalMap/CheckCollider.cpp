/*
 * Polls a box on a timer and turns the hit count into the visibility of one object.
 */
#include "Game/GlobalMap/CheckCollider.h"

#include <span>

#include "engine/physics/Physics.h"
#include "engine/time/Time.h"
#include "engine/types/TypeRegistry.h"

namespace Game::GlobalMap {

void CheckCollider::OnFrame() {
    Engine::SceneObject* root = _root.Get();
    if (!root) return;
    const float now = Engine::Time::GameTime();
    // A test at 10.0 s allows the next at 11.0 s; the first waits until game time reaches 1 s.
    if (now - _lastTime < DELAY) return;
    _lastTime = now;
    const Engine::Vector3 centre = GetTransform().Position() + _bounds * 0.5f + _offset;
    // The mask has one bit per layer; the shift is unsigned because the default layer 31 uses the
    // top bit.
    _count = Engine::Physics::OverlapBoxNonAlloc(centre, _bounds * 0.5f, std::span<Engine::Collider*>(_results),
                                                 Engine::Quaternion::Identity(), static_cast<int>(1u << PhysicLayers),
                                                 Engine::QueryTriggerInteraction::Ignore);
    _results.fill(nullptr);
    root->SetActive(_count == 0);
}

ENGINE_TYPE(CheckCollider, "Game.GlobalMap.CheckCollider").Base<Engine::Component>();

}  // namespace Game::GlobalMap
