// The save road with the game's own root: the database manager announces the slot database, the
// root builds its driver over the model registry, component models get their records when they
// register, and the save controller uses the root's current driver.
#include <gtest/gtest.h>

#include "AppRoot/ApplicationManager.h"
#include "Architecture/Core/Model/ModelMono.h"
#include "Architecture/Providers/Settings/SettingsCollection.h"
#include "SaveFixture.h"

using namespace SaveTests;

namespace {

struct SpawnMono : Architecture::Core::Model::ModelMono, IDataHandler<SpawnData> {
    std::shared_ptr<SpawnData> data;
    int countAtInitialize = -1;
    std::shared_ptr<SpawnData> Data(DataTag<SpawnData> = {}) const override { return data; }
    void InjectData(std::shared_ptr<SpawnData> d) override { data = std::move(d); }
    void StateUpdated() override {}
    void Initialize() override { countAtInitialize = data ? data->Count : -2; }
    void SaveSelf() { Serialize(); }
};
ENGINE_TYPE(SpawnMono, "SaveTests.SpawnMono");

class RootSaveRoad : public SaveFixture {
protected:
    RootSaveRoad() {
        // The game's wiring: the driver is the root's, announced on its bus.
        SaveController::SetSerializerSource(nullptr);
        DataBaseManager::SetSerializerCreatedHandler(PushOnRootBus);
    }
    SpawnMono* GameScene(int slot) {
        SaveController::SetGlobalSaveId(slot);
        SpawnMono* model = nullptr;
        {
            Engine::Runtime::Batch batch(*runtime);
            auto* root = Engine::SceneObject::Create("Root")->AddComponent<AppRoot::ApplicationManager>();
            root->SettingsCollection = std::make_shared<Game::GameSetups::SettingsCollection>();
            OpenScene();
            model = Engine::SceneObject::Create("Spawn")->AddComponent<SpawnMono>();
        }
        SpawnPlayer();
        return model;
    }
};

}  // namespace

TEST_F(RootSaveRoad, ComponentModelsSaveAndComeBackThroughTheRootsDriver) {
    auto* model = GameScene(1);
    auto* root = AppRoot::ApplicationManager::Instance();
    ASSERT_NE(root->SerializerManager(), nullptr);
    ASSERT_TRUE(model->data);
    model->data->Count = 9;
    save->SaveAll(1);

    // Reopening the slot replaces the driver; the save uses the new one.
    auto* first = root->SerializerManager();
    db->ReinitializeDatabase(1);
    EXPECT_NE(root->SerializerManager(), first);
    model->data->Count = 10;
    save->SaveAll(1);

    Restart();
    DataBaseManager::SetSerializerCreatedHandler(PushOnRootBus);
    SaveController::SetSerializerSource(nullptr);
    auto* again = GameScene(1);
    EXPECT_EQ(again->countAtInitialize, 10);  // loaded at registration, before Initialize
    EXPECT_TRUE(SaveController::IsLaunched());
}

// Each reopening of the slot database frees the previous driver: a component model writes its record
// through the root's current one (the sanitizer checks that nothing reads a freed driver).
TEST_F(RootSaveRoad, AComponentModelSavesThroughTheCurrentDriverAfterTheSlotReopened) {
    auto* model = GameScene(1);
    auto* root = AppRoot::ApplicationManager::Instance();
    for (int reopen = 0; reopen < 2; ++reopen) {
        auto* before = root->SerializerManager();
        db->ReinitializeDatabase(1);
        ASSERT_NE(root->SerializerManager(), before);
    }
    model->data->Count = 11;
    model->SaveSelf();
    const std::string stored = KeyText("Game.PlayerSpawn.SpawnData");
    EXPECT_NE(stored.find("\"Count\":11"), std::string::npos) << stored;
}
