/*
 * Eases a scroll view's content toward a target page. Releasing a drag turns the scroll position
 * into a page index and stores that child as Target, and each frame's SnapTo covers part of the
 * remaining distance. Target is the only link between the two: while it is empty SnapTo returns at
 * once.
 */
#include "CommonCode/Portable/UI/UISlot/Modules/uGUI/ScrollViewSnapHelper.h"

#include <algorithm>
#include <cmath>

#include "engine/core/SceneObject.h"
#include "engine/log/Debug.h"
#include "engine/math/Rect.h"
#include "engine/time/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectUtility.h"

namespace Patterns::Portable::UI::UISlot::Modules::uGUI {

namespace {
// Where the rectangle's pivot lies relative to its parent's pivot (the UI's local position).
Engine::Vector2 LocalUIPosition(const Engine::Transform& t) {
    auto pivotPoint = [](const Engine::Transform& x) {
        Engine::Rect r = Engine::RectUtility::CanvasRect(x);
        return Engine::Vector2(r.x + r.width * x.Pivot().x, r.y + r.height * x.Pivot().y);
    };
    Engine::Vector2 p = pivotPoint(t);
    if (const Engine::Transform* parent = t.Parent()) {
        Engine::Vector2 q = pivotPoint(*parent);
        return Engine::Vector2(p.x - q.x, p.y - q.y);
    }
    return p;
}

int RoundHalfToEven(float v) {
    const float f = std::floor(v);
    const float diff = v - f;
    // Halves go to the even neighbour: 1.5 has floor 1, which is odd, so it becomes 2, while 2.5
    // stays 2.
    int i = static_cast<int>(f);
    if (diff > 0.5f || (diff == 0.5f && (i % 2 != 0))) ++i;
    return i;
}
}  // namespace

int ScrollViewSnapHelper::SnapIndex(float normalized, int pages) {
    if (pages <= 0) return -1;
    // Pages sit at equal steps from 0 to 1, so 4 pages span indices 0 to 3: 0.7 gives 2.1, page 2.
    // The clamp keeps an overscrolled release on the first or last page.
    const float p = std::clamp(normalized, 0.0f, 1.0f) * static_cast<float>(pages - 1);
    return RoundHalfToEven(p);
}

void ScrollViewSnapHelper::SetTarget(int index) {
    if (!contentPanel || index < 0 || index >= contentPanel->ChildCount()) {
        Engine::Debug::LogException("Index was out of range.", "ArgumentOutOfRangeException", this);
        return;
    }
    Target = contentPanel->GetChild(index);
}

void ScrollViewSnapHelper::SnapTo(Engine::Transform* target) {
    if (!target || !contentPanel || !scrollRect) return;
    // Brings pending layout up to date first, as the rectangles read below depend on it.
    Engine::Canvas::ForceUpdateCanvases();
    const Engine::Vector2 viewport = LocalUIPosition(*scrollRect->Viewport());
    const Engine::Vector2 local = LocalUIPosition(*target);
    // The content moves opposite to the page: with the viewport at 0, a page at x 300 needs the
    // content at -300.
    const Engine::Vector2 goal(-(viewport.x + local.x), -(viewport.y + local.y));
    // The share of the distance covered this frame: 0.2 at 0.02 s. The cap at 1 keeps a frame
    // longer than 0.1 s from overshooting.
    const float k = std::min(10.0f * Engine::Time::Delta(), 1.0f);
    const Engine::Vector2 now = contentPanel->AnchoredPosition();
    contentPanel->SetAnchoredPosition(Engine::Vector2(now.x + (goal.x - now.x) * k, now.y + (goal.y - now.y) * k));
}

void ScrollViewSnapHelper::OnBeginDrag(Engine::PointerData&) { Target = nullptr; }

void ScrollViewSnapHelper::OnEndDrag(Engine::PointerData&) {
    if (!scrollRect || !contentPanel) return;
    const int index = SnapIndex(scrollRect->HorizontalNormalizedPosition(), contentPanel->ChildCount());
    if (index < 0) return;
    Target = contentPanel->GetChild(index);
}

void ScrollViewSnapHelper::Reset() {
    scrollRect = Owner()->GetComponent<Engine::ScrollRect>();
    contentPanel = scrollRect ? scrollRect->Content() : nullptr;
}

}  // namespace Patterns::Portable::UI::UISlot::Modules::uGUI
