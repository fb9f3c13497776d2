#pragma once
// A selectable button: its click flips an on/off state and then tells its listeners. Subclasses show
// the state as a panel, a sprite or a tint; a GameButtonGroup makes several behave as a radio group.
#include "engine/core/Ref.h"
#include "engine/events/Event.h"
#include "engine/ui/Button.h"
#include "CommonCode/Portable/UI/UISlot/UIModule.h"

namespace Patterns::Portable::UI::Buttons {

class GameButton : public UISlot::UIModule {
public:
    using UISlot::UIModule::Initialize;

    Engine::Ref<Engine::Button> button;
    Engine::Event<GameButton*> OnButtonClick;

    Engine::Button* Button() const { return button.Get(); }
    // The state write; subclasses store it first, then show it.
    virtual void SetState(bool value) { _state = value; }
    bool GetState() const { return _state; }

    // Routes the button's click here. Game buttons do not join a slot.
    void OnCreate() override;
    // The button on this object.
    void Initialize() override;
    void Clear() override {}
    void Reset() override;

    // What a click does: flip the state, then raise OnButtonClick.
    void Click();

protected:
    bool _state = false;
};

}  // namespace Patterns::Portable::UI::Buttons
