/*
 * Slider changes reach Changed through one listener, which SetCallback renews, and go on to
 * OnValueChanged. The slider must be set before SetCallback runs.
 */
#include "CommonCode/Portable/UI/UISlot/Modules/SliderUIModule.h"

#include "engine/core/SceneObject.h"
#include "engine/log/Debug.h"

namespace Patterns::Portable::UI::UISlot::Modules {

void SliderUIModule::SetCallback(ValueCallback onClickCallback) {
    slider->OnValueChanged().RemoveListener(listener_);
    listener_ = slider->OnValueChanged().AddListener(this, [this](float v) { Changed(v); });
    OnValueChanged.Clear();
    if (onClickCallback) OnValueChanged.Add(std::move(onClickCallback));
}

void SliderUIModule::Changed(float value) {
    // Happens after SetCallback with an empty function or after Clear, since neither leaves a
    // callback but the listener on the slider stays.
    if (OnValueChanged.Empty()) {
        Engine::Debug::Log("[SimpleUiSlot] Slot Click Not Inited", this);
        return;
    }
    OnValueChanged.Raise(SlotEntity(), value);
}

void SliderUIModule::Initialize() {
    if (!slider) slider = Owner()->GetComponentInChildren<Engine::Slider>(true);
}

void SliderUIModule::Clear() {
    OnValueChanged.Clear();
    OnClickData.reset();
}

void SliderUIModule::Reset() {
    UIModule::Reset();
    // Replaces an assigned slider, which Initialize would keep.
    slider = Owner()->GetComponentInChildren<Engine::Slider>(true);
}

}  // namespace Patterns::Portable::UI::UISlot::Modules
