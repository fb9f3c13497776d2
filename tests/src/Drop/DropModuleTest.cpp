// Drop tables: the two rolls over a scripted random source, binding a table from the design rows or the
// source's own item, the gather option a record asks for, and the failure texts.
#include <gtest/gtest.h>

#include <cmath>

#include "DropScene.h"
#include "Game/Core/DataBase/Classes/DropBalance.h"
#include "Game/Core/DataBase/Classes/SourceBalance.h"
#include "Game/Core/ECS/Components/BalanceIdComponent.h"
#include "Game/Tips/TipsManager.h"

using namespace DropTests;
using StorageTests::kFiber;
using StorageTests::kStone;
using StorageTests::kWood;

namespace {

class DropRolls : public DropScene {};

struct RollCase {
    const char* what;
    std::vector<float> rates;
    std::vector<float> draws;  // the scripted random numbers
    bool single;
    const char* expected;  // the rolled records
    float nextDraw;        // the first number the roll left undrawn
};

TEST_F(DropRolls, ScriptedRollsAsOneTable) {
    const RollCase cases[] = {
        {"independent: r equal to the rate drops", {0.5f}, {0.5f, 0.9f}, false, "2 Wood", 0.9f},
        {"independent: r above the rate does not", {0.5f}, {0.51f, 0.9f}, false, "nothing", 0.9f},
        {"single: r equal to the rate does not", {0.5f}, {0.5f, 0.9f}, true, "nothing", 0.9f},
        {"single 0.5/0.5: the first (one draw)", {0.5f, 0.5f}, {0.25f, 0.9f}, true, "2 Wood", 0.9f},
        {"single 0.5/0.5: the second", {0.5f, 0.5f}, {0.75f, 0.25f, 0.9f}, true, "3 Stone", 0.9f},
        {"single 0.5/0.5: nothing", {0.5f, 0.5f}, {0.75f, 0.75f, 0.9f}, true, "nothing", 0.9f},
        {"independent 0.5/0.5: a draw for each", {0.5f, 0.5f}, {0.75f, 0.25f, 0.9f}, false, "3 Stone", 0.9f},
        {"independent: rate 0 with r exactly 0", {0.0f}, {0.0f, 0.9f}, false, "2 Wood", 0.9f},
        {"single: rate 0 with r exactly 0", {0.0f}, {0.0f, 0.9f}, true, "nothing", 0.9f},
        {"independent: rate 1 with r 1", {1.0f}, {1.0f, 0.9f}, false, "2 Wood", 0.9f},
    };
    DropModule* source = Source("Oak");
    for (const RollCase& c : cases) {
        SCOPED_TRACE(c.what);
        DropModule::DropTable table{Entry(kWood, "Wood", 2, c.rates[0])};
        if (c.rates.size() > 1) table.push_back(Entry(kStone, "Stone", 3, c.rates[1]));
        Engine::Random::Script(c.draws);
        const auto records = c.single ? source->RandomizeSingle(table) : source->Randomize(table);
        EXPECT_EQ(Text(records), c.expected);
        EXPECT_FLOAT_EQ(Engine::Random::Value(), c.nextDraw);
        Engine::Random::ClearScript();
    }
}

TEST_F(DropRolls, DropsOfOneItemMergeInFirstOccurrenceOrder) {
    DropModule* source = Source("Rock");
    const DropModule::DropTable table{Entry(kStone, "Stone", 2, 1.0f), Entry(kWood, "Wood", 1, 1.0f),
                                      Entry(kStone, "Stone", 3, 1.0f)};
    const auto records = source->Randomize(table);
    EXPECT_EQ(Text(records), "5 Stone, 1 Wood");
    ASSERT_EQ(records.size(), 2u);
    // New records with the item's stack limit, no handler and no slot.
    EXPECT_EQ(records[0]->SlotLimit(), 30);
    EXPECT_FALSE(records[0]->SlotId().has_value());
}

TEST_F(DropRolls, NullTablesAndEntriesAreLoggedAndGiveNothing) {
    DropModule* source = Source("Bush");
    EXPECT_TRUE(source->Randomize(std::nullopt).empty());
    EXPECT_TRUE(source->RandomizeSingle(std::nullopt).empty());
    EXPECT_EQ(log.Count(Engine::LogLevel::Exception, "Null Bush"), 2);
    const auto records = source->Randomize(DropModule::DropTable{nullptr, Entry(kFiber, "Fiber", 1, 1.0f)});
    EXPECT_EQ(Text(records), "1 Fiber");
    EXPECT_TRUE(log.Has(Engine::LogLevel::Exception, "Null dropBush"));
}

TEST_F(DropRolls, AnEmptyRollStillRaisesBothEventsAndTheProcessedSignal) {
    DropModule* source = Source("Bush", DropModule::DropTable{Entry(kWood, "Wood", 1, 0.0f)});
    int processed = 0;
    source->OnDropProcessed.Add([&] { ++processed; });
    Engine::Random::Script({0.5f});
    source->AddOrDrop();
    EXPECT_EQ(processed, 1);
    EXPECT_EQ(got, std::vector<std::string>{"nothing"});
    EXPECT_EQ(lost, std::vector<std::string>{"nothing"});
    EXPECT_TRUE(Game::Tips::TipsManager::Instance()->Queue().empty());
    EXPECT_TRUE(inventory->AllRecords().empty());
    // A null table: the exception line, and the hand-out and the signal all the same.
    source->SetDropItems(std::nullopt);
    source->AddOrDrop();
    EXPECT_EQ(processed, 2);
    EXPECT_EQ(got.size(), 2u);
}

// A design record made in code.
std::shared_ptr<Game::DataBase::Classes::SourceBalance> Record(const std::string& name, int maxHealth,
                                                               float interactTime) {
    auto record = std::make_shared<Game::DataBase::Classes::SourceBalance>(name);
    record->SetMaxHealth(maxHealth);
    record->SetInteractTime(interactTime);
    return record;
}

TEST_F(DropRolls, InitializeTakesTheSourcesRowsInTableOrder) {
    DropModule* bush = Source("Bush (3)");
    bush->Initialize(Record("BerryBush", -1, 1.5f));
    ASSERT_TRUE(bush->IsInitialized());
    std::string table;
    for (const auto& item : *bush->DropItems())
        table += item->Name() + "x" + std::to_string(item->Count()) + "@" + std::to_string(item->Rate) + " ";
    EXPECT_EQ(table, "Berryx3@1.000000 Stickx1@0.300000 ");
    // The record asks for a gather option: 1.5 s, on (no health, a positive time).
    DropInteraction* option = bush->Get<DropInteraction>();
    ASSERT_NE(option, nullptr);
    EXPECT_FLOAT_EQ(option->InteractTime(), 1.5f);
    EXPECT_TRUE(option->IsActive());
    EXPECT_EQ(option->Entity(), bush);
    EXPECT_EQ(option->MenuName(), "Gather Loot");
    // Exact, case-sensitive names: "berrybush" has no rows, nor is it an item.
    DropModule* other = Source("Other");
    other->Initialize(Record("berrybush", -1, 0.0f));
    EXPECT_FALSE(other->IsInitialized());
    EXPECT_TRUE(log.Has(Engine::LogLevel::Error, "[DropModule] Drop Not Found berrybush"));
}

TEST_F(DropRolls, TheGatherOptionFollowsTheRecord) {
    struct Case {
        const char* what;
        int maxHealth;
        float interactTime;
        bool hasOption;
        bool active;
    };
    const Case cases[] = {
        {"interaction time 0: no option", -1, 0.0f, false, false},
        {"negative time (water): no option", -1, -1.0f, false, false},
        {"a positive time, can be picked up", -1, 2.0f, true, true},
        {"a positive time, but it has health", 100, 2.0f, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        DropModule* source = Source("Rock");
        source->Initialize(Record("Rock", c.maxHealth, c.interactTime));
        DropInteraction* option = source->Get<DropInteraction>();
        ASSERT_EQ(option != nullptr, c.hasOption);
        if (option) {
            EXPECT_EQ(option->IsActive(), c.active);
        }
    }
}

TEST_F(DropRolls, ARowThatNamesNoItemNeverDrops) {
    // A newer design database may name an item this build does not know.
    Db();  // the slot is open
    auto balance = Game::DataBase::DataBaseManager::BalanceDataBase();
    balance->Table<Game::DataBase::Classes::DropBalance>()->push_back(
        std::make_shared<Game::DataBase::Classes::DropBalance>(
            Game::DataBase::Classes::DropBalance{"Rock", "Obsidian", 2, 1.0f}));
    DropModule* rock = Source("Rock");
    rock->Initialize(Record("Rock", 150, 0.0f));
    Engine::Random::Script({0.5f, 0.1f});  // Stone (rate 1), Flint (rate 0.3)
    EXPECT_EQ(Text(rock->Randomize(rock->DropItems())), "3 Stone, 1 Flint");
    EXPECT_EQ(log.Count("[DropModule] Not an item: \"Obsidian\" in the drops of Rock; it never drops"), 1);
}

TEST_F(DropRolls, TheSourceItemAndItsNames) {
    // An arrow on the ground is one unit of its own item.
    DropModule* arrow = Source("WoodenArrow(Clone)");
    arrow->InitializeSingleItem();
    EXPECT_EQ(Text(arrow->Randomize(arrow->DropItems())), "1 WoodenArrow");
    auto item = arrow->GetSourceItem(nullptr);
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->Id(), StorageTests::kArrow);
    EXPECT_EQ(item->Count(), 1);
    EXPECT_EQ(arrow->GetSourceItem(Record("Ghost", -1, 0.0f)), nullptr);
    EXPECT_TRUE(log.Has(Engine::LogLevel::Warning, "[DropModule] Source Item Not Found Ghost"));

    // An empty source name: "Sack" for a sack, an error for anything else; the table stays.
    log.Clear();
    for (const char* sackName : {"Sack", "Sack(Clone)"}) {
        DropModule* sack = Source(sackName, DropModule::DropTable{Entry(kWood, "Wood", 1, 1.0f)});
        EXPECT_EQ(sack->GetBalanceId(Record("", -1, 0.0f)), "Sack");
        sack->InitializeSourceItem(Record("", -1, 0.0f));
        EXPECT_EQ(Text(sack->Randomize(sack->DropItems())), "1 Wood");
    }
    EXPECT_EQ(log.Count(Engine::LogLevel::Error), 0) << log.Dump();
    DropModule* crate = Source("Crate");
    crate->InitializeSourceItem(Record("", -1, 0.0f));
    EXPECT_TRUE(log.Has(Engine::LogLevel::Error, "[DropModule] SourceName Is Empty: Crate"));
    EXPECT_FALSE(crate->IsInitialized());
    // The balance id component names the source when the record's name is empty.
    auto* id = crate->Owner()->AddComponent<Game::Core::Development::Components::BalanceIdComponent>();
    id->SetBalanceId("Stone");
    crate->Entity()->AddModule(id);
    EXPECT_EQ(crate->GetBalanceId(Record("", -1, 0.0f)), "Stone");
}

TEST_F(DropRolls, EnabledModulesAreListedByHandlesThatReadEmptyOnceDestroyed) {
    const std::size_t before = DropManager::List().size();
    DropModule* a = Source("A");
    DropModule* b = Source("B");
    ASSERT_EQ(DropManager::List().size(), before + 2);
    EXPECT_EQ(DropManager::List()[before].Get(), a);
    b->SetEnabled(false);
    EXPECT_EQ(DropManager::List().size(), before + 1);
    // Destroying runs the disable hook first: the module leaves the list.
    Engine::Runtime::Current().DestroyImmediate(a->Owner());
    EXPECT_EQ(DropManager::List().size(), before);
    // Enabled while no manager listens: not listed.
    Engine::Runtime::Current().DestroyImmediate(manager->Owner());
    EXPECT_EQ(DropManager::Instance(), nullptr);
    b->SetEnabled(true);
    EXPECT_EQ(DropManager::List().size(), before);
}

}  // namespace
