#pragma once
// The movement phase: shows its message over the HUD for 7 s of game time (standing still while the
// time scale is 0), then reports completion and hides it.
#include "Systems/HelperSystem/AbstractHelperAction.h"
#include "engine/routines/Routine.h"

namespace HelperSystem::Actions::Tutorial {

class ActionTutorialPhase1 : public AbstractHelperAction {
public:
    static constexpr int DEFAULT_CANVAS_ORDER = 10;
    static constexpr float DURATION = 7.0f;

    explicit ActionTutorialPhase1(Callback callback)
        : AbstractHelperAction(std::move(callback), Data::MessageType::TutorialPhase1) {}

    void Execute() override;

private:
    Engine::Routine Run();
};

}  // namespace HelperSystem::Actions::Tutorial
