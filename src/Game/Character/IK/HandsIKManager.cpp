/*
 * Blends two sets of arm IK after animation: the default hand limbs and the limbs and aim solver
 * of the active attack pair. Animator floats supply the weights, and SetActivePair chooses the
 * pair by attack type. OnAfterFrame runs the solvers itself and then announces the finished pose.
 * The Set methods at the end wire bones, aim transform and target into the aim solvers of all
 * pairs, not just the active one.
 */
#include "Game/Character/IK/HandsIKManager.h"

#include <string>

#include "engine/log/Debug.h"
#include "engine/types/TypeRegistry.h"

namespace Game::Character::IK {

ENGINE_TYPE(HandsIKManager, "Game.Character.IK.HandsIKManager");

namespace {

const int kHandsWeight = Engine::Animator::StringToHash("HandsWeight");
const int kLimbWeight = Engine::Animator::StringToHash("LimbWeight");
const int kBlockWeight = Engine::Animator::StringToHash("BlockWeight");

// Both weights of a limb; null when the limb is missing.
Engine::LimbIK* Weighted(const Engine::Ref<Engine::LimbIK>& limb, float w) {
    Engine::LimbIK* ik = limb.Get();
    if (!ik) return nullptr;
    ik->GetSolver().SetIKPositionWeight(w);
    ik->GetSolver().SetIKRotationWeight(w);
    return ik;
}

void SwitchOff(Engine::IKComponent* ik) {
    if (ik) ik->SetEnabled(false);
}

}  // namespace

Engine::Event<>& HandsIKManager::OnIKApplied() {
    static Engine::Event<> event;
    return event;
}

// The default hands and the aim components are disabled here because OnAfterFrame drives their
// solvers explicitly.
void HandsIKManager::OnCreate() {
    for (const PairAimIkAttackType& pair : aimIk) SwitchOff(pair.Ik.Get());
    SwitchOff(_leftHand.Get());
    SwitchOff(_rightHand.Get());
}

// A null weapon clears the active pair, which leaves only the default hands to be solved.
void HandsIKManager::SetActivePair(const Game::DataBase::Classes::Weapon* weapon) {
    if (!weapon) {
        _activePair = -1;
        return;
    }
    SetActivePair(weapon->AttackType());
}

// The first entry of a matching type wins over later duplicates; with no match, no pair stays
// active.
void HandsIKManager::SetActivePair(Game::Character::PlayerAttack::AttackType type) {
    _activePair = -1;
    for (std::size_t i = 0; i < aimIk.size(); ++i)
        if (aimIk[i].Type == type) {
            _activePair = static_cast<int>(i);
            return;
        }
}

// The stored value is an index, so it is checked again in case aimIk has shrunk since it was
// chosen.
const PairAimIkAttackType* HandsIKManager::ActivePair() const {
    if (_activePair < 0 || static_cast<std::size_t>(_activePair) >= aimIk.size()) return nullptr;
    return &aimIk[static_cast<std::size_t>(_activePair)];
}

void HandsIKManager::OnAfterFrame() {
    // Without an animator the three weights keep their last values.
    if (Engine::Animator* animator = _animator.Get()) {
        handsWeight = animator->GetFloat(kHandsWeight);
        attackWeight = animator->GetFloat(kLimbWeight);
        blockWeight = animator->GetFloat(kBlockWeight);
    }
    const float base = UseWeight ? weight : 1.0f;

    // The default hands give way as the attack pose or block takes over: base 1, attack 0.3, hands
    // 0.2 and block 0.1 leave 0.4.
    const float handsDefault = base - (attackWeight + handsWeight) - blockWeight;
    if (HasHand(IsEnabledHands, Hands::Left))
        if (Engine::LimbIK* ik = Weighted(_leftHand, handsDefault)) ik->UpdateSolverExternal();
    if (HasHand(IsEnabledHands, Hands::Right))
        if (Engine::LimbIK* ik = Weighted(_rightHand, handsDefault)) ik->UpdateSolverExternal();

    const PairAimIkAttackType* pair = ActivePair();
    if (IsEnabledLookIK && pair) {
        // With the same numbers the pair gets 0.5. Its limbs are solved after the default hands
        // and before the aim solver, so each step works on the pose left by the previous one.
        const float pose = attackWeight + handsWeight;
        if (Engine::LimbIK* ik = Weighted(pair->_leftHand, pose)) ik->Solver().Update();
        if (Engine::LimbIK* ik = Weighted(pair->_rightHand, pose)) ik->Solver().Update();
        if (Engine::AimIK* ik = pair->Ik.Get()) {
            ik->Solver().SetIKPositionWeight(pose);
            ik->Solver().Update();
        }
    }
    // Raised on every pass, even with all IK switched off, so listeners must not take it as proof
    // that a solver ran.
    OnIKApplied().Raise();
}

// Covers the active pair only; the default hand limbs are not touched.
void HandsIKManager::FixTransforms() {
    const PairAimIkAttackType* pair = ActivePair();
    if (!pair) return;
    for (const auto* limb : {&pair->_leftHand, &pair->_rightHand})
        if (Engine::LimbIK* ik = limb->Get()) ik->Solver().FixTransforms();
    if (Engine::AimIK* ik = pair->Ik.Get()) ik->Solver().FixTransforms();
}

// Walks from the shoulder through the first child at each level, so a count of 3 gives shoulder,
// child and grandchild. The arm must therefore be the first child throughout. A chain that ends
// early is returned short, with a warning.
std::vector<Engine::Transform*> HandsIKManager::GetBones() const {
    std::vector<Engine::Transform*> bones;
    Engine::Transform* bone = ShoulderTransform.Get();
    for (int i = 0; i < transfromsCount; ++i) {
        if (!bone) {
            Engine::Debug::LogWarning("[HandsIKManager] The bone chain ends after " + std::to_string(i) + " of " +
                                          std::to_string(transfromsCount) + " bones",
                                      this);
            break;
        }
        bones.push_back(bone);
        bone = bone->ChildCount() > 0 ? bone->GetChild(0) : nullptr;
    }
    return bones;
}

// The chain is gathered once and shared by all pairs; call this again after changing the shoulder
// or the count.
void HandsIKManager::SetBones() {
    const std::vector<Engine::Transform*> bones = GetBones();
    for (const PairAimIkAttackType& pair : aimIk)
        if (Engine::AimIK* ik = pair.Ik.Get()) ik->GetSolver().SetBones(bones);
}

void HandsIKManager::SetAim() {
    for (const PairAimIkAttackType& pair : aimIk)
        if (Engine::AimIK* ik = pair.Ik.Get()) ik->GetSolver().SetAimTransform(_RightHandTransformran.Get());
}

void HandsIKManager::SetAimTarget() {
    for (const PairAimIkAttackType& pair : aimIk)
        if (Engine::AimIK* ik = pair.Ik.Get()) ik->GetSolver().SetTarget(_AimIkTarget.Get());
}

}  // namespace Game::Character::IK
