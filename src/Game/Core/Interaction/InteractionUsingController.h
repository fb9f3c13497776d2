#pragma once
// One timed use at a time: Interact(option) starts the option's timed use (InteractionProgressController)
// on the host component, unless that option's use already runs.
//
// Interact(option): another option than the last one stops the running use first (progress 0); none,
// or a use still running, changes nothing else; otherwise the option is remembered and its routine
// started, with Stop() as its return. Stop(): stops the running routine, forgets the option, raises
// progress 0. The running routine is shared by the whole application: at most one timed use runs,
// whatever the number of controllers; one left behind by a destroyed host reads as ended.
#include <memory>

#include "Game/Core/Interaction/InteractableModule.h"
#include "Game/Core/Interaction/InteractionProgressController.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/routines/Routine.h"

namespace Game::Interaction {

class InteractionUsingController {
public:
    InteractionUsingController(Engine::Component* controller, std::shared_ptr<InteractionProgressController> progress);

    void Interact(InteractableModule* option);
    void Stop();

    // The option of the running or last started use (none once it ended).
    InteractableModule* LastInteractionObject() const { return _lastInteractionObject.Get(); }
    static bool IsRunning() { return _pickup.IsRunning(); }

private:
    Engine::Ref<InteractableModule> _lastInteractionObject;
    static inline Engine::RoutineHandle _pickup;
    Engine::Ref<Engine::Component> _controller;
    std::shared_ptr<InteractionProgressController> _interactionProgressController;
};

}  // namespace Game::Interaction
