/*
 * Keeps the chosen language in the device preferences and passes it to the language manager. At
 * start Initialize makes sure a code is stored, then applies it through SetLocale, the same path
 * as a later switch. The text lookups rest on TryGetValue, which asks the manager directly and so
 * needs no controller instance.
 */
#include "Systems/Localization/LocalizationController.h"

#include <algorithm>

#include "engine/prefs/Prefs.h"

namespace Systems::Localization {

void LocalizationController::OnCreate() {
    DontDestroy = true;
    SingletonMono::OnCreate();
}

std::string LocalizationController::CurrentLocale() const { return Engine::Prefs::GetString(LanguagePrefsKey, ""); }

void LocalizationController::SetCurrentLocale(const std::string& locale) {
    Engine::Prefs::SetString(LanguagePrefsKey, locale);
}

std::string LocalizationController::GetValue(const std::string& fullKey) {
    std::string value;
    return TryGetValue(fullKey, value) ? value : fullKey;
}

std::string LocalizationController::GetValueWithinCategory(const std::string& category, const std::string& key) {
    std::string value;
    return TryGetValue(category + key, value) ? value : key;
}

bool LocalizationController::TryGetValue(const std::string& fullKey, std::string& value) {
    value.clear();
    auto* manager = Platform::LanguageManager::Instance();
    if (!manager) return false;
    // A missing text and an empty one both end as an empty value, so callers see one kind of miss.
    value = manager->GetText(fullKey).value_or(std::string{});
    return !value.empty();
}

bool LocalizationController::IsHieroglyphLanguageActive() {
    auto* c = Instance();
    if (!c) return false;
    const std::string locale = c->CurrentLocale();
    // Whole codes are compared: "ko" matches, "ko-KR" does not.
    return std::find(_hieroglyphLanguages.begin(), _hieroglyphLanguages.end(), locale) != _hieroglyphLanguages.end();
}

void LocalizationController::SetLocale(const std::string& locale) {
    // Stored first, so code reacting to the change already reads the new code from CurrentLocale.
    SetCurrentLocale(locale);
    if (auto* manager = LanguageManager(); manager && manager->CurrentLanguageCode() != locale)
        manager->ChangeLanguage(locale);
    OnLocalizationChanged.Raise(locale);
}

void LocalizationController::Initialize() {
    if (CurrentLocale().empty()) {
        auto* manager = LanguageManager();
        auto device = manager ? manager->DeviceLanguage() : std::nullopt;
        SetCurrentLocale(device ? device->code : DefaultCulture);
    }
    SetLocale(CurrentLocale());
}

}  // namespace Systems::Localization
