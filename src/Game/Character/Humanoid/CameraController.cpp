/*
 * Switches a camera's object along with its flag and builds the view ray; the reference may be
 * empty, so each call tests it afresh.
 */
#include "Game/Character/Humanoid/CameraController.h"

#include "engine/core/SceneObject.h"
#include "engine/log/Debug.h"

namespace Game::Character::Humanoid {

void CameraController::SetActive(bool state) {
    Enabled = state;
    if (Engine::Camera* camera = _camera.Get()) camera->Owner()->SetActive(state);
}

Engine::Ray CameraController::GetRay() const {
    // Viewport coordinates run from 0 to 1, so 0.5 is the middle at any resolution.
    if (Engine::Camera* camera = _camera.Get()) return camera->ViewportPointToRay(Engine::Vector3(0.5f, 0.5f, 0.0f));
    Engine::Debug::LogError("[CameraController] No camera: GetRay has no view to cast through");
    return Engine::Ray(Engine::Vector3::Zero(), Engine::Vector3::Forward());
}

}  // namespace Game::Character::Humanoid
