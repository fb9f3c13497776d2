#include "CommonCode/Portable/Helpers/SliderUIHelper.h"

#include "engine/core/SceneObject.h"
#include "engine/types/TypeRegistry.h"

namespace Patterns::Portable::Helpers {

ENGINE_TYPE(SliderUIHelper, "Patterns.Portable.Helpers.SliderUIHelper");

void SliderUIHelper::Reset() { _slider = Owner()->GetComponent<Engine::Slider>(); }

void SliderUIHelper::OnCreate() {
    if (!_slider) Reset();
}

void SliderUIHelper::OnEnable() {
    Engine::Slider* slider = _slider.Get();
    if (!slider) return;
    listening_ = slider;
    token_ = slider->OnValueChanged().AddListener(this, [this](float value) { Event.Invoke(value); });
}

void SliderUIHelper::OnDisable() {
    if (Engine::Slider* slider = listening_.Get()) slider->OnValueChanged().RemoveListener(token_);
    listening_ = nullptr;
    token_ = {};
}

}  // namespace Patterns::Portable::Helpers
