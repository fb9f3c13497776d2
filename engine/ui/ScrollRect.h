#pragma once
// A scroll view: dragging moves the content inside the viewport along the enabled axes. The
// normalized position runs 0..1: x = 0 shows the content's left edge, y = 0 its bottom edge.
// The drag steps are virtual so that a subclass can add to them.
#include "engine/core/Transform.h"
#include "engine/events/Event.h"
#include "engine/math/Vector2.h"
#include "engine/ui/PointerEvents.h"

namespace Engine {

enum class ScrollMovement { Unrestricted, Clamped };

class ScrollRect : public Component, public IBeginDragHandler, public IDragHandler, public IEndDragHandler {
public:
    Transform* Content() const { return content_.Get(); }
    void SetContent(Transform* t) { content_ = t; }
    // The own transform when none is set.
    Transform* Viewport() const;
    void SetViewport(Transform* t) { viewport_ = t; }
    bool Horizontal() const { return horizontal_; }
    void SetHorizontal(bool v) { horizontal_ = v; }
    bool Vertical() const { return vertical_; }
    void SetVertical(bool v) { vertical_ = v; }
    ScrollMovement MovementType() const { return movement_; }
    void SetMovementType(ScrollMovement m) { movement_ = m; }

    Vector2 NormalizedPosition() const;
    void SetNormalizedPosition(const Vector2& p);
    float HorizontalNormalizedPosition() const { return NormalizedPosition().x; }
    void SetHorizontalNormalizedPosition(float v) { SetNormalizedAxis(0, v); }
    float VerticalNormalizedPosition() const { return NormalizedPosition().y; }
    void SetVerticalNormalizedPosition(float v) { SetNormalizedAxis(1, v); }
    // Moves the content to this anchored position (the axes that are off stay where they are).
    virtual void SetContentAnchoredPosition(const Vector2& p);
    ResponseList<Vector2>& OnValueChanged() { return onValueChanged_; }

    bool IsDragging() const { return dragging_; }
    void OnBeginDrag(PointerData& data) override;
    void OnDrag(PointerData& data) override;
    void OnEndDrag(PointerData& data) override;

private:
    void SetNormalizedAxis(int axis, float v);
    void ClampContent();

    Ref<Transform> content_;
    Ref<Transform> viewport_;
    bool horizontal_ = true;
    bool vertical_ = true;
    ScrollMovement movement_ = ScrollMovement::Clamped;
    ResponseList<Vector2> onValueChanged_;
    bool dragging_ = false;
    Vector2 pointerStart_;
    Vector2 contentStart_;
};

}  // namespace Engine
