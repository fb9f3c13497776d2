#pragma once
// A trigger filter (doors open on it): a collider entering or leaving its object's trigger raises
// OnEnter or OnExit with that collider when it passes, in order: the layer test with collisionLayer
// (layer 0 only by default), trigger colliders left out with triggerInteraction Ignore, the tag test
// with collistionTag (empty: any tag).
#include <cstdint>
#include <string>

#include "engine/core/Component.h"
#include "engine/events/Event.h"
#include "engine/physics/Collider.h"
#include "engine/physics/ICollisionHandler.h"
#include "engine/physics/PhysicsTypes.h"

namespace Patterns::Portable::GameConditions {

class TriggerCondition : public Engine::Component, public Engine::ICollisionHandler {
public:
    // Scene data.
    std::int32_t collisionLayer = 1;
    std::string collistionTag;
    Engine::QueryTriggerInteraction triggerInteraction = Engine::QueryTriggerInteraction::Collide;

    Engine::Event<Engine::Collider*> OnEnter;
    Engine::Event<Engine::Collider*> OnExit;

    void OnTriggerEnter(Engine::Collider& other) override;
    void OnTriggerExit(Engine::Collider& other) override;

private:
    bool Passes(const Engine::Collider& other) const;
};

}  // namespace Patterns::Portable::GameConditions
