/*
 * Decides whether a body swims and moves its capsule through the water. Swim reports crossings of
 * the surface first, whether or not swimming is enabled, and then sets the animator and moves.
 */
#include "Game/Character/Humanoid/Swimming.h"

#include "Game/Character/Input/InputContextData.h"
#include "engine/types/TypeRegistry.h"

namespace Game::Character::Humanoid {

ENGINE_TYPE(Swimming, "Game.Character.Humanoid.Swimming");

namespace {
const int kSwim = Engine::Animator::StringToHash("Swim");
}  // namespace

Engine::Event<bool>& Swimming::OnUnderwaterChange() {
    static Engine::Event<bool> event;
    return event;
}

bool Swimming::CheckState(Engine::CharacterController* cc) const {
    const Engine::Transform* h = head.Get();
    if (!cc || !h) return false;
    const float headHeight = h->Position().y;
    // In shallow water a grounded body with its head just above the surface walks, while an
    // ungrounded one at the same height swims.
    if (cc->IsGrounded() && headHeight > WaterLevel.y) return false;
    return headHeight < WaterLevel.y + swimOffset;
}

void Swimming::Swim(Engine::Animator* animator, Engine::CharacterController* cc, Engine::Vector2 input,
                    float deltaTime) {
    const Engine::Transform* h = head.Get();
    if (h) {
        const bool underwater = h->Position().y < WaterLevel.y;
        if (underwater != isUnderwater_) {
            isUnderwater_ = underwater;
            OnUnderwaterChange().Raise(underwater);
        }
    }
    if (animator) animator->SetBool(kSwim, Enabled);
    if (!Enabled || !h || !cc || !cc->Enabled()) return;

    // Dividing here cancels the multiplication in the final move, so swimingSpeed does not change
    // the sinking rate.
    Engine::Vector3 v = IdleDrownSpeed / swimingSpeed;
    if (Game::Character::Input::InputContextData::IsJumping) v = v + Engine::Vector3::Up();
    if (const Engine::Transform* d = direction.Get()) v = v + d->Forward() * input.y;
    // With water at 10 and an offset of 0.2, rising stops above 10.1, still under CheckState's
    // limit of 10.2.
    if (v.y > 0.0f && h->Position().y > WaterLevel.y + swimOffset * 0.5f) v.y = 0.0f;
    cc->Move(v * (deltaTime * swimingSpeed));
}

}  // namespace Game::Character::Humanoid
