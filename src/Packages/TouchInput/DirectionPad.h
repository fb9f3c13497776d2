#pragma once
// A touch pad publishing "Horizontal" and "Vertical" (or the configured names); see TouchAxesPad.
// The amount of a drag is the event's scroll amount when it carries one (a wheel), else the pointer's
// movement (touch drags carry no scroll amount).
#include "Packages/TouchInput/TouchAxesPad.h"
#include "engine/types/TypeRegistry.h"

namespace TouchInput {

class DirectionPad : public TouchAxesPad {
protected:
    Engine::Vector2 DragAmount(const Engine::PointerData& eventData) const override;
};

ENGINE_TYPE(DirectionPad, "TouchInput.DirectionPad");

}  // namespace TouchInput
