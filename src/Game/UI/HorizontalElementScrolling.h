#pragma once
// A horizontal carousel over the children of `_content` (the offer cards). Dragging moves the row;
// once the drag has covered half the way to the neighbouring element the selection steps to it (at
// most one step per drag event), and a drag that ends while the row still moves fast (the last drag
// event's movement, decaying by 0.9 per frame, at least `_requiredSpeedToSwap`) steps once more. On
// release the row glides over `_scrollTime` so that the selected group of `_viewCount` elements sits
// in the middle of the viewport. OnUpdate reports (selected, count) after every change.
//
// Scene data: `_content` and its elements are anchored at their parent's left edge (the centring
// works on anchored x); the builder sets the fields inside a batch, as the creation hook finds or
// adds the OnChildrenChangedEventComponent on `_content`.
//
// Selection indices run 0 .. max(0, count - `_viewCount`); with no elements the selection is -1 and
// the select calls only report (-1, 0).
#include <utility>

#include "Game/UI/OnChildrenChangedEventComponent.h"
#include "Game/UI/ScrollData.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/events/Event.h"
#include "engine/routines/Routine.h"
#include "engine/tween/Tween.h"
#include "engine/types/TypeRegistry.h"
#include "engine/ui/PointerEvents.h"

namespace Game::UI {

class HorizontalElementScrolling : public Engine::Component,
                                   public Engine::IBeginDragHandler,
                                   public Engine::IDragHandler,
                                   public Engine::IEndDragHandler {
public:
    HorizontalElementScrolling() = default;
    // A copy takes the scene data; its glide, routine and subscription are its own.
    HorizontalElementScrolling(const HorizontalElementScrolling& other);

    Engine::Event<ScrollData> OnUpdate;
    Engine::Event<> OnBeginScroll;
    Engine::Event<> OnEndScroll;

    Engine::Ref<Engine::Transform> _content;
    Engine::Ref<Engine::Transform> _viewPort;
    float _requiredSpeedToSwap = 100.0f;  // units per drag event
    float _scrollTime = 1.0f;             // seconds of scaled time
    int _viewCount = 1;
    bool _isClamped = false;

    Engine::Transform* Viewport() const { return _viewPort.Get(); }
    Engine::Transform* Content() const { return _content.Get(); }
    // The content's child count (0 without content).
    int Count() const;

    // First and last visible index.
    std::pair<int, int> GetCurrent() const { return {_current, _current + _viewCount - 1}; }
    // The child at index modulo the child count; none without children.
    Engine::Transform* GetRect(int index) const;
    int GetPrevious() const { return ClampIndex(_current - 1); }
    int GetNext() const { return ClampIndex(_current + _viewCount); }
    ScrollData GetCurrentState() const { return {_current, Count()}; }

    // Ignored while a glide runs when checkMoving is true.
    void SelectNext(bool checkMoving);
    void SelectPrevious(bool checkMoving);
    void SelectByOrder(int order, bool isForced);
    void UpdateCurrent();
    // Glides the content so that elements index .. index + _viewCount - 1 are centred; the forced
    // form puts it there at once. Both stop a running glide.
    void DoMove(int index);
    void DoForcedMove(int index);

    // State, read by tests and the offer placements.
    float Speed() const { return _speed; }
    float TotalDelta() const { return _totalDelta; }
    bool IsMoving() const { return _moveTween && _moveTween->IsActive(); }
    bool IsRecentring() const { return _recentring.IsRunning(); }

    void OnCreate() override;
    void OnEnable() override;
    void OnFrame() override;
    void OnDestroyed() override;
    void OnBeginDrag(Engine::PointerData& data) override;
    void OnDrag(Engine::PointerData& data) override;
    void OnEndDrag(Engine::PointerData& data) override;

private:
    // Clamped to 0 .. max(0, count - _viewCount).
    int ClampIndex(int index) const;
    // The content's anchored x that centres elements index .. index + _viewCount - 1.
    bool CentredPosition(int index, Engine::Vector2& target) const;
    void StopGlide();
    void Raise() { OnUpdate.Raise(GetCurrentState()); }
    void StartRecentring();
    Engine::Routine Recentre();
    void HandleChildrenChanged();

    float _speed = 0.0f;
    float _totalDelta = 0.0f;
    int _current = -1;
    Engine::TweenHandle _moveTween;
    Engine::Ref<OnChildrenChangedEventComponent> _childrenChangedEventComponent;
    Engine::RoutineHandle _recentring;
    Engine::EventToken _childrenToken;
};

ENGINE_TYPE(HorizontalElementScrolling, "Game.UI.HorizontalElementScrolling").Base<Engine::Component>();

}  // namespace Game::UI
