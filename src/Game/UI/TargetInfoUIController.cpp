/*
 * Fills the target panel with a localized name and a tracked metric, and hides it again after a
 * delay. SetTracking feeds the indicator and restarts the single hide wait held in _disable;
 * SetName does not touch that wait.
 */
#include "Game/UI/TargetInfoUIController.h"

#include "CommonCode/Patterns/StaticCoroutine.h"
#include "Systems/Localization/LocalizationController.h"
#include "engine/types/TypeRegistry.h"

namespace Game::UI {

ENGINE_TYPE(TargetInfoUIController, "Game.UI.TargetInfoUIController");

// _disable is left out, so the copy does not share a handle to the other object's wait.
TargetInfoUIController::TargetInfoUIController(const TargetInfoUIController& other)
    : SingletonMono(other), _panel(other._panel), _uiIndicator(other._uiIndicator), _nameText(other._nameText) {}

void TargetInfoUIController::SetName(const std::string& displayName) {
    if (auto* text = _nameText.Get())
        text->SetText(Systems::Localization::LocalizationController::GetValueWithinCategory(Category, displayName));
}

void TargetInfoUIController::SetTracking(std::shared_ptr<SerializedMetric> metric) {
    if (auto* indicator = _uiIndicator.Get()) {
        indicator->Owner()->SetActive(true);
        indicator->SetTrackingMetric(std::move(metric));
    }
    Olm::Portable::StaticCoroutine::Stop(_disable);
    // The wait can outlast this object, so the callback holds a Ref and checks it instead of using
    // this.
    Engine::Ref<TargetInfoUIController> self(this);
    _disable = Olm::Portable::StaticCoroutine::DelayedAction(
        [self] {
            if (auto* controller = self.Get()) controller->SetActive(false);
        },
        HideSeconds);
}

void TargetInfoUIController::SetActive(bool value) {
    if (auto* panel = _panel.Get()) panel->SetActive(value);
}

}  // namespace Game::UI
