#pragma once
// Localizes a text label by category and key and follows language changes while enabled.
#include <string>

#include "engine/core/Component.h"
#include "engine/events/Event.h"
#include "engine/ui/Text.h"

namespace Platform {
class LanguageManager;
}

namespace Systems::Localization {

// Never read by the game; kept with the component's data.
struct LocalizationDefinition {
    std::string category;
    std::string key;
};

class LocalizationText : public Engine::Component {
public:
    LocalizationDefinition _definition;
    std::string _localizationKey;
    std::string _localizationCategory = "Default.";
    Engine::Ref<Engine::Text> _label;
    bool _ignoreEmptyValue = true;
    bool _dontOverrideIfKeyIsResult = false;
    std::string currentLanguageCode;

    void SetData(const std::string& category, const std::string& key);
    void UpdateLocalization();
    // The editor reset: the label on this object, its text as the key, category "Game.".
    void Reset() { Init(); }
    void Init();

    void OnEnable() override;
    void OnDisable() override;

private:
    Platform::LanguageManager* subscribed_ = nullptr;
    Engine::EventToken token_;
};

}  // namespace Systems::Localization
