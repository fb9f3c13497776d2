#pragma once
// The block: active while the block control is held with a melee-kind weapon; ended once it is not
// active and the stun is over. Enter: animator bool "IsBlock" true, the player's block module on, and
// every blocked hit stuns until now + its AttackLock (the block keeps running, so no attack starts).
// Exit: "Null Entity.Entity " / "Null Animator " + the module's object name (logged exceptions) when
// the player or the animator is missing; "IsBlock" false; the block module off.
#include <limits>
#include <string>

#include "CommonCode/Patterns/SimpleStateMachine/SimpleState.h"
#include "Game/Character/Player/Attack/HumanoidAttack.h"
#include "engine/core/Ref.h"
#include "engine/events/Event.h"

namespace Game::Character::PlayerAttack {

class BlockState : public Patterns::Portable::SimpleStateMachine::SimpleState<Game::Player::HumanoidAttack> {
public:
    using Base = Patterns::Portable::SimpleStateMachine::SimpleState<Game::Player::HumanoidAttack>;
    static const int IsBlock;

    explicit BlockState(Base::OwnerHandle entity) : Base(std::move(entity)) {}
    ~BlockState() override { Unsubscribe(); }

    bool IsActive() override;
    bool IsEnded() override;
    bool IsStuned() const;
    void Enter() override;
    void Invoke() override {}
    void Exit() override;

private:
    void Unsubscribe();

    float _stunTimer = std::numeric_limits<float>::lowest();
    Engine::Ref<Game::CombatSystem::DamageReceiver> stunSource_;
    Engine::EventToken stunToken_;
};

}  // namespace Game::Character::PlayerAttack
