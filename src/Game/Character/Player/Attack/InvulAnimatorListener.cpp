/*
 * Binds the animation events "OnInvulEnable" and "OnInvulDisable" to the handlers of the same
 * names during static initialization. Both go through one initializer, whose flag serves only to
 * make it run.
 */
#include "Game/Character/Player/Attack/InvulAnimatorListener.h"

#include "engine/animation/AnimationEvent.h"
#include "engine/types/TypeRegistry.h"

namespace Game::Attack {

ENGINE_TYPE(InvulAnimatorListener, "Game.Attack.InvulAnimatorListener");

[[maybe_unused]] const bool invulEventsRegistered = [] {
    Engine::AnimationEventMethods::Register<InvulAnimatorListener>("OnInvulEnable",
                                                                   &InvulAnimatorListener::OnInvulEnable);
    Engine::AnimationEventMethods::Register<InvulAnimatorListener>("OnInvulDisable",
                                                                   &InvulAnimatorListener::OnInvulDisable);
    return true;
}();

}  // namespace Game::Attack
