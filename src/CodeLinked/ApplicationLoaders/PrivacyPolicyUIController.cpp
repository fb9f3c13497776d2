/*
 * Keeps consent as the mere presence of one preferences key, and shows the panel at start while
 * that key is absent.
 */
#include "CodeLinked/ApplicationLoaders/PrivacyPolicyUIController.h"

#include "engine/prefs/Prefs.h"

namespace CodeLinked::ApplicationLoaders {

// The stored text is not read; whatever value the key has counts as agreement.
bool PrivacyPolicyUIController::IsAgreed() { return Engine::Prefs::HasKey(PRIVACY_POLICY_KEY); }

void PrivacyPolicyUIController::SetIsAgreed(bool /*value*/) {
    Engine::Prefs::SetString(PRIVACY_POLICY_KEY, "y");
    Engine::Prefs::Save();  // consent must survive a cut-short run
}

void PrivacyPolicyUIController::ListenButton() {
    SetActive(false);
    SetIsAgreed(true);
}

// With the key gone, IsAgreed is false and the next OnStart shows the panel again.
void PrivacyPolicyUIController::DeleteKey() { Engine::Prefs::DeleteKey(PRIVACY_POLICY_KEY); }

void PrivacyPolicyUIController::OnStart() {
    if (CloseButton) closeToken_ = CloseButton->OnClick().AddListener(this, [this] { ListenButton(); });
    SetActive(!IsAgreed());
}

void PrivacyPolicyUIController::OnDestroyed() {
    if (CloseButton) CloseButton->OnClick().RemoveListener(closeToken_);
    UIController::OnDestroyed();
}

}  // namespace CodeLinked::ApplicationLoaders
