#include "Game/UI/CraftCheckUIController.h"

#include "Game/Core/CraftSystem/CraftModel.h"
#include "Game/UI/CraftBlueprintsUIController.h"
#include "engine/log/Debug.h"

namespace Game::UI {

using Game::Craft::CanCraftResult;

Engine::Event<bool>& CraftCheckUIController::OnCraftInfoSet() {
    static Engine::Event<bool> event;
    return event;
}

void CraftCheckUIController::Subscribe() {
    UIController::Subscribe();
    recipe_ = Game::Craft::CraftModel::OnRecipeChanged().Add(
        this, [this](const std::optional<Game::Craft::CraftPivots>&) { CheckModel(); });
    CheckModel();
}

void CraftCheckUIController::Unsubscribe() {
    Game::Craft::CraftModel::OnRecipeChanged().Remove(recipe_);
    UIController::Unsubscribe();
}

void CraftCheckUIController::CheckModel() {
    if (const auto* model = CraftBlueprintsUIController::Model()) CreateResourcesSlots(model->CraftRuntimeData());
}

void CraftCheckUIController::CreateResourcesSlots(const Game::Craft::CraftRuntimeData& data) {
    if (!data.SelectedRecipeId || data.SelectedRecipeId->empty()) {
        Engine::Debug::LogWarning("[CraftPanel] Cant Craft Without Pivot", this);
        return;
    }
    const auto* model = CraftBlueprintsUIController::Model();
    if (!model) return;
    SetActiveCraftButton(model->CanCraft(data));
}

void CraftCheckUIController::SetActiveCraftButton(CanCraftResult result) {
    const bool yes = result == CanCraftResult::Yes;
    const bool refused = !yes && result != CanCraftResult::No;
    if (auto* panel = craftButtonPanel.Get()) panel->SetActive(yes);
    if (auto* panel = notEnoughtPanel.Get()) panel->SetActive(refused);
    if (yes || refused) OnCraftInfoSet().Raise(yes);
}

}  // namespace Game::UI
