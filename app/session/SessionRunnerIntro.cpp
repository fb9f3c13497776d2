// The new-game intro as a player plays it.
#include "CommonCode/Packages/SceneLoader/Scenes.h"
#include "Game/PlayerSpawn/PlayerSpawnController.h"
#include "HelperSceneContent.h"
#include "SessionRunner.h"
#include "engine/log/Debug.h"

namespace AppHost {

// Waits until either the player or the cutscene scene is there, then walks through the tutorial
// hints in a fixed order: phase 2, a quarter turn of the look, phase 1, the walk, the chest. A
// player who has already spawned ends the step at once.
void SessionRunner::PlayIntro(const SessionStep& step) {
    using Kind = SessionStep::Kind;
    auto spawned = [] {
        auto* spawn = Game::PlayerSpawn::PlayerSpawnController::Instance();
        return spawn && spawn->IsPlayerSpawned();
    };
    const std::string intro = Packages::SceneLoader::Scenes::CUTSCENE;
    if (!WaitFor([&] { return spawned() || SceneLoaded(intro); }))
        throw StepFailed{"neither the intro nor the player came" + TimedOut()};
    if (spawned()) {
        Engine::Debug::Log("[Session] the slot's intro is done");
        return;
    }
    // One copy of the step is reused for each part, so fields not overwritten here keep the
    // caller's values.
    SessionStep part = step;
    part.kind = Kind::WaitUntilHint;
    part.argument = "TutorialPhase2";
    Wait(part);
    part.kind = Kind::Look;
    part.x = 90.0f;
    part.y = 0.0f;
    Look(part);
    part.kind = Kind::WaitUntilHint;
    part.argument = "TutorialPhase1";
    Wait(part);
    // Ahead until the character reaches the chest, which the phase-3 hint follows.
    SendStick(Engine::Vector2(0.0f, 1.0f));
    const bool reached = WaitFor([] { return Content::Scenes::HelperSceneContent::IsHintShowing("TutorialPhase3"); });
    // The stick is centred before the result is examined, so a walk that timed out does not leave
    // it pushed forward.
    SendStick(Engine::Vector2());
    if (!reached) throw StepFailed{"the walk to the intro's chest did not end" + TimedOut()};
    part.kind = Kind::Interact;
    part.argument = "IntroChest";
    Interact(part);
}

}  // namespace AppHost
