#include "CommonCode/Tools/Admin/SaveAdminUIController.h"

#include <exception>

#include "Game/Core/SaveSystems/SaveController.h"
#include "engine/types/TypeRegistry.h"

namespace Tools::Admin {

ENGINE_TYPE(SaveAdminUIController, "Tools.Admin.SaveAdminUIController").Base<Engine::Component>();

void SaveAdminUIController::Save() {
    using Patterns::SaveSystems::SaveController;
    auto* save = SaveController::Instance();
    if (!save) return;
    // A failed save is logged by SaveAll ("[SaveController] Save ...") and counts as not saved.
    try {
        save->SaveAll(SaveController::GlobalSaveId());
    } catch (const std::exception&) {
    }
}

}  // namespace Tools::Admin
