#pragma once
// Invulnerability switched by its owner: while active, a hit does no damage.
#include "Game/CombatSystem/IInvulModule.h"

namespace Game::CombatSystem {

class SimpleInvulModule : public IInvulModule {
public:
    bool IsActive() const override { return isActive_; }
    void SetIsActive(bool value) override { isActive_ = value; }
    void Process(Game::DataBase::Classes::AttackData& balance) override {
        if (isActive_) balance.DamageScores = 0.0f;
    }

private:
    bool isActive_ = false;
};

ENGINE_TYPE(SimpleInvulModule, "Game.CombatSystem.SimpleInvulModule").Implements<IInvulModule>();

}  // namespace Game::CombatSystem
