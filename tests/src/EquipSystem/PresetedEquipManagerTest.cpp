// Preset weapons of humanoid creatures over the design database, with scripted random picks: what the
// player's level opens, tools without damage, the level without a level module, and a weapon without
// a creature attack row.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Game/Character/EquipSystem/PresetedEquipManager.h"
#include "Game/Character/Player/PlayerLevelManager.h"
#include "Game/Character/Player/PlayerObject.h"
#include "Game/Constants/BalanceConverter.h"
#include "Game/Constants/ItemTypes.h"
#include "Game/Core/DataBase/Classes/CraftPivot.h"
#include "Game/Creatures/SmartAI/Modules/SmartAIAttack.h"
#include "engine/random/Random.h"
#include "src/Storage/StorageFixture.h"

using namespace StorageTests;
using Game::Character::EquipSystem::PresetedEquipManager;
using Game::DataBase::Classes::AttackBalance;
using Game::DataBase::Classes::CraftPivot;
using Game::Environment::SmartAI::Modules::SmartAIAttack;

namespace {

constexpr int kClub = 13000001;   // "WoodenClub": damage 10, a creature row in the sample table
constexpr int kSpear = 13000002;  // "WoodenSpear": damage 12
constexpr int kRod = 13000005;    // "FishingRod": damage 0

// Each test gets a bandit with an attack module and the manager under test, plus a recipe table
// cut down to three entries. Tests fill the manager's weapon and damage lists, call Equip, then
// check both the equipped weapon and the row left in the attack module.
class PresetedEquipTest : public StorageFixture {
protected:
    PresetedEquipTest() {
        auto* object = Engine::SceneObject::Create("Bandit");
        entity = object->AddComponent<Patterns::ECS::GameEntity>();
        attack = object->AddComponent<SmartAIAttack>();
        manager = object->AddComponent<PresetedEquipManager>();
        manager->_aiToSetup = entity;
        previous = std::make_shared<Game::Environment::SmartAI::Behaviour::AnimalStates::AIAttackBalance>();
        previous->AttackSource = "Claws";
        // Starting with exactly one known row lets a test tell a replaced attack ("WoodenClub")
        // from an untouched one ("Claws") and from a row added beside it.
        attack->AttackBalances = {previous};
        // Recipes: the club and the rod open at level 1, the spear at 2.
        auto pivots = Game::DataBase::DataBaseManager::BalanceDataBase()->Table<CraftPivot>();
        // The table pointer leads to the live design data, not a private copy, so its rows are
        // kept here and put back by the destructor.
        savedPivots = *pivots;
        pivots->clear();
        // Only the first element spells out std::pair; the list type is deduced from it and the
        // braced pairs convert to it.
        for (auto [result, level] : {std::pair{kClub, 1}, {kRod, 1}, {kSpear, 2}}) {
            auto pivot = std::make_shared<CraftPivot>(result, 1);
            pivot->PlayerLevel = level;
            pivots->push_back(pivot);
        }
    }
    ~PresetedEquipTest() override {
        // The scripted draws are static state as well, so leftovers must not reach the next test.
        Engine::Random::ClearScript();
        *Game::DataBase::DataBaseManager::BalanceDataBase()->Table<CraftPivot>() = savedPivots;
    }
    // Fills the manager by hand instead of through Initialize. The rows supply damage only:
    // "SharpStick" has one here and still ends with the missing creature attack warning.
    void UseWeapons(const std::vector<std::pair<int, std::string>>& weapons,
                    const std::vector<std::pair<std::string, float>>& rows) {
        // Both lists are emptied first, so repeated calls within one test do not pile up
        // candidates and shift the index a scripted draw refers to.
        manager->allWeapons.clear();
        for (const auto& [id, name] : weapons) {
            auto weapon = std::make_shared<Game::DataBase::Classes::Weapon>();
            weapon->SetId(id);
            weapon->SetName(name);
            manager->allWeapons.push_back(weapon);
        }
        manager->AllBalances.clear();
        for (const auto& [source, damage] : rows) {
            auto row = std::make_shared<AttackBalance>();
            row->AttackSource = source;
            row->DamageScores = damage;
            manager->AllBalances.push_back(row);
        }
    }
    // A failed ASSERT returns from this helper only; the calling test carries on.
    void PlayerAtLevelOne() {
        auto* body = Engine::SceneObject::Create("Player");
        auto* player = body->AddComponent<Game::Player::PlayerObject>();
        player->LevelController = body->AddComponent<Game::Player::PlayerLevelManager>();
        ASSERT_EQ(player->LevelController->Level(), 1);
    }
    std::string Picked() { return manager->EquippedWeapon() ? manager->EquippedWeapon()->Name() : "none"; }

