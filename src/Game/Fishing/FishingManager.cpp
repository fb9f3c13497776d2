/*
 * Runs one fishing attempt as two routines side by side: Fishing() loops over WaitForBite() and
 * PullWindow(), while EndTimer() limits the total time. IsActive() reads the handle of the first
 * routine plus starting_. An attempt ends through EndFishing(), which calls Break() before it
 * announces the result and adds the drop, or through Break() alone. The screens are optional: the
 * steps check for them, and the timing goes on without them.
 */
#include "Game/Fishing/FishingManager.h"

#include <memory>

#include "CommonCode/Portable/Extensions/TransformExtensions.h"
#include "Game/Drop/DropModule.h"
#include "Game/Fishing/FishingPullUIController.h"
#include "Game/Fishing/FishingUIController.h"
#include "Game/UI/GameCanvasUIController.h"
#include "Game/UI/GameUIManager.h"
#include "engine/random/Random.h"
#include "engine/time/Time.h"
#include "engine/types/TypeRegistry.h"

namespace Game::Fishing {

Engine::Event<>& FishingManager::OnStartEvent() {
    static Engine::Event<> event;
    return event;
}

Engine::Event<bool>& FishingManager::OnFinishFishing() {
    static Engine::Event<bool> event;
    return event;
}

Engine::Event<>& FishingManager::OnFishingBreak() {
    static Engine::Event<> event;
    return event;
}

Game::Drop::DropModule* FishingManager::DropModule() const { return dropModule_.Get(); }

void FishingManager::OnStart() {
    if (!dropModule_)
        dropModule_ = Extensions::TransformExtensions::FindOrCreateComponent<Game::Drop::DropModule>(this);
    if (dropModule_) dropModule_->Initialize(std::make_shared<FishingBalance>());
}

void FishingManager::StartFishing() {
    if (IsActive()) return;
    // The routine runs up to its first wait inside StartRoutine, before its handle is stored.
    starting_ = true;
    _fishing = Engine::StartRoutine(this, Fishing());
    starting_ = false;
}

FishingUIController* FishingManager::ShowScreen() {
    auto* root = Game::UI::GameUIManager::Instance();
    return root ? root->SetActiveController<FishingUIController>(true) : nullptr;
}

FishingPullUIController* FishingManager::PullPanel() const {
    auto* screen = UiController.Get();
    return screen ? screen->PullController() : nullptr;
}

Engine::Routine FishingManager::Fishing() {
    OnStartEvent().Raise();
    Engine::StopRoutine(_endTimer);
    // EndTimer() also runs up to its first wait inside this call and tests IsActive() on the way.
    // starting_ makes that true; otherwise the timer would skip its countdown and end the attempt
    // at once.
    _endTimer = Engine::StartRoutine(this, EndTimer());
    if (auto* screen = UiController.Get()) screen->SetActiveController<FishingPullUIController>(true);
    while (IsActive()) {
        // Looked up anew in each round, because UiController may be stored only later, by
        // PullWindow().
        if (auto* pull = PullPanel()) pull->SetInteractable(false);
        co_await WaitForBite();
        // The bite wait also returns when the attempt has stopped; no pull window may open then.
        if (!IsActive()) break;
        co_await PullWindow();
    }
}

Engine::Routine FishingManager::WaitForBite() {
    if (auto* screen = ShowScreen()) screen->SetTitle(FishingUIController::WaitTitle);
    float t = Engine::Random::Range(_waitRange.MinValue(), _waitRange.MaxValue());
    while (t > 0.0f && IsActive()) {
        co_await Engine::NextFrame{};
        t -= Engine::Time::Delta();
    }
}

Engine::Routine FishingManager::PullWindow() {
    if (auto* screen = ShowScreen()) UiController = screen;
    FishingPullUIController* pull = PullPanel();
    if (pull) pull->SetInteractable(true);
    float t = Engine::Random::Range(_pullTime.MinValue(), _pullTime.MaxValue());
    while (t > 0.0f) {
        co_await Engine::NextFrame{};
        t -= Engine::Time::Delta();
    }
    // The panel is resolved again, since it may have gone during the frames waited.
    if ((pull = PullPanel())) pull->SetInteractable(false);
}

Engine::Routine FishingManager::EndTimer() {
    if (auto* screen = UiController.Get()) {
        screen->SetActiveController<FishingPullUIController>(true);
        screen->SetTitle(FishingUIController::EndTitle);
    }
    float t = _fishingMaxTime;
    while (t > 0.0f && IsActive()) {
        co_await Engine::NextFrame{};
        t -= Engine::Time::Delta();
    }
    // Running out of time counts as success, so it brings the same drop as a pull.
    EndFishing(true);
}

void FishingManager::EndFishing(bool success) {
    // Stops both routines first, so that OnFinishFishing listeners find the attempt over.
    Break();
    OnFinishFishing().Raise(success);
    if (success && dropModule_) dropModule_->AddSingleDrop();
}

void FishingManager::Break() {
    if (auto* root = Game::UI::GameUIManager::Instance())
        root->SetActiveController<Game::UI::GameCanvasUIController>(true);
    // Raised before the routines are stopped: during an attempt IsActive() is still true for the
    // listeners, so a StartFishing() call from one of them does nothing.
    OnFishingBreak().Raise();
    starting_ = false;
    Engine::StopRoutine(_fishing);
    Engine::StopRoutine(_endTimer);
}

ENGINE_TYPE(FishingManager, "Game.Fishing.FishingManager").Base<Engine::Component>();

}  // namespace Game::Fishing
