#pragma once
// Shows its panel while selected.
#include "engine/core/SceneObject.h"
#include "CommonCode/Portable/UI/Buttons/GameButton.h"

namespace Patterns::Portable::UI::Buttons {

class GameButtonPanel : public GameButton {
public:
    using GameButton::Initialize;

    Engine::Ref<Engine::SceneObject> Panel;

    void SetState(bool value) override {
        _state = value;
        if (Panel) Panel->SetActive(value);
    }
    void Initialize() override { button = Owner()->GetComponent<Engine::Button>(); }
    void Clear() override { SetState(false); }
};

}  // namespace Patterns::Portable::UI::Buttons
