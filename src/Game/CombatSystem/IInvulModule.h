#pragma once
// The invulnerability step of a damage receiver: works on the attack in place.
#include "Game/Core/DataBase/Classes/AttackData.h"
#include "engine/types/TypeRegistry.h"

namespace Game::CombatSystem {

class IInvulModule {
public:
    virtual ~IInvulModule() = default;
    virtual bool IsActive() const = 0;
    virtual void SetIsActive(bool value) = 0;
    virtual void Process(Game::DataBase::Classes::AttackData& balance) = 0;
};

ENGINE_INTERFACE(IInvulModule, "Game.CombatSystem.IInvulModule");

}  // namespace Game::CombatSystem
