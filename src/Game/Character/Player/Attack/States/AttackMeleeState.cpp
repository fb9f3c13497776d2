/*
 * Adds a charge to the shared hit window. The opening window may start the nested pause state,
 * which counts the held time; trigger contacts and the closing Raycast both end in ProcessAttack,
 * which reads that time to choose between the plain row and a strengthened copy. The charge itself
 * is stored in the pause state.
 */
#include "Game/Character/Player/Attack/States/AttackMeleeState.h"

#include "Game/Character/Player/Attack/AttacksManager.h"

namespace Game::Character::PlayerAttack {

namespace {
constexpr float ChargedDamage = 1.5f;
constexpr float ChargedStaminaDamage = 3.0f;
}  // namespace

AttackMeleeState::AttackMeleeState(Base::OwnerHandle entity, const AttackMeleeState* template_)
    : AttackCooldownState(entity), _pauseState(std::make_shared<AttackPauseState>(entity)) {
    // Only the progress event is taken from the template; the charge and the nested state stay
    // separate for each object.
    if (template_) _pauseState->OnPauseProgress = template_->_pauseState->OnPauseProgress;
    StateMachine->Initialize({_pauseState});
}

bool AttackMeleeState::CheckWeapon() const {
    Owner* module = Module();
    if (!module || !module->EquippedWeapon()) return false;
    const AttackType kind = module->EquippedWeapon()->AttackType();
    return kind == AttackType::Melee || kind == AttackType::Spear || kind == AttackType::Pickaxe;
}

void AttackMeleeState::Exit() {
    AttackCooldownState::Exit();
    if (AttacksManager* manager = Manager()) manager->SetCombo(0);
}

void AttackMeleeState::ProcessAttackActive(bool state, int i) {
    AttackCooldownState::ProcessAttackActive(state, i);
    if (state) {
        // IsActive reads the attack control here, not whether the pause state is already running.
        if (_pauseState->IsActive()) StateMachine->ChangeState(_pauseState);
        if (PlayerAttack::WeaponObject* weapon = WeaponObject()) weapon->SetActiveFX(true);
        return;
    }
    Raycast();
    if (PlayerAttack::WeaponObject* weapon = WeaponObject()) weapon->SetActiveFX(false);
}

void AttackMeleeState::Raycast() {
    Owner* module = Module();
    if (module && module->AttackBalance) {
        Engine::RaycastHit hit;
        if (DamageReceiver* receiver = module->CastAttackHelperRay(hit))
            ProcessAttack(receiver, module->AttackBalance.get(), hit);
    }
    // Reset after the ray, because ProcessAttack still needs the charge; without the reset a
    // missed swing would pass its charge on.
    _pauseState->SetPauseDuration(0.0f);
}

void AttackMeleeState::OnAttackColliderEnter(ConditionPayload external) {
    if (StateMachine->CurrentState() == _pauseState) return;
    AttackCooldownState::OnAttackColliderEnter(external);
}

void AttackMeleeState::ProcessAttack(DamageReceiver* damageReceiver, const AttackBalance* attack,
                                     const Engine::RaycastHit& hit) {
    // The limit itself does not count: 1.0 seconds gives a plain hit, 1.2 a charged one.
    if (!attack || _pauseState->PauseDuration() <= AttackPauseState::ChargeSeconds) {
        AttackCooldownState::ProcessAttack(damageReceiver, attack, hit);
        return;
    }
    // The row belongs to the module, so scaling it in place would pile up from swing to swing.
    // With DamageScores 10 and StaminaDamage 4 the copy deals 15 and 12.
    AttackBalance charged(*attack);
    charged.DamageScores *= ChargedDamage;
    charged.StaminaDamage *= ChargedStaminaDamage;
    if (Owner* module = Module())
        if (auto* stamina = module->StaminaModule()) stamina->DrowStamina(charged.StaminaValue);
    AttackCooldownState::ProcessAttack(damageReceiver, &charged, hit);
    _pauseState->SetPauseDuration(0.0f);
}

}  // namespace Game::Character::PlayerAttack
