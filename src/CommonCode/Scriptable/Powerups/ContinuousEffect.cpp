/*
 * Begin hooks Execute to the carrier's per-frame event and End unhooks it, so the two must come in
 * pairs with the same handler.
 */
#include "CommonCode/Scriptable/Powerups/ContinuousEffect.h"

#include "CommonCode/Scriptable/Powerups/EffectsHandlerComponent.h"

namespace Effects::PowerupEffects {

void ContinuousEffect::Begin(EffectsHandlerComponent* handler) {
    SetHandler(handler);
    Apply();
    // The callback holds a bare this, so the effect must outlive the subscription.
    if (handler) execute_ = handler->OnExecute.Add([this] { Execute(); });
}

void ContinuousEffect::End(EffectsHandlerComponent* handler) {
    // Revert runs first, while the handler and subscribers are still there to receive a last
    // progress update.
    Revert();
    OnEffectUpdated.Clear();
    SetHandler(nullptr);
    if (handler) handler->OnExecute.Remove(execute_);
    execute_ = {};
}

void ContinuousEffect::InvokeOnProgressUpdated() {
    if (EffectsHandlerComponent* handler = Handler()) handler->UpdateEffectProgress(this);
    OnEffectUpdated.Raise(this);
}

}  // namespace Effects::PowerupEffects
