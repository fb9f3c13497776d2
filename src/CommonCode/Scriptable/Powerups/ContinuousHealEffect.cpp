#include "CommonCode/Scriptable/Powerups/ContinuousHealEffect.h"

#include "CommonCode/Scriptable/Powerups/IHealth.h"
#include "CommonCode/Scriptable/Powerups/PlayerCarrier.h"
#include "engine/time/Time.h"

namespace Effects::PowerupEffects {

void ContinuousHealEffect::Execute() {
    auto* handler = Handler();
    if (!PlayerCarrier::IsPlayers(handler)) return;
    // Spent already: the carrier ends it this frame (no division by the empty rest).
    if (_executionTime <= 0.0f) return;
    const float delta = Engine::Time::Delta();
    // Looked up each frame: the health's owner may be replaced while the effect runs.
    if (auto* health = handler->Owner()->GetComponent<IHealth>())
        health->Health().SetValue(health->Health().Value() + _totalHeal * delta / _executionTime);
    _executionTime -= delta;
}

}  // namespace Effects::PowerupEffects
