/*
 * Binds the animation event "OnComboActive" to its handler during static initialization and has
 * the animator on the component's own object fire its events from start on. The namespace-scope
 * flag exists so that its initializer runs the registration.
 */
#include "Game/Character/Player/Attack/ComboAnimatorListener.h"

#include "engine/animation/AnimationEvent.h"
#include "engine/core/SceneObject.h"
#include "engine/types/TypeRegistry.h"

namespace Game::Attack {

ENGINE_TYPE(ComboAnimatorListener, "Game.Attack.ComboAnimatorListener");

Engine::Animator* ComboAnimatorListener::Animator() {
    if (!_animator) _animator = Owner()->GetComponent<Engine::Animator>();
    return _animator.Get();
}

void ComboAnimatorListener::OnStart() {
    if (Engine::Animator* animator = Animator()) animator->SetFireEvents(true);
}

[[maybe_unused]] const bool comboEventsRegistered = [] {
    Engine::AnimationEventMethods::Register<ComboAnimatorListener>("OnComboActive",
                                                                   &ComboAnimatorListener::OnComboActive);
    return true;
}();

}  // namespace Game::Attack
