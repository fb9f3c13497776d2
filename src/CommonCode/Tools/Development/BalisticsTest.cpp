/*
 * Launches copies of a kinematic template body at a target, leaving the template in place for
 * further throws. OnCreate freezes the template, and Throw clones it, frees the clone and pushes
 * it.
 */
#include "CommonCode/Tools/Development/BalisticsTest.h"

#include "CommonCode/Portable/Extensions/RigidbodyExtensions.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneObject.h"
#include "engine/io/App.h"
#include "engine/time/Time.h"
#include "engine/types/TypeRegistry.h"

namespace Tools::Development {

ENGINE_TYPE(BalisticsTest, "Tools.Development.BalisticsTest").Base<Engine::Component>();

void BalisticsTest::OnCreate() {
    if (auto* body = _rigidbody.Get()) body->SetIsKinematic(true);
}

Engine::SceneObject* BalisticsTest::Throw() {
    auto* body = _rigidbody.Get();
    auto* target = _target.Get();
    if (!Engine::App::IsRunningAsGame() || !body || !target) return nullptr;
    const Engine::Transform& from = body->Owner()->GetTransform();
    Engine::SceneObject* copy =
        Engine::Runtime::Current().Instantiate(*body->Owner(), from.Position(), from.Rotation());
    auto* thrown = copy ? copy->GetComponent<Engine::Rigidbody>() : nullptr;
    // A copy without a rigid body is still returned, just not launched, so a non-null result does
    // not prove a throw.
    if (!thrown) return copy;
    // The copy inherits the kinematic flag, and a kinematic body ignores forces, so this has to
    // come before AddForce.
    thrown->SetIsKinematic(false);
    const Engine::Vector3 v =
        Extensions::RigidbodyExtensions::CalculateVelocity(*thrown, *target, targetVelocityMagnitude);
    // VelocityChange disregards mass. With a fixed step of 0.02 the factor is 1.01, so a speed of
    // 10 becomes 10.1.
    thrown->AddForce(v * (1.0f + Engine::Time::FixedDelta() * 0.5f), Engine::ForceMode::VelocityChange);
    return copy;
}

}  // namespace Tools::Development
