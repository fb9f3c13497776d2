#pragma once
// The weapon pose of one attack type: an aim-IK component and the two hands' limb-IK components, any
// of which may be missing. Set by the scene builder.
#include "Game/Character/Player/Attack/AttackType.h"
#include "engine/animation/AimIK.h"
#include "engine/animation/LimbIK.h"
#include "engine/core/Ref.h"

namespace Game::Character::IK {

struct PairAimIkAttackType {
    Game::Character::PlayerAttack::AttackType Type = Game::Character::PlayerAttack::AttackType::Null;
    Engine::Ref<Engine::AimIK> Ik;
    Engine::Ref<Engine::LimbIK> _leftHand;
    Engine::Ref<Engine::LimbIK> _rightHand;
};

}  // namespace Game::Character::IK
