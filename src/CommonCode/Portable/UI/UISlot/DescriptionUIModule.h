#pragma once
// Wraps a description label.
#include <string>

#include "engine/ui/Text.h"
#include "CommonCode/Portable/UI/UISlot/UIModule.h"

namespace Patterns::Portable::UI::UISlot {

class DescriptionUIModule : public UIModule {
public:
    using UIModule::Initialize;

    Engine::Ref<Engine::Text> Description;

    void SetDescription(const std::string& text) {
        if (Description) Description->SetText(text);
    }
    void Clear() override {
        if (Description) Description->SetText("");
    }
    void Reset() override {
        UIModule::Reset();
        Description = Owner()->GetComponent<Engine::Text>();
    }
};

}  // namespace Patterns::Portable::UI::UISlot
