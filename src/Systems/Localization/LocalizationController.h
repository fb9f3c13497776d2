#pragma once
// The player's language: the start choice, the "Language" device preference, switching with a
// notification, and the static lookups in which a missing text shows its key.
#include <string>
#include <vector>

#include "CommonCode/Patterns/Singletons/SingletonMono.h"
#include "engine/events/Event.h"
#include "platform/Localization/LanguageManager.h"

namespace Systems::Localization {

class LocalizationController : public Patterns::Portable::Singletons::SingletonMono<LocalizationController> {
public:
    using OnFailedGetKeyDelegate = Engine::Event<const std::string&, const std::string&, const std::string&>;

    static constexpr const char* LanguagePrefsKey = "Language";
    static inline const std::vector<std::string> _hieroglyphLanguages{"zh-CN", "ja-JP", "th-TH", "ko"};

    // Raised by SetLocale with the new language code.
    static inline Engine::Event<const std::string&> OnLocalizationChanged;
    // Language code, key, scene name. Reserved for callers that report missing or empty keys.
    static inline OnFailedGetKeyDelegate OnGetKeyFailed;
    static inline OnFailedGetKeyDelegate OnGetKeyEmpty;

    // Used when the device language is not supported (set in the scene).
    std::string DefaultCulture = "en-GB";

    // The "Language" preference; empty when it was never set.
    std::string CurrentLocale() const;
    void SetCurrentLocale(const std::string& locale);
    Platform::LanguageManager* LanguageManager() const { return Platform::LanguageManager::Instance(); }

    // The text of the full key; the key itself when there is no manager or no (or an empty) text.
    static std::string GetValue(const std::string& fullKey);
    // category + key; on a miss, the key alone.
    static std::string GetValueWithinCategory(const std::string& category, const std::string& key);
    // True exactly when a non-empty text was found; value is empty otherwise.
    static bool TryGetValue(const std::string& fullKey, std::string& value);
    static bool IsHieroglyphLanguageActive();
    static std::string GetQuestNotification(const std::string& update) {
        (void)update;
        return {};
    }

    // Stores the preference, asks the manager to change when the loaded language differs, and
    // raises OnLocalizationChanged in every case.
    void SetLocale(const std::string& locale);
    // The start language: the stored one, else the device's when supported, else DefaultCulture.
    void Initialize();

    // Kept across scene loads, like the language it keeps.
    void OnCreate() override;
    void OnStart() override { Initialize(); }
};

}  // namespace Systems::Localization
