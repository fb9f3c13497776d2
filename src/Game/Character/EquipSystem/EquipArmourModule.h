#pragma once
// The player's armour as a component, for a receiver the scene hands it to: the three armour steps of
// the equipment controller (EquipController::Instance(), looked up at each call), with the same
// arithmetic and wear. Without the controller a hit passes unchanged. Nothing installs it by itself.
#include <vector>

#include "Game/CombatSystem/IArmourModule.h"
#include "engine/core/Component.h"

namespace Game::Character::EquipSystem {

class EquipController;

class EquipArmourModule : public Engine::Component, public Game::CombatSystem::IArmourModule {
public:
    EquipSystem::EquipController* EquipController() const;

    void ProcessArmour(AttackData& data) override;
    AttackData CalculateDamage(const AttackData& data) const override;
    bool CanBeDamaged(const std::vector<AttackData>& attacks) const override;
};

}  // namespace Game::Character::EquipSystem
