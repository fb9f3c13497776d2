/*
 * Checks that DataBaseManager finds BalanceUltimate.db in the configured folders and serves
 * lookups from it. The fixture redirects the paths to temporary folders, the test writes the file
 * there with plain SQLite, and then the manager component is created and used through its static
 * accessors.
 */
#include <gtest/gtest.h>

#include <sqlite3.h>

#include "DesignDatabase.h"
#include "Game/Constants/BalanceConverter.h"
#include "Game/Constants/BalanceDataService.h"
#include "Game/Core/DataBase/Classes/Food.h"
#include "Game/Core/DataBase/DataBaseManager.h"
#include "engine/core/SceneObject.h"
#include "engine/io/Paths.h"

using Game::DataBase::DataBaseManager;

namespace {

class DesignDataManager : public Testing::EngineFixture {
protected:
    DesignDataManager() { Engine::Paths::SetPersistentFolder(temp.Str()); }
    ~DesignDataManager() override {
        // The runtime goes first, so the scene objects end while the paths and the save id source
        // are still set. Both are static and would otherwise carry over into the next test.
        runtime.reset();
        DataBaseManager::SetSaveIdSource(nullptr);
        Engine::Paths::Reset();
    }
    Testing::TempDir assets;
};

// The packaged design database, built from the same SQL text the sample content uses.
TEST_F(DesignDataManager, LookupsReadThePackagedDesignDatabase) {
    Engine::Paths::SetAssetsFolder(assets.Str());
    Engine::Paths::SetDataFolder(assets.Str());
    {
        sqlite3* db = nullptr;
        ASSERT_EQ(sqlite3_open((assets.Str() + "/BalanceUltimate.db").c_str(), &db), SQLITE_OK);
        const std::string sql = Testing::DesignSchemaSql() + Testing::DesignSampleSql();
        // EXPECT rather than ASSERT, so that a failing statement still reaches the close below.
        EXPECT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK);
        sqlite3_close(db);
    }
    // Set before the component is added, so the source is in place when the manager starts.
    DataBaseManager::SetSaveIdSource([] { return 1; });
    Engine::SceneObject::Create("~DataBaseManager")->AddComponent<DataBaseManager>();

    auto service = DataBaseManager::BalanceDataService();
    ASSERT_NE(service, nullptr);
    EXPECT_EQ(service, DataBaseManager::BalanceDataService());
    EXPECT_EQ(&service->DataService(), DataBaseManager::BalanceDataBase().get());
    auto berry = service->GetUltimateRecord<Game::DataBase::Classes::Food>(
        10000001, [](const Game::DataBase::Classes::Food& f) { return f.Id() == 10000001; });
    ASSERT_NE(berry, nullptr);
    EXPECT_EQ(berry->Name(), "Berry");
    // The test itself never hands the converter a database; the name resolves once the manager is
    // up.
    EXPECT_EQ(Game::Constants::BalanceConverter::ToId("Stone"), 11000002);
}

}  // namespace
