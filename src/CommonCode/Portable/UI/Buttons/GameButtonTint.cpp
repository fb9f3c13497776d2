#include "CommonCode/Portable/UI/Buttons/GameButtonTint.h"

#include <utility>

#include "engine/core/SceneObject.h"

namespace Patterns::Portable::UI::Buttons {

void GameButtonTint::SetState(bool value) {
    _state = value;
    if (button && button->TargetGraphic()) button->TargetGraphic()->SetColor(value ? TintColor : Color);
}

void GameButtonTint::Initialize() {
    button = Owner()->GetComponent<Engine::Button>();
    if (button) button->SetTransition(Engine::SelectableTransition::None);
}

void GameButtonTint::SwapColors() { std::swap(Color, TintColor); }

}  // namespace Patterns::Portable::UI::Buttons
