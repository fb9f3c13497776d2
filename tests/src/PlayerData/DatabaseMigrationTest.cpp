/*
 * Runs the migration code against SQLite files in a temporary folder. The fixture's DataService
 * writes old-style rows, the migrator changes them, and a second DataService on the same file
 * shows what was really stored. Item rows are changed by rules, and applied rules are recorded as
 * MigrationData; legacy tamed animals are instead converted into SmartAISaveData rows and their
 * table is dropped. The last test needs no database and checks the text and equality rules of such
 * a row.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>

#include "CommonCode/Packages/SQLiteDatabase/DataService.h"
#include "Game/Core/DataBase/Classes/InventoryRecord.h"
#include "Game/Core/DataBase/Classes/ItemRecord.h"
#include "Game/Core/DataBase/Migration/BalanceMigrator.h"
#include "Game/Core/DataBase/Migration/DataBaseMigrationController.h"
#include "Game/Creatures/SmartAI/Modules/TamedAnimalState.h"
#include "engine/io/Paths.h"
#include "engine/sql/SQLiteConnection.h"
#include "support/EngineFixture.h"

using namespace Game::DataBase;
using Game::DataBase::Classes::ItemRecord;
using Game::Environment::SmartAI::SmartAISaveData;
using Game::Environment::SmartAI::Modules::TamedAnimalState;
using Packages::SQLiteDatabase::DataService;
using Packages::SQLiteDatabase::TableList;

class DatabaseMigrationTest : public Testing::EngineFixture {
protected:
    DatabaseMigrationTest() {
        // Set before the service is built, so that the bare file name resolves inside the
        // temporary folder.
        Engine::Paths::SetPersistentFolder(temp.Str());
        db = std::make_unique<DataService>("1game.db");
        db->CreateTable<ItemRecord>();
    }
    ~DatabaseMigrationTest() override {
        // Closes the database by hand: as a member it would otherwise outlive this body and still
        // be open when the paths are reset.
        db.reset();
        Engine::Paths::Reset();
    }
    // The slot identifies a row for the rest of the test, because the id is the value that
    // migration changes.
    void AddItem(int slot, int id) {
        auto record = std::make_shared<ItemRecord>(id, "item", 1, 0, slot, 0);
        record->SetSlotLimit(30);  // as the game's records carry it: a stored row below 1 is refused
        db->WriteSingle(record);
    }
    // Takes the service as a parameter so that both the fixture's connection and a reopened one
    // can be read. A missing slot gives nullopt, which compares unequal to an expected id and
    // fails the check.
    std::optional<int> IdInSlot(DataService& service, int slot) {
        for (auto& r : *service.Table<ItemRecord>())
            if (r->SlotId() == slot) return r->Id();
        return std::nullopt;
    }
    std::unique_ptr<DataService> db;
};

TEST_F(DatabaseMigrationTest, RuleChainPassesEachRowOnceAndIsAppliedOncePerDatabase) {
    // Slots 0 and 1 form a chain: 11000018 becomes 11010018, and 11010018 becomes 11020018. The
    // rule for the second step runs first, so slot 0 stops at 11010018 instead of moving on to
    // 11020018 in the same pass. The id 42 matches no rule.
    AddItem(0, 11000018);
    AddItem(1, 11010018);
    AddItem(2, 11000017);
    AddItem(3, 11000019);
    AddItem(4, 42);
    BalanceMigrator migrator;
    migrator.MigrateRecords<ItemRecord>(*db);
    // A second connection sees only committed changes, so this has to come before reopening.
    db->CommitTransactions();

    DataService reopened("1game.db");
    EXPECT_EQ(IdInSlot(reopened, 0), 11010018) << "rule 1 only: rule 0 was passed before";
    EXPECT_EQ(IdInSlot(reopened, 1), 11020018);
    EXPECT_EQ(IdInSlot(reopened, 2), 11010017);
    EXPECT_EQ(IdInSlot(reopened, 3), 11010019);
    EXPECT_EQ(IdInSlot(reopened, 4), 42);
    // One record per applied rule, which is what lets a later pass recognise them.
    EXPECT_EQ(reopened.Table<MigrationData>()->size(), 4u);
    EXPECT_GE(log.Count("Converted: "), 4);

    // A second pass, even with a fresh migrator, finds every rule recorded and changes nothing.
    AddItem(5, 11010018);
    BalanceMigrator again;
    again.MigrateRecords<ItemRecord>(*db);
    EXPECT_TRUE(again.Migrations().empty());
    // In the first pass this same id in slot 1 was turned into 11020018. That it stays here shows
    // the recorded rule was skipped, not that it failed to match.
    EXPECT_EQ(IdInSlot(*db, 5), 11010018);
    EXPECT_EQ(IdInSlot(*db, 1), 11020018);
}

TEST_F(DatabaseMigrationTest, RuleOnAMissingPropertyOrAnotherTypeLeavesRowsAlone) {
    AddItem(0, 7);
    // Both rules look for "7", the id the row really has, so only the unknown property name and
    // the differing type can keep them from applying.
    BalanceMigrator migrator({MigrateRule::For<ItemRecord>(10, typeid(std::int32_t), "NoSuchProperty", "7", "8"),
                              MigrateRule::For<ItemRecord>(11, typeid(std::int64_t), "Id", "7", "9")});
    auto rows = migrator.Migrate<ItemRecord>(*db->Table<ItemRecord>());
    EXPECT_EQ(rows[0]->Id(), 7);

    // Property and type fit this time, so the text "seven" has to be converted to a number, and
    // that failure is thrown out of Migrate.
    BalanceMigrator bad({MigrateRule::For<ItemRecord>(12, typeid(std::int32_t), "Id", "seven", "8")});
    EXPECT_THROW(bad.Migrate<ItemRecord>(*db->Table<ItemRecord>()), std::invalid_argument)
        << "conversion errors reach the caller";
}

TEST_F(DatabaseMigrationTest, LegacyTamedAnimalsBecomeCreatureRowsAndTheTableGoes) {
    db->CreateTable<TamedAnimalState>();
    db->CreateTable<SmartAISaveData>();
    auto pet = std::make_shared<TamedAnimalState>();
    pet->HandlerId = 31;
    pet->Scene = "Island2";
    pet->SourceName = "Wolf";
    pet->GroupInstanceId = 0;
    pet->CurrentHealth = 37.5f;
    pet->BeastHungerLevel = 0.25f;
    pet->Position = "(1.000, 2.000, 3.000)";
    pet->Rotation = "(0.000, 90.000, 0.000)";
    // The time and the scale get non-default values so that the empty text and 0 found in the new
    // row prove they were not copied.
    pet->RespawnTime = "01/01/2024 00:00:00";
    pet->Scale = 2.0f;
    pet->PrefabName = "WolfPet";
    db->WriteSingle(pet);

    BalanceMigrator().MigrateTables(*db);
    EXPECT_FALSE(db->IsTableExist<TamedAnimalState>());
    db->CommitTransactions();
    DataService reopened("1game.db");
    auto rows = reopened.Table<SmartAISaveData>();
    ASSERT_EQ(rows->size(), 1u);
    const SmartAISaveData& row = *rows->front();
    EXPECT_EQ(row.HandlerId, 31);
    EXPECT_EQ(row.Scene, "Island2");
    EXPECT_EQ(row.SourceName, "Wolf");
    EXPECT_FLOAT_EQ(row.CurrentHealth, 37.5f);
    EXPECT_FLOAT_EQ(row.BeastHungerLevel, 0.25f);
    EXPECT_EQ(row.RespawnTime, "") << "not carried over";
    EXPECT_EQ(row.Scale, 0.0f);
    // Position is stored as text; globalPosition() parses it back into a vector.
    EXPECT_EQ(rows->front()->globalPosition(), Engine::Vector3(1, 2, 3));

    // Uses the reopened file, where the dropped table is already gone, so a repeated migration
    // must cope with its absence.
    EXPECT_NO_THROW(BalanceMigrator().MigrateTables(reopened)) << "no legacy table: nothing to do";
}

TEST_F(DatabaseMigrationTest, DeleteTablesDropsOnlyTheLegacyTablesThatExist) {
    db->CreateTable<Game::DataBase::Classes::InventoryRecord>();
    // ItemRecord was created by the fixture and is no legacy table, so it has to survive this
    // call.
    DataBaseMigrationController::DeleteTables(*db);
    EXPECT_FALSE(db->IsTableExist<Game::DataBase::Classes::InventoryRecord>());
    EXPECT_TRUE(db->IsTableExist<ItemRecord>());
}

TEST(SmartAISaveDataTest, PositionTextAndIdentity) {
    SmartAISaveData a, b;
    a.HandlerId = b.HandlerId = 5;
    // The differing SourceName shows that equality looks past it to the creature id.
    b.SourceName = "other";
    EXPECT_TRUE(a == b) << "rows of one creature id are equal";
    // Components are written with three decimals, so 0.5 becomes 0.500.
    a.Position = SmartAISaveData::VectorText({12.345f, 0.5f, -3.0f});
    EXPECT_EQ(a.Position, "(12.345, 0.500, -3.000)");
    a.Position = "(0.000, 0.000, 0.000)";
    // This read leaves a zero vector in the cache. Zero counts as not parsed yet, so the text
    // assigned next is picked up by the following call.
    EXPECT_EQ(a.globalPosition(), Engine::Vector3{});
    a.Position = "(1.000, 2.000, 3.000)";
    EXPECT_EQ(a.globalPosition(), Engine::Vector3(1, 2, 3)) << "a zero cache parses again";
    // The position is printed with two decimals here, unlike the three of the stored text, and
    // empty fields leave just their surrounding spaces.
    EXPECT_EQ(
        a.ToString(),
        "[HandlerId 5 | Scene ][GroupInstanceId 0 | SourceName  | RespawnTime  | globalPosition (1.00, 2.00, 3.00)]");
}
