/*
 * Runs the database manager against real SQLite files in a temporary folder: which file a save
 * slot opens, which tables it creates, when writes reach the disk, and what happens to a damaged
 * or absent database. Adding the manager component opens the slot given by the save id source, so
 * a test installs its source and handlers before calling Make. Results are mostly read back
 * through a second connection, which sees committed data alone. The manager's hooks are static and
 * outlive a test, so the fixture clears them.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "DataBaseTestRows.h"
#include "Game/Core/DataBase/DataBaseManager.h"
#include "Game/Core/DataBase/DatabaseConstants.h"
#include "Game/Core/DataBase/GameTables.h"
#include "engine/sql/TableMapping.h"
#include "engine/core/SceneObject.h"
#include "engine/io/Files.h"
#include "support/DamagedFiles.h"

#include <filesystem>

using namespace DataBaseTests;
using Engine::LogLevel;
using Game::DataBase::DataBaseManager;
using Game::DataBase::GameTables;

namespace {

// Points the persistent folder at the temporary one before a manager exists, so slot files never
// land in the real location.
class ManagerTest : public Testing::EngineFixture {
protected:
    ManagerTest() { Engine::Paths::SetPersistentFolder(temp.Str()); }
    ~ManagerTest() override {
        // Managers go first, while the folder override is still in force. The hooks follow: they
        // hold lambdas that capture a test's local variables by reference, and one left installed
        // would be called by the next test after those locals are gone.
        runtime.reset();
        DataBaseManager::SetSaveIdSource(nullptr);
        DataBaseManager::SetSerializerCreatedHandler(nullptr);
        DataBaseManager::SetSaveFinishedSignal(nullptr);
        DataBaseManager::OnDatabaseCommitted().Clear();
        Engine::Paths::Reset();
    }
    DataBaseManager* Make(const std::string& name = "~DataBaseManager") {
        return Engine::SceneObject::Create(name)->AddComponent<DataBaseManager>();
    }
    // Table names in creation order, since SQLite adds a schema row for each new table; this lets
    // the tests compare order as well as presence.
    std::vector<std::string> TablesOf(const std::string& file) {
        Engine::Sql::SQLiteConnection c(temp.Str() + "/" + file);
        std::vector<std::string> names;
        auto& s = c.Prepare("select name from sqlite_master where type = 'table' order by rowid");
        while (s.Step()) names.emplace_back(s.Text(0));
        return names;
    }
    // Opens its own connection, so rows still in the manager's uncommitted transaction are not
    // counted. The commit checks below depend on this.
    std::int64_t KeysIn(const std::string& file) {
        Engine::Sql::SQLiteConnection c(temp.Str() + "/" + file);
        return std::get<std::int64_t>(c.ExecuteScalar("select count(*) from UltimateKeyValue").value);
    }
};

TEST_F(ManagerTest, NoSlotChosenOpensSlotOneWithTheKnownGameTablesInOrder) {
    // The nine first game tables in creation order, then every other table as its owner registered it
    // (the stored entity components by their class); a new one joins at the end.
    EXPECT_TRUE(GameTables::Register<Stock>("NoSuchTable"));
    EXPECT_EQ(GameTables::Entries().back().name, "NoSuchTable");
    // Taken out again before Make, so the slot is created without this extra table.
    GameTables::Unregister("NoSuchTable");
    EXPECT_NE(GameTables::Entries().back().name, "NoSuchTable");
    // Two lists, because an entry's name and its table can differ: names keeps the registration
    // names, registered the tables the slot should really contain.
    std::vector<std::string> names, registered;
    for (const auto& e : GameTables::Entries()) {
        names.push_back(e.name);
        // A slot's table is named by its row class (CraftProcessData rows live in "CraftingData").
        if (e.rowClass) registered.push_back(Engine::Sql::TableMapping::Get(*e.rowClass).TableName());
    }
    ASSERT_GE(names.size(), 9u);
    EXPECT_EQ(std::vector<std::string>(names.begin(), names.begin() + 9),
              (std::vector<std::string>{"UltimateKeyValue", "SerialObject", "ItemRecord", "CraftProcessData",
                                        "SmartAISaveData", "ShopHistoryData", "MatrixData", "MatrixPivot",
                                        "LevelStatisticData"}));
    for (const char* table : {"UltimateKeyValue", "ItemRecord", "SmartAISaveData", "ShopHistoryData", "HealthComponent",
                              "TransformComponent", "DeadComponent"})
        EXPECT_NE(std::find(registered.begin(), registered.end(), table), registered.end()) << table;
    int pushed = 0;
    DataBaseManager::SetSerializerCreatedHandler([&] {
        ++pushed;
        EXPECT_TRUE(DataBaseManager::GameDataBase());  // the database is held before the push
    });
    Make();
    // With no source installed the id is 99, which stands for no slot chosen. The manager logs it
    // and falls back to slot 1, as the leading 1 of the file path shows.
    EXPECT_TRUE(log.Has(LogLevel::Error, "globalSaveId == 99"));
    EXPECT_TRUE(log.Has(LogLevel::Exception, "(DataBaseManager) globalSaveId == 99"));
    EXPECT_EQ(Game::DataBase::DatabaseConstants::GameName(), "VirerovOvozOzorizuz.db");
    EXPECT_EQ(DataBaseManager::GameDataBase()->FilePath(), temp.Str() + "/1VirerovOvozOzorizuz.db");
    // Compares whole lists, so an extra, absent or reordered table fails.
    EXPECT_EQ(TablesOf("1VirerovOvozOzorizuz.db"), registered);
    EXPECT_EQ(pushed, 1);
    // A slot's file name is its number put straight before the common name.
    EXPECT_EQ(DataBaseManager::GetGameDataBaseName(4), "4VirerovOvozOzorizuz.db");
}

TEST_F(ManagerTest, ReopeningASlotGivesANewKeyValueStoreOverTheNewDatabase) {
    int slot = 2;
    DataBaseManager::SetSaveIdSource([&] { return slot; });
    auto* m = Make();
    EXPECT_FALSE(log.Has("globalSaveId == 99"));
    auto first = DataBaseManager::DataBasePrefs();
    // While the same database stays open, repeated calls hand out one store.
    EXPECT_EQ(first, DataBaseManager::DataBasePrefs());
    first->WriteKey("IsLaunched", true);
    int created = 0;
    m->OnDatabaseCreated.Add([&] { ++created; });
    // The explicit argument decides the slot here: the source still returns 2, yet the file for
    // slot 3 is opened.
    m->ReinitializeDatabase(3);
    EXPECT_EQ(created, 1);
    // Nothing committed explicitly, so the row can be in slot 2's file only because closing it did
    // so.
    EXPECT_EQ(KeysIn("2VirerovOvozOzorizuz.db"), 1);  // closing the old database committed it
    // The old store is bound to the closed database, so callers have to fetch it again after a
    // slot change. The new one starts without the key written in slot 2.
    auto second = DataBaseManager::DataBasePrefs();
    EXPECT_NE(second, first);
    EXPECT_EQ(second->DataService(), DataBaseManager::GameDataBase());
    EXPECT_FALSE(second->HasKey("IsLaunched"));
    EXPECT_TRUE(Engine::Files::Exists(temp.Str() + "/3VirerovOvozOzorizuz.db"));
}

TEST_F(ManagerTest, SaveFinishedCommitsOnceAndLaterWritesWaitForTheNextSave) {
    Engine::Event<> onSaveFinished;
    DataBaseManager::SetSaveFinishedSignal(&onSaveFinished);
    DataBaseManager::SetSaveIdSource([] { return 1; });
    auto* m = Make();
    DataBaseManager::DataBasePrefs()->WriteKey("SaveTime", std::string("now"));
    int committed = 0;
    DataBaseManager::OnDatabaseCommitted().Add([&] {
        ++committed;
        // Counted from inside the handler: a second connection already sees the row, so listeners
        // may read or copy the file at this point.
        EXPECT_EQ(KeysIn("1VirerovOvozOzorizuz.db"), 1);  // raised after the commit
    });
    onSaveFinished.Raise();
    EXPECT_EQ(committed, 1);
    EXPECT_TRUE(log.Has("[DatabaseManager]  ListenSaveFinished"));
    // Written after the commit and never saved. The disabled manager ignores the next signal and
    // destruction does not commit, so the file still holds 1 row at the end, unlike the slot
    // change above, which does commit.
    DataBaseManager::DataBasePrefs()->WriteKey("After", 1);
    m->SetEnabled(false);
    onSaveFinished.Raise();  // no longer listening
    EXPECT_EQ(committed, 1);
    runtime->DestroyImmediate(m->Owner());  // destruction commits nothing
    EXPECT_EQ(DataBaseManager::Instance(), nullptr);
    EXPECT_EQ(KeysIn("1VirerovOvozOzorizuz.db"), 1);
}

TEST_F(ManagerTest, ASecondManagerLeavesTheRegisteredStoreOpen) {
    DataBaseManager::SetSaveIdSource([] { return 1; });
    auto* first = Make();
    auto prefs = DataBaseManager::DataBasePrefs();
    // The second manager must neither replace the instance nor close the database that the first
    // one's store still uses.
    Make("second");
    EXPECT_EQ(DataBaseManager::Instance(), first);
    EXPECT_TRUE(prefs->DataService()->IsOpen());
    prefs->WriteKey("K", 1);
    EXPECT_EQ(DataBaseManager::DataBasePrefs(), prefs);
    first->CommitDatabase();
    EXPECT_EQ(KeysIn("1VirerovOvozOzorizuz.db"), 1);
}

TEST_F(ManagerTest, DesignDatabaseIsCopiedOnceAndOpenedOnce) {
    Testing::TempDir assets;
    // Assets and persistent data are separate folders here, so a file found in the persistent one
    // must have been copied there.
    Engine::Paths::SetAssetsFolder(assets.Str());
    Engine::Paths::SetDataFolder(assets.Str());
    {
        // The block closes the seeding connection before the manager copies the file.
        Engine::Sql::SQLiteConnection seed(assets.Str() + "/BalanceUltimate.db");
        seed.CreateTable(Engine::Sql::TableMapping::Get<Stock>());
    }
    DataBaseManager::SetSaveIdSource([] { return 1; });
    Make();
    auto a = DataBaseManager::BalanceDataBase();
    auto b = DataBaseManager::BalanceDataBase();
    EXPECT_EQ(a, b);
    // Two calls but one logged connection, and it is to the copy, not to the asset.
    EXPECT_EQ(log.Count("CreateConnection " + temp.Str() + "/BalanceUltimate.db"), 1);
    // The table was made only in the seeded asset, so finding it shows that the contents were
    // copied and not just an empty file created.
    EXPECT_TRUE(a->IsTableExist<Stock>());
}

// Each kind of damage: the file is set aside (never deleted), an error names both files, and the
// slot opens new with every table; the next open keeps the new slot.
TEST_F(ManagerTest, ADamagedSlotIsSetAsideAndTheSlotStartsNew) {
    // Puts another row class behind this entry. Tables are named by row class, so the third table
    // expected below is "Stock" and not "ItemRecord".
    GameTables::Register<Stock>("ItemRecord");
    DataBaseManager::SetSaveIdSource([] { return 1; });
    const std::string path = temp.Str() + "/1VirerovOvozOzorizuz.db";
    for (const Testing::DamagedSlot& damage : Testing::DamagedSlots()) {
        SCOPED_TRACE(damage.kind);
        damage.make(path);
        // Taken before the manager touches the file, to prove later that the file set aside is
        // unchanged byte for byte.
        const std::string bytes = Testing::FileBytes(path);
        log.Clear();
        auto* m = Make();
        ASSERT_TRUE(DataBaseManager::GameDataBase()) << log.Dump();
        EXPECT_EQ(log.Count(LogLevel::Error, "[DataBaseManager] The game database " + path + " is damaged"), 1)
            << log.Dump();
        EXPECT_TRUE(log.Has(LogLevel::Error, damage.reason)) << log.Dump();
        EXPECT_TRUE(log.Has(LogLevel::Error, "set aside as " + path + ".corrupt, the slot starts new"));
        EXPECT_EQ(Testing::FileBytes(path + ".corrupt"), bytes);  // kept as it was
        // exists() follows links and is false for one whose target is gone, so a link is tested
        // for separately.
        EXPECT_TRUE(std::filesystem::is_symlink(path + ".corrupt") || std::filesystem::exists(path + ".corrupt"));
        DataBaseManager::DataBasePrefs()->WriteKey("IsLaunched", true);
        m->CommitDatabase();
        const auto tables = TablesOf("1VirerovOvozOzorizuz.db");
        ASSERT_GE(tables.size(), 9u);
        EXPECT_EQ(
            std::vector<std::string>(tables.begin(), tables.begin() + 9),
            (std::vector<std::string>{"UltimateKeyValue", "SerialObject", "Stock", "CraftingData", "SmartAISaveData",
                                      "ShopHistoryData", "MatrixData", "MatrixPivot", "LevelStatisticData"}));
        EXPECT_NE(std::find(tables.begin(), tables.end(), "HealthComponent"), tables.end());
        // Opens the same slot again, this time with a valid file. The error count stays at 1, and
        // the key committed above is still there.
        m->ReinitializeDatabase(1);  // the new slot is sound: nothing more is set aside
        EXPECT_EQ(log.Count(LogLevel::Error), 1) << log.Dump();
        EXPECT_TRUE(DataBaseManager::DataBasePrefs()->HasKey("IsLaunched"));
        runtime->DestroyImmediate(m->Owner());
        // Clears both paths so the next kind of damage starts from nothing and its file again gets
        // the plain ".corrupt" name; remove_all also handles a directory.
        std::filesystem::remove_all(path + ".corrupt");
        std::filesystem::remove(path);
    }
}

// Damage found on a second visit goes beside the first, never over it.
TEST_F(ManagerTest, EachSetAsideFileKeepsItsOwnName) {
    DataBaseManager::SetSaveIdSource([] { return 1; });
    const std::string path = temp.Str() + "/1VirerovOvozOzorizuz.db";
    // The names expected in turn: the first damaged file takes the plain suffix, later ones count
    // from 2 because the earlier files are left in place.
    for (const char* aside : {".corrupt", ".corrupt-2", ".corrupt-3"}) {
        ASSERT_TRUE(Engine::Files::WriteAllText(path, std::string("not a database ") + aside));
        auto* m = Make();
        // Each round writes its own suffix into the text, so a file overwritten by a later round
        // would show the wrong one.
        EXPECT_EQ(Testing::FileBytes(path + aside), std::string("not a database ") + aside);
        // Closes the new slot's database before the next round writes over its file.
        runtime->DestroyImmediate(m->Owner());
    }
}

// Without a game database nothing claims to save: no key-value store, no file of its own, no
// commit announced.
TEST_F(ManagerTest, WithoutAGameDatabaseNothingIsSavedOrWritten) {
    DataBaseManager::SetSaveIdSource([] { return 1; });
    auto* m = Make();
    m->DropGameDatabase();
    EXPECT_EQ(DataBaseManager::DataBasePrefs(), nullptr);
    // A key-value store built without a service opens a file of this name, so its absence shows
    // that no such fallback store was made.
    EXPECT_FALSE(Engine::Files::AnythingAt(temp.Str() + "/PrefsDatabase"));
    int committed = 0;
    DataBaseManager::OnDatabaseCommitted().Add([&] { ++committed; });
    // Saving without a database logs an error and does not raise the event, so listeners are not
    // told of a save that never happened.
    m->CommitDatabase();
    EXPECT_EQ(committed, 0);
    EXPECT_TRUE(log.Has(LogLevel::Error, "[DatabaseManager] No game database is open: nothing was saved"));
}

}  // namespace
