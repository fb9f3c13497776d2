#pragma once
// Wraps a filled image: the image shows unless the fill is exactly 0.
#include "engine/ui/Image.h"
#include "CommonCode/Portable/UI/UISlot/UIModule.h"

namespace Patterns::Portable::UI::UISlot {

class ImageFillUIModule : public UIModule {
public:
    using UIModule::Initialize;

    Engine::Ref<Engine::Image> FillImage;

    void SetFill(float fillAmount);
    void SetFillColor(const Engine::Color& color) {
        if (FillImage) FillImage->SetColor(color);
    }
    void Clear() override { SetFill(0.0f); }
    // The image on the direct child "ImageFill"; this reset leaves the owner alone.
    void Reset() override;
};

}  // namespace Patterns::Portable::UI::UISlot
