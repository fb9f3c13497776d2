/*
 * Builds named scene objects carrying one box or sphere collider, by default solid and on layer 0,
 * for the physics tests. The collider is returned so that a test can reach the object through
 * Owner() and add bodies or handlers; it belongs to that object, so callers don't delete it.
 */
#pragma once
#include "engine/core/SceneObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/SphereCollider.h"
#include "support/EngineFixture.h"

namespace PhysicsTesting {

inline Engine::BoxCollider* Box(const char* name, Engine::Vector3 pos, Engine::Vector3 size, int layer = 0,
                                bool trigger = false) {
    auto* o = Engine::SceneObject::Create(name);
    o->SetLayer(layer);
    o->GetTransform().SetPosition(pos);
    auto* b = o->AddComponent<Engine::BoxCollider>();
    b->SetSize(size);
    b->SetIsTrigger(trigger);
    return b;
}

inline Engine::SphereCollider* Sphere(const char* name, Engine::Vector3 pos, float r, int layer = 0,
                                      bool trigger = false) {
    auto* o = Engine::SceneObject::Create(name);
    o->SetLayer(layer);
    o->GetTransform().SetPosition(pos);
    auto* s = o->AddComponent<Engine::SphereCollider>();
    s->SetRadius(r);
    s->SetIsTrigger(trigger);
    return s;
}

}  // namespace PhysicsTesting
