#pragma once
// The interaction button and stick as the interaction controller reads them: two action references
// set by the scene (the game input map's "Interaction" and "InteractionValue").
//
// - IsPressed(): the button action is pressed. JoystickValue(): the stick action's value. IsMoved():
//   that value is longer than minimumDelta (the dead zone, 0.15).
// - Creation subscribes to the button action's started, performed and cancelled callbacks; each
//   callback whose value, read as a button, differs from IsPressed() raises OnButtonClick(value). The
//   controller polls IsPressed() instead.
// - Enabling the component enables both actions, disabling it disables both.
// Runs after the default components within a frame, so the controller's frame step reads this
// frame's device state. References whose asset is gone read as released and unmoved.
#include "engine/core/Component.h"
#include "engine/events/Event.h"
#include "engine/input/InputAction.h"
#include "engine/input/InputActionReference.h"
#include "engine/math/Vector2.h"

namespace Game::Interaction {

class InteractionInput : public Engine::Component {
public:
    static constexpr int ExecutionOrder = 100;

    Engine::InputActionReference _interactionButton;
    Engine::InputActionReference _interactionValue;
    float minimumDelta = 0.15f;

    Engine::Event<bool> OnButtonClick;

    bool IsPressed() const;
    Engine::Vector2 JoystickValue() const;
    bool IsMoved() const { return JoystickValue().Magnitude() > minimumDelta; }

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroyed() override;

private:
    void OnButton(const Engine::InputActionContext& context);
    void Unsubscribe();

    // The action is found again through its reference: its asset may be gone.
    Engine::EventToken started_, performed_, canceled_;
};

}  // namespace Game::Interaction
