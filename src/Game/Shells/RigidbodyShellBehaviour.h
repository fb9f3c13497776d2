#pragma once
// A thrown shell (arrow, bolt, bullet, cork): held (kinematic, at rest, trail and hit trigger off, no
// callback) or flying (simulated, trail and trigger on, callback set). Flying, it turns `LookAxis`
// along its velocity on every physics step, and hands the first thing its trigger touches to the
// thrower's callback. Taken from and given back to the object pool by its thrower.
//
// - Throw(velocity, callback): SetActive(true), the velocity added as an instant change (mass
//   ignored), then the callback kept.
// - SetActive(state): the trigger's hits followed (true) or let go with the callback cleared
//   (false); kinematic := !state; velocity zero; the trail; the trigger switched. A shell without a
//   trigger condition logs "[RigidbodyShellBehaviour] No trigger condition on " + name and skips the
//   trigger steps (false still clears the callback).
// - UpdateRotation(velocity): the shortest rotation carrying LookAxis onto the velocity's direction,
//   set as the world rotation.
// A velocity or axis counts as zero below a squared length of 1e-10.
#include <functional>

#include "CommonCode/Portable/GameConditions/TriggerEnterCondition.h"
#include "CommonCode/Tools/Drawing/TrajectoryDrawer.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/events/Event.h"
#include "engine/math/Vector3.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Renderer.h"

namespace Game {

class RigidbodyShellBehaviour : public Engine::Component {
public:
    using TriggerEnterCondition = Patterns::Portable::GameConditions::TriggerEnterCondition;
    using HitCallback = std::function<void(RigidbodyShellBehaviour*, Engine::Transform*)>;

    static constexpr float ZeroSqrLength = 1e-10f;

    RigidbodyShellBehaviour() = default;
    RigidbodyShellBehaviour(const RigidbodyShellBehaviour& other);

    void Throw(const Engine::Vector3& velocity, HitCallback onHitTransform);
    void SetActive(bool state);
    void UpdateRotation(const Engine::Vector3& velocity);
    void TrailSetActive(bool state);
    void ProcessThrow(Engine::Transform* transform);
    Engine::Vector3 ForwardDirection() const { return GetTransform().Forward(); }

    TriggerEnterCondition* Condition() const { return _condition.Get(); }
    void SetCondition(TriggerEnterCondition* condition) { _condition = condition; }
    // Fills missing references from the object (what authoring does when the shell is set up).
    void Reset();

    void OnCreate() override;
    void OnPhysicsStep() override;
    void OnDestroyed() override { Unfollow(); }

    // Editor-set.
    Engine::Vector3 LookAxis{0.0f, 1.0f, 0.0f};
    Engine::Ref<Engine::TrailRenderer> trailRenderer;
    Engine::Ref<Tools::Drawing::TrajectoryDrawer> Trajectory;
    Engine::Ref<Engine::Rigidbody> Rigidbody;
    HitCallback Callback;
    Engine::Vector3 LaunchImpulse{0.0f, 0.0f, 2.0f};

protected:
    Engine::Ref<TriggerEnterCondition> _condition;

private:
    void Unfollow();

    Engine::Ref<TriggerEnterCondition> followed_;
    Engine::EventToken hitToken_;
};

}  // namespace Game
