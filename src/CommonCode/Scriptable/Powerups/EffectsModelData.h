#pragma once
// The stored form of the running effects: one record per effect and carrier (stored as JSON under
// "Effects.PowerupEffects.EffectsModelData": {"HandlerEffects": [{"HandlerId", "EffectId", "Progress"}]}).
#include <cstdint>
#include <string>
#include <vector>

#include "engine/types/TypeRegistry.h"

namespace Effects::PowerupEffects {

struct EffectHandlerData {
    std::int32_t HandlerId = 0;
    std::string EffectId;
    float Progress = 0.0f;  // last reported progress of a continuous effect; 0 for a plain one
};

struct EffectsModelData {
    std::vector<EffectHandlerData> handlerEffects;

    std::vector<EffectHandlerData>& HandlerEffects() { return handlerEffects; }
    const std::vector<EffectHandlerData>& HandlerEffects() const { return handlerEffects; }
};

ENGINE_TYPE(EffectHandlerData, "Effects.PowerupEffects.EffectHandlerData")
    .Field("HandlerId", &EffectHandlerData::HandlerId)
    .Field("EffectId", &EffectHandlerData::EffectId)
    .Field("Progress", &EffectHandlerData::Progress);
ENGINE_TYPE(EffectsModelData, "Effects.PowerupEffects.EffectsModelData")
    .Field("HandlerEffects", &EffectsModelData::handlerEffects);

}  // namespace Effects::PowerupEffects
