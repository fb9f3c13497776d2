#pragma once
// Wraps an image: sprite and colour.
#include <memory>

#include "engine/resources/Sprite.h"
#include "engine/ui/Image.h"
#include "CommonCode/Portable/UI/UISlot/UIModule.h"

namespace Patterns::Portable::UI::UISlot {

class ImageUIModule : public UIModule {
public:
    using UIModule::Initialize;

    Engine::Ref<Engine::Image> image;

    Engine::Image* Image() const { return image.Get(); }
    std::shared_ptr<Engine::Sprite> Sprite() const { return image ? image->GetSprite() : nullptr; }
    void SetSpriteValue(std::shared_ptr<Engine::Sprite> sprite) {
        if (image) image->SetSprite(std::move(sprite));
    }
    void SetColorValue(const Engine::Color& color) { SetColor(color); }

    // The sprite, and the colour back to opaque white.
    void SetSprite(std::shared_ptr<Engine::Sprite> sprite);
    virtual void SetColor(const Engine::Color& color);
    // No sprite, colour (0, 0, 0, 0).
    void Clear() override;
    // The image on this object, else the first one in the direct child "Image" or below it.
    void Reset() override;
};

}  // namespace Patterns::Portable::UI::UISlot
