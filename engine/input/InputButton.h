#pragma once
// Common base of the virtual axis and the virtual button: three notifications a control may raise
// while a pointer goes down, drags and goes up. Raising one without listeners does nothing.
#include "engine/events/Event.h"

namespace Engine {

class InputButton {
public:
    virtual ~InputButton() = default;

    Event<> OnDown;
    Event<> OnDrag;
    Event<> OnUp;

    void Down() { OnDown.Raise(); }
    void Drag() { OnDrag.Raise(); }
    void Up() { OnUp.Raise(); }
};

}  // namespace Engine
