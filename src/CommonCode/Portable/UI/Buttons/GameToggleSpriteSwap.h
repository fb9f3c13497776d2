#pragma once
// A toggle that shows ActiveSprite when on and InactiveSprite when off, and reports each change.
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/events/Event.h"
#include "engine/resources/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/Toggle.h"

namespace Patterns::Portable::UI::Buttons {

class GameToggleSpriteSwap : public Engine::Component {
public:
    Engine::Ref<Engine::Toggle> Toggle;
    Engine::Ref<Engine::Image> TargetGraphic;
    std::shared_ptr<Engine::Sprite> ActiveSprite;
    std::shared_ptr<Engine::Sprite> InactiveSprite;
    Engine::Event<GameToggleSpriteSwap*> OnButtonClick;

    void OnCreate() override;
    // The toggle and image of this object, without their own transitions; the image's sprite becomes
    // InactiveSprite.
    void Init();
    void Reset() { Init(); }

private:
    void Click(bool state);
};

}  // namespace Patterns::Portable::UI::Buttons
