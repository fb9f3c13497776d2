#pragma once
// Copies an animator float into the position weight of IK solvers while an animator condition holds.
// At creation the sync parameter is initialized as a float and the condition parameter with its own
// kind (both with `_animator`); after every frame, when the condition IsEqual() (always, when it has
// no name), each solver's position weight = the sync parameter's current value. Missing solvers are
// skipped.
#include <vector>

#include "Game/Character/Animation/AnimatorParameter.h"
#include "engine/animation/IKComponent.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace Game::Character::IK {

class IKSyncer : public Engine::Component {
public:
    void OnCreate() override;
    void OnAfterFrame() override;

    // Editor-set.
    Engine::Ref<Engine::Animator> _animator;
    Game::Character::Animation::AnimatorParameter _syncParameter;
    Game::Character::Animation::AnimatorParameter _conditionParameter;
    std::vector<Engine::Ref<Engine::IKComponent>> _ikSolvers;
};

}  // namespace Game::Character::IK
