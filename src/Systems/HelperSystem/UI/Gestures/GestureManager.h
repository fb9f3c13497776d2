#pragma once
// The hint window's gesture hand. For now only its animation kinds, which the hint rows name.
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/types/TypeRegistry.h"

namespace UI::Gestures {

class GestureManager : public Engine::Component {
public:
    enum class GestureType : std::int32_t {
        SlideHorizontalBoth = 0,
        SlideHorizontalLeft = 1,
        SlideHorizontalRight = 2,
        SlideVerticalBoth = 3,
        SlideVerticalUp = 4,
        SlideVerticalDown = 5,
        Tap = 6,
    };
};

ENGINE_ENUM_AS(GestureManager_GestureType, GestureManager::GestureType, "UI.Gestures.GestureManager+GestureType",
               SlideHorizontalBoth, SlideHorizontalLeft, SlideHorizontalRight, SlideVerticalBoth, SlideVerticalUp,
               SlideVerticalDown, Tap);

}  // namespace UI::Gestures
