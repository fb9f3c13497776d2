/*
 * Finds a registered carrier by its id, skipping any that no longer exist; when several share the
 * id, the first registered wins.
 */
#include "CommonCode/Scriptable/Powerups/EffectsHandlers.h"

#include "CommonCode/Scriptable/Powerups/EffectsHandlerComponent.h"

namespace Effects::PowerupEffects {

EffectsHandlerComponent* EffectsHandlers::GetEffectHandler(int handlerId) const {
    for (EffectsHandlerComponent* handler : Modules())
        if (Engine::Exists(handler) && handler->HandlerId() == handlerId) return handler;
    return nullptr;
}

}  // namespace Effects::PowerupEffects
