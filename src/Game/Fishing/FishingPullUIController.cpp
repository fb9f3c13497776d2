/*
 * Connects the pull button to the fishing manager and keeps a tip coming back. FishingManager
 * opens and closes the button through SetInteractable(); a click runs Pull(), which ends the
 * attempt as a success. SetTip() and ShowTipLater() restart each other, and the shared handle
 * tipRoutine_ keeps one wait pending at a time.
 */
#include "Game/Fishing/FishingPullUIController.h"

#include "Game/Fishing/FishingManager.h"
#include "engine/core/Transform.h"
#include "engine/random/Random.h"
#include "engine/types/TypeRegistry.h"

namespace Game::Fishing {

void FishingPullUIController::Pull() {
    SetTip(false);
    if (auto* manager = FishingManager::Instance()) manager->EndFishing(true);
}

void FishingPullUIController::SetInteractable(bool state) {
    if (auto* button = _pullButton.Get()) button->SetInteractable(state);
}

bool FishingPullUIController::Interactable() const {
    const auto* button = _pullButton.Get();
    return button && button->Interactable();
}

void FishingPullUIController::SetTip(bool state) {
    if (auto* tip = _tip.Get()) tip->SetActive(state);
    Engine::StopRoutine(tipRoutine_);
    // The chain ends here once the panel is inactive, as no new wait is started; a later SetTip()
    // call on an active panel begins it again.
    if (Owner() && Owner()->ActiveInHierarchy()) tipRoutine_ = Engine::StartRoutine(this, ShowTipLater());
}

Engine::Routine FishingPullUIController::ShowTipLater() {
    co_await Engine::WaitSeconds{TipDelay};
    SetTip(true);
}

void FishingPullUIController::Randomize() {
    auto* marker = _marker.Get();
    if (!marker) return;
    Engine::Transform& transform = marker->GetTransform();
    transform.SetAnchoredPosition({Engine::Random::Range(randomLimitsVector2.x, randomLimitsVector2.y),
                                   Engine::Random::Range(randomLimitsVector2.z, randomLimitsVector2.w)});
    transform.SetLocalPosition({0.0f, 0.0f, 0.0f});
}

void FishingPullUIController::Subscribe() {
    UIController::Subscribe();
    if (auto* button = _pullButton.Get()) pull_ = button->OnClick().AddListener(this, [this] { Pull(); });
}

void FishingPullUIController::Unsubscribe() {
    if (auto* button = _pullButton.Get()) button->OnClick().RemoveListener(pull_);
    // The token from Subscribe() is cleared even when the button is gone, so no old token is
    // carried into the next subscription.
    pull_ = {};
    UIController::Unsubscribe();
}

void FishingPullUIController::StateChanged(bool state) {
    UIController::StateChanged(state);
    if (state) Randomize();
}

ENGINE_TYPE(FishingPullUIController, "Game.Fishing.FishingPullUIController")
    .Base<Architecture::Core::View::UIController>();

}  // namespace Game::Fishing
