/*
 * Connects the reward screen to the daily bonus controller. OnCreate sets the buttons from the
 * current state, and OnEnable draws the days and starts listening until OnDisable. A press on take
 * goes to TakeReward, whose events come back here: first the days are redrawn, then the buttons
 * change. The controller is looked up at each use and may be absent, in which case the days are
 * drawn without counts or taken markers.
 */
#include "Systems/DailyBonus/DailyBonusUIController.h"

#include "Game/Core/DataBase/SpriteManager.h"
#include "Systems/DailyBonus/DailyBonusController.h"
#include "Systems/Localization/LocalizationController.h"
#include "engine/core/SceneObject.h"
#include "engine/scenes/SceneManager.h"
#include "engine/text/Invariant.h"

namespace Services::DailyBonus {

DailyBonusController* DailyBonusUIController::Controller() const { return DailyBonusController::Instance(); }

void DailyBonusUIController::OnCreate() {
    DailyBonusController* controller = Controller();
    auto* model = controller ? controller->Model() : nullptr;
    Data = model ? model->Data() : nullptr;
    // The event that announced the waiting reward was raised before this scene was loaded, so the
    // first button state is read from the model.
    StateChanged(model && model->IsNextRewardAvailable());
}

void DailyBonusUIController::OnEnable() {
    // Draws at once because changes made while disabled were not heard.
    Draw();
    if (DailyBonusController* controller = Controller()) {
        stateToken_ = controller->OnRewardStateChanged.Add(this, [this](bool waiting) { StateChanged(waiting); });
        redrawToken_ = controller->OnAvailableRewardsChanged.Add(this, [this] { Draw(); });
    }
    if (auto* take = _buttonTake.Get())
        takeToken_ = take->OnClick().AddListener(this, [this] {
            // Looked up at the press, not captured, so a controller that has gone since is
            // skipped.
            if (DailyBonusController* controller = Controller()) controller->TakeReward();
        });
    if (auto* close = _buttonClose.Get()) closeToken_ = close->OnClick().AddListener(this, [this] { Close(); });
}

// Mirrors OnEnable, so that enabling again does not leave two sets of handlers.
void DailyBonusUIController::OnDisable() {
    if (DailyBonusController* controller = Controller()) {
        controller->OnRewardStateChanged.Remove(stateToken_);
        controller->OnAvailableRewardsChanged.Remove(redrawToken_);
    }
    if (auto* take = _buttonTake.Get()) take->OnClick().RemoveListener(takeToken_);
    if (auto* close = _buttonClose.Get()) close->OnClick().RemoveListener(closeToken_);
}

void DailyBonusUIController::StateChanged(bool waiting) {
    // With the close button hidden, a waiting reward has to be taken before the screen can be
    // closed with it.
    if (auto* close = _buttonClose.Get()) close->Owner()->SetActive(!waiting);
    // A second press would find nothing to take.
    if (auto* take = _buttonTake.Get()) take->SetInteractable(waiting);
}

void DailyBonusUIController::Close() {
    if (Engine::SceneManager::HasCurrent())
        Engine::SceneManager::Current().UnloadSceneAsync(DailyBonusController::SceneName);
}

void DailyBonusUIController::Draw() {
    DailyBonusController* controller = Controller();
    auto* model = controller ? controller->Model() : nullptr;
    // Fetched again because the model may have been handed another record since OnCreate.
    if (model) Data = model->Data();
    for (std::size_t i = 0; i < _views.size(); ++i) {
        DailyBonusContentView* view = _views[i].Get();
        if (!view) continue;
        const int day = static_cast<int>(i);
        // Days count from 0 in code and from 1 in the text: view 0 shows "Day 1" and uses row
        // 9000.
        if (auto* title = view->_titleLabel.Get())
            title->SetText(Systems::Localization::LocalizationController::GetValueWithinCategory(
                Category, "Day " + std::to_string(day + 1)));
        auto balance = model ? model->GetBalance(day) : nullptr;
        if (auto* cost = view->_costLabel.Get())
            cost->SetText(balance ? Engine::Invariant::FormatInt(balance->ItemCount) : std::string());
        // Without a row or sprite manager the icon keeps its present sprite, while a missing row
        // empties the count.
        if (auto* icon = view->_slotIcon.Get(); icon && balance && ::SpriteManager::HasInstance())
            icon->SetSprite(::SpriteManager::Instance()->ToSprite(balance->ItemName));
        view->SetTaken(model && model->IsRewardTaken(day));
    }
}

}  // namespace Services::DailyBonus
