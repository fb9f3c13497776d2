#pragma once
// The new-game intro of the additive scene "NewGameCutscene". So far its hand-over to the real game:
// the scripted steps (looking, walking to the chest, opening it) come with the cutscenes, and until
// then the intro completes on its first frame.
//
// - `IsDone()` (class-wide): the slot's key-value store holds "TUTORIAL_DONE"; `SetIsDone(true)`
//   writes "true" under it, `SetIsDone(false)` deletes it. No slot store: false, and nothing is written.
// - `Complete()`: sets IsDone; makes the intro character's position the death manager's respawn point
//   (in memory and "SPAWN_KEY"); writes the intro character's position and Euler angles (0..360) into the
//   spawn controller's record; destroys the character; `SpawnPlayer()`; gives the new player's look
//   the intro's look angles (x, y, 0) and the new-game stats; then raises OnTutorialComplete (the
//   hint engine marks the tutorial complete through it: it ranks beside the game and is not called
//   from here). No spawn controller: an error, and the character stays.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/events/Event.h"
#include "engine/math/Vector2.h"

namespace Game::Character::Humanoid {
class HumanoidController;
}

namespace Game::Cutscene::Cutscene::Custom {

class NewGameCutscene : public Engine::Component {
public:
    static constexpr const char* TUTORIAL_KEY = "TUTORIAL_DONE";

    static bool IsDone();
    static void SetIsDone(bool value);
    // Raised at the end of Complete(), once the player took over.
    static Engine::Event<>& OnTutorialComplete();

    void Complete();

    void OnStart() override;

    // Scene data.
    Engine::Ref<Engine::SceneObject> character;
    // The intro character's controller, whose look angles the player takes over (none: straight ahead).
    Engine::Ref<Game::Character::Humanoid::HumanoidController> HumanoidController;
};

}  // namespace Game::Cutscene::Cutscene::Custom
