/*
 * Forwards each armour step to a static function of the equipment controller, passing the current
 * instance as the first argument. The module keeps no state of its own, so a replaced controller
 * takes effect at the next call.
 */
#include "Game/Character/EquipSystem/EquipArmourModule.h"

#include "Game/Character/EquipSystem/EquipController.h"
#include "engine/types/TypeRegistry.h"

namespace Game::Character::EquipSystem {

ENGINE_TYPE(EquipArmourModule, "Game.Character.EquipSystem.EquipArmourModule")
    .Implements<Game::CombatSystem::IArmourModule>();

// Inside this class the method's name hides the controller class, hence the EquipSystem:: prefix.
EquipSystem::EquipController* EquipArmourModule::EquipController() const {
    return EquipSystem::EquipController::Instance();
}

void EquipArmourModule::ProcessArmour(AttackData& data) {
    EquipSystem::EquipController::ProcessArmourOf(EquipController(), data);
}

EquipArmourModule::AttackData EquipArmourModule::CalculateDamage(const AttackData& data) const {
    return EquipSystem::EquipController::CalculateDamageOf(EquipController(), data);
}

bool EquipArmourModule::CanBeDamaged(const std::vector<AttackData>& attacks) const {
    return EquipSystem::EquipController::CanBeDamagedOf(EquipController(), attacks);
}

}  // namespace Game::Character::EquipSystem
