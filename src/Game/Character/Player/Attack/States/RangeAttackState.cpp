/*
 * Carries a ranged attack from nocking to the hit. Enter starts the nested aim, the opening window
 * puts a pooled shell at the spawn point, and the closing window pays one supply piece and throws
 * the shell. From then on the flying shell is held by its callback alone, which leads to
 * SendDamage, where the damage is worked out and the shell is given back. A shell that is never
 * thrown stays in _spawnedShell and returns to the pool on Exit.
 */
#include "Game/Character/Player/Attack/States/RangeAttackState.h"

#include "CommonCode/Patterns/Pool/SmartPool.h"
#include "CommonCode/Portable/Extensions/RigidbodyExtensions.h"
#include "CommonCode/Portable/Extensions/TransformExtensions.h"
#include "Game/Character/EquipSystem/EquipController.h"
#include "Game/Character/Humanoid/HumanoidController.h"
#include "Game/Character/Player/Attack/AttacksManager.h"
#include "Game/Core/DataBase/DataBaseManager.h"
#include "Game/Core/DataBase/PrefabsManager.h"
#include "Game/Drop/DropModule.h"
#include "Game/Tips/TipsManager.h"
#include "engine/core/SceneObject.h"
#include "engine/log/Debug.h"
#include "engine/routines/Routine.h"

