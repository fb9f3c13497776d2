#pragma once
// Shows one sprite while a toggle is on and another while it is off.
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/resources/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/Toggle.h"

namespace Tools::UI {

class ToggleSpriteSwap : public Engine::Component {
public:
    Engine::Ref<Engine::Image> targetGraphic;
    std::shared_ptr<Engine::Sprite> on;
    std::shared_ptr<Engine::Sprite> off;

    void SetSprite(const Engine::Toggle& toggle) {
        if (targetGraphic) targetGraphic->SetSprite(toggle.IsOn() ? on : off);
    }
};

}  // namespace Tools::UI
