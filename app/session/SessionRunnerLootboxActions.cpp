// The lootbox roulette: waiting for the roll of the open roulette.
#include "Game/UI/OpenPackUIController.h"
#include "SessionRunner.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneObject.h"

namespace AppHost {

// Requires a roulette that is open and already out of its Default state, then waits for Finished
// with inWait_ raised for just that time.
void SessionRunner::WaitUntilRolled() {
    using Game::UI::OpenPackUIController;
    Engine::Ref<OpenPackUIController> roulette(runtime_.FindObjectOfType<OpenPackUIController>());
    if (!roulette || !roulette->IsActive() || !roulette->ActiveBalances) throw StepFailed{"no roulette is open"};
    if (roulette->GetState() == OpenPackUIController::State::Default)
        throw StepFailed{"the roulette is not rolling (click its \"Open\" first)"};
    inWait_ = true;
    const bool done =
        WaitFor([&] { return !roulette || roulette->GetState() == OpenPackUIController::State::Finished; });
    inWait_ = false;
    // A roulette that is gone also ends the wait, so this comes before the timeout check and
    // before any further use of it.
    if (!roulette) throw StepFailed{"the roulette was closed during the roll"};
    if (!done) throw StepFailed{"the roll did not finish" + TimedOut()};
}

}  // namespace AppHost
