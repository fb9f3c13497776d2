/*
 * Chooses which of the check, progress and take panels is visible and refreshes their contents
 * from the craft model. Recipe and multiplier changes go through SetCraftInfo, which picks the
 * rows and the state, and on to UpdatePanel, which redraws the result, the ingredients and the two
 * extra buttons. A state change goes to SetState alone, which switches panels without refilling
 * them. The model is fetched at each use, and without one only the panel switch and the result
 * display still work.
 */
#include "Game/UI/CraftUIController.h"

#include <stdexcept>

#include "CommonCode/Portable/UI/UISlot/ButtonUIModule.h"
#include "CommonCode/Portable/UI/UISlot/TextUIModule.h"
#include "Game/Core/CraftSystem/CraftController.h"
#include "Game/Core/CraftSystem/CraftModel.h"
#include "Game/Drop/DropScanner.h"
#include "Game/UI/CraftBlueprintsUIController.h"
#include "Game/UI/CraftCheckUIController.h"
#include "Game/UI/CraftProgressUIController.h"
#include "Game/UI/ResultUIController.h"
#include "engine/log/Debug.h"
#include "engine/text/Invariant.h"

namespace Game::UI {

using Game::Craft::CanCraftResult;
using Game::Craft::CraftStates;

Game::Craft::CraftController* CraftUIController::Controller() { return Game::Craft::CraftController::Instance(); }

// Lists whatever the model reports as lacking for its current records and multiplier, including
// items that have a recipe of their own, which ItemsToFind leaves out. The list is empty without a
// model or when the model returns no answer.
std::vector<std::int32_t> CraftUIController::MissingItems() {
    const auto* model = CraftBlueprintsUIController::Model();
    if (!model) return {};
    const auto state = model->CraftRuntimeData();
    std::vector<std::int32_t> ids;
    if (const auto lacking = model->GetLackResources(state.Records, state.Multiplier))
        for (const auto& row : *lacking) ids.push_back(row->ResourceId);
    return ids;
}

void CraftUIController::Subscribe() {
    UIControllerParent::Subscribe();
    using Game::Craft::CraftModel;
    recipe_ = CraftModel::OnRecipeChanged().Add(
        this, [this](const std::optional<Game::Craft::CraftPivots>& rows) { SetCraftInfo(rows); });
    multiplier_ = CraftModel::OnMultiplierChanged().Add(this, [this](std::int32_t f) { UpdateResourcesSlots(f); });
    state_ = CraftModel::OnStateChanged().Add(this, [this](CraftStates s) { SetState(s); });
    // Events raised while this was not subscribed were missed, so the current state is applied by
    // hand. SetCraftInfo comes second and sets the state again through UpdatePanel, so a running
    // process or the selection has the last word.
    if (const auto* model = CraftBlueprintsUIController::Model()) {
        const auto data = model->CraftRuntimeData();
        SetState(data.State);
        SetCraftInfo(data.SelectedRecipeId);
    }
}

void CraftUIController::Unsubscribe() {
    using Game::Craft::CraftModel;
    // These events are static, so a listener left behind would go on calling this object after it
    // is hidden.
    CraftModel::OnRecipeChanged().Remove(recipe_);
    CraftModel::OnMultiplierChanged().Remove(multiplier_);
    CraftModel::OnStateChanged().Remove(state_);
    recipe_ = multiplier_ = state_ = {};
    UIControllerParent::Unsubscribe();
}

void CraftUIController::ShowPanel(Engine::SceneObject* object, bool state) {
    if (object) object->SetActive(state);
}

void CraftUIController::SetState(CraftStates state) {
    Engine::Debug::Log("[CraftProgressUIController] -> Set State " + Engine::TypeRegistry::EnumName(state), this);
    // The flags are worked out before any panel is touched, so at most one is shown, and an
    // unknown state throws with the panels unchanged.
    bool check = false, progress = false, take = false;
    switch (state) {
        case CraftStates::None: break;
        case CraftStates::SelectRecipe: check = true; break;
        case CraftStates::Progress: progress = true; break;
        case CraftStates::Take: take = true; break;
        default: throw std::out_of_range("craftState");
    }
    if (auto* panel = checkPanelController.Get()) panel->SetActive(check);
    if (auto* panel = progressController.Get()) panel->SetActive(progress);
    ShowPanel(TakePanel.Get(), take);
}

void CraftUIController::SetCraftInfo(const std::optional<Game::Craft::CraftPivots>& recipes) {
    const auto* model = CraftBlueprintsUIController::Model();
    // A process takes precedence over the selection: its own rows and state are shown and the
    // argument is ignored, so picking another recipe does not hide a craft under way.
    if (model && model->Process()) {
        const auto& process = model->Process();
        UpdatePanel(process->CraftingPivots(), process->CraftState);
        return;
    }
    // An absent optional and an empty group both count as no selection and lead to None, which
    // hides all three panels.
    const bool any = recipes && !recipes->empty();
    UpdatePanel(recipes, any ? CraftStates::SelectRecipe : CraftStates::None);
}

// The rows feed the result display and the find button, while the ingredients come from the
// model's data. One snapshot serves the check panel, CanCraft and both buttons, so they agree with
// each other.
void CraftUIController::UpdatePanel(const std::optional<Game::Craft::CraftPivots>& rows, CraftStates state) {
    SetState(state);
    if (auto* result = resultController.Get()) result->UpdateController(rows);
    const auto* model = CraftBlueprintsUIController::Model();
    if (!model) return;
    const auto data = model->CraftRuntimeData();
    if (auto* check = checkPanelController.Get()) check->CreateResourcesSlots(data);
    const CanCraftResult can = model->CanCraft(data);
    UpdateFindButton(can, data.Records, rows);
    UpdatePremCraftButton(can, data.Records);
}

// The need counts and the verdict depend on the multiplier, so the whole panel is redrawn, not
// just the timer.
void CraftUIController::UpdateResourcesSlots(std::int32_t factor) {
    const auto* model = CraftBlueprintsUIController::Model();
    if (!model) return;
    const auto data = model->CraftRuntimeData();
    SetCraftInfo(data.SelectedRecipeId);
    // Written after the redraw, with the factor the event delivered. This also sets the timer when
    // nothing is selected, a case in which CreateResourcesSlots returns before reaching it. A Time
    // of 3 with a factor of 5 gives 15.
    if (auto* check = checkPanelController.Get())
        check->UpdateCraftTime(Engine::Invariant::FormatFloat(data.Time * static_cast<float>(factor)));
}

std::vector<std::int32_t> CraftUIController::ItemsToFind(CanCraftResult result,
                                                         const std::optional<Game::Craft::CraftRecords>& ingredients,
                                                         const std::optional<Game::Craft::CraftPivots>& rows) {
    std::vector<std::int32_t> items;
    // An item that cannot be crafted has to be found itself, so the targets are the results of the
    // rows.
    if (result == CanCraftResult::NotCraft) {
        if (rows)
            for (const auto& row : *rows)
                if (row) items.push_back(row->ResultId);
    } else if (result == CanCraftResult::ResourceLack) {
        // For lacking ingredients only those without a recipe are targets, as the others can be
        // crafted. If items 7 and 9 are short and 9 has a recipe, the list is just 7. Any other
        // result leaves it empty.
        const auto* model = CraftBlueprintsUIController::Model();
        if (!model) return {};
        const auto lacking = model->GetLackResources(ingredients, model->CraftRuntimeData().Multiplier);
        if (!lacking) return {};
        for (const auto& row : *lacking)
            if (row && Game::Craft::CraftModel::GetCraftPivotByResult({row->ResourceId}).empty())
                items.push_back(row->ResourceId);
    }
    return items;
}

void CraftUIController::UpdateFindButton(CanCraftResult result,
                                         const std::optional<Game::Craft::CraftRecords>& ingredients,
                                         const std::optional<Game::Craft::CraftPivots>& rows) {
    auto* button = findButton.Get();
    // The old listener goes before a new one is added; otherwise repeated updates would pile up
    // and one press would search for earlier targets too.
    if (button) button->OnClick().RemoveListener(find_);
    find_ = {};
    findTargets_ = ItemsToFind(result, ingredients, rows);
    if (!button) return;
    button->Owner()->SetActive(!findTargets_.empty());
    if (findTargets_.empty()) return;
    // The ids are copied into the listener, so a later change of findTargets_ does not alter a
    // search already set up.
    find_ = button->OnClick().AddListener(this, [ids = findTargets_] {
        if (auto* scanner = Game::Drop::DropScanner::Instance()) scanner->Find(ids);
    });
}

void CraftUIController::UpdatePremCraftButton(CanCraftResult result,
                                              const std::optional<Game::Craft::CraftRecords>& /*ingredients*/) {
    auto* slot = premiumCraftButton.Get();
    if (!slot) return;
    // Paying replaces missing resources only, so any other verdict hides the button, including
    // Yes.
    if (result != CanCraftResult::ResourceLack) {
        slot->Owner()->SetActive(false);
        return;
    }
    // No price rule for buying the lacking resources is settled: the price stays 0, which hides it.
    std::int32_t price = 0;
    if (auto* text = slot->TextModule()) text->SetTextValue(Engine::Invariant::FormatInt(price));
    // The price is captured by value, so the amount passed on is the one displayed, whereas the
    // craft data is read at the press.
    if (auto* button = slot->ButtonModule())
        button->SetCallback([price](Patterns::Portable::UI::UISlot::SimpleUISlot*, const std::any&) {
            auto* controller = Controller();
            const auto* model = CraftBlueprintsUIController::Model();
            if (controller && model) controller->ImmediateCraft(model->CraftRuntimeData(), price);
        });
    slot->Owner()->SetActive(price > 0);
}

// The process is read from the model at the call instead of being kept from an earlier event, so
// it is the current one that is handed over.
void CraftUIController::TakeCrafted() {
    auto* controller = Controller();
    const auto* model = CraftBlueprintsUIController::Model();
    if (controller && model) controller->TakeCrafted(model->Process(), true);
}

}  // namespace Game::UI
