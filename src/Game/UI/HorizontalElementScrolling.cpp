/*
 * Keeps one selected index in step with the position of a row of children. The select calls clamp
 * the index and then glide through DoMove or jump through DoForcedMove, both aiming at
 * CentredPosition. A drag shifts the content directly, steps the index on the way and leaves the
 * final glide to OnEndDrag. Enabling the component and changes of the children share one delayed
 * routine, Recentre, which places the row once its layout has settled.
 */
#include "Game/UI/HorizontalElementScrolling.h"

#include <algorithm>
#include <cmath>

#include "Game/UI/RectTransformTweeners.h"
#include "engine/core/SceneObject.h"
#include "engine/log/Debug.h"
#include "engine/routines/Waits.h"

namespace Game::UI {

// The selection of a copy starts at -1 and its events start without listeners, because neither is
// in this list.
HorizontalElementScrolling::HorizontalElementScrolling(const HorizontalElementScrolling& other)
    : Engine::Component(other),
      Engine::IBeginDragHandler(other),
      Engine::IDragHandler(other),
      Engine::IEndDragHandler(other),
      _content(other._content),
      _viewPort(other._viewPort),
      _requiredSpeedToSwap(other._requiredSpeedToSwap),
      _scrollTime(other._scrollTime),
      _viewCount(other._viewCount),
      _isClamped(other._isClamped) {}

int HorizontalElementScrolling::Count() const {
    Engine::Transform* content = _content.Get();
    return content ? content->ChildCount() : 0;
}

Engine::Transform* HorizontalElementScrolling::GetRect(int index) const {
    const int count = Count();
    if (count == 0) return nullptr;
    // In C++ the remainder keeps the sign of the index, so the count is added before the second
    // modulo: with 5 children, -1 gives -1, then 4, the last child.
    const int at = ((index % count) + count) % count;
    return _content->GetChild(at);
}

int HorizontalElementScrolling::ClampIndex(int index) const {
    // fewer elements than _viewCount: the only position is 0
    const int last = std::max(0, Count() - _viewCount);
    // With 5 elements and a _viewCount of 2 the last position is 3, so a request for 7 selects 3
    // and the group is elements 3 and 4.
    return std::clamp(index, 0, last);
}

void HorizontalElementScrolling::SelectNext(bool checkMoving) {
    if (checkMoving && IsMoving()) return;
    SelectByOrder(GetNext(), false);
}

void HorizontalElementScrolling::SelectPrevious(bool checkMoving) {
    if (checkMoving && IsMoving()) return;
    SelectByOrder(GetPrevious(), false);
}

void HorizontalElementScrolling::SelectByOrder(int order, bool isForced) {
    // Brings a stale selection in line first: it becomes -1 when the row is empty, which is what
    // the report below relies on.
    if (_current < 0 || Count() == 0) UpdateCurrent();
    if (Count() == 0) {
        Raise();  // (-1, 0): no element to select or to move to
        return;
    }
    _current = ClampIndex(order);
    if (isForced)
        DoForcedMove(_current);
    else
        DoMove(_current);
    Raise();
}

// A selection of -1 clamps to 0 as soon as there are elements.
void HorizontalElementScrolling::UpdateCurrent() { _current = Count() == 0 ? -1 : ClampIndex(_current); }

bool HorizontalElementScrolling::CentredPosition(int index, Engine::Vector2& target) const {
    Engine::Transform* content = _content.Get();
    Engine::Transform* first = GetRect(index);
    Engine::Transform* last = GetRect(index + _viewCount - 1);
    if (!content || !first || !last) return false;
    const float viewWidth = _viewPort ? _viewPort->RectWidth() : 0.0f;
    const float a = first->AnchoredPosition().x;
    const float b = last->AnchoredPosition().x;
    // The middle of the group is moved to the middle of the viewport. With a viewport 300 wide,
    // elements at 50 and 150 and a content pivot of 0, x is 150 - 100 + 0 = 50, which puts the
    // group's middle, 100, at 150. The last term is needed because the anchored position refers to
    // the content's pivot, not its left edge.
    target = {viewWidth * 0.5f - (a + b) * 0.5f + content->RectWidth() * content->Pivot().x,
              content->AnchoredPosition().y};
    return true;
}

void HorizontalElementScrolling::StopGlide() {
    if (_moveTween) _moveTween->Kill(false);
}

void HorizontalElementScrolling::DoMove(int index) {
    StopGlide();
    Engine::Vector2 target;
    if (!CentredPosition(index, target)) return;
    _moveTween = RectTransformTweeners::DOMoveRect(_content.Get(), target, _scrollTime);
}

void HorizontalElementScrolling::DoForcedMove(int index) {
    // a glide left running would carry the row away from the place set here
    StopGlide();
    Engine::Vector2 target;
    if (!CentredPosition(index, target)) return;
    _content->SetAnchoredPosition(target);
}

void HorizontalElementScrolling::OnCreate() {
    Engine::Transform* content = _content.Get();
    if (!content) {
        Engine::Debug::LogWarning("[HorizontalElementScrolling] No content on \"" + Owner()->Name() +
                                  "\": it does not follow its elements");
        return;
    }
    auto* watcher = content->Owner()->GetComponent<OnChildrenChangedEventComponent>();
    // A watcher already on the content is reused, so a second one is not added.
    if (!watcher) watcher = content->Owner()->AddComponent<OnChildrenChangedEventComponent>();
    if (!watcher) return;
    _childrenChangedEventComponent = watcher;
    _childrenToken = watcher->ChildrenChanged.Add(this, &HorizontalElementScrolling::HandleChildrenChanged);
}

void HorizontalElementScrolling::OnDestroyed() {
    if (auto* watcher = _childrenChangedEventComponent.Get()) watcher->ChildrenChanged.Remove(_childrenToken);
    _childrenToken = {};
    StopGlide();
}

void HorizontalElementScrolling::OnEnable() { StartRecentring(); }

// The decay makes a pause before release cancel the swipe: with a threshold of 100, a last
// movement of 120 drops to 108 and then 97.2, which no longer counts.
void HorizontalElementScrolling::OnFrame() { _speed *= 0.9f; }

void HorizontalElementScrolling::StartRecentring() {
    // Restarting leaves one routine at a time, so several children added in a row lead to one
    // recentring after the last of them.
    Engine::StopRoutine(_recentring);
    _recentring = Engine::StartRoutine(this, Recentre());
}

Engine::Routine HorizontalElementScrolling::Recentre() {
    // the layout of the new elements settles over the end of this frame and the next
    co_await Engine::EndOfFrame{};
    co_await Engine::EndOfFrame{};
    UpdateCurrent();
    if (_current >= 0) SelectByOrder(_current, true);
    Raise();
    _recentring = {};
}

void HorizontalElementScrolling::HandleChildrenChanged() {
    // The index is corrected at once, the position only later by the routine. An inactive object
    // skips the routine here, and OnEnable starts it instead.
    UpdateCurrent();
    if (Owner()->ActiveInHierarchy() && Count() > 0) StartRecentring();
    Raise();
}

void HorizontalElementScrolling::OnBeginDrag(Engine::PointerData&) {
    _speed = 0.0f;
    _totalDelta = 0.0f;
    // A glide still running would pull against the pointer.
    StopGlide();
    OnBeginScroll.Raise();
}

void HorizontalElementScrolling::OnDrag(Engine::PointerData& data) {
    Engine::Transform* content = _content.Get();
    if (_current < 0 || !content) return;
    _speed = data.delta.x;
    _totalDelta += _speed;
    Engine::Vector2 position = content->AnchoredPosition();
    position.x += _speed;
    if (_isClamped) {
        // the row's far edges never pass the viewport's centre
        const float viewWidth = _viewPort ? _viewPort->RectWidth() : 0.0f;
        const float width = content->RectWidth();
        const float x = -content->Pivot().x * width;
        // With a viewport 300 wide, a content 500 wide and a pivot of 0, x stays within -350..150.
        position.x = std::clamp(position.x, viewWidth * 0.5f - (x + width), viewWidth * 0.5f - x);
    }
    content->SetAnchoredPosition(position);

    const int count = Count();
    Engine::Transform* current = GetRect(_current);
    if (!current) return;
    const float currentWidth = current->RectWidth();
    if (_totalDelta <= 0.0f) {
        Engine::Transform* next = GetRect(GetNext());
        // The gap runs from the right edge of the current element to the left edge of the next,
        // with each pivot taken into account.
        const float gap = (next->AnchoredPosition().x - next->SizeDelta().x * next->Pivot().x) -
                          (current->AnchoredPosition().x + currentWidth * (1.0f - current->Pivot().x));
        // With elements 100 wide and a gap of 20 the step comes below -61. At the last position
        // GetNext() returns the current element, so the index test is what prevents a step there.
        if (_totalDelta < -(gap + currentWidth + 2.0f) / 2.0f && _current < count - _viewCount) {
            // The total is rebased to the new element: -62 + 120 = 58. That is under the 61 needed
            // to step back, so the selection does not flip to and fro at the boundary.
            _totalDelta += (gap + currentWidth) / 2.0f + (gap + next->RectWidth()) / 2.0f;
            _current = GetNext();
            Raise();
        }
    } else {
        Engine::Transform* previous = GetRect(GetPrevious());
        const float gap = (current->AnchoredPosition().x - currentWidth * current->Pivot().x) -
                          (previous->AnchoredPosition().x + previous->SizeDelta().x * (1.0f - previous->Pivot().x));
        // Mirrors the step above for a drag to the right; index 0 has no previous element.
        if (_totalDelta > (gap + currentWidth + 2.0f) / 2.0f && _current >= 1) {
            _totalDelta -= (gap + currentWidth) / 2.0f + (gap + previous->RectWidth()) / 2.0f;
            _current = GetPrevious();
            Raise();
        }
    }
}

void HorizontalElementScrolling::OnEndDrag(Engine::PointerData&) {
    _totalDelta = 0.0f;
    if (_current >= 0) {
        if (std::fabs(_speed) >= _requiredSpeedToSwap && Count() > 0) {
            // Negative speed means the row moves left, which brings the next elements into view.
            if (_speed < 0.0f) {
                _current = GetNext();
                Raise();
            } else if (_speed > 0.0f) {
                _current = GetPrevious();
                Raise();
            }
        }
        // Runs even when no step was made, so a short drag glides back to the selected group.
        DoMove(_current);
    }
    OnEndScroll.Raise();
}

}  // namespace Game::UI
