#include <gtest/gtest.h>

#include <algorithm>

#include "DataBaseTestRows.h"
#include "Game/Core/DataBase/DataBaseManager.h"
#include "Game/Core/DataBase/DatabaseConstants.h"
#include "Game/Core/DataBase/GameTables.h"
#include "engine/core/SceneObject.h"
#include "engine/io/Files.h"

using namespace DataBaseTests;
using Engine::LogLevel;
using Game::DataBase::DataBaseManager;
using Game::DataBase::GameTables;

namespace {

class ManagerTest : public Testing::EngineFixture {
protected:
    ManagerTest() { Engine::Paths::SetPersistentFolder(temp.Str()); }
    ~ManagerTest() override {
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
    std::vector<std::string> TablesOf(const std::string& file) {
        Engine::Sql::SQLiteConnection c(temp.Str() + "/" + file);
        std::vector<std::string> names;
        auto& s = c.Prepare("select name from sqlite_master where type = 'table' order by rowid");
        while (s.Step()) names.emplace_back(s.Text(0));
        return names;
    }
    std::int64_t KeysIn(const std::string& file) {
        Engine::Sql::SQLiteConnection c(temp.Str() + "/" + file);
        return std::get<std::int64_t>(c.ExecuteScalar("select count(*) from UltimateKeyValue").value);
    }
};

TEST_F(ManagerTest, NoSlotChosenOpensSlotOneWithTheKnownGameTablesInOrder) {
    EXPECT_FALSE(GameTables::Register<Stock>("NoSuchTable"));
    // The nine game tables in creation order; the owners of the others register theirs as they land.
    std::vector<std::string> names, registered;
    for (const auto& e : GameTables::Entries()) {
        names.push_back(e.name);
        if (e.rowClass) registered.push_back(e.name);
    }
    EXPECT_EQ(names, (std::vector<std::string>{"UltimateKeyValue", "SerialObject", "ItemRecord", "CraftProcessData",
                                               "SmartAISaveData", "ShopHistoryData", "MatrixData", "MatrixPivot",
                                               "LevelStatisticData"}));
    for (const char* table : {"UltimateKeyValue", "ItemRecord", "SmartAISaveData", "ShopHistoryData"})
        EXPECT_NE(std::find(registered.begin(), registered.end(), table), registered.end()) << table;
    int pushed = 0;
    DataBaseManager::SetSerializerCreatedHandler([&] {
        ++pushed;
        EXPECT_TRUE(DataBaseManager::GameDataBase());  // the database is held before the push
    });
    Make();
    EXPECT_TRUE(log.Has(LogLevel::Error, "globalSaveId == 99"));
    EXPECT_TRUE(log.Has(LogLevel::Exception, "(DataBaseManager) globalSaveId == 99"));
    EXPECT_EQ(Game::DataBase::DatabaseConstants::GameName(), "VirerovOvozOzorizuz.db");
    EXPECT_EQ(DataBaseManager::GameDataBase()->FilePath(), temp.Str() + "/1VirerovOvozOzorizuz.db");
    EXPECT_EQ(TablesOf("1VirerovOvozOzorizuz.db"), registered);
    EXPECT_EQ(pushed, 1);
    EXPECT_EQ(DataBaseManager::GetGameDataBaseName(4), "4VirerovOvozOzorizuz.db");
}

TEST_F(ManagerTest, ReopeningASlotGivesANewKeyValueStoreOverTheNewDatabase) {
    int slot = 2;
    DataBaseManager::SetSaveIdSource([&] { return slot; });
    auto* m = Make();
    EXPECT_FALSE(log.Has("globalSaveId == 99"));
    auto first = DataBaseManager::DataBasePrefs();
    EXPECT_EQ(first, DataBaseManager::DataBasePrefs());
    first->WriteKey("IsLaunched", true);
    int created = 0;
    m->OnDatabaseCreated.Add([&] { ++created; });
    m->ReinitializeDatabase(3);
    EXPECT_EQ(created, 1);
    EXPECT_EQ(KeysIn("2VirerovOvozOzorizuz.db"), 1);  // closing the old database committed it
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
        EXPECT_EQ(KeysIn("1VirerovOvozOzorizuz.db"), 1);  // raised after the commit
    });
    onSaveFinished.Raise();
    EXPECT_EQ(committed, 1);
    EXPECT_TRUE(log.Has("[DatabaseManager]  ListenSaveFinished"));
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
    Engine::Paths::SetAssetsFolder(assets.Str());
    Engine::Paths::SetDataFolder(assets.Str());
    {
        Engine::Sql::SQLiteConnection seed(assets.Str() + "/BalanceUltimate.db");
        seed.CreateTable(Engine::Sql::TableMapping::Get<Stock>());
    }
    DataBaseManager::SetSaveIdSource([] { return 1; });
    Make();
    auto a = DataBaseManager::BalanceDataBase();
    auto b = DataBaseManager::BalanceDataBase();
    EXPECT_EQ(a, b);
    EXPECT_EQ(log.Count("CreateConnection " + temp.Str() + "/BalanceUltimate.db"), 1);
    EXPECT_TRUE(a->IsTableExist<Stock>());
}

TEST_F(ManagerTest, AnUnopenableSlotEndsCreationWithoutADatabase) {
    int pushed = 0;
    DataBaseManager::SetSerializerCreatedHandler([&] { ++pushed; });
    DataBaseManager::SetSaveIdSource([] { return 1; });
    Engine::Files::CreateDirectory(temp.Str() + "/1VirerovOvozOzorizuz.db");  // a folder in its place
    Make();
    EXPECT_EQ(DataBaseManager::GameDataBase(), nullptr);
    EXPECT_EQ(pushed, 0);
    EXPECT_EQ(log.Count(LogLevel::Exception), 1);
}

}  // namespace
