// World loot containers over the packaged item data: weighted draws from a scripted random source,
// level gates and per-item caps counted in the hidden rows of handler 3, which only a destroyed stack
// lowers; containers filled only while empty, the loot panel, and the counters in the slot file.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "CommonCode/Patterns/ECS/EntityManager.h"
#include "CommonCode/Patterns/ECS/GameEntity.h"
#include "CommonCode/Patterns/ECS/SystemsManager.h"
#include "CommonCode/Portable/UI/UISlot/Modules/SlotSpawner.h"
#include "Game/Character/Player/LevelDot.h"
#include "Game/Character/Player/PlayerLevelManager.h"
#include "Game/Character/Player/PlayerObject.h"
#include "Game/Core/DataBase/Classes/SourceBalance.h"
#include "Game/Core/ECS/Components/BalanceHandlerComponent.h"
#include "Game/Core/ECS/Components/DestroyComponent.h"
#include "Game/Core/ECS/Components/GameIdComponent.h"
#include "Game/Core/ECS/Systems/LootSystem/LootInteraction.h"
#include "Game/Core/ECS/Systems/LootSystem/LootSystem.h"
#include "Game/Core/ECS/Systems/LootSystem/LootUIController.h"
#include "Game/Core/Storage/Inventory/PlayerStorageManager.h"
#include "Game/UI/GameCanvasUIController.h"
#include "Game/UI/GameUIManager.h"
#include "Game/UI/InventoryMenuUIController.h"
#include "Game/UI/PlayerCanvasUIController.h"
#include "StorageFixture.h"
#include "engine/random/Random.h"
#include "engine/scenes/Templates.h"
#include "engine/sql/SQLiteConnection.h"
#include "support/GameSlice.h"

using namespace StorageTests;
using Game::Core::Development::Components::DestroyComponent;
using Game::Core::Development::Systems::LootboxBalance;
using Game::Core::Development::Systems::LootComponent;
using Game::Core::Development::Systems::LootInteraction;
using Game::Core::Development::Systems::LootSystem;
using Game::Core::Development::Systems::LootUIController;
using Patterns::ECS::GameEntity;

namespace {

// A limit of -1 stands for no cap, while 0 and anything lower keep the item from being drawn.
// minLevel is the lowest player level that may draw the row, and its default of 0 leaves the row
// open from the start.
LootboxBalance Row(const char* item, float weight, int limit, int minLevel = 0) {
    LootboxBalance row;
    row.Item = item;
    row.Weight = weight;
    row.Limit = limit;
    row.MinLevel = minLevel;
    return row;
}

class Loot : public StorageFixture {
protected:
    // The packaged balance file is copied before the first BalanceDataBase() call below. copy_file
    // without options throws when the target exists, so the persistent folder must not hold that
    // file yet. With the variable unset the copy is skipped and the rest still runs.
    Loot() : StorageFixture(true) {
        if (const char* content = std::getenv("ISLES_CONTENT_DIR"))
            std::filesystem::copy_file(std::string(content) + "/BalanceUltimate.db",
                                       Engine::Paths::PersistentFolder() + "/BalanceUltimate.db");
        // Level 4 from 300 experience on.
        auto dots = Game::DataBase::DataBaseManager::BalanceDataBase()->Table<Game::Player::LevelDot>();
        // The table is changed in place through the returned pointer, so later readers of the same
        // cached table see these three dots instead of the packaged ones. 299 experience is still
        // level 1, 300 is level 4.
        dots->clear();
        for (auto dot : {Game::Player::LevelDot{1, 0}, {4, 300}, {5, 400}})
            dots->push_back(std::make_shared<Game::Player::LevelDot>(dot));
        // Member initializers have already run, so loot is still null here and SetLoot empties the
        // table without calling Initialize. The system is added below and starts with no loot.
        SetLoot({});
        inventory = model->GetOrCreateStorage(0, 10);
        {
            Engine::Runtime::Batch batch(*runtime);
            Testing::GameSlice game;
            // loot is used long after the local game object is gone, so the system must not be
            // owned by it.
            loot = game.Add<LootSystem>();
            runner = game.Collect().runner;
            storageManager =
                Engine::SceneObject::Create("Inventory")->AddComponent<Game::Inventory::PlayerStorageManager>();

            // The screens nest as GameScreens, then Hud beside PlayerCanvas, then InventoryMenu,
            // then Loot. The loot panel therefore sits three levels below the UI manager, and the
            // tests check that the HUD is active again once the panel has closed.
            auto* screens = Engine::SceneObject::Create("GameScreens");
            ui = screens->AddComponent<Game::UI::GameUIManager>();
            hud = Engine::CreateChild(*screens, "Hud")->AddComponent<Game::UI::GameCanvasUIController>();
            hud->Reset();
            auto* canvas =
                Engine::CreateChild(*screens, "PlayerCanvas")->AddComponent<Game::UI::PlayerCanvasUIController>();
            canvas->Reset();
            auto* menu = Engine::CreateChild(*canvas->Owner(), "InventoryMenu")
                             ->AddComponent<Game::UI::InventoryMenuUIController>();
            menu->Reset();
            panel = Engine::CreateChild(*menu->Owner(), "Loot")->AddComponent<LootUIController>();
            panel->Reset();
            panel->_root = Engine::CreateChild(*panel->Owner(), "Slots");
            panel->_slotSpawner = panel->_root->AddComponent<Patterns::Portable::UI::UISlot::Modules::SlotSpawner>();
            panel->_slotPrefab = LootUIController::CreateSlotTemplate(*panel->Owner());
            // These lists repeat the object nesting by hand, and CollectChildren runs after they
            // are filled. A new screen needs both its child object and its entry in the parent's
            // list.
            ui->panels = {Engine::Ref<Architecture::Core::View::UIController>(hud),
                          Engine::Ref<Architecture::Core::View::UIController>(canvas)};
            canvas->panels = {Engine::Ref<Architecture::Core::View::UIController>(menu)};
            menu->panels = {Engine::Ref<Architecture::Core::View::UIController>(panel)};
            ui->CollectChildren();

            Engine::SceneObject* body = Engine::SceneObject::Create("Player");
            body->AddComponent<Game::Player::PlayerObject>();
            level = body->AddComponent<Game::Player::PlayerLevelManager>();
        }
        Frames(2);
    }
    // The random script and the two balance tables are reached through static calls, not through
    // members, so destroying the fixture would not drop them. They are cleared here to keep one
    // test's rows and draws out of the next.
    ~Loot() override {
        Engine::Random::ClearScript();
        Game::DataBase::DataBaseManager::BalanceDataBase()->DeleteCache<Game::Player::LevelDot>();
        Game::DataBase::DataBaseManager::BalanceDataBase()->DeleteCache<LootboxBalance>();
    }

