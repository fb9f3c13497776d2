#pragma once
// Shows ActiveSprite while selected and InactiveSprite otherwise; a missing sprite hides the image.
#include <memory>

#include "engine/resources/Sprite.h"
#include "engine/ui/Image.h"
#include "CommonCode/Portable/UI/Buttons/GameButton.h"

namespace Patterns::Portable::UI::Buttons {

class GameButtonSpriteSwap : public GameButton {
public:
    using GameButton::Initialize;

    Engine::Ref<Engine::Image> TargetGraphic;
    std::shared_ptr<Engine::Sprite> ActiveSprite;
    std::shared_ptr<Engine::Sprite> InactiveSprite;

    void SetState(bool value) override;
    // The button on this object with no transition of its own; its target graphic (when an image)
    // becomes TargetGraphic, and the sprite it shows becomes InactiveSprite.
    void Initialize() override;
    void Clear() override { SetState(false); }
};

}  // namespace Patterns::Portable::UI::Buttons
