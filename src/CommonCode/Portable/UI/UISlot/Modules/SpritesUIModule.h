#pragma once
// An image that shows one of a list of sprites by index (wrapping around).
#include <memory>
#include <vector>

#include "engine/resources/Sprite.h"
#include "engine/ui/Image.h"
#include "CommonCode/Portable/UI/UISlot/UIModule.h"

namespace Patterns::Portable::UI::UISlot::Modules {

class SpritesUIModule : public UIModule {
public:
    using UIModule::Initialize;

    Engine::Ref<Engine::Image> Image;
    std::vector<std::shared_ptr<Engine::Sprite>> Sprites;

    // Callers pass indexes from 0 up.
    void SetSprite(int index);
    void Initialize() override;
    void Clear() override;
    void Reset() override;
};

}  // namespace Patterns::Portable::UI::UISlot::Modules
