#pragma once
// Shows one text while a toggle is on and another while it is off, following the toggle while enabled.
#include <string>
#include <utility>

#include "CommonCode/Portable/UI/UISlot/TextUIModule.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Toggle.h"

namespace Tools::UI {

class ToggleTextSwap : public Engine::Component {
public:
    Engine::Ref<Engine::Toggle> toggle;
    Engine::Ref<Patterns::Portable::UI::UISlot::TextUIModule> targetText;
    std::string on;
    std::string off;

    // Authoring set-up: the text among the children, the toggle on the own object.
    void Reset() {
        targetText = Owner()->GetComponentInChildren<Patterns::Portable::UI::UISlot::TextUIModule>(true);
        toggle = Owner()->GetComponent<Engine::Toggle>();
    }
    void SwapValues() { std::swap(on, off); }

    void OnEnable() override {
        if (!toggle) return;
        Show(toggle->IsOn());
        token_ = toggle->OnValueChanged().AddListener(this, [this](bool value) { Show(value); });
    }
    void OnDisable() override {
        if (toggle) toggle->OnValueChanged().RemoveListener(token_);
    }

private:
    void Show(bool value) {
        if (targetText) targetText->SetTextValue(value ? on : off);
    }
    Engine::EventToken token_;
};

}  // namespace Tools::UI
