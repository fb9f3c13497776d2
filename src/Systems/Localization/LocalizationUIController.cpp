/*
 * Ties a drop-down to the current language in both directions. Picking an option passes its text
 * to LocalizationController as the locale, and a language change selects the option whose text
 * equals the language manager's current code. Both subscriptions last from OnEnable to OnDisable.
 */
#include "Systems/Localization/LocalizationUIController.h"

#include "engine/core/SceneObject.h"
#include "engine/log/Debug.h"
#include "platform/Localization/LanguageManager.h"
#include "Systems/Localization/LocalizationController.h"

namespace Systems::Localization {

void LocalizationUIController::Listen(int index) {
    // The index is used as a subscript below, so -1 or a value past the last option is dropped
    // here.
    if (!dd || index < 0 || index >= static_cast<int>(dd->Options().size())) return;
    auto* controller = LocalizationController::Instance();
    if (!controller) {
        Engine::Debug::LogError("[LocalizationUIController] No LocalizationController to set the language on", this);
        return;
    }
    controller->SetLocale(dd->Options()[static_cast<std::size_t>(index)].text);
}

void LocalizationUIController::UpdateLocalization(const std::string& /*locale*/) {
    if (!dd) return;
    auto* m = Platform::LanguageManager::Instance();
    const std::string loaded = m ? m->CurrentLanguageCode() : std::string{};
    const auto options = dd->Options();
    // With no matching option the selection stays as it was; if two options share the text, the
    // later one wins.
    for (std::size_t i = 0; i < options.size(); ++i) {
        if (options[i].text != loaded) continue;
        if (dd->CaptionImage()) dd->CaptionImage()->SetSprite(options[i].image);
        dd->SetValue(static_cast<int>(i));
    }
}

void LocalizationUIController::Reset() { dd = Owner()->GetComponentInChildren<Engine::Dropdown>(true); }

void LocalizationUIController::OnEnable() {
    // Syncing before the selection listener is added keeps this first SetValue from coming back
    // through Listen as a choice.
    UpdateLocalization({});
    changed_ = LocalizationController::OnLocalizationChanged.Add(
        this, [this](const std::string& locale) { UpdateLocalization(locale); });
    if (dd) selection_ = dd->OnValueChanged().AddListener(this, [this](int index) { Listen(index); });
}

void LocalizationUIController::OnDisable() {
    LocalizationController::OnLocalizationChanged.Remove(changed_);
    if (dd) dd->OnValueChanged().RemoveListener(selection_);
    changed_ = {};
    selection_ = {};
}

}  // namespace Systems::Localization
