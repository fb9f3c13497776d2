/*
 * Turns an effect id into a fresh clone of the matching listed asset.
 */
#include "CommonCode/Scriptable/Powerups/EffectsFactory.h"

#include "engine/log/Debug.h"
#include "engine/types/TypeRegistry.h"

namespace Effects::PowerupEffects {

ENGINE_TYPE(EffectsFactory, "Effects.PowerupEffects.EffectsFactory");

std::shared_ptr<Effect> EffectsFactory::CreateEffect(const std::string& effectId) const {
    // Null list entries are skipped. Cloning gives the caller an object of its own, so setting
    // progress on it leaves the listed asset alone.
    for (const auto& effect : _possibleEffects)
        if (effect && effect->EffectId() == effectId) return Engine::SettingsAsset::Clone(effect);
    Engine::Debug::LogError(effectId, this);
    return nullptr;
}

}  // namespace Effects::PowerupEffects
