#pragma once
// The level-up notice: each level change of the player shows it and hides it again 5 seconds later;
// its button opens the list of levels reached.
#include "Architecture/Core/View/UIController.h"
#include "engine/core/Ref.h"
#include "engine/events/Event.h"
#include "engine/routines/Routine.h"
#include "engine/ui/Button.h"

namespace Game::Player {
class PlayerLevelManager;
}

namespace Game::UI {

class LevelUpButtonUIController : public Architecture::Core::View::UIController {
public:
    static constexpr double ShownSeconds = 5.0;

    Engine::Ref<Engine::Button> openButton;  // scene data

    // The player's level manager; none while no player exists.
    static Game::Player::PlayerLevelManager* Controller();
    void Show();
    void OnLevelChanged(int level);

protected:
    void Subscribe() override;
    void Unsubscribe() override;

private:
    void Follow();

    Engine::Ref<Game::Player::PlayerLevelManager> followed_;
    Engine::EventToken level_, open_, start_;
};

}  // namespace Game::UI
