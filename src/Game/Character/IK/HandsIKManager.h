#pragma once
// Blends a humanoid's hands between their default IK targets and the aim pose of the equipped
// weapon's attack type, with weights the animation sets. The character controller switches this
// component off and runs its after-frame pass (OnAfterFrame) itself, after its own look and camera
// steps; a ranged attack being aimed runs it too. Left on, it runs itself after every frame.
//
// At creation every pair's aim-IK and both default hand limb-IKs are switched off as self-running
// components (the pairs' own hand IKs are left as the scene set them).
//
// After-frame pass:
// 1. handsWeight, attackWeight, blockWeight = the animator floats "HandsWeight", "LimbWeight",
//    "BlockWeight" (kept from the last pass without an animator).
// 2. base = `weight` with UseWeight, else 1.
// 3. The default hands, for the flags of IsEnabledHands: position and rotation weight
//    base - (attackWeight + handsWeight) - blockWeight, then updated from outside.
// 4. With IsEnabledLookIK and an active pair: its hand IKs get position and rotation weight
//    attackWeight + handsWeight and are solved, its aim IK gets that position weight and is solved.
// 5. OnIKApplied.
// Missing IK components are skipped. SetActivePair(weapon) picks the first pair of the weapon's
// attack type (none without a weapon or without such a pair).
#include <vector>

#include "Game/Character/IK/Hands.h"
#include "Game/Character/IK/PairAimIkAttackType.h"
#include "Game/Core/DataBase/Classes/Weapon.h"
#include "engine/animation/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/events/Event.h"

namespace Game::Character::IK {

class HandsIKManager : public Engine::Component {
public:
    void SetActivePair(const Game::DataBase::Classes::Weapon* weapon);
    void SetActivePair(Game::Character::PlayerAttack::AttackType type);
    // The pair of the equipped weapon, or none.
    const PairAimIkAttackType* ActivePair() const;

    float Weight() const { return weight; }
    void SetWeight(float value) { weight = value; }

    // The active pair's solvers restore their bones' default transforms.
    void FixTransforms();
    // Set-up: `transfromsCount` bones from ShoulderTransform down the first children (a chain that
    // ends early is cut there, with a warning).
    std::vector<Engine::Transform*> GetBones() const;
    // Set-up: every pair's aim solver gets GetBones(), the aimed transform `_RightHandTransformran`,
    // the target `_AimIkTarget`.
    void SetBones();
    void SetAim();
    void SetAimTarget();

    static Engine::Event<>& OnIKApplied();

    // The last weights read from the animator.
    float handsWeight = 0.0f;
    float attackWeight = 0.0f;
    float blockWeight = 0.0f;

    void OnCreate() override;
    // The after-frame pass (public: the controller calls it).
    void OnAfterFrame() override;

    // Editor-set.
    Engine::Ref<Engine::Animator> _animator;
    bool UseWeight = false;
    float weight = 0.95f;
    Hands IsEnabledHands = Hands::Both;
    Engine::Ref<Engine::LimbIK> _leftHand;
    Engine::Ref<Engine::LimbIK> _rightHand;
    bool IsEnabledLookIK = true;
    std::vector<PairAimIkAttackType> aimIk;
    Engine::Ref<Engine::Transform> ShoulderTransform;
    int transfromsCount = 0;
    Engine::Ref<Engine::Transform> _RightHandTransformran;
    Engine::Ref<Engine::Transform> _AimIkTarget;

private:
    int _activePair = -1;  // index into aimIk
};

}  // namespace Game::Character::IK
