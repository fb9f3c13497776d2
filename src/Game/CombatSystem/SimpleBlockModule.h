#pragma once
// The standard block of a damage receiver, switched on and off by its owner.
//
// `ProcessBlock(balance, senderPosition)`, while active: a hit from 40 degrees or more off the
// receiver's forward (full 3D vectors; a degenerate pair counts as 0 degrees) is not blocked.
// Otherwise the attack's `StaminaDamage` is drawn from the stamina module; with no stamina module, or
// its stamina at 0 after the draw, the hit goes through. Else the damage becomes 0 and `OnBlock` is
// raised. `PreviewBlock` gives the same verdict without drawing and without `OnBlock`.
//
// A module made to replace an earlier one takes over that one's `OnBlock` subscribers.
#include <memory>

#include "CommonCode/Patterns/Modularity/Module.h"
#include "Game/Character/Humanoid/StaminaModule.h"
#include "Game/CombatSystem/DamageReceiver.h"
#include "Game/CombatSystem/IBlockModule.h"
#include "engine/core/Ref.h"

namespace Game::CombatSystem {

class SimpleBlockModule : public Patterns::Modularity::Module<DamageReceiver>, public Game::Environment::IBlockModule {
public:
    static constexpr float BlockAngle = 40.0f;

    SimpleBlockModule(DamageReceiver* receiver, Game::Character::Humanoid::StaminaModule* stamina,
                      const SimpleBlockModule* earlier = nullptr);

    bool IsActive() const override { return isActive_; }
    void SetIsActive(bool value) override { isActive_ = value; }
    Engine::Event<const AttackData&>& OnBlock() override { return *onBlock_; }
    void ProcessBlock(AttackData& balance, const Engine::Vector3& senderPosition) override;
    void PreviewBlock(AttackData& balance, const Engine::Vector3& senderPosition) const override;

    Game::Character::Humanoid::StaminaModule* Stamina() const { return _stamina.Get(); }

private:
    bool Faces(const Engine::Vector3& senderPosition) const;

    Engine::Ref<Game::Character::Humanoid::StaminaModule> _stamina;
    bool isActive_ = false;
    std::shared_ptr<Engine::Event<const AttackData&>> onBlock_;
};

}  // namespace Game::CombatSystem
