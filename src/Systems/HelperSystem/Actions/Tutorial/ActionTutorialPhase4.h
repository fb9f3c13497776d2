#pragma once
// An older form of the use phase with a flag of its own that nothing resets. Not in the action list.
#include "Systems/HelperSystem/AbstractHelperAction.h"
#include "engine/events/Event.h"
#include "engine/routines/Routine.h"

namespace HelperSystem::Actions::Tutorial {

class ActionTutorialPhase4 : public AbstractHelperAction {
public:
    static constexpr int DEFAULT_CANVAS_ORDER = 10;

    explicit ActionTutorialPhase4(Callback callback)
        : AbstractHelperAction(std::move(callback), Data::MessageType::TutorialPhase3) {}

    void Execute() override;
    static bool IsUseClicked() { return isUseClicked; }

private:
    Engine::Routine Run();
    static void OnUseCallback();
    static inline bool isUseClicked = false;
    static inline Engine::EventToken useToken_;
};

}  // namespace HelperSystem::Actions::Tutorial
