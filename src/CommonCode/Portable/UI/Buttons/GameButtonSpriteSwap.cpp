#include "CommonCode/Portable/UI/Buttons/GameButtonSpriteSwap.h"

#include "engine/core/SceneObject.h"

namespace Patterns::Portable::UI::Buttons {

void GameButtonSpriteSwap::SetState(bool value) {
    _state = value;
    if (!TargetGraphic) return;
    const std::shared_ptr<Engine::Sprite>& chosen = value ? ActiveSprite : InactiveSprite;
    TargetGraphic->SetEnabled(chosen != nullptr);
    TargetGraphic->SetSprite(chosen);
}

void GameButtonSpriteSwap::Initialize() {
    button = Owner()->GetComponent<Engine::Button>();
    if (!button) return;
    button->SetTransition(Engine::SelectableTransition::None);
    TargetGraphic = dynamic_cast<Engine::Image*>(button->TargetGraphic());
    if (TargetGraphic) InactiveSprite = TargetGraphic->GetSprite();
}

}  // namespace Patterns::Portable::UI::Buttons
