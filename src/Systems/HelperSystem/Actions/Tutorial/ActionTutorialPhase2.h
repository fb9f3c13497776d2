#pragma once
// The look phase: shows its message and waits until the look input, summed over the frames from the
// first one with any input, reaches 10; then reports completion and hides it.
#include "Systems/HelperSystem/AbstractHelperAction.h"
#include "engine/input/InputActionReference.h"
#include "engine/math/Vector2.h"
#include "engine/routines/Routine.h"

namespace HelperSystem::Actions::Tutorial {

class ActionTutorialPhase2 : public AbstractHelperAction {
public:
    static constexpr int DEFAULT_CANVAS_ORDER = 10;
    static constexpr float REQUIRED_LOOK = 10.0f;

    ActionTutorialPhase2(Engine::InputActionReference action, Callback callback)
        : AbstractHelperAction(std::move(callback), Data::MessageType::TutorialPhase2), _action(std::move(action)) {}

    void Execute() override;
    const Engine::InputActionReference& Action() const { return _action; }

private:
    Engine::Routine Run();
    Engine::InputAction* LookAction() const;
    // The look value this frame (zero without the action).
    Engine::Vector2 Read() const;

    const Engine::InputActionReference _action;
};

}  // namespace HelperSystem::Actions::Tutorial
