#pragma once
// The level bar of the HUD: "{0} LVL" with the whole level, the fill with its fraction, and the bonus
// fill with how far the bonus experience would carry (its fraction plus the whole levels it adds).
// Follows the level manager's OnLevelUpdate while enabled and asks for a publish on every load.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/events/Event.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace Game::Player {
class PlayerLevelManager;
}

namespace Game::UI {

class PlayerLevelUIController : public Engine::Component {
public:
    // Scene data.
    Engine::Ref<Engine::Image> _fillImage;
    Engine::Ref<Engine::Image> _bonusImage;
    Engine::Ref<Engine::Text> _levelText;
    Engine::Ref<Game::Player::PlayerLevelManager> manager;

    // `value`: the fractional level the manager's curve gives for the experience.
    void UpdateValue(float value);
    void UpdateInterface();

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    Engine::EventToken load_, level_;
};

}  // namespace Game::UI
