#include "CommonCode/Portable/UI/Buttons/GameToggleSpriteSwap.h"

#include "engine/core/SceneObject.h"

namespace Patterns::Portable::UI::Buttons {

void GameToggleSpriteSwap::OnCreate() {
    if (Toggle) Toggle->OnValueChanged().AddListener(this, [this](bool v) { Click(v); });
}

void GameToggleSpriteSwap::Click(bool state) {
    if (TargetGraphic) TargetGraphic->SetSprite(state ? ActiveSprite : InactiveSprite);
    OnButtonClick.Raise(this);
}

void GameToggleSpriteSwap::Init() {
    Toggle = Owner()->GetComponent<Engine::Toggle>();
    if (Toggle) {
        Toggle->SetToggleTransition(Engine::ToggleTransition::None);
        Toggle->SetTransition(Engine::SelectableTransition::None);
    }
    TargetGraphic = Owner()->GetComponent<Engine::Image>();
    if (TargetGraphic) InactiveSprite = TargetGraphic->GetSprite();
}

}  // namespace Patterns::Portable::UI::Buttons
