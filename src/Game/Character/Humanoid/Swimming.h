#pragma once
// Swimming: a plain object the character controller calls once a frame. Only the height of
// `WaterLevel` counts.
//
// - CheckState(cc): whether the body swims: false without a capsule or a head; false when grounded
//   with the head above the water; else the head is strictly below the water + `swimOffset`.
// - Swim(animator, cc, input, deltaTime):
//   1. IsUnderwater (shared by every swimmer) = head below the water; a change raises
//      OnUnderwaterChange(new value).
//   2. Not Enabled: the animator's "Swim" is false; done. Enabled: "Swim" is true; done when the
//      capsule is off.
//   3. v = IdleDrownSpeed / swimingSpeed, + up while the jump button is held
//      (InputContextData::IsJumping), + the forward of `direction` x input.y (no strafing in water).
//   4. Rising stops (v.y = 0) once the head is above the water + half the offset.
//   5. The capsule moves by v x deltaTime x swimingSpeed: an idle swimmer sinks 0.02 units a second
//      whatever its speed, and rises at its speed while jump is held.
// Without a head Swim does step 2 only.
#include "engine/animation/Animator.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/events/Event.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/physics/CharacterController.h"

namespace Game::Character::Humanoid {

class Swimming {
public:
    bool CheckState(Engine::CharacterController* cc) const;
    void Swim(Engine::Animator* animator, Engine::CharacterController* cc, Engine::Vector2 input, float deltaTime);

    static bool IsUnderwater() { return isUnderwater_; }
    static Engine::Event<bool>& OnUnderwaterChange();

    // Currently swimming (the controller switches it by CheckState).
    bool Enabled = true;
    // Editor-set.
    Engine::Vector3 WaterLevel;
    Engine::Ref<Engine::Transform> head;
    Engine::Ref<Engine::Transform> direction;
    float swimOffset = 0.2f;
    float swimingSpeed = 1.0f;
    Engine::Vector3 IdleDrownSpeed = Engine::Vector3::Up() / -50.0f;

private:
    static inline bool isUnderwater_ = false;
};

}  // namespace Game::Character::Humanoid
