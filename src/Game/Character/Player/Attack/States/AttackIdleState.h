#pragma once
// The aim of a ranged shot, the ranged state's nested state; never chosen by a machine (IsActive is
// false). Enter: animator bool "IsAttackPaused" true and the next attack request is awaited (it sets
// IsProcessed, which ends the state). Each run shows the nocked shell's trajectory fed with the
// velocity a release would give now. Exit: "IsAttackPaused" false, the trajectory hidden.
#include "CommonCode/Patterns/SimpleStateMachine/SimpleState.h"
#include "Game/Character/Player/Attack/HumanoidAttack.h"
#include "engine/core/Ref.h"
#include "engine/events/Event.h"

namespace Game::Character::PlayerAttack {

class RangeAttackState;

class AttackIdleState : public Patterns::Portable::SimpleStateMachine::SimpleState<Game::Player::HumanoidAttack> {
public:
    using Base = Patterns::Portable::SimpleStateMachine::SimpleState<Game::Player::HumanoidAttack>;
    static inline const std::string PausedBool = "IsAttackPaused";

    explicit AttackIdleState(Base::OwnerHandle entity) : Base(std::move(entity)) {}
    ~AttackIdleState() override { Unsubscribe(); }

    bool IsActive() override { return false; }
    bool IsEnded() override { return IsProcessed; }
    void Enter() override;
    void Invoke() override;
    void Exit() override;
    void ProcessAttackStep() { IsProcessed = true; }

    bool IsProcessed = false;

private:
    RangeAttackState* CurrentRanged() const;
    void Unsubscribe();

    // OnAttack of the manager that owns this state (so it outlives the state).
    Engine::Event<>* requestSource_ = nullptr;
    Engine::EventToken requestToken_;
};

}  // namespace Game::Character::PlayerAttack