    Patterns::ECS::GameEntity* entity = nullptr;
    SmartAIAttack* attack = nullptr;
    PresetedEquipManager* manager = nullptr;
    SmartAIAttack::AttackRow previous;
    std::vector<std::shared_ptr<CraftPivot>> savedPivots;
};

TEST_F(PresetedEquipTest, InitializeReadsTheWeaponsAndTheWholeAttackTable) {
    manager->Initialize();
    // With an empty list the loop below would check nothing and still pass.
    ASSERT_FALSE(manager->allWeapons.empty());
    for (const auto& weapon : manager->allWeapons)
        EXPECT_EQ(Game::Constants::BalanceConverter::ToItemType(weapon->Id()), Game::Constants::ItemTypes::Weapon);
    EXPECT_EQ(manager->AllBalances.size(),
              Game::DataBase::DataBaseManager::BalanceDataBase()->Table<AttackBalance>()->size());
}

// The rod's recipe opens at level 1, so only its zero damage can keep it out. Without a level
// module the candidates are club and spear, so draw 0 gives the club and draw 1 the spear.
TEST_F(PresetedEquipTest, ThePickFollowsTheLevelAndSkipsWeaponsWithoutDamage) {
    const std::vector<std::pair<int, std::string>> weapons = {
        {kClub, "WoodenClub"}, {kRod, "FishingRod"}, {kSpear, "WoodenSpear"}};
    const std::vector<std::pair<std::string, float>> rows = {
        {"WoodenClub", 10}, {"FishingRod", 0}, {"WoodenSpear", 12}};
    struct Case {
        bool levelModule;
        int draw;
        const char* picked;
    };
    // The level 1 case has to come first: the player is created only when none exists, and the
    // later cases clear its LevelController, which nothing restores.
    for (const Case& c : {Case{true, 5, "WoodenClub"}, Case{false, 0, "WoodenClub"}, Case{false, 1, "WoodenSpear"}}) {
        SCOPED_TRACE(std::string(c.levelModule ? "level 1" : "no level module (2)") + ", draw " +
                     std::to_string(c.draw));
        if (c.levelModule && !Engine::Runtime::Current().FindObjectOfType<Game::Player::PlayerObject>())
            PlayerAtLevelOne();
        if (!c.levelModule)
            if (auto* player = Engine::Runtime::Current().FindObjectOfType<Game::Player::PlayerObject>())
                player->LevelController = nullptr;
        UseWeapons(weapons, rows);
        Engine::Random::ScriptInts({c.draw});
        manager->Equip();
        EXPECT_EQ(Picked(), c.picked);
        // The size stays 1 over all passes because the weapon's row replaces the earlier one. The
        // asserts also guard the index and the dereference below.
        ASSERT_EQ(attack->AttackBalances.size(), 1u);
        ASSERT_TRUE(attack->AttackBalances[0]);
        EXPECT_EQ(attack->AttackBalances[0]->AttackSource, c.picked) << "the creature row of the weapon";
    }
    // A draw past the end takes the last candidate: at level 1 that is still the club (the rod deals no
    // damage, the spear opens at 2); at level 2 the second candidate is the spear, not the rod.
    EXPECT_FALSE(log.Has("Initialize Weapons First"));
}

TEST_F(PresetedEquipTest, AWeaponWithoutACreatureRowKeepsTheAttacks) {
    UseWeapons({{13000077, "SharpStick"}}, {{"SharpStick", 5}});
    // The fixture left recipes for the club, rod and spear only, so this id needs its own to
    // become a candidate. As the sole candidate it needs no scripted draw.
    auto pivot = std::make_shared<CraftPivot>(13000077, 1);
    Game::DataBase::DataBaseManager::BalanceDataBase()->Table<CraftPivot>()->push_back(pivot);
    manager->Equip();
    EXPECT_EQ(Picked(), "SharpStick");
    ASSERT_EQ(attack->AttackBalances.size(), 1u);
    // Comparing shared pointers checks identity: a new row with equal contents would fail.
    EXPECT_EQ(attack->AttackBalances[0], previous);
    EXPECT_EQ(log.Count(Engine::LogLevel::Warning, "[PresetedEquipManager] No creature attack for SharpStick"), 1);
}

TEST_F(PresetedEquipTest, SetUpErrorsAreLoggedAndNothingCraftableLeavesTheCreature) {
    manager->_aiToSetup = nullptr;
    manager->allWeapons.clear();
    manager->AllBalances.clear();
    // Both errors are expected from this single call, so the empty lists must not end Equip before
    // the missing entity is reported.
    manager->Equip();
    EXPECT_TRUE(log.Has(Engine::LogLevel::Error, "Initialize Weapons First"));
    EXPECT_TRUE(log.Has(Engine::LogLevel::Error, "_aiToSetup == null"));
    EXPECT_EQ(Picked(), "none");
    EXPECT_EQ(attack->AttackBalances, std::vector<SmartAIAttack::AttackRow>{previous});
}

}  // namespace
