/*
 * Moves the scroll content either at once or by a glide routine that covers a share of the
 * remaining way at each step. Both ways of centring meet in the position overload, which keeps one
 * glide in _moveCoroutine and stops the previous one before starting the next. A drag stops the
 * glide too, and then OnCompleteMoving is not raised.
 */
#include "CommonCode/Tools/UI/ScrollRectExtended.h"

#include <algorithm>

#include "engine/time/Time.h"

namespace Tools::UI {

void ScrollRectExtended::CenterAt(Engine::Vector2 pos, float speed, bool immidiate) {
    if (immidiate) {
        SetContentAnchoredPosition(pos);
        return;
    }
    Engine::StopRoutine(_moveCoroutine);
    Engine::Transform* content = Content();
    if (!content) return;
    const Engine::Vector2 current = content->AnchoredPosition();
    const Engine::Vector2 size = content->SizeDelta();
    if (!Horizontal()) pos.x = current.x;
    if (!Vertical()) pos.y = current.y;
    // With a content width of 800, x is held in -800..0. The inner min keeps the lower bound at or
    // below 0, which std::clamp requires.
    pos.x = std::clamp(pos.x, std::min(-size.x, 0.0f), 0.0f);
    pos.y = std::clamp(pos.y, std::min(-size.y, 0.0f), 0.0f);
    _moveCoroutine = Engine::StartRoutine(this, Move(pos, speed));
}

void ScrollRectExtended::CenterAt(Engine::Transform* rect, float speed, bool immidiate) {
    Engine::Transform* content = Content();
    if (!rect || !content || rect == content || !rect->IsChildOf(content)) return;
    _targetTransform = rect;
    const Engine::Vector2 viewport = Viewport()->SizeDelta();
    const Engine::Vector2 anchored = rect->AnchoredPosition();
    // A viewport 400 wide and a child at x 300 give 200 - 300 = -100.
    CenterAt(Engine::Vector2{viewport.x * 0.5f - anchored.x, viewport.y * 0.5f - anchored.y}, speed, immidiate);
}

void ScrollRectExtended::OnBeginDrag(Engine::PointerData& eventData) {
    ScrollRect::OnBeginDrag(eventData);
    Engine::StopRoutine(_moveCoroutine);
}

bool ScrollRectExtended::IsComplete(Engine::Vector2 current, Engine::Vector2 target) const {
    const float dx = current.x - target.x, dy = current.y - target.y;
    // Compares the squared distance, so an axis counts as reached within about 0.32 units; a
    // locked axis never holds the glide back.
    const bool x = !Horizontal() || dx * dx <= COMPLETE_DELTA;
    const bool y = !Vertical() || dy * dy <= COMPLETE_DELTA;
    return x && y;
}

Engine::Routine ScrollRectExtended::Move(Engine::Vector2 target, float speed) {
    for (;;) {
        Engine::Transform* content = Content();
        if (!content) co_return;
        const Engine::Vector2 current = content->AnchoredPosition();
        if (IsComplete(current, target)) {
            Engine::Transform* child = _targetTransform.Get();
            // Cleared before the event is raised, so a target set by a listener is not wiped
            // afterwards.
            _targetTransform = nullptr;
            OnCompleteMoving.Raise(target, child);
            co_return;
        }
        // A fixed delta of 0.02 and a speed of 10 give 0.2, so 100 units left become 80, then 64.
        // The cap at 1 prevents overshooting.
        const float t = std::clamp(Engine::Time::FixedDelta() * speed, 0.0f, 1.0f);
        content->SetAnchoredPosition(
            Engine::Vector2{current.x + (target.x - current.x) * t, current.y + (target.y - current.y) * t});
        co_await Engine::WaitRealSeconds{0.0};
    }
}

}  // namespace Tools::UI
