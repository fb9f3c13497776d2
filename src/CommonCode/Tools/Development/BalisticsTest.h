#pragma once
// Throws a copy of a rigid body at a target: the original is kept kinematic; Throw() (only while the
// game runs) copies its object at its pose, makes the copy's body dynamic and gives it the launch
// velocity RigidbodyExtensions::CalculateVelocity gives, times (1 + fixed step x 0.5), as an
// instantaneous velocity change.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody.h"

namespace Tools::Development {

class BalisticsTest : public Engine::Component {
public:
    Engine::Ref<Engine::Rigidbody> _rigidbody;
    Engine::Ref<Engine::Transform> _target;
    // Not used (a trajectory drawer in the editor).
    Engine::Ref<Engine::Component> _drawer;
    float targetVelocityMagnitude = 10.0f;

    void OnCreate() override;
    // The thrown copy, or none (not running, or nothing to throw at).
    Engine::SceneObject* Throw();
};

}  // namespace Tools::Development
