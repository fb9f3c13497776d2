#pragma once
// Routes pointer input to UI objects. Input arrives as down / move / up per pointer id, either at
// a screen point (the target is found by a raycast) or with the target given (the test driver).
//
// Raycast: the graphics that are raycast targets, enabled, on active objects under an enabled
// canvas, not under a canvas group that stops raycasts, whose rectangle holds the point. Topmost
// first: higher canvas sorting order, then later in drawing order (a child after its parent, a
// later sibling after an earlier one; between root canvases of equal order the later-created).
//
// Sequence: a press sends down (bubbling) and records the drag receiver; movement while pressed
// begins a drag once the pointer moved DragThreshold() pixels from the press (the begin-drag
// receiver may replace the dragged object), then sends drag events; a release sends up to the
// pressed object, then a click when the pointer is released over the object that was pressed and
// no drag happened, or a drop (bubbling) on the object under the pointer and end drag when a drag
// happened. Enter and exit go to every object whose hover state changes. Presses of the same object
// within MultiClickWindow seconds of game time count up the click count.
#include <map>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/PointerEvents.h"

namespace Engine {

class Canvas;
class Graphic;

struct UIRaycastHit {
    Ref<SceneObject> object;
    Ref<Graphic> graphic;
    Ref<Canvas> canvas;
    int sortingOrder = 0;
};

class EventSystem : public Component {
public:
    static constexpr float MultiClickWindow = 0.35f;

    // The first enabled event system on an active object (the most recently enabled wins), or null.
    static EventSystem* Current();
    void OnEnable() override;
    void OnDisable() override;

    float DragThreshold() const { return dragThreshold_; }
    void SetDragThreshold(float px) { dragThreshold_ = px < 0.0f ? 0.0f : px; }

    SceneObject* SelectedObject() const { return selected_.Get(); }
    void SetSelectedObject(SceneObject* o) { selected_ = o; }

    static std::vector<UIRaycastHit> RaycastAll(const Vector2& screen);
    static SceneObject* RaycastTop(const Vector2& screen);

    void PointerDown(int pointerId, const Vector2& screen) { PointerDownOn(pointerId, screen, RaycastTop(screen)); }
    void PointerMove(int pointerId, const Vector2& screen) { PointerMoveOver(pointerId, screen, RaycastTop(screen)); }
    void PointerUp(int pointerId, const Vector2& screen) { PointerUpOn(pointerId, screen, RaycastTop(screen)); }

    void PointerDownOn(int pointerId, const Vector2& screen, SceneObject* target);
    // beginDragAtOnce starts a pending drag on this move whatever the distance moved.
    void PointerMoveOver(int pointerId, const Vector2& screen, SceneObject* target, bool beginDragAtOnce = false);
    void PointerUpOn(int pointerId, const Vector2& screen, SceneObject* target);

    // The pointer's state (created on first use).
    PointerData& Pointer(int pointerId);
    bool IsPressed(int pointerId) const;

private:
    void UpdateHover(PointerData& d, SceneObject* target);

    float dragThreshold_ = 10.0f;
    Ref<SceneObject> selected_;
    std::map<int, PointerData> pointers_;
    std::map<int, bool> pressed_;
    std::map<int, Ref<SceneObject>> lastPress_;
};

}  // namespace Engine
