#pragma once
// Forwards a slider's value changes to `Event` while enabled. Without a slider set, it takes the one
// on its own object at creation.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/events/Event.h"
#include "engine/ui/Slider.h"

namespace Patterns::Portable::Helpers {

class SliderUIHelper : public Engine::Component {
public:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    // Editor reset: the slider of its own object.
    void Reset();

    Engine::Ref<Engine::Slider> _slider;
    Engine::ResponseList<float> Event;

private:
    Engine::Ref<Engine::Slider> listening_;
    Engine::EventToken token_;
};

}  // namespace Patterns::Portable::Helpers
