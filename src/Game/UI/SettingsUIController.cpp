/*
 * Carries values both ways between the screen's controls and the current settings record.
 * Subscribe and each applied change pull the record into the controls through Draw, while the
 * handlers push one control's value out. The screen keeps no copy of the settings, just the token
 * of its subscription. Singletons are looked up on every call, and a step whose singleton is
 * missing is skipped.
 */
#include "Game/UI/SettingsUIController.h"

#include <cmath>

#include "CodeLinked/Optimization/ResolutionManager.h"
#include "CodeLinked/Settings/SettingsController.h"
#include "CodeLinked/Settings/SettingsData.h"
#include "Game/UI/GameCanvasUIController.h"
#include "Game/UI/GameUIManager.h"
#include "engine/types/TypeRegistry.h"

namespace Game::UI {

ENGINE_TYPE(SettingsUIController, "Game.UI.SettingsUIController").Base<Architecture::Core::View::UIController>();

using CodeLinked::Settings::SettingsController;
using CodeLinked::Settings::SettingsData;

namespace {
// Setting the value silently prevents a loop: a handler bound to the toggle would otherwise apply
// the value that was just drawn.
void DrawToggle(const Engine::Ref<Engine::Toggle>& toggle, bool value) {
    if (auto* t = toggle.Get()) t->SetIsOnWithoutNotify(value);
}
void DrawSlider(const Engine::Ref<Engine::Slider>& slider, float value) {
    if (auto* s = slider.Get()) s->SetValueWithoutNotify(value);
}
}  // namespace

void SettingsUIController::Subscribe() {
    UIController::Subscribe();
    auto* settings = SettingsController::Instance();
    if (!settings) return;
    // Drawn at once, because changes applied while the screen was unsubscribed did not reach it.
    if (const auto& current = settings->SettingsCurrent()) Draw(*current);
    // Drops an earlier subscription first; a second Subscribe would otherwise draw twice per
    // change and lose the token needed to remove the first.
    SettingsController::OnSettingsApplied().Remove(applied_);
    applied_ = SettingsController::OnSettingsApplied().Add(this, &SettingsUIController::Draw);
}

void SettingsUIController::Unsubscribe() {
    // The event is reached without an instance, so the removal does not depend on the controller
    // still existing.
    SettingsController::OnSettingsApplied().Remove(applied_);
    UIController::Unsubscribe();
}

void SettingsUIController::Draw(const SettingsData& settings) {
    DrawToggle(soundToggle, settings.Sound);
    DrawSlider(sensitivitySlider, settings.SensitivityFactor);
    DrawSlider(graphicsQualitySlider, static_cast<float>(settings.GraphicsQuality));
    DrawToggle(optimizationToggle, settings.RendererScale);
    DrawToggle(HDRToggle, settings.HDR);
    DrawToggle(postProcessingToggle, settings.PostProcessing);
    DrawToggle(thirdPersonToggle, settings.IsThirdPerson);
}

void SettingsUIController::SetSound(Engine::Toggle* toggle) {
    if (auto* settings = SettingsController::Instance(); settings && toggle) settings->SetSound(toggle->IsOn());
}

void SettingsUIController::SetSensitivity(Engine::Slider* slider) {
    if (auto* settings = SettingsController::Instance(); settings && slider) settings->SetSensitivity(slider->Value());
}

void SettingsUIController::SetGraphicLevel(Engine::Slider* slider) {
    // The slider gives a float and truncation goes toward zero, so 2.9 applies level 2.
    if (auto* settings = SettingsController::Instance(); settings && slider)
        settings->SetGraphic(static_cast<int>(std::trunc(slider->Value())));
}

void SettingsUIController::SetAutOResolution(Engine::Toggle* toggle) {
    if (!toggle) return;
    const bool on = toggle->IsOn();
    // The record and the manager are written separately, so either one is updated even when the
    // other is missing.
    if (auto* settings = SettingsController::Instance())
        if (const auto& current = settings->SettingsCurrent()) current->RendererScale = on;
    if (auto* resolution = CodeLinked::Optimization::ResolutionManager::Instance()) resolution->SetIsEnabled(on);
}

void SettingsUIController::SetHDR(Engine::Toggle* toggle) {
    if (auto* settings = SettingsController::Instance(); settings && toggle) settings->SetHDR(toggle->IsOn());
}

void SettingsUIController::SetPostProcessing(Engine::Toggle* toggle) {
    if (auto* settings = SettingsController::Instance(); settings && toggle)
        settings->SetPostProcessing(toggle->IsOn());
}

void SettingsUIController::SetThirdperson(Engine::Toggle* toggle) {
    if (auto* settings = SettingsController::Instance(); settings && toggle) settings->SetThirdPerson(toggle->IsOn());
}

void SettingsUIController::SetDefaults() {
    auto* settings = SettingsController::Instance();
    if (!settings) return;
    settings->SetDefaults();
    // Save comes second so that the defaults, not the previous values, are stored.
    settings->Save();
}

void SettingsUIController::Play() {
    if (auto* root = GameUIManager::Instance()) root->SetActiveController<GameCanvasUIController>();
    // Saving does not depend on the screen change, so it happens even without a GameUIManager.
    if (auto* settings = SettingsController::Instance()) settings->Save();
}

}  // namespace Game::UI
