#pragma once
// Lets a drag that starts inside a nested scroll view move an outer one: a begin drag clearly along
// a passed-on axis, and every following drag and end drag, go to the handlers of all ancestors.
#include "engine/core/Component.h"
#include "engine/math/Vector2.h"
#include "engine/ui/PointerEvents.h"

namespace Patterns::Portable::UI::UISlot::Modules::uGUI {

class DragHandlerHelper : public Engine::Component,
                          public Engine::IDragHandler,
                          public Engine::IBeginDragHandler,
                          public Engine::IEndDragHandler {
public:
    // Editor-set: which drag directions are passed on.
    bool sendHorizontal = false;
    bool sendVertical = false;
    // The least movement per axis, in pixels, for a begin drag to be passed on.
    Engine::Vector2 MinMovement{10, 10};

    void OnDrag(Engine::PointerData& data) override;
    void OnBeginDrag(Engine::PointerData& data) override;
    void OnEndDrag(Engine::PointerData& data) override;
    // Editor reset: passes on the axes the scroll view on this object does not scroll.
    void Reset();

private:
    // To every handling component of each ancestor, parent first, in component order.
    void PassOn(Engine::PointerData& data, Engine::PointerEventKind kind);
};

}  // namespace Patterns::Portable::UI::UISlot::Modules::uGUI
