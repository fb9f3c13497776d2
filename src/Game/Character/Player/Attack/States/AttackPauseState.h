#pragma once
// The charge of a melee swing, the melee state's nested state: active while the attack control is
// held. Enter: animator float "AttackSpeedModifier" 0 (the swing holds) and the charge 0; every run
// adds the frame time; Exit: "AttackSpeedModifier" 1, and a charge below 1 second is dropped.
// OnPauseProgress (optional event asset) gets every new charge value.
#include <memory>

#include "CommonCode/Patterns/SimpleStateMachine/SimpleState.h"
#include "CommonCode/Scriptable/ScriptableEvents/FloatScriptableEvent.h"
#include "Game/Character/Player/Attack/HumanoidAttack.h"

namespace Game::Character::PlayerAttack {

class AttackPauseState : public Patterns::Portable::SimpleStateMachine::SimpleState<Game::Player::HumanoidAttack> {
public:
    using Base = Patterns::Portable::SimpleStateMachine::SimpleState<Game::Player::HumanoidAttack>;
    static inline const std::string SpeedModifier = "AttackSpeedModifier";
    static constexpr float ChargeSeconds = 1.0f;

    explicit AttackPauseState(Base::OwnerHandle entity) : Base(std::move(entity)) {}

    bool IsActive() override;
    bool IsEnded() override { return !IsActive(); }
    void Enter() override;
    void Invoke() override;
    void Exit() override;

    float PauseDuration() const { return _pauseDuration; }
    void SetPauseDuration(float value);

    std::shared_ptr<Effects::ScriptableEvents::FloatScriptableEvent> OnPauseProgress;

private:
    float _pauseDuration = 0.0f;
};

}  // namespace Game::Character::PlayerAttack
