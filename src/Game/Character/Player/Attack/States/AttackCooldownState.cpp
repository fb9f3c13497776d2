/*
 * Carries one weapon swing from the animator trigger to damage and wear. Enter starts the
 * animation and follows the attack relay; an opening window draws stamina and arms the trigger on
 * the weapon model; each contact is resolved to a damage receiver and a hit point, then passed to
 * ProcessAttack. The window and contact subscriptions are each kept with the component they were
 * made on, and both Exit and the destructor release them, because their handlers capture this
 * state.
 */
#include "Game/Character/Player/Attack/States/AttackCooldownState.h"

#include "CommonCode/Portable/Extensions/TransformExtensions.h"
#include "Game/Character/EquipSystem/EquipController.h"
#include "Game/Character/Player/Attack/AttacksManager.h"
#include "engine/core/SceneObject.h"
#include "engine/log/Debug.h"
#include "engine/physics/Physics.h"
#include "engine/time/Time.h"

namespace Game::Character::PlayerAttack {

namespace {
constexpr float ContactRayExtra = 0.2f;
constexpr float MinContactDistance = 0.00001f;
}  // namespace

AttackCooldownState::~AttackCooldownState() {
    ReleaseWindow();
    ReleaseTrigger();
}

AttacksManager* AttackCooldownState::Manager() const {
    Owner* module = Module();
    return module ? module->AttacksManager.get() : nullptr;
}

Engine::Animator* AttackCooldownState::ModuleAnimator() const {
    Owner* module = Module();
    return module ? module->Animator() : nullptr;
}

Patterns::ECS::GameEntity* AttackCooldownState::Sender() const {
    Owner* module = Module();
    return module ? module->Entity() : nullptr;
}

// The comparison is strict: with a Timer of 0.5 and an entry at 10, it fails at 10.5 and holds at
// 10.75.
bool AttackCooldownState::IsCooldowned() const { return Timer < Engine::Time::GameTime() - _cooldownTimer; }

bool AttackCooldownState::IsActive() {
    Owner* module = Module();
    if (!module || !module->EquippedWeapon() || !IsCooldowned()) return false;
    auto* stamina = module->StaminaModule();
    return stamina && stamina->CanDrow(module->AttackBalance.get());
}

bool AttackCooldownState::IsEnded() {
    Owner* module = Module();
    // Compares the pointers, not the weapons' contents, so an equal weapon in another object also
    // ends the state.
    if (!module || !module->EquippedWeapon() || module->EquippedWeapon() != _weapon) return true;
    AttacksManager* manager = Manager();
    return !manager || !manager->IsAttackInProgress();
}

void AttackCooldownState::Enter() {
    Owner* module = Module();
    if (!module) return;
    _weapon = module->EquippedWeapon();
    Engine::Animator* animator = module->Animator();
    // Recorded before the swing begins, because Exit writes this value back to the animator.
    if (animator) _chachedMode = animator->UpdateMode();
    _cooldownTimer = Engine::Time::GameTime();
    if (animator) animator->SetTrigger(AttacksManager::AttackTrigger);
    if (AttacksManager* manager = Manager()) manager->SetCombo(0);
    // Entering again without an Exit would otherwise leave two handlers on the relay, and each
    // window would draw stamina twice.
    ReleaseWindow();
    if (auto* relay = module->AttackAnimatorListener()) {
        windowSource_ = relay;
        windowToken_ = relay->OnAttackChangeActive.Add([this](bool state, int i) { ProcessAttackActive(state, i); });
    }
}

void AttackCooldownState::Exit() {
    Base::Exit();
    ReleaseWindow();
    ReleaseTrigger();
    if (Engine::Animator* animator = ModuleAnimator()) animator->SetUpdateMode(_chachedMode);
    // The next swing may use another weapon model, so its trigger has to be looked up afresh.
    _colliderCondition = nullptr;
}

void AttackCooldownState::SelectStates(Machine* stateMachine) {
    // The nested machine follows the manager's rule too: an ended sub-state is exited and no new
    // one is chosen here.
    if (AttacksManager* manager = Manager()) manager->SelectStates(stateMachine);
}

void AttackCooldownState::ReleaseWindow() {
    // A relay that no longer exists is skipped, yet the handle and token are reset either way, so
    // a repeated call does nothing.
    if (auto* relay = windowSource_.Get()) relay->OnAttackChangeActive.Remove(windowToken_);
    windowSource_ = nullptr;
    windowToken_ = {};
}

void AttackCooldownState::ReleaseTrigger() {
    if (auto* trigger = contactSource_.Get()) trigger->OnCall().Remove(contactToken_);
    contactSource_ = nullptr;
    contactToken_ = {};
}

AttackCooldownState::TriggerEnterCondition* AttackCooldownState::ColliderCondition() {
    // Only a found trigger is cached. While the model or its trigger is missing, each call
    // searches again and returns null.
    if (!_colliderCondition)
        if (Owner* module = Module())
            if (auto* view = module->VisualController())
                if (Engine::SceneObject* model = view->WeaponEquipped())
                    _colliderCondition = model->GetComponentInChildren<TriggerEnterCondition>(true);
    return _colliderCondition.Get();
}

void AttackCooldownState::ProcessAttackActive(bool state, int /*i*/) {
    Owner* module = Module();
    if (!module) return;
    // Stamina is drawn before the trigger is looked for, so a weapon model without a trigger pays
    // for its swing as well. Closing the window costs nothing.
    if (state)
        if (auto* stamina = module->StaminaModule(); stamina && module->AttackBalance)
            stamina->DrowStamina(module->AttackBalance->StaminaValue);
    TriggerEnterCondition* trigger = ColliderCondition();
    if (!trigger) return;
    trigger->SetActive(state);
    // Released on opening and closing alike, so two openings without a close between them still
    // leave a single contact handler.
    ReleaseTrigger();
    trigger->ClearEvents();
    if (!state) return;
    // Emptied only on opening: a receiver can be hit once in this window and again in the next.
    _damageTargets.clear();
    contactSource_ = trigger;
    contactToken_ = trigger->OnCall().Add([this](ConditionPayload contact) { OnAttackColliderEnter(contact); });
}

void AttackCooldownState::OnAttackColliderEnter(ConditionPayload external) {
    Engine::Collider* touched = external.collider;
    if (!touched) {
        Engine::Debug::LogError("OnAttackColliderEnter.  Not collider");
        return;
    }
    auto* receiver = Extensions::TransformExtensions::FindParentComponent<DamageReceiver>(touched);
    Owner* module = Module();
    if (!receiver || !module) return;
    Engine::RaycastHit hit;
    TriggerEnterCondition* trigger = ColliderCondition();
    if (Engine::Collider* own = trigger ? trigger->AttachedCollider() : nullptr) {
        // The contact names only a collider, so the hit point comes from a ray cast from the
        // centre of the weapon trigger's bounds to the nearest point on the touched collider. With
        // the centre at (0,1,0) and that point at (0,1,2), the direction is (0,0,1) and the ray is
        // 2.2 long; the extra 0.2 carries it past the surface. A distance of 0.00001 or less gives
        // a zero direction in place of a division.
        const Engine::Vector3 c = own->GetBounds().center;
        const Engine::Vector3 p = touched->ClosestPoint(c);
        const Engine::Vector3 d = p - c;
        const float length = d.Magnitude();
        const Engine::Vector3 direction = length > MinContactDistance ? d / length : Engine::Vector3::Zero();
        Engine::Physics::Raycast(c, direction, hit, length + ContactRayExtra, trigger->Mask,
                                 trigger->TriggerInteraction);
    }
    if (!hit) {
        Engine::RaycastHit helper;
        // The helper's hit is taken only for the same receiver, since otherwise the effect would
        // appear on another target. If both rays fail, the damage still goes out without a hit
        // effect.
        if (module->CastAttackHelperRay(helper) == receiver) hit = helper;
    }
    ProcessAttack(receiver, module->AttackBalance.get(), hit);
}

void AttackCooldownState::ProcessAttack(DamageReceiver* damageReceiver, const AttackBalance* attack,
                                        const Engine::RaycastHit& hit) {
    Owner* module = Module();
    if (!module || !attack || !Engine::Exists(damageReceiver) || !damageReceiver->IsActive() ||
        damageReceiver == module->OwnReceiver())
        return;
    for (const auto& target : _damageTargets)
        if (target.Get() == damageReceiver) return;
    if (hit.collider && damageReceiver->Effector()) damageReceiver->Effector()->ExecuteEffect(hit);
    // Listed before the damage is sent, so a further contact with this receiver raised during that
    // call is already rejected.
    _damageTargets.emplace_back(damageReceiver);
    damageReceiver->SendDamage(Sender(), *attack, nullptr);
    // Wear comes last because a breaking weapon is unequipped inside the call, which drops the
    // module's hold on the balance row that `attack` points to.
    WearWeapon(1);
}

PlayerAttack::WeaponObject* AttackCooldownState::WeaponObject() const {
    Owner* module = Module();
    auto* view = module ? module->VisualController() : nullptr;
    return view ? view->WeaponObject() : nullptr;
}

void AttackCooldownState::WearWeapon(int value) const {
    Owner* module = Module();
    if (!module) return;
    auto* equipment = Game::Character::EquipSystem::EquipController::Instance();
    if (!equipment) {
        Engine::Debug::LogException("Null Instance EquipController", "NullReferenceException");
        return;
    }
    // Copies: a broken weapon is taken off (SetWeapon(none)) inside the call.
    const Owner::ItemRecordPtr record = module->EquippedWeaponDurability();
    const Owner::WeaponPtr weapon = module->EquippedWeapon();
    // Neither pointer is tested here, so the record can be passed on as null, for instance when no
    // equipment storage was available as the weapon was set.
    equipment->DiscardDurability(record, weapon, value);
}

}  // namespace Game::Character::PlayerAttack