    // The loot table, read again by the system.
    void SetLoot(const std::vector<LootboxBalance>& rows) {
        auto table = Game::DataBase::DataBaseManager::BalanceDataBase()->Table<LootboxBalance>();
        table->clear();
        for (const auto& row : rows) table->push_back(std::make_shared<LootboxBalance>(row));
        // Initialize has to come after the rows are in place, since that is when the system reads
        // the table again.
        if (loot) loot->Initialize();
    }
    // A container whose design record gives `generations` draws.
    GameEntity* Crate(int id, int generations) {
        // The id doubles as the handler id of the container's storage, so tests use a fresh one
        // for every crate and stay clear of 0 (inventory) and 3 (counters). LootComponent and
        // LootInteraction are not added here, yet Open relies on both, so they must be present
        // once Frame() has run.
        GameEntity* entity = nullptr;
        {
            Engine::Runtime::Batch batch(*runtime);
            auto* object = Engine::SceneObject::Create("Crate");
            object->AddComponent<Game::Core::Development::Components::GameIdComponent>()->SetHandlerId(id);
            auto record = std::make_shared<Game::DataBase::Classes::SourceBalance>("Crate");
            record->SetLootGenerations(generations);
            object->AddComponent<Game::Core::Development::Components::BalanceHandlerComponent>()->SetSourceBalance(
                record);
            entity = object->AddComponent<GameEntity>();
        }
        Frame();
        return entity;
    }
    // Opening through the container's option, as the player's hold completes.
    std::shared_ptr<ItemStorage> Open(GameEntity* crate) {
        // ASSERT_NE cannot be used in a function that returns a value, hence the EXPECT and the
        // separate null check. The storage is fetched after Use(), when any filling has been done.
        auto* option = crate->Owner()->GetComponent<LootInteraction>();
        EXPECT_NE(option, nullptr);
        if (option) option->Use();
        return crate->Get<LootComponent>()->Storage();
    }
    // "item x count" per row of a storage.
    static std::vector<std::string> Items(const ItemStorage& s) {
        std::vector<std::string> out;
        for (const auto& r : s.AllRecords()) out.push_back(r->Name() + "x" + std::to_string(r->Count()));
        return out;
    }
    // The weight and limit of 1 are fillers. The limit does not clamp the answer: tests get 3 and
    // 10 back.
    int Counted(const char* item) { return loot->GetGeneratedCount(Row(item, 1, 1)); }
    // Destruction shows as a component on the entity, so a marked crate can still be queried.
    static bool Marked(GameEntity* crate) { return crate->Get<DestroyComponent>() != nullptr; }

