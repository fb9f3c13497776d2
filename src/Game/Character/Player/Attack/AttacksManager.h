#pragma once
// The attack manager of the player's attack module: a manager state whose nested machine holds the
// nine attack states in priority order (melee, bow, crossbow, one-hand shooting, fishing, torch,
// bucket, block, hit reaction).
//
// - Enter(), an attack request: OnAttack; then, when some state is active and CanAttackBegin, and no
//   running state is still going, the first active state in list order is changed to.
// - Invoke(), every frame: a running state that has ended is exited; the running state runs; with
//   none running the block starts when it is active. So attacks start only from requests, the block
//   by itself, and a running state is replaced only after it has ended.
// - SelectStates(machine) exits the machine's running state once it has ended and selects nothing.
// - Combo: setting it also sets the animator integer "Combo". While the combo relay reports an open
//   window, every request that the stamina can pay turns a `Combo` of 0 into 1.
// - Every hit the player's damage receiver reports sets the hit reaction until now + its AttackLock.
// Built over the module with a template manager (the editor's) whose settings are copied: the charge
// progress event and the ranged states' shell spawn points. Its subscriptions end with it.
#include <memory>

#include "Game/Character/Player/Attack/States/AttackBowState.h"
#include "Game/Character/Player/Attack/States/AttackBucketState.h"
#include "Game/Character/Player/Attack/States/AttackCrossbowState.h"
#include "Game/Character/Player/Attack/States/AttackFishingState.h"
#include "Game/Character/Player/Attack/States/AttackMeleeState.h"
#include "Game/Character/Player/Attack/States/AttackShootState.h"
#include "Game/Character/Player/Attack/States/AttackTorchState.h"
#include "Game/Character/Player/Attack/States/BlockState.h"
#include "Game/Character/Player/Attack/States/HitReactionState.h"
#include "engine/events/Event.h"

namespace Game::Character::PlayerAttack {

class AttacksManager : public Patterns::Portable::SimpleStateMachine::SimpleManagerState<Game::Player::HumanoidAttack> {
public:
    using Owner = Game::Player::HumanoidAttack;
    using Base = Patterns::Portable::SimpleStateMachine::SimpleManagerState<Owner>;

    static constexpr int AttackLayer = 1;
    static inline const std::string DefaultState = "Default";
    static inline const std::string AttackTrigger = "AttackTrigger";
    static const int ComboHash;

    // A template's manager (the editor's): states without subscriptions.
    explicit AttacksManager(Base::OwnerHandle owner);
    AttacksManager(Base::OwnerHandle owner, const AttacksManager* template_);
    ~AttacksManager() override;
    AttacksManager(const AttacksManager&) = delete;
    AttacksManager& operator=(const AttacksManager&) = delete;

    void Enter() override;
    void Invoke() override;
    void SelectStates(Machine* stateMachine) override;

    int Combo() const { return _combo; }
    void SetCombo(int value);
    bool CanAttackBegin();
    bool IsAttackTransition();
    bool IsAttackInProgress();
    bool IsAttackEnded();

    Engine::Event<> OnAttack;

    std::shared_ptr<AttackMeleeState> _melee;
    std::shared_ptr<AttackBowState> _bow;
    std::shared_ptr<AttackShootState> _shoot;
    std::shared_ptr<AttackCrossbowState> _crossbow;
    std::shared_ptr<AttackFishingState> _attackFishing;
    std::shared_ptr<AttackTorchState> _attackTorch;
    std::shared_ptr<AttackBucketState> _attackBucket;
    std::shared_ptr<BlockState> _block;
    std::shared_ptr<HitReactionState> _hitReaction;

private:
    void MakeStates();
    void OnComboWindow(bool open);
    void OnComboRequest();
    void OnHitReceived(const Game::DataBase::Classes::AttackData& attack);

    int _combo = 0;
    Engine::Ref<Game::Attack::ComboAnimatorListener> comboSource_;
    Engine::EventToken comboToken_;
    Engine::EventToken comboRequestToken_;
    Engine::Ref<Game::CombatSystem::DamageReceiver> hitSource_;
    Engine::EventToken hitToken_;
};

}  // namespace Game::Character::PlayerAttack
