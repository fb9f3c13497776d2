/*
 * Hands one animator to each listed parameter.
 */
#include "Game/Character/Animation/AnimatorController.h"

#include "engine/core/SceneObject.h"
#include "engine/types/TypeRegistry.h"

namespace Game::Character::Animation {

ENGINE_TYPE(AnimatorController, "Game.Character.Animation.AnimatorController");

void AnimatorController::OnCreate() {
    if (!_animator) _animator = GetComponent<Engine::Animator>();
    // Iterates by reference, since Initialize must change the stored parameters; an animator set
    // on a parameter is replaced.
    for (AnimatorParameter& parameter : _parameters) parameter.Initialize(_animator.Get());
}

}  // namespace Game::Character::Animation
