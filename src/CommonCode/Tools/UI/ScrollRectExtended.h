#pragma once
// A scroll view that can glide its content to a position or centre a child, and stops the glide
// when the player starts dragging.
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/events/Event.h"
#include "engine/math/Vector2.h"
#include "engine/routines/Routine.h"
#include "engine/ui/ScrollRect.h"

namespace Tools::UI {

// Raised with the glide's target position and the child being centred (or none).
using ScrollRectExtendedEvent = Engine::Event<Engine::Vector2, Engine::Transform*>;

class ScrollRectExtended : public Engine::ScrollRect {
public:
    static constexpr float COMPLETE_DELTA = 0.1f;

    ScrollRectExtendedEvent OnCompleteMoving;

    // immidiate: the position goes straight to the content (no clamping). Otherwise a glide towards
    // it, clamped to -(content size)..0 on the scrolling axes.
    void CenterAt(Engine::Vector2 pos, float speed, bool immidiate);
    // Centres a child of the content in the viewport; a transform outside the content is ignored.
    void CenterAt(Engine::Transform* rect, float speed, bool immidiate);

    void OnBeginDrag(Engine::PointerData& eventData) override;
    bool IsMoving() const { return _moveCoroutine.IsRunning(); }

private:
    Engine::Routine Move(Engine::Vector2 target, float speed);
    bool IsComplete(Engine::Vector2 current, Engine::Vector2 target) const;
    Engine::Ref<Engine::Transform> _targetTransform;
    Engine::RoutineHandle _moveCoroutine;
};

}  // namespace Tools::UI