    LootSystem* loot = nullptr;
    Patterns::ECS::SystemsManager* runner = nullptr;
    Game::Inventory::PlayerStorageManager* storageManager = nullptr;
    Game::UI::GameUIManager* ui = nullptr;
    Game::UI::GameCanvasUIController* hud = nullptr;
    LootUIController* panel = nullptr;
    Game::Player::PlayerLevelManager* level = nullptr;
    std::shared_ptr<ItemStorage> inventory;
};

// Five draws against a cap of 3 store three ropes and the other two give nothing. The second crate
// then finds the counter at 3 and stays empty.
TEST_F(Loot, ACapOfThreeHoldsUntilAStackIsDestroyedAndMovingItKeepsTheCount) {
    SetLoot({Row("Rope", 1, 3)});
    GameEntity* first = Crate(801, 5);
    EXPECT_EQ(Items(*Open(first)), std::vector<std::string>{"Ropex3"});
    EXPECT_TRUE(panel->IsActive());
    EXPECT_EQ(panel->SlotCount(), 1u);
    EXPECT_EQ(Counted("Rope"), 3);

    GameEntity* second = Crate(802, 5);
    EXPECT_TRUE(Open(second)->AllRecords().empty());
    EXPECT_TRUE(hud->IsActive());  // the empty panel closed itself

    // Taken, moved to another slot: still counted.
    EXPECT_TRUE(loot->TakeAll(first->Get<LootComponent>()->Storage()));
    // No frame runs between TakeAll and this check, so the mark is set within the call.
    EXPECT_TRUE(Marked(first));
    ASSERT_EQ(Items(*inventory), std::vector<std::string>{"Ropex3"});
    inventory->Move(inventory->AllRecords().front(), *inventory, 6, true);
    EXPECT_EQ(Slots(*inventory), std::vector<std::string>{"6:3"});
    EXPECT_EQ(Counted("Rope"), 3);

    // Destroyed: lowered once.
    storageManager->DeleteFromInventory(inventory->AllRecords().front());
    // One stack of three is destroyed, so the counter goes from 3 to 0 in a single step. The
    // second crate was left empty earlier, so opening it again draws afresh and reaches the cap
    // once more.
    EXPECT_EQ(Counted("Rope"), 0);
    EXPECT_EQ(Items(*Open(second)), std::vector<std::string>{"Ropex3"});
}

TEST_F(Loot, DrawsFollowTheirWeightsLevelsAndLimits) {
    // Exactly the threshold of level 4, so the cases below can test a gate at the player's level
    // and one just above it.
    level->SetExperience(300.0f);
    ASSERT_EQ(level->Level(), 4);
    struct Case {
        const char* name;
        std::vector<LootboxBalance> rows;
        int generations;
        // One value is used per row and draw, in table order. The weighted case reads as the pairs
        // (0, 0.9), (0, 0.5) and (0, 0.75), giving Rope, Cloth and Cloth. Cases with an empty
        // script have at most one drawable row, so their result does not hang on the values.
        std::vector<float> script;
        std::vector<std::string> items;
        // Units of an uncapped item are stored but not counted, so five ropes with limit -1 leave
        // 0 here, while two ropes with limit 10 leave 2.
        int countedRope;
    };
    const std::vector<Case> cases = {
        {"no cap: never counted", {Row("Rope", 1, -1)}, 5, {}, {"Ropex5"}, 0},
        {"limit 0: never drawn", {Row("Rope", 1, 0)}, 5, {}, {}, 0},
        {"limit below -1: never drawn", {Row("Rope", 1, -2)}, 5, {}, {}, 0},
        {"level 5 at level 4: never drawn", {Row("Rope", 1, -1, 5), Row("Cloth", 0, -1)}, 3, {}, {}, 0},
        {"level 4 at level 4", {Row("Rope", 1, 10, 4)}, 2, {}, {"Ropex2"}, 2},
        // One pass per draw: Rope is taken first, Cloth (3 of 4) replaces it when the draw is <= 0.75.
        {"weighted draws",
         {Row("Rope", 1, -1), Row("Cloth", 3, -1)},
         3,
         {0.0f, 0.9f, 0.0f, 0.5f, 0.0f, 0.75f},
         {"Ropex1", "Clothx2"},
         0},
    };
    int id = 900;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Counters outlive a case. Without this the two ropes counted in "level 4 at level 4"
        // would still be there in the weighted case, which expects 0.
        model->GetOrCreateStorage(3, INT32_MAX)->DeleteStorage();
        SetLoot(c.rows);
        Engine::Random::Script(c.script);
        EXPECT_EQ(Items(*Open(Crate(++id, c.generations))), c.items);
        EXPECT_EQ(Counted("Rope"), c.countedRope);
        Engine::Random::ClearScript();
    }
}

