#pragma once
// The hint window's gesture hand: an animator whose "ActionID" picks the gesture and whose
// "UseAction" plays it. Starting a gesture restarts the hand object.
#include <cstdint>
#include <string>

#include "engine/animation/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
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

    static inline const std::string BOOL_ACTION = "UseAction";
    static inline const std::string ACTION_ID = "ActionID";

    // Scene data.
    Engine::Ref<Engine::SceneObject> _hand;
    Engine::Ref<Engine::SceneObject> _highLight;  // not driven by code
    Engine::Ref<Engine::Animator> _handAnimator;

    // Shows this object, restarts the hand and plays the gesture.
    void StartGesture(GestureType gesture);
    // The hand object shown or hidden.
    void SetActiveAll(bool state);

    void OnEnable() override { SetUseAction(false); }
    void OnDisable() override { SetUseAction(false); }

private:
    void SetUseAction(bool value);
};

ENGINE_ENUM_AS(GestureManager_GestureType, GestureManager::GestureType, "UI.Gestures.GestureManager+GestureType",
               SlideHorizontalBoth, SlideHorizontalLeft, SlideHorizontalRight, SlideVerticalBoth, SlideVerticalUp,
               SlideVerticalDown, Tap);

}  // namespace UI::Gestures
