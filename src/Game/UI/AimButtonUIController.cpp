/*
 * Turns the panel by a share of the frame time while IsAiming is set, for example -90 x 0.02 =
 * -1.8 degrees in a 0.02 second frame; when aiming ends the panel keeps its angle.
 */
#include "Game/UI/AimButtonUIController.h"

#include "Game/Character/Input/InputContextData.h"
#include "engine/time/Time.h"
#include "engine/types/TypeRegistry.h"

namespace Game::UI {

ENGINE_TYPE(AimButtonUIController, "Game.UI.AimButtonUIController").Base<Architecture::Core::View::UIController>();

void AimButtonUIController::OnFrame() {
    if (!Game::Character::Input::InputContextData::IsAiming) return;
    if (auto* marker = panel.Get())
        marker->GetTransform().Rotate(Engine::Vector3(0.0f, 0.0f, DegreesPerSecond * Engine::Time::Delta()));
}

}  // namespace Game::UI