namespace Game::Character::PlayerAttack {

namespace {
constexpr float TipSeconds = 3.0f;

// A missing database or a failing query gives null; the exception is logged here and does not
// reach the hit callback that asked for the row.
std::shared_ptr<Game::DataBase::Classes::AttackBalance> AttackRowOf(const std::string& source) {
    using Game::DataBase::Classes::AttackBalance;
    try {
        if (auto db = Game::DataBase::DataBaseManager::BalanceDataBase())
            return db->GetRecord<AttackBalance>([&](const AttackBalance& r) { return r.AttackSource == source; });
    } catch (const std::exception& e) {
        Engine::Debug::LogException(e);
    }
    return nullptr;
}
}  // namespace

RangeAttackState::RangeAttackState(Base::OwnerHandle entity, AttackType kind, const RangeAttackState* template_)
    : AttackCooldownState(entity), _idleState(std::make_shared<AttackIdleState>(entity)), kind_(kind) {
    // Only the spawn point comes from the template. When it is unset, SpawnShell falls back to the
    // one on the weapon object.
    if (template_) _shellSpawnDot = template_->_shellSpawnDot;
    StateMachine->Initialize({_idleState});
}

bool RangeAttackState::IsKind() const {
    Owner* module = Module();
    return module && module->EquippedWeapon() && module->EquippedWeapon()->AttackType() == kind_;
}

// Null when the module, the weapon or the equip controller is missing, which callers treat the
// same as having no supply.
RangeAttackState::SupplyPtr RangeAttackState::EquippedSupply() const {
    Owner* module = Module();
    auto* equipment = Game::Character::EquipSystem::EquipController::Instance();
    if (!module || !module->EquippedWeapon() || !equipment) return nullptr;
    return equipment->GetEquippedSupply(module->EquippedWeapon());
}

void RangeAttackState::Enter() {
    if (Engine::Animator* animator = ModuleAnimator()) _chachedMode = animator->UpdateMode();
    // Without supplies the player gets a tip, and neither the shared hit window entry nor the aim
    // state is started.
    if (!CheckSupply()) {
        if (auto* tips = Game::Tips::TipsManager::Instance()) tips->AddTip(NoSuppliesTip, TipSeconds, 0);
        return;
    }
    AttackCooldownState::Enter();
    StateMachine->ChangeState(_idleState);
}

void RangeAttackState::Exit() {
    AttackCooldownState::Exit();
    DespawnShell();
}

// Gives a pooled shell placed under the parent, or null when the prefab, the pool or the copy is
// missing. The caller has to hand the shell back through GiveBack.
Game::RigidbodyShellBehaviour* RangeAttackState::TakeShell(const Supply& supply, Engine::Transform& parent) {
    auto* prefabs = PrefabsManager::Instance();
    Engine::SceneObject* template_ = prefabs ? prefabs->GetWeaponPrefab(supply.Name()) : nullptr;
    if (!template_) return nullptr;
    auto* pool = Patterns::Pool::SmartPool::Instance();
    Engine::SceneObject* copy =
        pool ? pool->Spawn(template_, parent.Position(), parent.Rotation(), &parent, Engine::Vector3::One()) : nullptr;
    if (!copy) return nullptr;
    auto* shell = copy->GetComponent<Game::RigidbodyShellBehaviour>();
    if (!shell) {
        Engine::Debug::LogError("[AttackSystem] ArrowScript Not Found");
        // A copy without the shell component is of no use to the caller, who only sees null, so it
        // has to go back to the pool here.
        pool->Despawn(copy);
    }
    return shell;
}

void RangeAttackState::SpawnShell() {
    Engine::Transform* parent = _shellSpawnDot.Get();
    if (!parent)
        if (PlayerAttack::WeaponObject* weapon = WeaponObject()) parent = weapon->ShellSpawnDot.Get();
    if (!parent) return;
    const SupplyPtr supply = EquippedSupply();
    if (!supply) return;
    Game::RigidbodyShellBehaviour* shell = TakeShell(*supply, *parent);
    // Stored before the null test, so a failed spawn leaves the slot empty and not pointing at an
    // earlier shell.
    _spawnedShell = shell;
    if (!shell) return;
    shell->SetActive(false);
    // A nocked shell must not be offered as a pickup; SendDamage turns this on once it has landed
    // without hitting a live receiver.
    SetArrowInteractable(*shell, false);
}

void RangeAttackState::DespawnShell() {
    GiveBack(_spawnedShell.Get());
    _spawnedShell = nullptr;
}

// A shell that no longer exists is ignored, so DespawnShell may be called with an empty slot. A
// delay above zero leaves the shell in the scene for that time before the pool takes it.
void RangeAttackState::GiveBack(Game::RigidbodyShellBehaviour* shell, float delay) {
    if (!Engine::Exists(shell)) return;
    auto* pool = Patterns::Pool::SmartPool::Instance();
    if (!pool) return;
    if (delay > 0.0f)
        pool->Despawn(shell->Owner(), delay);
    else
        pool->Despawn(shell->Owner());
}

void RangeAttackState::SetArrowInteractable(Game::RigidbodyShellBehaviour& shell, bool state) {
    if (auto* drop = shell.Owner()->GetComponent<Game::Drop::DropModule>()) {
        drop->InitializeSourceItem(nullptr);
        drop->InitializeInteractable(state);
    }
}

// True nocks a shell, false releases it. The release checks everything that can stop the shot
// first, then pays the supply, then wears the weapon, and throws last, so a refused supply costs
// no wear and no shell flies unpaid.
void RangeAttackState::ProcessAttackActive(bool state, int /*i*/) {
    if (state) {
        SpawnShell();
        return;
    }
    Owner* module = Module();
    AttacksManager* manager = Manager();
    if (!module || !module->AttackBalance || !manager || manager->IsAttackEnded()) return;
    // The opening may have found no supply or spawn point, so nocking is tried once more before
    // the shot is dropped.
    if (!_spawnedShell) SpawnShell();
    Game::RigidbodyShellBehaviour* shell = _spawnedShell.Get();
    if (!shell) return;
    // The supply went (taken off while aiming): no shot, as a free shell could be picked up as an item.
    const SupplyPtr supply = EquippedSupply();
    if (!supply) {
        DespawnShell();
        return;
    }
    // A piece that could not be used (a refused write) shoots nothing either.
    if (!UseSupply(supply)) {
        DespawnShell();
        return;
    }
    if (PlayerAttack::WeaponObject* weapon = WeaponObject()) Engine::StartRoutine(module, weapon->Flicker());
    WearWeapon(1);
    // The raw pointer was taken before the supply and wear steps, so it is tested again before
    // use.
    if (!Engine::Exists(shell)) return;
    // Has to come before SetParent, as a detached shell would no longer follow a change of the
    // hands' pose.
    ApplyHandsIK();
    if (auto* trajectory = shell->Trajectory.Get()) trajectory->SetActive(false);
    shell->GetTransform().SetParent(nullptr, true);
    // Computed after the detach, from the shell's final world rotation, which UpdateRotation then
    // changes to match the flight.
    const Engine::Vector3 velocity = CalculateVelocity(*shell);
    shell->UpdateRotation(velocity);
    // The shell can hit something after this state is gone; the weak pointer turns that hit into a
    // no-op.
    std::weak_ptr<RangeAttackState> self = weak_from_this();
    shell->Throw(velocity, [self](Game::RigidbodyShellBehaviour* hit, Engine::Transform* transform) {
        if (auto state = self.lock()) state->SendDamage(hit, transform);
    });
    // Emptying the slot keeps the DespawnShell in Exit from pulling a flying shell out of the air.
    _spawnedShell = nullptr;
}

// Success is read from the record's count, as DiscardSupply may refuse: 5 pieces before and 4
// after is true, 5 and 5 is false. A supply not found in the storage counts as refused.
bool RangeAttackState::UseSupply(const SupplyPtr& supply) {
    auto* equipment = Game::Character::EquipSystem::EquipController::Instance();
    auto storage = equipment && equipment->Model() ? equipment->Model()->EquipStorage() : nullptr;
    if (!storage) return false;
    const std::int32_t id = supply->Id();
    const ItemRecordPtr pieces = storage->FilteredRecord([id](const auto& r) { return r.Id() == id; });
    if (!pieces) return false;
    const std::int32_t before = pieces->Count();
    equipment->DiscardSupply(supply);
    return pieces->Count() < before;
}

void RangeAttackState::ApplyHandsIK() const {
    Owner* module = Module();
    Game::Player::PlayerObject* player = module ? module->Entity() : nullptr;
    auto* controller = player ? player->HumanoidController.Get() : nullptr;
    if (auto* hands = controller ? controller->aimIk.Get() : nullptr) hands->OnAfterFrame();
}

// Shared by the aim preview and the release, so the drawn path follows the same rule as the shot.
// By default the shell flies along its own rotation. When the aim ray finds an active receiver,
// the direction is solved towards the hit point and only the strength of LaunchImpulse is kept:
// (0, 3, 4) gives a speed of 5.
Engine::Vector3 RangeAttackState::CalculateVelocity(Game::RigidbodyShellBehaviour& shell) {
    Engine::Vector3 velocity = shell.GetTransform().Rotation() * shell.LaunchImpulse;
    Owner* module = Module();
    Engine::Rigidbody* body = shell.Rigidbody.Get();
    if (!module || !body) return velocity;
    Engine::RaycastHit hit;
    auto* target = module->GetHittedAll<DamageReceiver>(
        module->AttackBalance.get(), module->AimRay(), hit, AimRadius, [](DamageReceiver& r) { return r.IsActive(); },
        Engine::QueryTriggerInteraction::Ignore);
    if (target)
        velocity =
            Extensions::RigidbodyExtensions::CalculateVelocity(*body, hit.point, shell.LaunchImpulse.Magnitude());
    return velocity;
}

// Adds the supply's row to a copy of the weapon's, so the module's own row stays unchanged: 10
// DamageScores on the weapon and 4 on the supply give 14. With no supply equipped at the time of
// the hit the weapon's values stand alone. A supply without a row is logged and gives null, and
// SendDamage then deals nothing.
std::shared_ptr<Game::DataBase::Classes::AttackBalance> RangeAttackState::ShotAttack() {
    Owner* module = Module();
    if (!module || !module->AttackBalance) return nullptr;
    auto attack = std::make_shared<AttackBalance>(*module->AttackBalance);
    const SupplyPtr supply = EquippedSupply();
    if (!supply) return attack;
    const auto row = AttackRowOf(supply->Name());
    if (!row) {
        Engine::Debug::LogException("No Supply Balance " + supply->Name(), "Exception", module);
        return nullptr;
    }
    attack->DamageScores += row->DamageScores;
    attack->Pierce += row->Pierce;
    attack->Slash += row->Slash;
    attack->Crush += row->Crush;
    return attack;
}

void RangeAttackState::SendDamage(Game::RigidbodyShellBehaviour* shell, Engine::Transform* transform) {
    if (!transform || !Engine::Exists(shell)) return;
    auto* entity = transform->Owner()->GetComponentInParent<Patterns::ECS::GameEntity>();
    DamageReceiver* receiver = entity ? entity->Get<DamageReceiver>() : nullptr;
    Owner* module = Module();
    // Touching the shooter is ignored before the shell is stopped, so it flies on.
    if (module && receiver && receiver == module->OwnReceiver()) return;
    shell->SetActive(false);
    // The delayed return is set for hits and misses alike, so a shell that nobody picks up still
    // leaves the scene after ShellLifetime.
    GiveBack(shell, ShellLifetime);
    if (!entity || !receiver || !receiver->IsActive()) {
        SetArrowInteractable(*shell, true);
        return;
    }
    // Parented with its world pose kept, the shell stays stuck in the target and moves along with
    // it.
    shell->GetTransform().SetParent(&entity->GetTransform(), true);
    if (const auto attack = ShotAttack()) receiver->SendDamage(Sender(), *attack, nullptr);
}

}  // namespace Game::Character::PlayerAttack
