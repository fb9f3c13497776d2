#pragma once
// The player's attack module, a logic module of the player object. Its states come with the attack
// code; for now it is what the player's hits are sent from, and it holds the equipped weapon's design
// record (none with no weapon in hand), which the player sets when the equipment changes.
//
// The calls the attack input makes already exist and answer nothing until the attack states land:
// Attack() drops the request, CastAttackHelperRay finds no receiver (and clears `hit`), the melee
// state is never active and never in its pause.
#include <memory>

#include "CommonCode/Patterns/Modularity/LogicComponent.h"
#include "Game/Character/Player/PlayerObject.h"
#include "Game/Core/DataBase/Classes/Weapon.h"
#include "engine/physics/PhysicsTypes.h"
#include "engine/types/TypeRegistry.h"

namespace Game::CombatSystem {
class DamageReceiver;
}

namespace Game::Player {

class HumanoidAttack : public Patterns::Modularity::LogicComponent<PlayerObject> {
public:
    using WeaponPtr = std::shared_ptr<Game::DataBase::Classes::Weapon>;

    const WeaponPtr& Weapon() const { return weapon_; }
    void SetWeapon(WeaponPtr weapon) { weapon_ = std::move(weapon); }

    // An attack request (the attack input sends one every frame the attack control is down).
    void Attack() {}
    // The first damage receiver along the aim ray within the weapon's reach; none without a weapon.
    Game::CombatSystem::DamageReceiver* CastAttackHelperRay(Engine::RaycastHit& hit) {
        hit = {};
        return nullptr;
    }
    // The attack manager's melee state is the running one.
    bool IsMeleeActive() const { return false; }
    // The melee state's inner state is its attack pause (a held, charging swing).
    bool IsMeleePaused() const { return false; }

private:
    WeaponPtr weapon_;
};

}  // namespace Game::Player
