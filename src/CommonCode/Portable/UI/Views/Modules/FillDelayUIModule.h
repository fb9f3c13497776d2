#pragma once
// A bar with a trailing bar: the main image takes a value at once, the dynamic image shows where the
// main bar was and catches up with it.
#include "engine/events/Event.h"
#include "engine/routines/Routine.h"
#include "engine/ui/Image.h"
#include "CommonCode/Portable/UI/UISlot/UIModule.h"

namespace Portable::UI::Views::Modules {

class FillDelayUIModule : public Patterns::Portable::UI::UISlot::UIModule {
public:
    using UIModule::Initialize;

    static constexpr float DelaySeconds = 2.0f;

    Engine::Ref<Engine::Image> _mainImage;
    Engine::Ref<Engine::Image> _dynamicImage;
    float _timer = 0.0f;
    Engine::Event<> OnValueChanged;

    Engine::Image* MainImage() const { return _mainImage.Get(); }

    // The dynamic image takes the main image's fill method and fill 0.
    void Initialize() override;
    // Main bar at once; the dynamic bar moves toward the value over 2 seconds, on the static routine
    // runner (so it goes on when this module's object is switched off).
    void SetFill(float value);
    // For callers that set the value every frame.
    void SetFillUpdate(float value);
    void Clear() override {}

private:
    Engine::RoutineHandle _delayedFill;
};

}  // namespace Portable::UI::Views::Modules
