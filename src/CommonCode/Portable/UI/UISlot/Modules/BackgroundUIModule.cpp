#include "CommonCode/Portable/UI/UISlot/Modules/BackgroundUIModule.h"

#include "engine/core/SceneObject.h"

namespace Patterns::Portable::UI::UISlot::Modules {

void BackgroundUIModule::CaptureDefault() {
    const Engine::Color& c = _defaultBackdroundColor;
    if (c.r == 0.0f && c.g == 0.0f && c.b == 0.0f && c.a == 0.0f && backgroundImage)
        _defaultBackdroundColor = backgroundImage->GetColor();
}

Engine::Color BackgroundUIModule::DefaultBackdroundColor() {
    CaptureDefault();
    return _defaultBackdroundColor;
}

Engine::Color BackgroundUIModule::BackgroundColor() {
    CaptureDefault();
    return backgroundImage ? backgroundImage->GetColor() : _defaultBackdroundColor;
}

void BackgroundUIModule::SetBackgroundColor(const Engine::Color& color) {
    CaptureDefault();
    if (backgroundImage) backgroundImage->SetColor(color);
}

void BackgroundUIModule::Initialize() {
    if (backgroundImage) return;
    for (Engine::Transform* child : Owner()->GetTransform().Children())
        if (child->Owner()->Name() == "Background") {
            backgroundImage = child->Owner()->GetComponent<Engine::Image>();
            return;
        }
}

void BackgroundUIModule::Reset() {
    UIModule::Reset();
    Initialize();
}

}  // namespace Patterns::Portable::UI::UISlot::Modules
