/*
 * Converts a pointer click into a menu pick; a press outside the rectangle, or one that cannot be
 * converted to local coordinates, leaves the menu as it is.
 */
#include "Game/Core/Interaction/RadialGroupHelper.h"

#include "engine/math/Vector2.h"
#include "engine/types/TypeRegistry.h"
#include "engine/ui/RectUtility.h"

namespace Game::Interaction {

void RadialGroupHelper::OnCreate() { _rectTransform = &GetTransform(); }

void RadialGroupHelper::OnPointerClick(Engine::PointerData& data) {
    Engine::Transform* rect = _rectTransform.Get();
    SmartUseUIController* menu = _smartUseUIController.Get();
    if (!rect || !menu) return;
    // Position and camera both come from the press, so movement before the release does not change
    // the pick.
    const Engine::Camera* camera = data.pressCamera.Get();
    if (!Engine::RectUtility::RectangleContainsScreenPoint(*rect, data.pressPosition, camera)) return;
    Engine::Vector2 local;
    if (!Engine::RectUtility::ScreenPointToLocalPointInRectangle(*rect, data.pressPosition, camera, local)) return;
    menu->ClickAndDisable(Engine::Vector3(local.x, local.y, 0.0f));
}

ENGINE_TYPE(RadialGroupHelper, "Game.Interaction.RadialGroupHelper");

}  // namespace Game::Interaction
