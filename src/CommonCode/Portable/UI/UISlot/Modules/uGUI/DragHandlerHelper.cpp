/*
 * Forwards drag events up the hierarchy. Only the begin event is filtered by direction and
 * distance; drag and end events pass unconditionally.
 */
#include "CommonCode/Portable/UI/UISlot/Modules/uGUI/DragHandlerHelper.h"

#include <cmath>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/ScrollRect.h"

namespace Patterns::Portable::UI::UISlot::Modules::uGUI {

void DragHandlerHelper::PassOn(Engine::PointerData& data, Engine::PointerEventKind kind) {
    // Starting at the parent keeps the event from coming back to this component.
    for (Engine::Transform* t = GetTransform().Parent(); t; t = t->Parent())
        Engine::PointerEvents::Execute(t->Owner(), data, kind);
}

void DragHandlerHelper::OnBeginDrag(Engine::PointerData& data) {
    const float dx = std::fabs(data.delta.x);
    const float dy = std::fabs(data.delta.y);
    // The comparisons are strict: with a minimum of 10, a delta of (4, 12) passes as vertical,
    // while (12, 12) passes on neither axis.
    if (sendVertical && dy > dx && dy > MinMovement.y) PassOn(data, Engine::PointerEventKind::BeginDrag);
    if (sendHorizontal && dx > dy && dx > MinMovement.x) PassOn(data, Engine::PointerEventKind::BeginDrag);
}

void DragHandlerHelper::OnDrag(Engine::PointerData& data) { PassOn(data, Engine::PointerEventKind::Drag); }

void DragHandlerHelper::OnEndDrag(Engine::PointerData& data) { PassOn(data, Engine::PointerEventKind::EndDrag); }

void DragHandlerHelper::Reset() {
    if (auto* scroll = Owner()->GetComponent<Engine::ScrollRect>()) {
        // A view that scrolls only vertically gives sendHorizontal true and sendVertical false;
        // without a scroll view both flags keep their values.
        sendHorizontal = !scroll->Horizontal();
        sendVertical = !scroll->Vertical();
    }
}

}  // namespace Patterns::Portable::UI::UISlot::Modules::uGUI
