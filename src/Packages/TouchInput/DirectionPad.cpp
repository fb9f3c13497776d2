/*
 * Chooses which event field becomes the pad's axis values: a scroll of (0, 0.5) wins over any
 * pointer movement.
 */
#include "Packages/TouchInput/DirectionPad.h"

namespace TouchInput {

Engine::Vector2 DirectionPad::DragAmount(const Engine::PointerData& eventData) const {
    const bool scrolled = eventData.scrollDelta.x != 0.0f || eventData.scrollDelta.y != 0.0f;
    return scrolled ? eventData.scrollDelta : eventData.delta;
}

}  // namespace TouchInput
