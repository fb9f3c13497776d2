#include "CommonCode/Portable/UI/UISlot/ImageFillUIModule.h"

#include "engine/core/SceneObject.h"

namespace Patterns::Portable::UI::UISlot {

void ImageFillUIModule::SetFill(float fillAmount) {
    if (!FillImage) return;
    FillImage->SetEnabled(fillAmount != 0.0f);
    FillImage->SetFillAmount(fillAmount);
}

void ImageFillUIModule::Reset() {
    FillImage = nullptr;
    for (Engine::Transform* child : Owner()->GetTransform().Children())
        if (child->Owner()->Name() == "ImageFill") {
            FillImage = child->Owner()->GetComponent<Engine::Image>();
            return;
        }
}

}  // namespace Patterns::Portable::UI::UISlot
