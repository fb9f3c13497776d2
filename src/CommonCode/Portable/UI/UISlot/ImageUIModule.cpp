#include "CommonCode/Portable/UI/UISlot/ImageUIModule.h"

#include "engine/core/SceneObject.h"

namespace Patterns::Portable::UI::UISlot {

void ImageUIModule::SetSprite(std::shared_ptr<Engine::Sprite> sprite) {
    if (!HasWidget(image.Get() != nullptr, "image")) return;
    image->SetSprite(std::move(sprite));
    image->SetColor(Engine::Color(1, 1, 1, 1));
}

void ImageUIModule::SetColor(const Engine::Color& color) {
    if (HasWidget(image.Get() != nullptr, "image")) image->SetColor(color);
}

void ImageUIModule::Clear() {
    if (!HasWidget(image.Get() != nullptr, "image")) return;
    image->SetSprite(nullptr);
    image->SetColor(Engine::Color(0, 0, 0, 0));
}

void ImageUIModule::Reset() {
    UIModule::Reset();
    image = Owner()->GetComponent<Engine::Image>();
    if (image) return;
    for (Engine::Transform* child : Owner()->GetTransform().Children()) {
        if (child->Owner()->Name() != "Image") continue;
        image = child->Owner()->GetComponentInChildren<Engine::Image>(true);
        return;
    }
}

}  // namespace Patterns::Portable::UI::UISlot
