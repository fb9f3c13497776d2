#pragma once
// Arms a humanoid creature when it starts (first frame: Initialize(), then Equip()) with a random
// weapon the player could already craft that has attack data.
//
// - Initialize(): allWeapons = the Weapon design records whose id is of item type Weapon;
//   AllBalances = the whole "AttackBalance" table.
// - Equip(): logs "Initialize Weapons First" without weapons and "_aiToSetup == null" without the
//   creature's entity, and goes on. The level is the player's (2 without a level module); the
//   candidates are the weapons named by a row of AllBalances with DamageScores not 0 whose weapon
//   some recipe open at that level makes. One is picked uniformly (none: the creature stays as it
//   is), shown through _VisualController, and the creature's SmartAIAttack gets the one-row list of
//   the weapon's creature attack: a copy of the design table's first row named after it. A weapon
//   without such a row leaves the creature's attacks as they were, with a warning.
// - A creature without a behaviour machine is left to the creature AI, which creates and
//   initializes it with the entity.
#include <memory>
#include <string>
#include <vector>

#include "CommonCode/Patterns/ECS/GameEntity.h"
#include "Game/Character/EquipSystem/EquipVisualController.h"
#include "Game/Core/DataBase/Classes/AttackBalance.h"
#include "Game/Core/DataBase/Classes/Weapon.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/types/TypeRegistry.h"

namespace Game::Character::EquipSystem {

class PresetedEquipManager : public Engine::Component {
public:
    using WeaponPtr = std::shared_ptr<Game::DataBase::Classes::Weapon>;
    using AttackPtr = std::shared_ptr<Game::DataBase::Classes::AttackBalance>;

    Engine::Ref<EquipVisualController> _VisualController;
    Engine::Ref<Patterns::ECS::GameEntity> _aiToSetup;
    std::vector<WeaponPtr> allWeapons;
    std::vector<AttackPtr> AllBalances;

    void Initialize();
    void Equip();
    // The weapon of the last Equip(), or none.
    const WeaponPtr& EquippedWeapon() const { return equipped_; }

    // Editor set-up: both references from the own object, then Initialize().
    void Reset();
    void OnStart() override;

private:
    static std::int32_t PlayerLevel();
    // The first creature attack of the design table "AttackBalance" named after the weapon, or none.
    static AttackPtr CreatureAttackOf(const std::string& weaponName);
    std::vector<WeaponPtr> Candidates(std::int32_t level) const;

    WeaponPtr equipped_;
};

ENGINE_TYPE(PresetedEquipManager, "Game.Character.EquipSystem.PresetedEquipManager");

}  // namespace Game::Character::EquipSystem
