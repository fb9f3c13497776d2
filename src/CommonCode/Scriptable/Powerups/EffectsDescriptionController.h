#pragma once
// The descriptions of the effects, by effect id.
#include <memory>
#include <vector>

#include "CommonCode/Scriptable/Powerups/EffectDescription.h"
#include "CommonCode/Scriptable/Powerups/EffectsModelData.h"
#include "engine/core/Component.h"

namespace Effects::PowerupEffects {

class EffectsDescriptionController : public Engine::Component {
public:
    using EffectDescription = Olm::Reusable::Scriptable::Powerups::EffectDescription;

    // The first description of the record's effect id, or none.
    std::shared_ptr<EffectDescription> GetDescription(const EffectHandlerData& record) const {
        for (const auto& d : descriptions)
            if (d && d->effectId == record.EffectId) return d;
        return nullptr;
    }

    // Editor-set.
    std::vector<std::shared_ptr<EffectDescription>> descriptions;
};

ENGINE_TYPE(EffectsDescriptionController, "Effects.PowerupEffects.EffectsDescriptionController");

}  // namespace Effects::PowerupEffects
