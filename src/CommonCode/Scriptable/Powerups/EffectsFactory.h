#pragma once
// The effect assets the game knows, by id.
#include <memory>
#include <string>
#include <vector>

#include "CommonCode/Scriptable/Powerups/Effect.h"
#include "engine/core/Component.h"

namespace Effects::PowerupEffects {

class EffectsFactory : public Engine::Component {
public:
    // A new copy of the first listed asset with that id; none (the id logged as an error) otherwise.
    std::shared_ptr<Effect> CreateEffect(const std::string& effectId) const;

    // Editor-set.
    std::vector<std::shared_ptr<Effect>> _possibleEffects;
};

}  // namespace Effects::PowerupEffects
