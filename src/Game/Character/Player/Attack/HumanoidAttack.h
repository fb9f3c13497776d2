#pragma once
// The player's attack module, a logic module of the player object. Its states come with the attack
// code; for now it is what the player's hits are sent from, and it holds the equipped weapon's design
// record (none with no weapon in hand), which the player sets when the equipment changes.
#include <memory>

#include "CommonCode/Patterns/Modularity/LogicComponent.h"
#include "Game/Character/Player/PlayerObject.h"
#include "Game/Core/DataBase/Classes/Weapon.h"
#include "engine/types/TypeRegistry.h"

namespace Game::Player {

class HumanoidAttack : public Patterns::Modularity::LogicComponent<PlayerObject> {
public:
    using WeaponPtr = std::shared_ptr<Game::DataBase::Classes::Weapon>;

    const WeaponPtr& Weapon() const { return weapon_; }
    void SetWeapon(WeaponPtr weapon) { weapon_ = std::move(weapon); }

private:
    WeaponPtr weapon_;
};

}  // namespace Game::Player
