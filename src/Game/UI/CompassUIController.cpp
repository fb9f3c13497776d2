/*
 * Scrolls a compass strip sideways with the yaw of the player's camera. The subscription lasts
 * while the component is enabled; updates do nothing until a camera has been found, and the
 * strip's starting position supplies the y and z kept afterwards.
 */
#include "Game/UI/CompassUIController.h"

#include "Game/Character/Humanoid/HumanoidController.h"
#include "Game/Character/Player/PlayerObject.h"
#include "engine/camera/Camera.h"
#include "engine/types/TypeRegistry.h"

namespace Game::UI {

ENGINE_TYPE(CompassUIController, "Game.UI.CompassUIController");

void CompassUIController::OnStart() {
    links = &GetTransform();
    defaultPosition = GetTransform().LocalPosition();
}

void CompassUIController::OnEnable() {
    update_ = Game::Player::PlayerObject::OnPlayerUpdate().Add(this, [this] { OnPlayerUpdate(); });
}

void CompassUIController::OnDisable() { Game::Player::PlayerObject::OnPlayerUpdate().Remove(update_); }

// With offset.y 0 and multiplier 1.6, yaw 90 gives -144, and yaw 350 wraps to -10 and gives 16.
// Only one turn is taken off, and sums below -180 are not wrapped.
float CompassUIController::StripX(float yaw) const {
    float a = yaw + offset.y;
    if (a > 180.0f) a -= 360.0f;
    return -(a * multiplier);
}

void CompassUIController::OnPlayerUpdate() {
    // The lookup repeats on each update until every link of the chain exists, and again if the
    // followed transform goes away.
    if (!targetTransform) {
        auto* player = Game::Player::PlayerObject::HasInstance() ? Game::Player::PlayerObject::Instance() : nullptr;
        auto* humanoid = player ? player->HumanoidController.Get() : nullptr;
        Engine::Camera* camera = humanoid ? humanoid->CameraController().Camera() : nullptr;
        if (camera) targetTransform = &camera->GetTransform();
        return;
    }
    auto* strip = links.Get();
    if (!strip) return;
    strip->SetLocalPosition(
        Engine::Vector3(StripX(targetTransform->EulerAngles().y), defaultPosition.y, defaultPosition.z));
}

}  // namespace Game::UI
