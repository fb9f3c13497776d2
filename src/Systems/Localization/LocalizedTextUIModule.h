#pragma once
// A text module whose texts and format are looked up in a category, refreshed on language changes.
#include <string>
#include <vector>

#include "CommonCode/Portable/UI/UISlot/TextUIModule.h"
#include "engine/events/Event.h"

namespace Platform {
class LanguageManager;
}

namespace Systems::Localization {

class LocalizedTextUIModule : public Patterns::Portable::UI::UISlot::TextUIModule {
public:
    using TextUIModule::Initialize;
    using TextUIModule::SetText;

    std::string category = "Default.";
    std::string localizationKey;
    std::string _currentLanguageCode;

    // Every element is replaced by its lookup (the last one stays as localizationKey), then shown.
    void SetText(std::vector<std::string>& data) override;
    void SetFormat(const std::string& data) override;
    void SetLocalization() { Refresh(); }

    void Reset() override;
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void Refresh();
    Platform::LanguageManager* subscribed_ = nullptr;
    Engine::EventToken token_;
};

}  // namespace Systems::Localization
