/*
 * Drives one badge from two class-wide crafting events, subscribed in OnEnable and removed in
 * OnDisable with the tokens kept in between. The latest event decides what the badge shows.
 */
#include "Game/Core/CraftSystem/UI/CraftIndicatorView.h"

#include "Game/Core/CraftSystem/CraftModel.h"

namespace Game::Craft {

void CraftIndicatorView::OnStart() {
    if (auto* badge = indicator.Get()) badge->Clear();
}

void CraftIndicatorView::OnEnable() {
    complete_ = CraftModel::OnCraftComplete().Add(this, &CraftIndicatorView::HandleCraftComplete);
    level_ = CraftModel::OnLevelChanged().Add(this, &CraftIndicatorView::HandleLevelChanged);
}

void CraftIndicatorView::OnDisable() {
    CraftModel::OnCraftComplete().Remove(complete_);
    CraftModel::OnLevelChanged().Remove(level_);
}

void CraftIndicatorView::HandleCraftComplete() {
    if (auto* badge = indicator.Get()) badge->IndicateError();
}

void CraftIndicatorView::HandleLevelChanged(std::int32_t level) {
    auto* badge = indicator.Get();
    if (!badge) return;
    // With 7 recipes open at level 4 and 5 at level 3, reaching level 4 shows "2". The casts make
    // the subtraction signed, so it cannot wrap.
    const auto opened = static_cast<std::int64_t>(CraftModel::GetAvailableRecipesByLevel(level).size()) -
                        static_cast<std::int64_t>(CraftModel::GetAvailableRecipesByLevel(level - 1).size());
    if (opened < 1)
        badge->Clear();
    else
        badge->Indicate(std::to_string(opened));
}

}  // namespace Game::Craft
