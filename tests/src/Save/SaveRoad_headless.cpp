// The save road over real slot files, frame by frame.
#include <gtest/gtest.h>

#include "CommonCode/Packages/SQLiteDatabase/UltimateKeyValue.h"
#include "SaveFixture.h"
#include "engine/io/App.h"
#include "engine/sql/SQLiteConnection.h"

using namespace SaveTests;
using Packages::SQLiteDatabase::DatabasePrefs::UltimateKeyValue;

namespace {

class SaveRoadHeadless : public SaveFixture {
protected:
    // A scene start in a slot: database, controller, the persisted model, the player.
    std::shared_ptr<TwoRecordModel> PlaySlot(int slot) {
        SaveController::SetGlobalSaveId(slot);
        OpenScene();
        auto m = std::make_shared<TwoRecordModel>();
        registry->AddModel(m);
        SpawnPlayer();
        return m;
    }
    // What another process would read from the file.
    std::string StoredText(int slot, const std::string& key) {
        Engine::Sql::SQLiteConnection c(temp.Str() + "/" + DataBaseManager::GetGameDataBaseName(slot));
        auto v = c.ExecuteScalar("select Value from UltimateKeyValue where Key = ?", {Engine::Sql::SqlValue(key)});
        if (auto* s = std::get_if<std::string>(&v.value)) return *s;
        return "<none>";
    }
};

}  // namespace

TEST_F(SaveRoadHeadless, TwoSlotsInOneRunAndAReloadSeesExactlyWhatWasCommitted) {
    auto m1 = PlaySlot(1);
    EXPECT_EQ(m1->calls, (std::vector<std::string>{"spawn", "clock"}));  // registered after the driver
    m1->spawn->Count = 11;
    m1->clock->Hours = 1.5;
    Frames(250, 0.25f);  // one autosave
    EXPECT_EQ(StoredText(1, "Game.PlayerSpawn.SpawnData").substr(0, 11), R"({"Count":11)");
    EXPECT_EQ(StoredText(1, "IsLaunched"), "True");

    // Written after the commit: not durable.
    m1->spawn->Count = 12;
    driver->SerializeAll();
    EXPECT_EQ(StoredText(1, "Game.PlayerSpawn.SpawnData").substr(0, 11), R"({"Count":11)");

    // The menu switches to slot 2 in the same run.
    Restart();
    auto m2 = PlaySlot(2);
    EXPECT_EQ(m2->spawn->Count, 0);
    m2->spawn->Count = 22;
    save->SaveAll(SaveController::GlobalSaveId());
    EXPECT_EQ(StoredText(2, "Game.PlayerSpawn.SpawnData").substr(0, 11), R"({"Count":22)");
    EXPECT_EQ(StoredText(1, "Game.PlayerSpawn.SpawnData").substr(0, 11), R"({"Count":11)");

    // A fresh start in slot 1 sees what its last commit held.
    Restart();
    auto again = PlaySlot(1);
    EXPECT_EQ(again->spawn->Count, 11);
    EXPECT_EQ(again->clock->Hours, 1.5);
    EXPECT_TRUE(SaveController::IsLaunched());
    // The slot was played before: the player start loaded it once more.
    EXPECT_EQ(again->calls, (std::vector<std::string>{"spawn", "clock", "spawn", "clock"}));
}

TEST_F(SaveRoadHeadless, ModelsRegisteredBeforeTheSlotOpensGetTheirRecordsWhenTheDriverIsBuilt) {
    auto seed = PlaySlot(3);
    seed->spawn->Count = 5;
    save->SaveAll(3);
    Restart();

    auto early = std::make_shared<TwoRecordModel>();
    registry->models.push_back(early);  // registered during start-up, before any slot is open
    SaveController::SetGlobalSaveId(3);
    OpenScene();
    EXPECT_EQ(early->spawn->Count, 5);
    EXPECT_EQ(early->stateUpdated, 1);
}

TEST_F(SaveRoadHeadless, QuittingWhilePlayingMakesThePlayDurable) {
    auto m = PlaySlot(4);
    m->spawn->Count = 40;
    Frames(10);
    Engine::App::Quit();
    EXPECT_EQ(StoredText(4, "Game.PlayerSpawn.SpawnData").substr(0, 11), R"({"Count":40)");
}
