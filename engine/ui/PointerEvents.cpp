/*
 * Finds the components on an object that handle a kind of pointer event and calls them, or climbs
 * the hierarchy to the nearest object that has one. Queries and delivery share one loop: a query
 * passes an empty callback and looks at the count, while delivery passes a callback that invokes
 * the handler. Bubbling picks its object with the query first and then delivers to that object
 * alone.
 */
#include "engine/ui/PointerEvents.h"

#include <vector>

#include "engine/core/Transform.h"

namespace Engine::PointerEvents {
namespace {

// Calls fn(component) for each enabled handler of the kind; returns the number called (or found).
template <class F>
int ForEachHandler(const SceneObject* object, PointerEventKind kind, F&& fn) {
    if (!object || !object->Alive()) return 0;
    // Snapshot: handlers may add or remove components.
    std::vector<Component*> list;
    // A component added by a handler during this pass is not in the list, so it is not called
    // until the next event.
    for (auto& c : object->Components()) list.push_back(c.get());
    int n = 0;
    for (Component* c : list) {
        // Tested at each turn, not when the list is built, so a component that an earlier handler
        // disabled is neither called nor counted.
        if (!Exists(c) || !c->IsActiveAndEnabled()) continue;
        bool match = false;
        switch (kind) {
            case PointerEventKind::Click: match = dynamic_cast<IPointerClickHandler*>(c) != nullptr; break;
            case PointerEventKind::Down: match = dynamic_cast<IPointerDownHandler*>(c) != nullptr; break;
            case PointerEventKind::Up: match = dynamic_cast<IPointerUpHandler*>(c) != nullptr; break;
            case PointerEventKind::Enter: match = dynamic_cast<IPointerEnterHandler*>(c) != nullptr; break;
            case PointerEventKind::Exit: match = dynamic_cast<IPointerExitHandler*>(c) != nullptr; break;
            case PointerEventKind::BeginDrag: match = dynamic_cast<IBeginDragHandler*>(c) != nullptr; break;
            case PointerEventKind::Drag: match = dynamic_cast<IDragHandler*>(c) != nullptr; break;
            case PointerEventKind::EndDrag: match = dynamic_cast<IEndDragHandler*>(c) != nullptr; break;
            case PointerEventKind::Drop: match = dynamic_cast<IDropHandler*>(c) != nullptr; break;
        }
        if (!match) continue;
        ++n;
        fn(c);
    }
    return n;
}

// The cast results are used without a null check, so c must implement the interface for this kind;
// the match in ForEachHandler establishes that. A new kind needs a case in both switches: without
// one in the first, match stays false and the event is never delivered.
void Call(Component* c, PointerData& d, PointerEventKind kind) {
    switch (kind) {
        case PointerEventKind::Click: dynamic_cast<IPointerClickHandler*>(c)->OnPointerClick(d); break;
        case PointerEventKind::Down: dynamic_cast<IPointerDownHandler*>(c)->OnPointerDown(d); break;
        case PointerEventKind::Up: dynamic_cast<IPointerUpHandler*>(c)->OnPointerUp(d); break;
        case PointerEventKind::Enter: dynamic_cast<IPointerEnterHandler*>(c)->OnPointerEnter(d); break;
        case PointerEventKind::Exit: dynamic_cast<IPointerExitHandler*>(c)->OnPointerExit(d); break;
        case PointerEventKind::BeginDrag: dynamic_cast<IBeginDragHandler*>(c)->OnBeginDrag(d); break;
        case PointerEventKind::Drag: dynamic_cast<IDragHandler*>(c)->OnDrag(d); break;
        case PointerEventKind::EndDrag: dynamic_cast<IEndDragHandler*>(c)->OnEndDrag(d); break;
        case PointerEventKind::Drop: dynamic_cast<IDropHandler*>(c)->OnDrop(d); break;
    }
}

}  // namespace

bool HasHandler(const SceneObject* object, PointerEventKind kind) {
    return ForEachHandler(object, kind, [](Component*) {}) > 0;
}

bool Execute(SceneObject* object, PointerData& data, PointerEventKind kind) {
    // A handler may call Execute again with the same data, so the outer value is kept and put back
    // for the handlers that follow.
    Ref<SceneObject> previous = data.eventObject;
    data.eventObject = object;
    int n = ForEachHandler(object, kind, [&](Component* c) {
        // A handler earlier in the list may have disabled or destroyed this one.
        if (Exists(c) && c->IsActiveAndEnabled()) Call(c, data, kind);
    });
    data.eventObject = previous;
    return n > 0;
}

SceneObject* GetHandlerObject(SceneObject* target, PointerEventKind kind) {
    // The target itself is tried first. The climb ends at an object without a parent, or at one
    // that no longer exists.
    for (SceneObject* o = target; Exists(o);) {
        if (HasHandler(o, kind)) return o;
        Transform* p = o->GetTransform().Parent();
        o = p ? p->Owner() : nullptr;
    }
    return nullptr;
}

SceneObject* ExecuteHierarchy(SceneObject* target, PointerData& data, PointerEventKind kind) {
    SceneObject* h = GetHandlerObject(target, kind);
    // Handlers see h as eventObject, not the original target: a click on a label inside a button
    // reports the button when only the button handles clicks.
    if (h) Execute(h, data, kind);
    return h;
}

}  // namespace Engine::PointerEvents
