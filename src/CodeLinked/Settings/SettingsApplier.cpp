/*
 * Subscribes to the static quality event while enabled and forwards each level as a bool, keeping
 * the token so that OnDisable removes this component's own subscription.
 */
#include "CodeLinked/Settings/SettingsApplier.h"

#include "CodeLinked/Settings/SettingsController.h"

namespace CodeLinked::Settings {

void SettingsApplier::OnEnable() {
    _token = SettingsController::OnQualityChanged().Add(this, &SettingsApplier::QualityChanged);
}

void SettingsApplier::OnDisable() { SettingsController::OnQualityChanged().Remove(_token); }

void SettingsApplier::QualityChanged(int quality) { OnSetActive.Invoke(quality >= TargetSettings); }

}  // namespace CodeLinked::Settings
