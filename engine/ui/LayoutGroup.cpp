/*
 * Positions the child rectangles of row, column and grid groups and records which of their
 * properties are driven by layout. Layout clears the group's tracker, calculates inputs, then sets
 * the horizontal and vertical axes; the placing code here goes through PlaceChild, which also
 * registers the child. DrivenOf answers by searching the trackers in a static list, which each
 * tracker joins on construction and leaves on destruction.
 */
#include "engine/ui/LayoutGroup.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Runtime.h"
#include "engine/core/SceneObject.h"

namespace Engine {

namespace {
std::vector<DrivenRectTracker*>& Trackers() {
    static std::vector<DrivenRectTracker*> list;
    return list;
}
int Depth(const Transform& t) {
    int d = 0;
    for (const Transform* p = t.Parent(); p; p = p->Parent()) ++d;
    return d;
}
}  // namespace

DrivenRectTracker::DrivenRectTracker() { Trackers().push_back(this); }
// A copy registers itself but takes no entries, as those belong to the source group's children.
DrivenRectTracker::DrivenRectTracker(const DrivenRectTracker&) { Trackers().push_back(this); }
DrivenRectTracker& DrivenRectTracker::operator=(const DrivenRectTracker&) {
    // The entries are dropped, not copied; the tracker is already registered, so the list stays
    // unchanged.
    entries_.clear();
    return *this;
}
DrivenRectTracker::~DrivenRectTracker() { std::erase(Trackers(), this); }

void DrivenRectTracker::Add(const Object* driver, Transform* rect, DrivenProperties props) {
    entries_.push_back(Entry{driver, rect, props});
}
void DrivenRectTracker::Clear() { entries_.clear(); }

DrivenProperties DrivenRectTracker::DrivenOf(const Transform& rect) {
    DrivenProperties out = DrivenProperties::None;
    for (auto* t : Trackers())
        for (auto& e : t->entries_)
            if (e.rect == &rect) out = out | e.props;
    return out;
}

bool DrivenRectTracker::IsDriven(const Transform& rect, DrivenProperties props) {
    return HasAny(DrivenOf(rect), props);
}

std::vector<Transform*> LayoutGroup::RectChildren() const {
    std::vector<Transform*> out;
    for (Transform* c : GetTransform().Children())
        if (c->Owner()->ActiveSelf() && !c->Owner()->DestroyPending()) out.push_back(c);
    return out;
}

void LayoutGroup::Layout() {
    if (!IsActiveAndEnabled()) return;
    // Dropping the old entries first releases children that have since left the group or become
    // inactive.
    tracker_.Clear();
    CalculateLayoutInputHorizontal();
    CalculateLayoutInputVertical();
    SetLayoutHorizontal();
    SetLayoutVertical();
}

void LayoutGroup::LayoutAll() {
    if (!Runtime::HasCurrent()) return;
    auto groups = Runtime::Current().FindObjectsOfType<LayoutGroup>();
    // Parents are laid out before nested groups, because a grid sets its children's sizes and a
    // nested group may then depend on its own new width.
    std::stable_sort(groups.begin(), groups.end(), [](LayoutGroup* a, LayoutGroup* b) {
        return Depth(a->GetTransform()) < Depth(b->GetTransform());
    });
    for (LayoutGroup* g : groups) g->Layout();
}

// Takes x and y as the distance of the child's top-left corner from the parent's, with y growing
// downwards. For x 10, y 5, size 100 by 40 and a centred pivot, the anchored position is (60,
// -25).
void LayoutGroup::PlaceChild(Transform& child, float x, float y, const Vector2& size, bool setSize) {
    child.SetAnchorMin({0.0f, 1.0f});
    child.SetAnchorMax({0.0f, 1.0f});
    if (setSize) child.SetSizeDelta(size);
    Vector2 pv = child.Pivot();
    child.SetAnchoredPosition({x + size.x * pv.x, -(y + size.y * (1.0f - pv.y))});
    DrivenProperties p = DrivenProperties::AnchoredPosition | DrivenProperties::AnchorMin | DrivenProperties::AnchorMax;
    if (setSize) p = p | DrivenProperties::SizeDelta;
    tracker_.Add(this, &child, p);
}

void HorizontalLayoutGroup::SetLayoutHorizontal() {
    float x = padding_.left;
    for (Transform* c : RectChildren()) {
        // With both anchors on one point, the size delta read below is the child's actual size.
        c->SetAnchorMin({0.0f, 1.0f});
        c->SetAnchorMax({0.0f, 1.0f});
        Vector2 size = c->SizeDelta();
        PlaceChild(*c, x, padding_.top, size, false);
        x += size.x + spacing_;
    }
}

void VerticalLayoutGroup::SetLayoutVertical() {
    float y = padding_.top;
    for (Transform* c : RectChildren()) {
        c->SetAnchorMin({0.0f, 1.0f});
        c->SetAnchorMax({0.0f, 1.0f});
        Vector2 size = c->SizeDelta();
        PlaceChild(*c, padding_.left, y, size, false);
        y += size.y + spacing_;
    }
}

int GridLayoutGroup::ColumnCount(int children) const {
    switch (constraint_) {
        case GridConstraint::FixedColumnCount: return constraintCount_;
        // Divides rounding up: 7 children in 3 rows need (7 + 2) / 3 = 3 columns.
        case GridConstraint::FixedRowCount: return std::max(1, (children + constraintCount_ - 1) / constraintCount_);
        case GridConstraint::Flexible: break;
    }
    float inner = GetTransform().RectWidth() - padding_.left - padding_.right;
    float step = cellSize_.x + spacing_.x;
    // A step of zero or less cannot be divided by, so all children go in one row.
    if (step <= 0.0f) return std::max(1, children);
    // The last column needs no spacing after it, so one spacing is added to the width. An inner
    // width of 320 with cells of 100 and spacing 10 gives 330 / 110 = 3; the small extra keeps
    // float error from turning an exact fit into 2.
    return std::max(1, static_cast<int>(std::floor((inner + spacing_.x + 0.001f) / step)));
}

void GridLayoutGroup::SetLayoutHorizontal() {
    auto children = RectChildren();
    int cols = ColumnCount(static_cast<int>(children.size()));
    for (std::size_t i = 0; i < children.size(); ++i) {
        // Fills row by row: with 3 columns, index 4 lands in column 1, row 1. Both axes are placed
        // in this one pass.
        int col = static_cast<int>(i) % cols, row = static_cast<int>(i) / cols;
        PlaceChild(*children[i], padding_.left + col * (cellSize_.x + spacing_.x),
                   padding_.top + row * (cellSize_.y + spacing_.y), cellSize_, true);
    }
}

}  // namespace Engine
