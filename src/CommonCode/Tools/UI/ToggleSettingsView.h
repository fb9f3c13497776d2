#pragma once
// A settings toggle with its sprite: both found on the own object when not set.
#include "CommonCode/Tools/UI/ToggleSpriteSwap.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Toggle.h"

namespace Tools::UI {

class ToggleSettingsView : public Engine::Component {
public:
    Engine::Ref<Engine::Toggle> toggleComponent;
    Engine::Ref<ToggleSpriteSwap> toggleSpriteSwap;

    void OnCreate() override {
        if (!toggleComponent) toggleComponent = Owner()->GetComponent<Engine::Toggle>();
        if (!toggleSpriteSwap) toggleSpriteSwap = Owner()->GetComponent<ToggleSpriteSwap>();
    }
    // Sets the toggle's state, then its sprite.
    void SetIsOn(bool value) {
        if (!toggleComponent) return;
        toggleComponent->SetIsOn(value);
        if (toggleSpriteSwap) toggleSpriteSwap->SetSprite(*toggleComponent);
    }
};

}  // namespace Tools::UI
