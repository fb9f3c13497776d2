#pragma once
// The armour step of a damage receiver.
//
// `ProcessArmour` is the hit itself and works in place (an armour that wears equipment wears it here).
// `CalculateDamage` answers a reduced copy and has no side effects. `CanBeDamaged` tells whether any
// of the attacks keeps a damage above 0.
#include <vector>

#include "Game/Core/DataBase/Classes/AttackData.h"
#include "engine/types/TypeRegistry.h"

namespace Game::CombatSystem {

class IArmourModule {
public:
    using AttackData = Game::DataBase::Classes::AttackData;

    virtual ~IArmourModule() = default;
    virtual void ProcessArmour(AttackData& data) = 0;
    virtual AttackData CalculateDamage(const AttackData& data) const = 0;
    virtual bool CanBeDamaged(const std::vector<AttackData>& attacks) const = 0;
};

ENGINE_INTERFACE(IArmourModule, "Game.CombatSystem.IArmourModule");

}  // namespace Game::CombatSystem
