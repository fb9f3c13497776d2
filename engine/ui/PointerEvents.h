#pragma once
// Pointer events: the data one pointer carries, the handler interfaces a component implements, and
// delivery. A component receives a kind of event by deriving from its handler interface.
//
// Delivery to an object: every enabled handler component of that object, in component order.
// Bubbling: starting at the target, the first object up the hierarchy (itself, then its ancestors)
// that has an enabled handler of the kind receives the event; the ones above it do not.
#include <cstdint>

#include "engine/camera/Camera.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/math/Vector2.h"

namespace Engine {

struct PointerData {
    int pointerId = -1;     // -1 for the primary mouse button, touches count from 0
    Vector2 position;       // screen pixels from the bottom-left
    Vector2 delta;          // movement since the previous event; handlers may overwrite it
    Vector2 pressPosition;  // where the current press began
    Vector2 scrollDelta;
    Ref<SceneObject> hitObject;       // what the raycast found under the pointer (or the driver's target)
    Ref<SceneObject> enterObject;     // the object the pointer is over (received the enter event)
    Ref<SceneObject> pressObject;     // the object that received the down event
    Ref<SceneObject> rawPressObject;  // what was hit at the press, before bubbling
    Ref<SceneObject> dragObject;      // receives the drag events; a begin-drag receiver may replace it
    Ref<SceneObject> eventObject;     // the object whose handlers are being called now
    Ref<Camera> pressCamera;          // the camera of the canvas pressed on (null for overlay canvases)
    Ref<Camera> enterCamera;
    bool eligibleForClick = false;
    bool dragging = false;
    int clickCount = 0;
    double clickTime = 0.0;  // scaled game time of the last click
    bool used = false;
    void Use() { used = true; }
};

class IPointerClickHandler {
public:
    virtual ~IPointerClickHandler() = default;
    virtual void OnPointerClick(PointerData& data) = 0;
};
class IPointerDownHandler {
public:
    virtual ~IPointerDownHandler() = default;
    virtual void OnPointerDown(PointerData& data) = 0;
};
class IPointerUpHandler {
public:
    virtual ~IPointerUpHandler() = default;
    virtual void OnPointerUp(PointerData& data) = 0;
};
class IPointerEnterHandler {
public:
    virtual ~IPointerEnterHandler() = default;
    virtual void OnPointerEnter(PointerData& data) = 0;
};
class IPointerExitHandler {
public:
    virtual ~IPointerExitHandler() = default;
    virtual void OnPointerExit(PointerData& data) = 0;
};
class IBeginDragHandler {
public:
    virtual ~IBeginDragHandler() = default;
    virtual void OnBeginDrag(PointerData& data) = 0;
};
class IDragHandler {
public:
    virtual ~IDragHandler() = default;
    virtual void OnDrag(PointerData& data) = 0;
};
class IEndDragHandler {
public:
    virtual ~IEndDragHandler() = default;
    virtual void OnEndDrag(PointerData& data) = 0;
};
class IDropHandler {
public:
    virtual ~IDropHandler() = default;
    virtual void OnDrop(PointerData& data) = 0;
};

enum class PointerEventKind { Click, Down, Up, Enter, Exit, BeginDrag, Drag, EndDrag, Drop };

namespace PointerEvents {

// True when the object has an enabled component handling the kind.
bool HasHandler(const SceneObject* object, PointerEventKind kind);
// Calls every enabled handler of the kind on the object; false when there was none.
bool Execute(SceneObject* object, PointerData& data, PointerEventKind kind);
// The first object from `target` up through its ancestors with an enabled handler of the kind.
SceneObject* GetHandlerObject(SceneObject* target, PointerEventKind kind);
// Delivers to GetHandlerObject(target, kind); returns the object that handled it, or null.
SceneObject* ExecuteHierarchy(SceneObject* target, PointerData& data, PointerEventKind kind);

}  // namespace PointerEvents

}  // namespace Engine
