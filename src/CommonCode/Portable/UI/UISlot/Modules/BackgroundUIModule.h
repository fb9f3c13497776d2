#pragma once
// Wraps a background image whose first colour is kept as the default to return to.
#include "engine/ui/Image.h"
#include "CommonCode/Portable/UI/UISlot/UIModule.h"

namespace Patterns::Portable::UI::UISlot::Modules {

class BackgroundUIModule : public UIModule {
public:
    using UIModule::Initialize;

    Engine::Ref<Engine::Image> backgroundImage;

    Engine::Image* BackgroundImage() const { return backgroundImage.Get(); }
    Engine::Color DefaultBackdroundColor();
    Engine::Color BackgroundColor();
    void SetBackgroundColor(const Engine::Color& color);

    // The image of the direct child "Background" when none is set.
    void Initialize() override;
    void Clear() override { SetBackgroundColor(DefaultBackdroundColor()); }
    void Reset() override;

private:
    void CaptureDefault();
    Engine::Color _defaultBackdroundColor = Engine::Color(0, 0, 0, 0);
};

}  // namespace Patterns::Portable::UI::UISlot::Modules
