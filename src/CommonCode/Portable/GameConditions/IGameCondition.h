#pragma once
// A contact condition's code events: OnCall with what the contact came with, OnHitTransform with the
// other object's transform. Subscribe bound to the subscriber's life (`OnCall().Add(this, &X::Fn)`).
#include "engine/core/Transform.h"
#include "engine/events/Event.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsTypes.h"

namespace Patterns::Portable::GameConditions {

// What OnCall hands over: the other collider of a trigger entry, or the collision of a solid contact
// (the other is then null). Both live only for the call: keep what is needed, not the pointers.
struct ConditionPayload {
    Engine::Collider* collider = nullptr;
    const Engine::Collision* collision = nullptr;
};

class IGameCondition {
public:
    virtual ~IGameCondition() = default;
    virtual Engine::Event<ConditionPayload>& OnCall() = 0;
    virtual Engine::Event<Engine::Transform*>& OnHitTransform() = 0;
};

}  // namespace Patterns::Portable::GameConditions
