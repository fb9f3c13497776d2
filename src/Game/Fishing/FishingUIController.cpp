/*
 * Runs the fishing screen: the skip button leads to Cancel(), which breaks off the attempt through
 * FishingManager, and the panel getters try the wired reference before a lookup by type. The
 * button is only listened to between Subscribe() and Unsubscribe().
 */
#include "Game/Fishing/FishingUIController.h"

#include "Game/Fishing/FishingManager.h"
#include "Game/Fishing/FishingPullUIController.h"
#include "Game/Fishing/FishingSwipeUIController.h"
#include "engine/types/TypeRegistry.h"

namespace Game::Fishing {

FishingPullUIController* FishingUIController::PullController() const {
    if (auto* pull = _pullController.Get()) return pull;
    return GetController<FishingPullUIController>();
}

FishingSwipeUIController* FishingUIController::SwipeController() const {
    if (auto* swipe = _swipeController.Get()) return swipe;
    return GetController<FishingSwipeUIController>();
}

// Returns the screen itself so that calls can be chained; without a title the text is dropped
// silently.
FishingUIController* FishingUIController::SetTitle(const std::string& text) {
    if (auto* title = Title.Get()) title->SetText(text);
    return this;
}

void FishingUIController::Cancel() {
    if (auto* manager = FishingManager::Instance()) manager->Break();
}

void FishingUIController::Subscribe() {
    UIControllerParent::Subscribe();
    if (auto* button = _skipButton.Get()) skip_ = button->OnClick().AddListener(this, [this] { Cancel(); });
}

void FishingUIController::Unsubscribe() {
    if (auto* button = _skipButton.Get()) button->OnClick().RemoveListener(skip_);
    // Resetting the token leaves nothing to remove twice if Unsubscribe() runs again.
    skip_ = {};
    UIControllerParent::Unsubscribe();
}

ENGINE_TYPE(FishingUIController, "Game.Fishing.FishingUIController")
    .Base<Architecture::Core::View::UIControllerParent>();

}  // namespace Game::Fishing
