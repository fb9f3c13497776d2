/*
 * Finds the UI object under a pointer and turns presses, moves and releases into pointer events on
 * it. A raycast sorts the hit graphics topmost first, and its first object becomes the target of
 * the down, move or up step. Those steps share one PointerData per pointer id: the down step
 * records the pressed and draggable objects, moves may turn the press into a drag, and the up step
 * ends it as a click or a drop. Each step updates hover before sending its own events. The enabled
 * systems sit in a static list that Current searches from the back.
 */
#include "engine/ui/EventSystem.h"

#include <algorithm>

#include "engine/camera/Camera.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectUtility.h"

namespace Engine {

namespace {
// Ordered by enabling, the latest at the back.
std::vector<Ref<EventSystem>>& Systems() {
    static std::vector<Ref<EventSystem>> list;
    return list;
}

// Drawing order key: the root's creation id, then sibling indices from the root down.
std::vector<std::int64_t> DrawKey(const Transform& t) {
    // Built from the leaf up and then reversed. An object with sibling index 2 under root 7 gets
    // {7, 2}, and its first child gets {7, 2, 0}.
    std::vector<std::int64_t> path;
    const Transform* p = &t;
    for (; p->Parent(); p = p->Parent()) path.push_back(p->GetSiblingIndex());
    path.push_back(p->Owner()->GetInstanceID());
    std::reverse(path.begin(), path.end());
    return path;
}

// The object itself comes first, then its ancestors up to the root; a null object gives an empty
// chain.
std::vector<SceneObject*> Chain(SceneObject* o) {
    std::vector<SceneObject*> out;
    for (; Exists(o); o = o->GetTransform().Parent() ? o->GetTransform().Parent()->Owner() : nullptr) out.push_back(o);
    return out;
}

Camera* CameraFor(SceneObject* o) {
    if (!Exists(o)) return nullptr;
    Canvas* c = RectUtility::FindCanvas(o->GetTransform());
    return c ? c->EventCamera() : nullptr;
}
}  // namespace

EventSystem* EventSystem::Current() {
    auto& l = Systems();
    std::erase_if(l, [](const Ref<EventSystem>& r) { return !r; });
    for (auto it = l.rbegin(); it != l.rend(); ++it)
        if ((*it)->IsActiveAndEnabled()) return it->Get();
    return nullptr;
}

void EventSystem::OnEnable() {
    auto& l = Systems();
    // Removing its own entry before appending avoids a duplicate and moves a re-enabled system to
    // the back, where Current looks first.
    std::erase_if(l, [this](const Ref<EventSystem>& r) { return !r || r == this; });
    l.emplace_back(this);
}

void EventSystem::OnDisable() {
    std::erase_if(Systems(), [this](const Ref<EventSystem>& r) { return !r || r == this; });
}

std::vector<UIRaycastHit> EventSystem::RaycastAll(const Vector2& screen) {
    std::vector<UIRaycastHit> hits;
    if (!Runtime::HasCurrent()) return hits;
    std::vector<std::vector<std::int64_t>> keys;
    for (Graphic* g : Runtime::Current().FindObjectsOfType<Graphic>()) {
        if (!g->IsActiveAndEnabled() || !g->RaycastTarget()) continue;
        SceneObject* o = g->Owner();
        Canvas* c = RectUtility::FindCanvas(o->GetTransform());
        if (!c || !c->RootCanvas()->IsActiveAndEnabled()) continue;
        if (!CanvasGroup::AllowsRaycasts(o)) continue;
        if (!RectUtility::RectangleContainsScreenPoint(o->GetTransform(), screen, c->EventCamera())) continue;
        hits.push_back(UIRaycastHit{o, g, c, c->EffectiveSortingOrder()});
    }
    // Indices are sorted instead of the hits, so that hits and keys keep matching positions while
    // the comparison reads both.
    std::vector<std::size_t> idx(hits.size());
    for (std::size_t i = 0; i < idx.size(); ++i) idx[i] = i;
    for (auto& h : hits) keys.push_back(DrawKey(h.object->GetTransform()));
    std::stable_sort(idx.begin(), idx.end(), [&](std::size_t a, std::size_t b) {
        if (hits[a].sortingOrder != hits[b].sortingOrder) return hits[a].sortingOrder > hits[b].sortingOrder;
        // Vectors compare lexicographically, and a longer one is greater than its own prefix. The
        // child {7, 2, 0} therefore precedes its parent {7, 2}, and the later sibling {7, 3}
        // precedes both.
        return keys[a] > keys[b];
    });
    std::vector<UIRaycastHit> out;
    for (auto i : idx) out.push_back(hits[i]);
    return out;
}

SceneObject* EventSystem::RaycastTop(const Vector2& screen) {
    auto hits = RaycastAll(screen);
    return hits.empty() ? nullptr : hits.front().object.Get();
}

PointerData& EventSystem::Pointer(int pointerId) {
    // Creates the state only for a new id. References into a std::map stay valid when other ids
    // are added, so callers can hold the result while handlers run.
    auto [it, fresh] = pointers_.try_emplace(pointerId);
    if (fresh) it->second.pointerId = pointerId;
    return it->second;
}

bool EventSystem::IsPressed(int pointerId) const {
    auto it = pressed_.find(pointerId);
    return it != pressed_.end() && it->second;
}

// Compares the ancestor chains of the old and new targets. Moving from one button to another in
// the same panel sends exit to the first and enter to the second, while the panel, present in both
// chains, gets neither.
void EventSystem::UpdateHover(PointerData& d, SceneObject* target) {
    SceneObject* old = d.enterObject.Get();
    if (old == target) return;
    auto oldChain = Chain(old), newChain = Chain(target);
    auto in = [](const std::vector<SceneObject*>& v, SceneObject* o) {
        return std::find(v.begin(), v.end(), o) != v.end();
    };
    for (SceneObject* o : oldChain)
        if (!in(newChain, o)) PointerEvents::Execute(o, d, PointerEventKind::Exit);
    // Changed between the two loops, so exit handlers still see the old object and enter handlers
    // already see the new one.
    d.enterObject = target;
    d.enterCamera = CameraFor(target);
    for (SceneObject* o : newChain)
        if (!in(oldChain, o)) PointerEvents::Execute(o, d, PointerEventKind::Enter);
}

void EventSystem::PointerDownOn(int pointerId, const Vector2& screen, SceneObject* target) {
    PointerData& d = Pointer(pointerId);
    d.delta = {};
    d.position = screen;
    d.hitObject = target;
    UpdateHover(d, target);
    d.used = false;
    d.eligibleForClick = true;
    d.dragging = false;
    d.pressPosition = screen;
    d.rawPressObject = target;
    d.pressCamera = CameraFor(target);
    SceneObject* pressed = PointerEvents::ExecuteHierarchy(target, d, PointerEventKind::Down);
    // When nothing takes the down event, the click handler counts as the pressed object, so an
    // object that handles only clicks can still be clicked.
    if (!pressed) pressed = PointerEvents::GetHandlerObject(target, PointerEventKind::Click);
    double now = Runtime::HasCurrent() ? Runtime::Current().Time().time : 0.0;
    // Times run from press to press. Presses of one object at 1.0, 1.3 and 1.7 s count 1, 2, 1,
    // because the last gap of 0.4 s exceeds the window. The null test keeps repeated presses on
    // empty space from counting up.
    if (pressed && lastPress_[pointerId] == pressed && now - d.clickTime < MultiClickWindow)
        ++d.clickCount;
    else
        d.clickCount = 1;
    d.clickTime = now;
    lastPress_[pointerId] = pressed;
    d.pressObject = pressed;
    d.dragObject = PointerEvents::GetHandlerObject(target, PointerEventKind::Drag);
    pressed_[pointerId] = true;
}

void EventSystem::PointerMoveOver(int pointerId, const Vector2& screen, SceneObject* target, bool beginDragAtOnce) {
    PointerData& d = Pointer(pointerId);
    // Must be taken before the position is overwritten.
    d.delta = screen - d.position;
    d.position = screen;
    d.hitObject = target;
    UpdateHover(d, target);
    // Without a press, a move only updates position and hover.
    if (!IsPressed(pointerId)) return;
    if (!d.dragging && d.dragObject && (beginDragAtOnce || (screen - d.pressPosition).Magnitude() >= dragThreshold_)) {
        PointerEvents::Execute(d.dragObject.Get(), d, PointerEventKind::BeginDrag);
        d.dragging = true;
        // Once a drag begins, the release can no longer count as a click, even back over the
        // pressed object.
        d.eligibleForClick = false;
    }
    // The receiver is read again because the begin-drag call above may have changed it. The move
    // that starts a drag also sends its first drag event.
    if (d.dragging && d.dragObject) PointerEvents::Execute(d.dragObject.Get(), d, PointerEventKind::Drag);
}

void EventSystem::PointerUpOn(int pointerId, const Vector2& screen, SceneObject* target) {
    PointerData& d = Pointer(pointerId);
    // Brings the pointer to the release point first, so hover is current and a jump past the
    // threshold begins a drag instead of ending as a click.
    if (screen != d.position || target != d.hitObject.Get()) PointerMoveOver(pointerId, screen, target);
    if (!IsPressed(pointerId)) return;
    if (SceneObject* p = d.pressObject.Get()) PointerEvents::Execute(p, d, PointerEventKind::Up);
    SceneObject* clickHandler = PointerEvents::GetHandlerObject(target, PointerEventKind::Click);
    if (d.pressObject && d.pressObject.Get() == clickHandler && d.eligibleForClick) {
        PointerEvents::Execute(clickHandler, d, PointerEventKind::Click);
    } else if (d.dragging) {
        PointerEvents::ExecuteHierarchy(target, d, PointerEventKind::Drop);
    }
    if (d.dragging && d.dragObject) PointerEvents::Execute(d.dragObject.Get(), d, PointerEventKind::EndDrag);
    // The press state is cleared only after the events above, whose handlers can still read it
    // from the data.
    d.dragging = false;
    d.eligibleForClick = false;
    d.pressObject = nullptr;
    d.rawPressObject = nullptr;
    d.dragObject = nullptr;
    pressed_[pointerId] = false;
    // A lifted finger hovers over nothing.
    if (pointerId >= 0) UpdateHover(d, nullptr);
}

}  // namespace Engine
