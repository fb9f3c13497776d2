#pragma once
// The new-game intro of the additive scene "NewGameCutscene": the character gets up, looks around,
// walks to a chest and opens it; then the intro hands over to the real game. One main routine runs
// the steps (see the .cpp); each step waits for the player, none has a time-out.
//
// - `IsDone()` (class-wide): the slot's key-value store holds "TUTORIAL_DONE"; `SetIsDone(true)`
//   writes "true" under it, `SetIsDone(false)` deletes it. No slot store: false, and nothing is written.
// - First frame: `HumanoidController` falls back to the current player's controller, then
//   `Initialize(this)`: the character preset, the scene preset (the day clock at 0.3), the main routine.
// - The hint engine is reached through IIntroHints (none: the hint steps are skipped, the waits on it
//   hold).
// - The chest stays unusable until the hint engine has chosen the phase-3 hint: a use made earlier
//   would never reach that hint, and the chest, its loot taken, could not be used again.
// - `Complete()`: sets IsDone; the death manager's respawn point (in memory and saved) is the intro
//   character's position; the look angles are carried over; the character's position and Euler
//   angles (0..360) go into the spawn controller's record; the character is destroyed and
//   `SpawnPlayer()` spawns the real player; it gets the look angles (x, y, 0) and the new-game stats;
//   the fake canvas is hidden; the hint engine completes the tutorial; analytics "Tutorial" = "4".
//   No spawn controller: an error, and the character stays.
#include <string>

#include "Game/Cutscene/AbstractCutscene.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/input/InputActionReference.h"
#include "engine/routines/Routine.h"

namespace Engine {
class Animator;
class Image;
}  // namespace Engine
namespace Game::Character::Humanoid {
class HumanoidController;
}
namespace Game::Drop {
class DropInteraction;
}
namespace Game::Player {
class PlayerObject;
}
namespace Services::ConcreteServices::Analytics {
class AnalyticsService;
}

namespace Game::Cutscene::Cutscene::Custom {

class NewGameCutscene : public Game::Cutscene::AbstractCutscene {
public:
    static constexpr const char* TUTORIAL_KEY = "TUTORIAL_DONE";
    static constexpr float LookGoal = 10.0f;         // summed look magnitudes that end the look step
    static constexpr float StandSqrDistance = 1.3f;  // squared distance that ends the walk

    static bool IsDone();
    static void SetIsDone(bool value);

    std::shared_ptr<Services::ConcreteServices::Analytics::AnalyticsService> AnalyticsService() const;
    Game::Player::PlayerObject* PlayerObject() const;
    bool IsLookTutorComplete() const { return !_waitForTutorComplete; }
    void SetFakeCanvasState(bool state);

    void Initialize(void* data) override;
    void SetActive(bool state) override;
    Engine::Routine MainCoroutine(void* data) override;
    void Complete();

    void OnStart() override;

    // Scene data.
    Engine::InputActionReference lookAction;
    Engine::Ref<Engine::SceneObject> character;
    Engine::Ref<Engine::Transform> characterRoot;
    Engine::Ref<Engine::Animator> Animator;
    Engine::Ref<Game::Character::Humanoid::HumanoidController> HumanoidController;
    Engine::Ref<Engine::Transform> _chestPlayerPos;
    Engine::Ref<Engine::Transform> _lookTarget;
    Engine::Ref<Game::Drop::DropInteraction> _fakeChestWithLoot;
    Engine::Ref<Engine::SceneObject> _fakeCanvas;
    Engine::Ref<Engine::Image> _background;
    Engine::Ref<Engine::SceneObject> _gamePlayer;

private:
    void PresetCharacter();
    void PresetScene();
    void RevertCharacter();
    void SetDefaultCanvas();
    void PushTutorial(const std::string& step);
    void SetLayerWeight(float weight);
    void SetChestActive(bool state);
    Engine::Routine LoadHelperScene();
    Engine::Routine LookTutorial();
    Engine::Routine MovementUpdate();
    Engine::Routine PutHandOnChest();
    Engine::Routine OpenTutorial();
    Engine::Routine RemoveHandOnChest();
    Engine::Routine PositionCorrection();
    Engine::Routine LookAtChest();

    bool _waitForTutorComplete = true;
    Engine::RoutineHandle _mainIE;
};

}  // namespace Game::Cutscene::Cutscene::Custom
