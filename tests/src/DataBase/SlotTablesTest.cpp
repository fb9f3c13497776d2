// Rows of the game tables registered so far, through a slot database the manager sets up: written,
// committed and read back from the file.
#include <gtest/gtest.h>

#include "Game/Core/DataBase/DataBaseManager.h"
#include "Game/Creatures/SmartAI/SmartAISaveData.h"
#include "Game/Shop/ShopHistoryData.h"
#include "engine/io/Paths.h"
#include "engine/sql/SQLiteConnection.h"
#include "support/EngineFixture.h"

namespace {

using Game::DataBase::DataBaseManager;
using Game::Environment::SmartAI::SmartAISaveData;

// Points the engine at a temporary folder and fixes the save id before a manager exists, because
// the manager opens its database as soon as it is created.
class SlotTablesTest : public Testing::EngineFixture {
protected:
    SlotTablesTest() {
        Engine::Paths::SetPersistentFolder(temp.Str());
        // The id 2 is the leading digit of the database file name used further down.
        DataBaseManager::SetSaveIdSource([] { return 2; });
    }
    ~SlotTablesTest() override {
        // The runtime goes first, so its scene objects are destroyed while the save id source and
        // the folder are still set.
        runtime.reset();
        DataBaseManager::SetSaveIdSource(nullptr);
        Engine::Paths::Reset();
    }
    // The slot database the manager opens at creation.
    std::shared_ptr<DataBaseManager::DataService> Open() {
        Engine::SceneObject::Create("~DataBaseManager")->AddComponent<DataBaseManager>();
        return DataBaseManager::GameDataBase();
    }
};

TEST_F(SlotTablesTest, PurchaseHistoryAndCreatureRowsSurviveAReopen) {
    {
        auto db = Open();
        ASSERT_TRUE(db);
        auto bought = std::make_shared<ShopHistoryData>();
        bought->ShopId = 1001;
        bought->TransactionsCount = 1;
        bought->TransactionTime = Engine::DateTime(2024, 5, 1, 10, 20, 30);
        db->WriteSingle(bought, true);
        auto again = std::make_shared<ShopHistoryData>(*bought);  // the same entry: replaces the row
        again->TransactionsCount = 2;
        db->WriteSingle(again, true);
        auto creature = std::make_shared<SmartAISaveData>();
        creature->HandlerId = 7;
        creature->SourceName = "Wolf";
        // The position is stored as text; globalPosition at the end of the test turns it back into
        // the vector (1, 2, 3).
        creature->Position = SmartAISaveData::VectorText({1, 2, 3});
        db->WriteSingle(creature, true);
        db->CommitTransactions();
        // The manager is destroyed before the connection is closed. The shared pointer db keeps
        // the service alive for the call that follows.
        runtime->DestroyImmediate(Engine::Runtime::Current().FindObjectOfType<DataBaseManager>()->Owner());
        db->CloseConnection();
    }
    {
        // A plain connection shows the columns as stored, with the time as text.
        Engine::Sql::SQLiteConnection raw(temp.Str() + "/2VirerovOvozOzorizuz.db");
        auto& s = raw.Prepare("select TransactionsCount, TransactionTime from ShopHistoryData where ShopId = 1001");
        ASSERT_TRUE(s.Step());
        EXPECT_EQ(s.Int64(0), 2);
        EXPECT_EQ(s.Text(1), "2024-05-01 10:20:30");
        // No second row means that the second write replaced the first one.
        EXPECT_FALSE(s.Step()) << "one row per shop item";
    }
    // A new service opened by file name has no cached rows, so what it returns was read from the
    // file.
    auto db = std::make_shared<DataBaseManager::DataService>("2VirerovOvozOzorizuz.db");
    auto row = db->GetRecord<ShopHistoryData>([](const ShopHistoryData& r) { return r.ShopId == 1001; });
    ASSERT_TRUE(row);
    EXPECT_EQ(row->TransactionsCount, 2);
    EXPECT_EQ(row->TransactionTime, Engine::DateTime(2024, 5, 1, 10, 20, 30));
    auto creature = db->GetRecord<SmartAISaveData>([](const SmartAISaveData& r) { return r.HandlerId == 7; });
    ASSERT_TRUE(creature);
    EXPECT_EQ(creature->SourceName, "Wolf");
    EXPECT_EQ(creature->globalPosition(), Engine::Vector3(1, 2, 3));
}

}  // namespace
