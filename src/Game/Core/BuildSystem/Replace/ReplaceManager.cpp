/*
 * Selects the movable object under the aim and starts a placement whose ghost is that same object,
 * not a copy. CanReplace guards both the picking and the move.
 */
#include "Game/Core/BuildSystem/Replace/ReplaceManager.h"

#include <memory>

#include "Game/Core/BuildSystem/PlacingData.h"
#include "engine/core/SceneObject.h"

namespace Game::BuildSystem::Replace {

bool ReplaceManager::CanReplace(ReplaceModule* module) {
    return Engine::Exists(module) && ReplaceModule::AllEmpty(module->Owner());
}

void ReplaceManager::ProcessObjectSelected(BuildObjectComponent* part) {
    auto* module = part ? part->Owner()->GetComponent<ReplaceModule>() : nullptr;
    if (!module) {
        SetSelectedObject(nullptr);
        return;
    }
    if (CanReplace(module)) SetSelectedObject(module);
}

void ReplaceManager::OnBuild(PlacingDataPtr) { SetSelectedObject(nullptr); }

void ReplaceManager::Replace(Engine::Transform* camera) {
    ReplaceModule* module = SelectedObject();
    if (!CanReplace(module)) return;
    auto* placement = ConstructController();
    auto* part = module->Owner()->GetComponent<BuildObjectComponent>();
    // Checked before the cancel, so a running placement is not lost when the move cannot start.
    if (!placement || !part) return;
    // Has to come before TurnOn, or it would end the new placement. The selection may be cleared
    // by it, which is why the module is held in a local.
    placement->Cancel();
    placement->TurnOn(std::make_shared<PlacingData>(placement, camera, part, module));
    SetSelectedObject(nullptr);
}

}  // namespace Game::BuildSystem::Replace
