#pragma once
// The player's carrier of timed effects (handler id 0), added by the player object when it
// initializes. While enabled it is listed in the effects controller's handler list, so the
// controller restarts the player's recorded effects on it; disabled, it leaves the list.
// `LevelController()`: the current player's level manager, through which experience effects reach
// the player's level (none without a player).
#include "CommonCode/Scriptable/Powerups/EffectsHandlerComponent.h"

namespace Game::Player {

class PlayerLevelManager;

class PlayerEffectHandler : public Effects::PowerupEffects::EffectsHandlerComponent {
public:
    static PlayerLevelManager* LevelController();

    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace Game::Player
