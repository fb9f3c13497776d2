/*
 * Drives the hint hand's animator: StartGesture shows the objects, selects a gesture by number and
 * then switches the action on.
 */
#include "Systems/HelperSystem/UI/Gestures/GestureManager.h"

namespace UI::Gestures {

void GestureManager::SetUseAction(bool value) {
    // An animator without this parameter is left alone.
    if (auto* animator = _handAnimator.Get();
        animator && animator->HasParameter(Engine::Animator::StringToHash(BOOL_ACTION)))
        animator->SetBool(BOOL_ACTION, value);
}

void GestureManager::StartGesture(GestureType gesture) {
    Owner()->SetActive(true);
    if (auto* hand = _hand.Get()) {
        hand->SetActive(false);
        hand->SetActive(true);
    }
    if (auto* animator = _handAnimator.Get()) {
        // The enum's value is the animator's number, so Tap writes 6.
        if (animator->HasParameter(Engine::Animator::StringToHash(ACTION_ID)))
            animator->SetInteger(ACTION_ID, static_cast<int>(gesture));
    }
    // Comes last because activating this object can run OnEnable, which clears the flag.
    SetUseAction(true);
}

void GestureManager::SetActiveAll(bool state) {
    if (auto* hand = _hand.Get()) hand->SetActive(state);
}

ENGINE_TYPE(GestureManager, "UI.Gestures.GestureManager").Base<Engine::Component>();

}  // namespace UI::Gestures
