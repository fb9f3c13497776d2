#pragma once
// Tints the button's target graphic: TintColor while selected, Color otherwise.
#include "engine/math/Color.h"
#include "CommonCode/Portable/UI/Buttons/GameButton.h"

namespace Patterns::Portable::UI::Buttons {

class GameButtonTint : public GameButton {
public:
    using GameButton::Initialize;

    // Editor-set.
    Engine::Color TintColor{1, 1, 1, 1};
    Engine::Color Color{0, 0, 0, 0};

    void SetState(bool value) override;
    // The button on this object, with no transition of its own.
    void Initialize() override;
    void SwapColors();
};

}  // namespace Patterns::Portable::UI::Buttons
