/*
 * Shows looked-up texts in a text module and looks its key up again when the language changes.
 * SetText remembers the key it translated, and Refresh feeds that key back through SetText once
 * the manager's language code differs from the one last shown.
 */
#include "Systems/Localization/LocalizedTextUIModule.h"

#include "platform/Localization/LanguageManager.h"
#include "Systems/Localization/LocalizationController.h"

namespace Systems::Localization {

void LocalizedTextUIModule::SetText(std::vector<std::string>& data) {
    for (auto& element : data) {
        localizationKey = element;
        element = LocalizationController::GetValueWithinCategory(category, element);
    }
    TextUIModule::SetText(data);
}

void LocalizedTextUIModule::SetFormat(const std::string& data) {
    TextUIModule::SetFormat(LocalizationController::GetValueWithinCategory(category, data));
}

void LocalizedTextUIModule::Refresh() {
    auto* m = Platform::LanguageManager::Instance();
    const std::string loaded = m ? m->CurrentLanguageCode() : std::string{};
    if (_currentLanguageCode == loaded) return;
    if (!_text) return;  // no label yet: try again on the next change
    // SetText overwrites its elements with the translations, so it gets a copy of the key and
    // localizationKey still holds the key afterwards.
    std::vector<std::string> one{localizationKey};
    SetText(one);
    _currentLanguageCode = loaded;
}

void LocalizedTextUIModule::Reset() {
    TextUIModule::Reset();
    if (_text) localizationKey = _text->GetText();
}

void LocalizedTextUIModule::OnCreate() {
    TextUIModule::OnCreate();
    Refresh();
}

void LocalizedTextUIModule::OnEnable() {
    if (auto* m = Platform::LanguageManager::Instance()) {
        subscribed_ = m;
        token_ = m->LanguageChanged.Add(this, [this](Platform::LanguageManager&) { Refresh(); });
    }
}

void LocalizedTextUIModule::OnDisable() {
    // The stored pointer is compared with the live instance before it is used, so a manager that
    // has since been replaced is not touched.
    if (subscribed_ && subscribed_ == Platform::LanguageManager::Instance())
        subscribed_->LanguageChanged.Remove(token_);
    subscribed_ = nullptr;
    token_ = {};
}

}  // namespace Systems::Localization
