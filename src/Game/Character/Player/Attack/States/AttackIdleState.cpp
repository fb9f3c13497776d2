/*
 * Holds a ranged attack in its aim until the manager raises OnAttack again, drawing the expected
 * flight meanwhile. The event sets IsProcessed, which IsEnded reports. The state has no link to
 * the ranged state that owns it, so it looks that state up through the manager's state machine on
 * each use.
 */
#include "Game/Character/Player/Attack/States/AttackIdleState.h"

#include "Game/Character/Player/Attack/AttacksManager.h"

namespace Game::Character::PlayerAttack {

namespace {
void SetPaused(Game::Player::HumanoidAttack* module, bool value) {
    if (Engine::Animator* animator = module ? module->Animator() : nullptr)
        animator->SetBool(AttackIdleState::PausedBool, value);
}
}  // namespace

// Null when the module or manager is missing or the machine's current state is not a ranged one;
// callers then leave the trajectory alone.
RangeAttackState* AttackIdleState::CurrentRanged() const {
    Game::Player::HumanoidAttack* module = Entity();
    AttacksManager* manager = module ? module->AttacksManager.get() : nullptr;
    return manager ? dynamic_cast<RangeAttackState*>(manager->StateMachine->CurrentState().get()) : nullptr;
}

void AttackIdleState::Enter() {
    Game::Player::HumanoidAttack* module = Entity();
    SetPaused(module, true);
    // The ranged state reuses one object for all its aims, so a flag left from the last request
    // would end the new aim at once.
    IsProcessed = false;
    Unsubscribe();
    if (AttacksManager* manager = module ? module->AttacksManager.get() : nullptr) {
        requestSource_ = &manager->OnAttack;
        requestToken_ = manager->OnAttack.Add([this] { ProcessAttackStep(); });
    }
}

void AttackIdleState::Invoke() {
    RangeAttackState* ranged = CurrentRanged();
    Game::RigidbodyShellBehaviour* shell = ranged ? ranged->SpawnedShell() : nullptr;
    Tools::Drawing::TrajectoryDrawer* trajectory = shell ? shell->Trajectory.Get() : nullptr;
    if (!trajectory) return;
    trajectory->SetActive(true);
    trajectory->Predict(ranged->CalculateVelocity(*shell));
}

void AttackIdleState::Exit() {
    SetPaused(Entity(), false);
    Unsubscribe();
    if (RangeAttackState* ranged = CurrentRanged())
        if (Game::RigidbodyShellBehaviour* shell = ranged->SpawnedShell())
            if (auto* trajectory = shell->Trajectory.Get()) trajectory->SetActive(false);
}

// Does nothing without a stored source, so Enter, Exit and the destructor can each call it in any
// order.
void AttackIdleState::Unsubscribe() {
    if (requestSource_) requestSource_->Remove(requestToken_);
    requestSource_ = nullptr;
    requestToken_ = {};
}

}  // namespace Game::Character::PlayerAttack
