/*
 * Turns animation clip events into C++ events that attack code can subscribe to. The clips call
 * the methods by name through the table filled at the end, and each method converts its integer
 * argument before raising.
 */
#include "Game/Character/Player/Attack/AttackAnimatorListener.h"

#include "engine/animation/AnimationEvent.h"
#include "engine/log/Debug.h"
#include "engine/types/TypeRegistry.h"

namespace Game::Attack {

ENGINE_TYPE(AttackAnimatorListener, "Game.Attack.AttackAnimatorListener");

void AttackAnimatorListener::OnAttackPrepare(int intState) {
    // Clip events carry an integer, so any non-zero value counts as true.
    const bool state = intState != 0;
    Engine::Debug::Log(std::string("[AnimalAnimatorListener] OnAttackPrepare state ") + (state ? "True" : "False"),
                       this);
    OnAttackChangePrepare.Raise(state);
}

// The lambda runs once during static initialisation, and its result exists only to trigger that.
// The strings are the names events are looked up by, so renaming a method must leave its string
// alone.
[[maybe_unused]] const bool attackEventsRegistered = [] {
    using Events = Engine::AnimationEventMethods;
    Events::Register<AttackAnimatorListener>("OnAttackPrepare", &AttackAnimatorListener::OnAttackPrepare);
    Events::Register<AttackAnimatorListener>("OnAttackActive", &AttackAnimatorListener::OnAttackActive);
    Events::Register<AttackAnimatorListener>("OnAttackEnable", &AttackAnimatorListener::OnAttackEnable);
    Events::Register<AttackAnimatorListener>("OnAttackDisable", &AttackAnimatorListener::OnAttackDisable);
    Events::Register<AttackAnimatorListener>("OnComboActive", &AttackAnimatorListener::OnComboActive);
    return true;
}();

}  // namespace Game::Attack
