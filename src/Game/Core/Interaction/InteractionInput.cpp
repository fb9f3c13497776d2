/*
 * Resolves the button and stick references at each use and offers their state both by polling and
 * as an event. An unresolved reference gives a released button, a default stick value or no
 * action. Subscriptions last from creation to destruction, while enabling and disabling touch only
 * the actions.
 */
#include "Game/Core/Interaction/InteractionInput.h"

#include "engine/types/TypeRegistry.h"

namespace Game::Interaction {

bool InteractionInput::IsPressed() const {
    Engine::InputAction* button = _interactionButton.Get();
    return button && button->IsPressed();
}

Engine::Vector2 InteractionInput::JoystickValue() const {
    Engine::InputAction* stick = _interactionValue.Get();
    return stick ? stick->ReadVector2() : Engine::Vector2();
}

void InteractionInput::OnCreate() {
    Engine::InputAction* button = _interactionButton.Get();
    if (!button) return;
    // The tokens are kept because removal needs them; all three phases go to one handler, which
    // decides whether to raise the event.
    started_ = button->Started.Add(this, [this](const Engine::InputActionContext& c) { OnButton(c); });
    performed_ = button->Performed.Add(this, [this](const Engine::InputActionContext& c) { OnButton(c); });
    canceled_ = button->Canceled.Add(this, [this](const Engine::InputActionContext& c) { OnButton(c); });
}

void InteractionInput::OnEnable() {
    if (Engine::InputAction* button = _interactionButton.Get()) button->Enable();
    if (Engine::InputAction* stick = _interactionValue.Get()) stick->Enable();
}

void InteractionInput::OnDisable() {
    if (Engine::InputAction* button = _interactionButton.Get()) button->Disable();
    if (Engine::InputAction* stick = _interactionValue.Get()) stick->Disable();
}

void InteractionInput::OnDestroyed() { Unsubscribe(); }

void InteractionInput::OnButton(const Engine::InputActionContext& context) {
    const bool value = context.ReadValueAsButton();
    // Compares the callback's value with the polled state: true against a polled false raises
    // true, while equal values raise nothing.
    if (value != IsPressed()) OnButtonClick.Raise(value);
}

void InteractionInput::Unsubscribe() {
    Engine::InputAction* button = _interactionButton.Get();
    // If the action is already gone, there is nothing left to remove the handlers from.
    if (!button) return;
    button->Started.Remove(started_);
    button->Performed.Remove(performed_);
    button->Canceled.Remove(canceled_);
}

ENGINE_TYPE(InteractionInput, "Game.Interaction.InteractionInput");

}  // namespace Game::Interaction
