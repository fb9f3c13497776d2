/*
 * Moves a body by writing its transform while the capsule is off, then gives it back to the
 * capsule. The remembered state spans frames, so Move must still be called once after Enabled is
 * cleared, or the capsule stays off.
 */
#include "Game/Character/Humanoid/Flying.h"

#include "engine/input/Input.h"
#include "engine/input/VirtualInput.h"
#include "engine/time/Time.h"
#include "engine/types/TypeRegistry.h"

namespace Game::Character::Humanoid {

ENGINE_TYPE(Flying, "Game.Character.Humanoid.Flying");

void Flying::Move(Engine::CharacterController* cc, Engine::Transform* /*root*/, Engine::Vector2 input,
                  float deltaTime) {
    if (!cc) return;
    if (!Enabled) {
        if (characterControllerState) {
            cc->SetEnabled(true);
            characterControllerState = false;
        }
        return;
    }
    cc->SetEnabled(false);
    characterControllerState = true;
    Engine::Vector3 d(input.x, 0.0f, input.y);
    const float frameTime = Engine::Time::Delta();
    if (Engine::Input::GetKey("e")) d = d + Engine::Vector3::Up() * frameTime;
    if (Engine::Input::GetKey("q")) d = d - Engine::Vector3::Up() * frameTime;
    // At full stick, speed 20 and 0.02 s the step is 0.4 units; the fast keys multiply it by 20
    // again, to 8.
    Engine::Vector3 step = d * speed * deltaTime;
    if (Engine::Input::GetKey("left shift") || Engine::VirtualInput::GetButton("Jump")) step = step * speed;
    Engine::Transform& body = cc->GetTransform();
    body.SetPosition(body.Position() + step);
}

}  // namespace Game::Character::Humanoid
