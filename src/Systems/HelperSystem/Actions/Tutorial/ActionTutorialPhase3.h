#pragma once
// The use phase: shows its message and waits for the first completed timed interaction (any of
// them); then reports completion and hides it. The intro waits on `isUseClicked` too.
#include "Systems/HelperSystem/AbstractHelperAction.h"
#include "engine/events/Event.h"
#include "engine/routines/Routine.h"

namespace HelperSystem::Actions::Tutorial {

class ActionTutorialPhase3 : public AbstractHelperAction {
public:
    static constexpr int DEFAULT_CANVAS_ORDER = 10;
    static inline bool isUseClicked = false;

    explicit ActionTutorialPhase3(Callback callback)
        : AbstractHelperAction(std::move(callback), Data::MessageType::TutorialPhase3) {}

    void Execute() override;

private:
    Engine::Routine Run();
    // Class-wide, so that a subscription left by a routine cut short never reaches a freed action.
    static void OnUseCallback();
    static inline Engine::EventToken useToken_;
};

}  // namespace HelperSystem::Actions::Tutorial
