#pragma once
// Initializes a list of animator parameters at creation: with `_animator`, or the animator on its own
// object when none is set, keeping each parameter's kind as set in the editor.
#include <vector>

#include "Game/Character/Animation/AnimatorParameter.h"
#include "engine/core/Component.h"

namespace Game::Character::Animation {

class AnimatorController : public Engine::Component {
public:
    void OnCreate() override;

    // Editor-set.
    Engine::Ref<Engine::Animator> _animator;
    std::vector<AnimatorParameter> _parameters;
};

}  // namespace Game::Character::Animation
