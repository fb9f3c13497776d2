#include "Game/UI/CraftUIController.h"

#include "Game/Core/CraftSystem/CraftModel.h"
#include "Game/Drop/DropScanner.h"
#include "engine/core/Runtime.h"

namespace Game::UI {

std::vector<std::int32_t> CraftUIController::MissingItems() {
    if (!Engine::Runtime::HasCurrent()) return {};
    const auto* model = Engine::Runtime::Current().FindObjectOfType<Game::Craft::CraftModel>();
    if (!model) return {};
    const auto state = model->CraftRuntimeData();
    std::vector<std::int32_t> ids;
    if (const auto lacking = model->GetLackResources(state.Records, state.Multiplier))
        for (const auto& row : *lacking) ids.push_back(row->ResourceId);
    return ids;
}

void CraftUIController::Find() {
    const auto ids = MissingItems();
    if (ids.empty()) return;
    if (auto* scanner = Game::Drop::DropScanner::Instance()) scanner->Find(ids);
}

void CraftUIController::OnEnable() {
    UIController::OnEnable();
    if (auto* button = findButton.Get()) click_ = button->OnClick().AddListener(this, [this] { Find(); });
}

void CraftUIController::OnDisable() {
    if (auto* button = findButton.Get()) button->OnClick().RemoveListener(click_);
    UIController::OnDisable();
}

}  // namespace Game::UI
