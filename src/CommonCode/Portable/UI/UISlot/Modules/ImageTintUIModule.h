/*
 * Switches one image between two configurable colours; only Reset looks the target up, keeping one
 * already set.
 */
#pragma once
// Tints an image on and off.
#include "engine/ui/Image.h"
#include "CommonCode/Portable/UI/UISlot/UIModule.h"

namespace Patterns::Portable::UI::UISlot::Modules {

class ImageTintUIModule : public UIModule {
public:
    using UIModule::Initialize;

    Engine::Ref<Engine::Image> targetImage;
    Engine::Color defaultColor = Engine::Color(1, 1, 1, 1);
    Engine::Color tintColor = Engine::Color(1, 1, 1, 0.5f);

    void Tint(bool state) {
        // With the default colours, true gives white at alpha 0.5 and false opaque white; without
        // a target the call does nothing.
        if (targetImage) targetImage->SetColor(state ? tintColor : defaultColor);
    }
    void Reset() override {
        UIModule::Reset();
        if (!targetImage) targetImage = Owner()->GetComponent<Engine::Image>();
    }
};

}  // namespace Patterns::Portable::UI::UISlot::Modules
