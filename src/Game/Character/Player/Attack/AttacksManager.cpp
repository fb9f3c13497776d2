/*
 * Runs the player's attack states: it starts one on an attack request, drives it each Invoke and
 * drops it once it has ended. Enter raises OnAttack and picks a state, while the animator's attack
 * layer decides whether a new attack may begin. Clip events open and close a combo window during
 * which further requests set the combo, and received hits set the hit reaction's end time.
 */
#include "Game/Character/Player/Attack/AttacksManager.h"

#include "engine/core/SceneObject.h"
#include "engine/time/Time.h"

namespace Game::Character::PlayerAttack {

const int AttacksManager::ComboHash = Engine::Animator::StringToHash("Combo");

AttacksManager::AttacksManager(Base::OwnerHandle owner) : Base(std::move(owner)) { MakeStates(); }

// Takes over from the template only the melee pause progress and the shell spawn points; the
// states themselves are new, since each is bound to its owner. Without an owner no events are
// subscribed.
AttacksManager::AttacksManager(Base::OwnerHandle owner, const AttacksManager* template_) : Base(std::move(owner)) {
    MakeStates();
    if (template_) {
        if (template_->_melee) _melee->PauseState()->OnPauseProgress = template_->_melee->PauseState()->OnPauseProgress;
        const std::pair<RangeAttackState*, const RangeAttackState*> ranged[] = {
            {_bow.get(), template_->_bow.get()},
            {_shoot.get(), template_->_shoot.get()},
            {_crossbow.get(), template_->_crossbow.get()},
            {_attackFishing.get(), template_->_attackFishing.get()}};
        for (auto [state, from] : ranged)
            if (from) state->_shellSpawnDot = from->_shellSpawnDot;
    }
    Owner* module = Entity();
    if (!module) return;
    if (auto* combo = module->ComboAnimatorListener()) {
        comboSource_ = combo;
        comboToken_ = combo->OnAttackComboChange.Add([this](bool open) { OnComboWindow(open); });
    }
    if (auto* receiver = module->OwnReceiver()) {
        hitSource_ = receiver;
        hitToken_ = receiver->OnDamageReceived.Add(
            [this](const Game::DataBase::Classes::AttackData& attack, Engine::Transform*) { OnHitReceived(attack); });
    }
}

// The listeners capture this, so they must go before the manager does. The handles are empty if a
// source was destroyed first, and then there is nothing to remove.
AttacksManager::~AttacksManager() {
    if (auto* combo = comboSource_.Get()) combo->OnAttackComboChange.Remove(comboToken_);
    if (auto* receiver = hitSource_.Get()) receiver->OnDamageReceived.Remove(hitToken_);
}

void AttacksManager::MakeStates() {
    const Base::OwnerHandle owner(Entity());
    _melee = std::make_shared<AttackMeleeState>(owner);
    _bow = std::make_shared<AttackBowState>(owner);
    _shoot = std::make_shared<AttackShootState>(owner);
    _crossbow = std::make_shared<AttackCrossbowState>(owner);
    _attackFishing = std::make_shared<AttackFishingState>(owner);
    _attackTorch = std::make_shared<AttackTorchState>(owner);
    _attackBucket = std::make_shared<AttackBucketState>(owner);
    _block = std::make_shared<BlockState>(owner);
    _hitReaction = std::make_shared<HitReactionState>(owner);
    // The order matters: Enter takes the first active state, so an active melee state wins over an
    // active block.
    StateMachine->Initialize(
        {_melee, _bow, _crossbow, _shoot, _attackFishing, _attackTorch, _attackBucket, _block, _hitReaction});
}

void AttacksManager::Enter() {
    // Raised before the checks, because a combo request arrives while an attack is in progress,
    // when CanAttackBegin() is false and Enter goes no further.
    OnAttack.Raise();
    if (!IsActive() || !CanAttackBegin()) return;
    if (const auto& current = StateMachine->CurrentState(); current && !current->IsEnded()) return;
    for (const auto& state : StateMachine->StatesList())
        if (state && state->IsActive()) {
            StateMachine->ChangeState(state);
            return;
        }
}

void AttacksManager::Invoke() {
    SelectStates(StateMachine.get());
    StateMachine->Invoke();
    // Blocking starts by itself only when no state is current, so it does not cut an attack short;
    // it waits until the ended state has been cleared.
    if (!StateMachine->CurrentState() && _block->IsActive()) StateMachine->ChangeState(_block);
}

// Only clears an ended state; choosing the next one is left to Enter and the block check in
// Invoke.
void AttacksManager::SelectStates(Machine* stateMachine) {
    if (!stateMachine) return;
    if (const auto& current = stateMachine->CurrentState(); current && current->IsEnded())
        stateMachine->ChangeState(nullptr);
}

void AttacksManager::SetCombo(int value) {
    _combo = value;
    Owner* module = Entity();
    if (Engine::Animator* animator = module ? module->Animator() : nullptr) animator->SetInteger(ComboHash, value);
}

bool AttacksManager::CanAttackBegin() {
    Owner* module = Entity();
    return module && module->EquippedWeapon() && module->Owner()->ActiveInHierarchy() && module->Animator() &&
           !IsAttackInProgress();
}

bool AttacksManager::IsAttackTransition() {
    Owner* module = Entity();
    Engine::Animator* animator = module ? module->Animator() : nullptr;
    return animator && animator->IsInTransition(AttackLayer);
}

bool AttacksManager::IsAttackInProgress() {
    Owner* module = Entity();
    Engine::Animator* animator = module ? module->Animator() : nullptr;
    if (!animator) return false;
    // The pending trigger covers the gap between setting it and the animator leaving its default
    // state; without it a second attack could begin in between.
    return animator->IsInTransition(AttackLayer) || animator->CurrentStateName(AttackLayer) != DefaultState ||
           animator->IsTriggerPending(AttackTrigger);
}

// Not the opposite of IsAttackInProgress(): during a transition both return true. Without an
// animator an attack counts as ended.
bool AttacksManager::IsAttackEnded() {
    Owner* module = Entity();
    Engine::Animator* animator = module ? module->Animator() : nullptr;
    if (!animator) return true;
    return animator->IsInTransition(AttackLayer) || animator->CurrentStateName(AttackLayer) == DefaultState;
}

void AttacksManager::OnComboWindow(bool open) {
    // Removing the old listener first means a window opened twice still has one listener, and a
    // closed window has none.
    OnAttack.Remove(comboRequestToken_);
    comboRequestToken_ = {};
    if (open) comboRequestToken_ = OnAttack.Add([this] { OnComboRequest(); });
}

void AttacksManager::OnComboRequest() {
    Owner* module = Entity();
    auto* stamina = module ? module->StaminaModule() : nullptr;
    // Only the first request in a combo counts: once _combo is 1, later ones change nothing.
    // Without a stamina module there is no combo.
    if (stamina && stamina->CanDrow(module->AttackBalance.get()) && _combo == 0) SetCombo(1);
}

void AttacksManager::OnHitReceived(const Game::DataBase::Classes::AttackData& attack) {
    // An absolute game time, not a duration: a hit at 12.0 with a lock of 0.5 stores 12.5. Each
    // new hit replaces the stored time.
    _hitReaction->HitReactionTime = Engine::Time::GameTime() + attack.AttackLock;
}

}  // namespace Game::Character::PlayerAttack
