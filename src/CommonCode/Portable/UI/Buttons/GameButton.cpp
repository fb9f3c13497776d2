#include "CommonCode/Portable/UI/Buttons/GameButton.h"

#include "engine/core/SceneObject.h"

namespace Patterns::Portable::UI::Buttons {

void GameButton::OnCreate() {
    if (button) button->OnClick().AddListener(this, [this] { Click(); });
}

void GameButton::Initialize() { button = Owner()->GetComponent<Engine::Button>(); }

void GameButton::Reset() {
    UISlot::UIModule::Reset();
    Initialize();
}

void GameButton::Click() {
    SetState(!_state);
    OnButtonClick.Raise(this);
}

}  // namespace Patterns::Portable::UI::Buttons
