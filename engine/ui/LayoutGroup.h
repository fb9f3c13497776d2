#pragma once
// Layout groups place their active children in sibling order, from the group's top-left corner
// inside its padding. Each placed child gets anchors (0, 1) (top-left) and an anchored position
// for its pivot; a grid also sets every child's size to the cell size. Those properties are
// "driven": DrivenRectTracker records them while the group is enabled.
//
// A group lays out when enabled, after every frame's per-frame hooks (after-frame hook), and when
// Canvas::ForceUpdateCanvases() runs. A subclass overrides the four steps.
#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector2.h"

namespace Engine {

enum class DrivenProperties : std::uint32_t {
    None = 0,
    AnchoredPosition = 1u << 0,
    AnchorMin = 1u << 1,
    AnchorMax = 1u << 2,
    SizeDelta = 1u << 3,
    Pivot = 1u << 4,
    Rotation = 1u << 5,
    Scale = 1u << 6,
};
inline DrivenProperties operator|(DrivenProperties a, DrivenProperties b) {
    return static_cast<DrivenProperties>(static_cast<std::uint32_t>(a) | static_cast<std::uint32_t>(b));
}
inline bool HasAny(DrivenProperties a, DrivenProperties b) {
    return (static_cast<std::uint32_t>(a) & static_cast<std::uint32_t>(b)) != 0;
}

// Which rect properties a driver (a layout group) controls. Entries vanish with the tracker.
class DrivenRectTracker {
public:
    DrivenRectTracker();
    DrivenRectTracker(const DrivenRectTracker&);
    DrivenRectTracker& operator=(const DrivenRectTracker&);
    ~DrivenRectTracker();
    void Add(const Object* driver, Transform* rect, DrivenProperties props);
    void Clear();
    // Over every live tracker.
    static bool IsDriven(const Transform& rect, DrivenProperties props);
    static DrivenProperties DrivenOf(const Transform& rect);

private:
    struct Entry {
        const Object* driver;
        Ref<Transform> rect;
        DrivenProperties props;
    };
    std::vector<Entry> entries_;
};

struct RectPadding {
    float left = 0, right = 0, top = 0, bottom = 0;
};

class LayoutGroup : public Component {
public:
    const RectPadding& Padding() const { return padding_; }
    void SetPadding(const RectPadding& p) { padding_ = p; }

    // Children that take part: active, not being destroyed, in sibling order.
    std::vector<Transform*> RectChildren() const;

    virtual void CalculateLayoutInputHorizontal() {}
    virtual void CalculateLayoutInputVertical() {}
    virtual void SetLayoutHorizontal() {}
    virtual void SetLayoutVertical() {}
    // Runs the four steps in that order.
    void Layout();

    void OnEnable() override { Layout(); }
    void OnAfterFrame() override { Layout(); }
    void OnDisable() override { tracker_.Clear(); }

    // Every active group of the current runtime, outer groups first.
    static void LayoutAll();

protected:
    // Moves a child's pivot to (x, y) below and right of the group's top-left inner corner.
    void PlaceChild(Transform& child, float x, float y, const Vector2& size, bool setSize);
    DrivenRectTracker tracker_;
    RectPadding padding_;
};

class HorizontalLayoutGroup : public LayoutGroup {
public:
    float Spacing() const { return spacing_; }
    void SetSpacing(float s) { spacing_ = s; }
    void SetLayoutHorizontal() override;

private:
    float spacing_ = 0.0f;
};

class VerticalLayoutGroup : public LayoutGroup {
public:
    float Spacing() const { return spacing_; }
    void SetSpacing(float s) { spacing_ = s; }
    void SetLayoutVertical() override;

private:
    float spacing_ = 0.0f;
};

enum class GridConstraint { Flexible, FixedColumnCount, FixedRowCount };

// Fills rows left to right, top to bottom.
class GridLayoutGroup : public LayoutGroup {
public:
    Vector2 CellSize() const { return cellSize_; }
    void SetCellSize(const Vector2& s) { cellSize_ = s; }
    Vector2 Spacing() const { return spacing_; }
    void SetSpacing(const Vector2& s) { spacing_ = s; }
    GridConstraint Constraint() const { return constraint_; }
    void SetConstraint(GridConstraint c) { constraint_ = c; }
    // At least 1.
    int ConstraintCount() const { return constraintCount_; }
    void SetConstraintCount(int n) { constraintCount_ = n < 1 ? 1 : n; }
    // Columns for the given number of children.
    int ColumnCount(int children) const;
    void SetLayoutHorizontal() override;

private:
    Vector2 cellSize_{100, 100};
    Vector2 spacing_;
    GridConstraint constraint_ = GridConstraint::Flexible;
    int constraintCount_ = 2;
};

}  // namespace Engine
