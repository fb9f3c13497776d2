/*
 * Moves a content rectangle behind a viewport, either by normalized position or by dragging. Both
 * rectangles are measured in root-canvas units, and each shift is divided by the scale of the
 * content's parent before it is added to the anchored position. A drag records its starting point,
 * then places the content from the total movement since then, through the setter that clamps and
 * notifies listeners.
 */
#include "engine/ui/ScrollRect.h"

#include "engine/camera/Camera.h"
#include "engine/core/SceneObject.h"
#include "engine/math/Mathf.h"
#include "engine/ui/RectUtility.h"

namespace Engine {

Transform* ScrollRect::Viewport() const {
    if (Transform* v = viewport_.Get()) return v;
    return Owner() ? &GetTransform() : nullptr;
}

// Example: content 300 wide in a viewport 100 wide hides 200; with the content's left edge 50 left
// of the viewport's, the result is 50 / 200 = 0.25. The value is not clamped, so unrestricted
// content can give less than 0 or more than 1.
Vector2 ScrollRect::NormalizedPosition() const {
    Transform* c = content_.Get();
    Transform* v = Viewport();
    if (!c || !v) return {};
    Rect cr = RectUtility::CanvasRect(*c), vr = RectUtility::CanvasRect(*v);
    Vector2 out;
    for (int a = 0; a < 2; ++a) {
        float hidden = cr.Size()[a] - vr.Size()[a];
        float off = vr.Min()[a] - cr.Min()[a];
        // When nothing is hidden the ratio has no meaning, so the result is just 0 or 1.
        if (hidden > 0.0f)
            out[a] = off / hidden;
        else
            out[a] = off > 0.0f ? 1.0f : 0.0f;
    }
    return out;
}

// Inverse of NormalizedPosition for one axis: with 200 hidden, 0.25 puts the content's min edge 50
// before the viewport's. The value is not clamped, and neither the movement type nor the axis
// switches are consulted.
void ScrollRect::SetNormalizedAxis(int axis, float value) {
    Transform* c = content_.Get();
    Transform* v = Viewport();
    if (!c || !v) return;
    Rect cr = RectUtility::CanvasRect(*c), vr = RectUtility::CanvasRect(*v);
    float hidden = cr.Size()[axis] - vr.Size()[axis];
    float wantMin = vr.Min()[axis] - value * hidden;
    float shift = wantMin - cr.Min()[axis];
    // Anchored positions are in the parent's units.
    Vector2 scale = c->Parent() ? RectUtility::CanvasScale(*c->Parent()) : Vector2::One();
    if (scale[axis] == 0.0f) return;
    Vector2 p = c->AnchoredPosition();
    Vector2 before = NormalizedPosition();
    p[axis] += shift / scale[axis];
    c->SetAnchoredPosition(p);
    if (NormalizedPosition() != before) onValueChanged_.Invoke(NormalizedPosition());
}

// The axes are set one after the other, so listeners can be called twice, the first time with the
// old y.
void ScrollRect::SetNormalizedPosition(const Vector2& p) {
    SetNormalizedAxis(0, p.x);
    SetNormalizedAxis(1, p.y);
}

void ScrollRect::SetContentAnchoredPosition(const Vector2& p) {
    Transform* c = content_.Get();
    if (!c) return;
    Vector2 target = c->AnchoredPosition();
    if (horizontal_) target.x = p.x;
    if (vertical_) target.y = p.y;
    if (target == c->AnchoredPosition()) return;
    c->SetAnchoredPosition(target);
    // Clamping comes before the event, so listeners receive the settled position.
    ClampContent();
    onValueChanged_.Invoke(NormalizedPosition());
}

void ScrollRect::ClampContent() {
    if (movement_ != ScrollMovement::Clamped) return;
    Transform* c = content_.Get();
    Transform* v = Viewport();
    if (!c || !v) return;
    Vector2 n = NormalizedPosition();
    Rect cr = RectUtility::CanvasRect(*c), vr = RectUtility::CanvasRect(*v);
    for (int a = 0; a < 2; ++a) {
        bool fits = cr.Size()[a] <= vr.Size()[a];
        // Content smaller than the viewport stays at its start edge (left, or top).
        float want = fits ? (a == 0 ? 0.0f : 1.0f) : Mathf::Clamp01(n[a]);
        // Fitting content is always realigned, because its normalized value does not say where it
        // sits.
        if (fits || want != n[a]) {
            float hidden = cr.Size()[a] - vr.Size()[a];
            // Example: content 40 high in a viewport from 0 to 100 gets its min edge at 60, flush
            // with the top. With 200 hidden, a normalized 1.2 is cut to 1 and the min edge goes to
            // -200.
            float wantMin = fits ? (a == 0 ? vr.Min()[a] : vr.Max()[a] - cr.Size()[a]) : vr.Min()[a] - want * hidden;
            Vector2 scale = c->Parent() ? RectUtility::CanvasScale(*c->Parent()) : Vector2::One();
            if (scale[a] == 0.0f) continue;
            Vector2 p = c->AnchoredPosition();
            p[a] += (wantMin - cr.Min()[a]) / scale[a];
            c->SetAnchoredPosition(p);
        }
    }
}

void ScrollRect::OnBeginDrag(PointerData& data) {
    Transform* v = Viewport();
    if (!IsActiveAndEnabled() || !content_ || !v) return;
    // If the screen point cannot be mapped, no drag starts here.
    if (!RectUtility::ScreenPointToLocalPointInRectangle(*v, data.position, data.pressCamera.Get(), pointerStart_))
        return;
    contentStart_ = content_->AnchoredPosition();
    dragging_ = true;
}

void ScrollRect::OnDrag(PointerData& data) {
    Transform* v = Viewport();
    if (!dragging_ || !IsActiveAndEnabled() || !content_ || !v) return;
    Vector2 local;
    if (!RectUtility::ScreenPointToLocalPointInRectangle(*v, data.position, data.pressCamera.Get(), local)) return;
    // Viewport units to content-parent units.
    Vector2 vs = RectUtility::CanvasScale(*v);
    Vector2 ps = content_->Parent() ? RectUtility::CanvasScale(*content_->Parent()) : Vector2::One();
    // Measured from the start of the drag, not from the last event, so a pointer that overshoots a
    // clamped end must come back over that distance before the content moves again.
    Vector2 d = local - pointerStart_;
    // With viewport scale 1 and parent scale 2, a movement of 30 becomes 15.
    if (ps.x != 0.0f) d.x *= vs.x / ps.x;
    if (ps.y != 0.0f) d.y *= vs.y / ps.y;
    SetContentAnchoredPosition(contentStart_ + d);
}

void ScrollRect::OnEndDrag(PointerData&) { dragging_ = false; }

}  // namespace Engine