TEST_F(Loot, AReopenedContainerIsNotRefilledAndTheLastRowDraggedOutRemovesIt) {
    SetLoot({Row("Rope", 1, -1), Row("Cloth", 1, -1)});
    // With equal weights Cloth replaces Rope at 0.5 or below, so 1.0 keeps Rope and 0.0 switches
    // to Cloth.
    Engine::Random::Script({0.0f, 1.0f, 0.0f, 0.0f});  // Rope, then Cloth
    GameEntity* crate = Crate(810, 2);
    auto storage = Open(crate);
    EXPECT_EQ(Items(*storage), (std::vector<std::string>{"Ropex1", "Clothx1"}));
    // Dragged into the inventory: a move out of the container's storage.
    storage->Move(storage->AllRecords().front(), *inventory, 0, true);
    EXPECT_FALSE(Marked(crate));
    // The crate allows two draws, but one row is left in it, so opening it again adds nothing.
    EXPECT_EQ(Items(*Open(crate)), std::vector<std::string>{"Clothx1"});
    EXPECT_EQ(panel->SlotCount(), 1u);
    ASSERT_TRUE(panel->IsActive());
    // The move goes straight through the storage with no call to the loot system and no frame
    // after it, so marking the crate and closing the panel must follow from the storage's own
    // change.
    storage->Move(storage->AllRecords().front(), *inventory, 1, true);
    EXPECT_TRUE(Marked(crate));
    EXPECT_TRUE(hud->IsActive());
    EXPECT_EQ(Items(*inventory), (std::vector<std::string>{"Ropex1", "Clothx1"}));
}

// The limit of 20 lies above the 12 draws, so the cap cannot be what stops at 10. The container
// has ten slots, and the two axes left over must not raise the counter.
TEST_F(Loot, AUnitThatDoesNotFitIsNeitherStoredNorCounted) {
    SetLoot({Row("StoneAxe", 1, 20)});  // one axe per slot
    auto storage = Open(Crate(820, 12));
    EXPECT_EQ(storage->SlotsCount(), 10);
    EXPECT_EQ(Counted("StoneAxe"), 10);
}

TEST_F(Loot, CountersAndContentsReachTheSlotFile) {
    SetLoot({Row("Rope", 1, 3), Row("Cloth", 1, -1)});
    Engine::Random::Script({0.0f, 1.0f, 0.0f, 1.0f, 0.0f, 1.0f});  // Rope three times
    auto storage = Open(Crate(830, 3));
    ASSERT_EQ(Items(*storage), std::vector<std::string>{"Ropex3"});
    // The second connection below sees committed data only, so the pending writes have to be
    // committed first.
    Db()->CommitTransactions();
    Engine::Sql::SQLiteConnection file(temp.Str() + "/" + Game::DataBase::DataBaseManager::GetGameDataBaseName(1),
                                       Engine::Sql::ReadOnly);
    // sum over no rows is null in SQL, and coalesce turns it into 0 so that std::get finds an
    // integer. Any other type in the variant would make it throw.
    auto sum = [&](int handler) {
        auto v = file.ExecuteScalar("select coalesce(sum(Count), 0) from ItemRecord where HandlerId = " +
                                    std::to_string(handler));
        return std::get<std::int64_t>(v.value);
    };
    EXPECT_EQ(sum(830), 3);
    // One counted unit per stored unit: the crate's three ropes appear again as three under
    // handler 3.
    EXPECT_EQ(sum(3), 3);
    // Read back from the file, the counter still holds the cap.
    Db()->DeleteCache<ItemRecord>();
    EXPECT_EQ(Counted("Rope"), 3);
    // Rope is at its cap, which leaves Cloth as the one drawable row, so three draws give three
    // Cloth without a new script.
    EXPECT_EQ(Items(*Open(Crate(831, 3))), std::vector<std::string>{"Clothx3"});
    EXPECT_EQ(Counted("Rope"), 3);
}

}  // namespace
