/*
 * Copies the state of the toggle passed in to the game settings, fetched at each press; without
 * settings the press is dropped.
 */
#include "CommonCode/Tools/Admin/CraftAdminUIController.h"

#include "CodeLinked/Settings/GameSettings.h"
#include "engine/types/TypeRegistry.h"

namespace Tools::Admin {

ENGINE_TYPE(CraftAdminUIController, "Tools.Admin.CraftAdminUIController").Base<Engine::Component>();

void CraftAdminUIController::Press(const Engine::Toggle& value) {
    if (auto* settings = CodeLinked::Settings::GameSettings::Instance()) settings->SetIsFreeCraft(value.IsOn());
}

}  // namespace Tools::Admin
