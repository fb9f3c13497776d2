/*
 * Keeps the slider, the outgoing event and the token of the listener that joins them.
 */
#pragma once
// Wraps a slider: value changes go to the slot's callback with the owner slot.
#include <any>
#include <functional>

#include "engine/events/Event.h"
#include "engine/ui/Slider.h"
#include "CommonCode/Portable/UI/UISlot/UIModule.h"

namespace Patterns::Portable::UI::UISlot::Modules {

class SliderUIModule : public UIModule {
public:
    using UIModule::Initialize;
    using ValueCallback = std::function<void(SimpleUISlot*, float)>;

    Engine::Ref<Engine::Slider> slider;
    Engine::Event<SimpleUISlot*, float> OnValueChanged;
    // Not passed to the callback, which gets only the slot and the value; Clear empties it.
    std::any OnClickData;

    Engine::Slider* Slider() const { return slider.Get(); }
    void SetCallback(ValueCallback onClickCallback);
    // The slider must be set before this is called.
    virtual void SetValue(float value) { slider->SetValue(value); }
    void Initialize() override;
    void Clear() override;
    void Reset() override;

private:
    void Changed(float value);
    // Kept so that SetCallback can detach the old listener before adding another.
    Engine::EventToken listener_;
};

}  // namespace Patterns::Portable::UI::UISlot::Modules
