#pragma once
// The carriers registered with the effects controller.
#include "Architecture/Core/Components/ComponentsAggregator.h"

namespace Effects::PowerupEffects {

class EffectsHandlerComponent;

class EffectsHandlers : public Architecture::Core::Components::ComponentsAggregator<EffectsHandlerComponent> {
public:
    using ComponentsAggregator::ComponentsAggregator;

    // The first registered carrier with that id, or none.
    EffectsHandlerComponent* GetEffectHandler(int handlerId) const;
};

}  // namespace Effects::PowerupEffects
