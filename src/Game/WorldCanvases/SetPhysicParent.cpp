/*
 * Attaches an object to the surface below it: a downward ray finds the surface, whose transform
 * becomes the parent and whose hit point becomes the position.
 */
#include "Game/WorldCanvases/SetPhysicParent.h"

#include "engine/core/Transform.h"
#include "engine/log/Debug.h"
#include "engine/physics/Physics.h"
#include "engine/types/TypeRegistry.h"

namespace Game::WorldCanvases {

void SetPhysicParent::Set() {
    Engine::Transform& transform = GetTransform();
    const Engine::Vector3 origin = transform.Position() + Engine::Vector3(0.0f, CastHeight, 0.0f);
    Engine::RaycastHit hit;
    // The shift turns a layer number into a mask: layer 3 gives 8, so that layer alone can be hit.
    // A miss changes neither parent nor position.
    if (!Engine::Physics::Raycast(origin, Engine::Vector3(0.0f, -1.0f, 0.0f), hit, CastLength, 1 << physicLayer,
                                  Engine::QueryTriggerInteraction::Ignore) ||
        !hit.transform) {
        Engine::Debug::LogWarning("Not Found", this);
        return;
    }
    transform.SetParent(hit.transform.Get(), true);
    transform.SetPosition(hit.point);
}

ENGINE_TYPE(SetPhysicParent, "Game.WorldCanvases.SetPhysicParent").Base<Engine::Component>();

}  // namespace Game::WorldCanvases
