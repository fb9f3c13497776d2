/*
 * Switches two post-process volumes: the global one follows applied settings, the stealth one
 * follows direct calls. Both event subscriptions are taken in OnEnable and given back by token in
 * OnDisable.
 */
#include "CodeLinked/Optimization/PostProcessManager.h"

#include "CodeLinked/Settings/SettingsController.h"

namespace CodeLinked::Optimization {

using Settings::SettingsController;

// Does not look at the settings, so the stealth volume can be on while the global effects are off.
void PostProcessManager::SetStealthVolume(bool state) {
    if (_stealthVolume) _stealthVolume->SetEnabled(state);
}

void PostProcessManager::OnEnable() {
    _settingsToken = SettingsController::OnSettingsApplied().Add(this, &PostProcessManager::SettingsApplied);
    _qualityToken = SettingsController::OnQualityChanged().Add(this, &PostProcessManager::QualityChanged);
}

void PostProcessManager::OnDisable() {
    SettingsController::OnSettingsApplied().Remove(_settingsToken);
    SettingsController::OnQualityChanged().Remove(_qualityToken);
}

void PostProcessManager::SettingsApplied(const Settings::SettingsData& settings) {
    if (_globalGameEffects) _globalGameEffects->SetEnabled(settings.PostProcessing);
}

// The effects do not depend on the quality level.
void PostProcessManager::QualityChanged(int) {}

}  // namespace CodeLinked::Optimization
