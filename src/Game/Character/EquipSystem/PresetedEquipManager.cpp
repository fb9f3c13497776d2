/*
 * Picks a random weapon for a creature and gives the creature its model and its attack. Initialize
 * fills two lists from the design data, Candidates joins them with the recipes open at the
 * player's level, and Equip draws one weapon from the result. The lists are a snapshot, so
 * Initialize has to run before Equip, while recipes and level are read at each Equip.
 */
#include "Game/Character/EquipSystem/PresetedEquipManager.h"

#include <algorithm>

#include "CommonCode/Portable/Extensions/Selection/SelectionExtension.h"
#include "Game/Character/Player/PlayerLevelManager.h"
#include "Game/Character/Player/PlayerObject.h"
#include "Game/Constants/BalanceConverter.h"
#include "Game/Constants/BalanceDataService.h"
#include "Game/Constants/ItemTypes.h"
#include "Game/Core/CraftSystem/CraftModel.h"
#include "Game/Core/DataBase/DataBaseManager.h"
#include "Game/Creatures/SmartAI/Modules/SmartAIAttack.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneObject.h"
#include "engine/log/Debug.h"

namespace Game::Character::EquipSystem {

namespace {
using Game::Environment::SmartAI::Behaviour::AnimalStates::AIAttackBalance;
// Level assumed when the scene has no player object or the player has no level module.
constexpr std::int32_t kLevelWithoutModule = 2;
}  // namespace

void PresetedEquipManager::Reset() {
    _VisualController = Owner()->GetComponent<EquipVisualController>();
    _aiToSetup = Owner()->GetComponent<Patterns::ECS::GameEntity>();
    Initialize();
}

void PresetedEquipManager::OnStart() {
    Initialize();
    Equip();
}

void PresetedEquipManager::Initialize() {
    // Cleared first so that a second run, such as Reset followed by OnStart, does not list each
    // weapon twice.
    allWeapons.clear();
    AllBalances.clear();
    if (auto design = Game::DataBase::DataBaseManager::BalanceDataService())
        if (auto weapons = design->ConvertTable<Game::DataBase::Classes::Weapon>())
            for (const auto& weapon : *weapons)
                if (weapon &&
                    Game::Constants::BalanceConverter::ToItemType(weapon->Id()) == Game::Constants::ItemTypes::Weapon)
                    allWeapons.push_back(weapon);
    // Only the pointers are copied, so the rows are shared with the table; null rows are kept,
    // which is why Candidates tests each row.
    if (auto db = Game::DataBase::DataBaseManager::BalanceDataBase())
        if (auto rows = db->Table<Game::DataBase::Classes::AttackBalance>())
            AllBalances.assign(rows->begin(), rows->end());
}

PresetedEquipManager::AttackPtr PresetedEquipManager::CreatureAttackOf(const std::string& weaponName) {
    auto db = Game::DataBase::DataBaseManager::BalanceDataBase();
    auto rows = db ? db->Table<Game::DataBase::Classes::AttackBalance>() : nullptr;
    if (!rows) return nullptr;
    const auto it = std::find_if(rows->begin(), rows->end(),
                                 [&](const AttackPtr& r) { return r && r->AttackSource == weaponName; });
    return it == rows->end() ? nullptr : *it;
}

std::int32_t PresetedEquipManager::PlayerLevel() {
    auto* player = Engine::Runtime::Current().FindObjectOfType<Game::Player::PlayerObject>();
    auto* level = player ? player->LevelController.Get() : nullptr;
    return level ? level->Level() : kLevelWithoutModule;
}

std::vector<PresetedEquipManager::WeaponPtr> PresetedEquipManager::Candidates(std::int32_t level) const {
    const auto recipes = Game::Craft::CraftModel::GetAvailableRecipesByLevel(level);
    const auto weaponNamed = [this](const std::string& name) {
        auto it = std::find_if(allWeapons.begin(), allWeapons.end(), [&](const auto& w) { return w->Name() == name; });
        return it == allWeapons.end() ? nullptr : *it;
    };
    // For example, a row with AttackSource Bow and DamageScores 5 passes when the weapon named Bow
    // has id 12 and an open recipe has ResultId 12; with DamageScores 0 it fails at once.
    const auto craftable = [&](const AttackPtr& row) {
        if (!row || row->DamageScores == 0.0f) return false;
        const WeaponPtr weapon = weaponNamed(row->AttackSource);
        return weapon && std::any_of(recipes.begin(), recipes.end(),
                                     [&](const auto& recipe) { return recipe && recipe->ResultId == weapon->Id(); });
    };
    std::vector<WeaponPtr> candidates;
    // Walking weapons and not rows lists a weapon once even when several rows name it, so extra
    // rows do not raise its chance.
    for (const auto& weapon : allWeapons)
        if (std::any_of(AllBalances.begin(), AllBalances.end(), [&](const AttackPtr& row) {
                return row && row->AttackSource == weapon->Name() && craftable(row);
            }))
            candidates.push_back(weapon);
    return candidates;
}

void PresetedEquipManager::Equip() {
    if (allWeapons.empty()) Engine::Debug::LogError("Initialize Weapons First", this);
    Patterns::ECS::GameEntity* entity = _aiToSetup.Get();
    if (!entity) Engine::Debug::LogError("_aiToSetup == null", this);
    const WeaponPtr weapon = Extensions::Selection::SelectionExtension::PeekRandom(Candidates(PlayerLevel()));
    // Stored even when null, so EquippedWeapon() does not report the weapon of an earlier call;
    // the shared pointer also keeps the shown record alive.
    equipped_ = weapon;
    if (!weapon) return;
    if (EquipVisualController* visuals = _VisualController.Get()) visuals->EquipWeapon(weapon.get());
    const AttackPtr row = CreatureAttackOf(weapon->Name());
    if (!row) {
        Engine::Debug::LogWarning(
            "[PresetedEquipManager] No creature attack for " + weapon->Name() + ": the creature keeps its attacks",
            this);
        return;
    }
    auto* attack = entity ? entity->Get<Game::Environment::SmartAI::Modules::SmartAIAttack>() : nullptr;
    // The attack module gets a new object built from the row, so it does not hold the shared
    // design row itself.
    if (attack) attack->Initialize({std::make_shared<AIAttackBalance>(*row)});
}

}  // namespace Game::Character::EquipSystem
