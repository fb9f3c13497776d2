/*
 * Keeps a label's text in step with the loaded language. UpdateLocalization runs on enable, on
 * SetData and on a language change, and currentLanguageCode remembers the language last written,
 * so a repeat call in that language returns early.
 */
#include "Systems/Localization/LocalizationText.h"

#include "engine/core/SceneObject.h"
#include "platform/Localization/LanguageManager.h"
#include "Systems/Localization/LocalizationController.h"

namespace Systems::Localization {

namespace {
std::string LoadedCode() {
    auto* m = Platform::LanguageManager::Instance();
    return m ? m->CurrentLanguageCode() : std::string{};
}
}  // namespace

void LocalizationText::SetData(const std::string& category, const std::string& key) {
    _localizationCategory = category;
    _localizationKey = key;
    // Forgetting the code makes the update look up the new key even though the loaded language is
    // unchanged.
    currentLanguageCode.clear();
    UpdateLocalization();
}

void LocalizationText::UpdateLocalization() {
    const std::string loaded = LoadedCode();
    if (currentLanguageCode == loaded) return;
    const std::string text = LocalizationController::GetValueWithinCategory(_localizationCategory, _localizationKey);
    if (_ignoreEmptyValue && text.empty()) {
        if (_label) _label->SetText(_localizationKey);
        return;
    }
    // Text equal to the key usually means a miss; the label keeps what it shows, and since the
    // code is not recorded, the next update tries again.
    if (_dontOverrideIfKeyIsResult && text == _localizationKey) return;
    if (_label) _label->SetText(text);
    currentLanguageCode = loaded;
}

void LocalizationText::Init() {
    _label = Owner()->GetComponent<Engine::Text>();
    // The label's own text becomes the key, so this must run before a translation replaces it.
    if (_label) _localizationKey = _label->GetText();
    _localizationCategory = "Game.";
}

void LocalizationText::OnEnable() {
    UpdateLocalization();
    if (auto* m = Platform::LanguageManager::Instance()) {
        subscribed_ = m;
        token_ = m->LanguageChanged.Add(this, [this](Platform::LanguageManager&) { UpdateLocalization(); });
    }
}

void LocalizationText::OnDisable() {
    // Compares pointers before using the stored one, since a manager that has been replaced may no
    // longer exist.
    if (subscribed_ && subscribed_ == Platform::LanguageManager::Instance())
        subscribed_->LanguageChanged.Remove(token_);
    subscribed_ = nullptr;
    token_ = {};
}

}  // namespace Systems::Localization
