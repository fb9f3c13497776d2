#pragma once
// The base of the shooting states (bow, crossbow, one-hand shooting; fishing builds on it too).
// - Enter: only with a supply of the weapon's kind equipped, else the tip "There is no supplies
//   equipped." (3 s) and nothing starts (the state ends at the next test). Otherwise the weapon
//   state's entry and the aim (`AttackIdleState`).
// - Window opening: a shell of the supply's template is taken from the pool at the spawn point (the
//   state's own, else the weapon model's) and held there. Closing (while the swing runs): the muzzle
//   flash, one supply piece used (DiscardSupply: the last one of a stack brings the next like stack
//   from the inventory), the weapon worn by 1, the hands' IK applied once more, and the shell
//   detached, turned along and thrown with the launch velocity. Its hit callback deals the weapon's
//   row plus the row of the supply equipped at landing, parks the shell on the target (or makes it a
//   pickup) and gives it back to the pool after 60 s. No stamina is drawn and no weapon trigger armed.
// - No shot without a piece used: a supply gone while aiming, or a piece whose use was refused,
//   sends the nocked shell back to the pool (a thrown one could be picked up as an item).
// - Shells are held by handle: a held or flying shell destroyed meanwhile reads empty; one destroyed
//   before its return to the pool is simply gone.
// - Launch velocity: the shell's LaunchImpulse in its own frame; with an active receiver along the
//   aim ray (radius 0.3, triggers ignored), the ballistic velocity to the hit point at that speed.
// - Exit: the weapon state's exit; a shell still held goes back to the pool.
#include <memory>
#include <utility>

#include "Game/Character/Player/Attack/AttackType.h"
#include "Game/Character/Player/Attack/States/AttackCooldownState.h"
#include "Game/Character/Player/Attack/States/AttackIdleState.h"
#include "Game/Core/DataBase/Classes/Supply.h"
#include "Game/Shells/RigidbodyShellBehaviour.h"

namespace Game::Character::PlayerAttack {

// Shared so that a thrown shell's callback can tell whether its state still exists.
class RangeAttackState : public AttackCooldownState, public std::enable_shared_from_this<RangeAttackState> {
public:
    using Supply = Game::DataBase::Classes::Supply;
    using SupplyPtr = std::shared_ptr<Supply>;
    using ItemRecordPtr = Owner::ItemRecordPtr;

    static constexpr float ShellLifetime = 60.0f;
    static constexpr float AimRadius = 0.3f;
    static inline const std::string NoSuppliesTip = "There is no supplies equipped.";

    RangeAttackState(Base::OwnerHandle entity, AttackType kind, const RangeAttackState* template_);

    bool IsActive() override { return AttackCooldownState::IsActive() && IsKind(); }
    bool IsEnded() override { return AttackCooldownState::IsEnded() || !IsKind(); }
    void Enter() override;
    void Exit() override;
    void ProcessAttackActive(bool state, int i) override;

    // The equipped supply of the weapon's kind (the equipment controller's GetEquippedSupply), none
    // without one, without a weapon or without the controller.
    SupplyPtr EquippedSupply() const;
    bool CheckSupply() const { return EquippedSupply() != nullptr; }
    void SpawnShell();
    void DespawnShell();
    Engine::Vector3 CalculateVelocity(Game::RigidbodyShellBehaviour& shell);
    void SendDamage(Game::RigidbodyShellBehaviour* shell, Engine::Transform* transform);

    Game::RigidbodyShellBehaviour* SpawnedShell() const { return _spawnedShell.Get(); }
    const std::shared_ptr<AttackIdleState>& IdleState() const { return _idleState; }

    Engine::Ref<Engine::Transform> _shellSpawnDot;

protected:
    bool IsKind() const;
    // A pooled copy of the supply's template under `parent`, none (logged) when it cannot be had.
    Game::RigidbodyShellBehaviour* TakeShell(const Supply& supply, Engine::Transform& parent);
    static void GiveBack(Game::RigidbodyShellBehaviour* shell, float delay = 0.0f);
    // A landed shell becomes an item to pick up (true) or not (false), when it has a drop module.
    static void SetArrowInteractable(Game::RigidbodyShellBehaviour& shell, bool state);
    // What a shell hits with: the weapon's row plus the supply's, or the weapon's alone without a
    // supply; none when the supply has no row.
    std::shared_ptr<AttackBalance> ShotAttack();
    // The character controller's hands IK, applied now (the pose the shell leaves from).
    void ApplyHandsIK() const;
    // One piece of the equipped supply used (DiscardSupply); false when none went.
    static bool UseSupply(const SupplyPtr& supply);

    std::shared_ptr<AttackIdleState> _idleState;
    Engine::Ref<Game::RigidbodyShellBehaviour> _spawnedShell;
    AttackType kind_;
};

}  // namespace Game::Character::PlayerAttack
