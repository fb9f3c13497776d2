#pragma once
// The player's hit reaction: active while the game time is before HitReactionTime (set by the attack
// manager from every hit received). Enter: trigger "HitReaction" and bool "HitReactionBool" true;
// Exit: the trigger reset and the bool false.
#include <limits>
#include <string>

#include "CommonCode/Patterns/SimpleStateMachine/SimpleState.h"
#include "Game/Character/Player/Attack/HumanoidAttack.h"

namespace Game::Character::PlayerAttack {

class HitReactionState : public Patterns::Portable::SimpleStateMachine::SimpleState<Game::Player::HumanoidAttack> {
public:
    using Base = Patterns::Portable::SimpleStateMachine::SimpleState<Game::Player::HumanoidAttack>;
    static inline const std::string HitReactionTrigger = "HitReaction";
    static inline const std::string HitReactionBool = "HitReactionBool";

    explicit HitReactionState(Base::OwnerHandle entity) : Base(std::move(entity)) {}

    bool IsActive() override;
    bool IsEnded() override { return !IsActive(); }
    void Enter() override;
    void Invoke() override {}
    void Exit() override;

    float HitReactionTime = std::numeric_limits<float>::lowest();
};

}  // namespace Game::Character::PlayerAttack
