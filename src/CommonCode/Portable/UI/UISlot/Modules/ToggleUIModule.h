#pragma once
// Wraps a toggle: reports its changes and swaps its picture between the On and Off sprites.
#include <memory>

#include "engine/events/Event.h"
#include "engine/resources/Sprite.h"
#include "engine/ui/Toggle.h"
#include "CommonCode/Portable/UI/UISlot/UIModule.h"

namespace Patterns::Portable::UI::UISlot::Modules {

class ToggleUIModule : public UIModule {
public:
    using UIModule::Initialize;

    Engine::Ref<Engine::Toggle> toggle;
    std::shared_ptr<Engine::Sprite> On;
    std::shared_ptr<Engine::Sprite> Off;
    Engine::Event<bool> OnStateChanged;

    Engine::Toggle* Toggle() const { return toggle.Get(); }

    void OnEnable() override;
    void OnDisable() override;
    // The toggle on this object; On becomes the sprite its image shows.
    void Reset() override;

private:
    void Changed(bool state);
    Engine::EventToken listener_;
};

}  // namespace Patterns::Portable::UI::UISlot::Modules
