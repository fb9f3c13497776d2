#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "Game/Core/DataBase/DataBaseManager.h"
#include "Packages/Cloud/CloudLoaderController.h"
#include "engine/core/SceneObject.h"
#include "engine/io/Files.h"
#include "engine/io/Paths.h"
#include "platform/SavedGames/ScriptedSavedGames.h"
#include "support/EngineFixture.h"

using Packages::Cloud::CloudLoaderController;

namespace {

std::string SlotFile(int slot) { return Game::DataBase::DataBaseManager::GetGameDataBaseName(slot); }

class CloudLoaderTest : public Testing::EngineFixture {
protected:
    CloudLoaderTest() {
        Engine::Paths::SetPersistentFolder(temp.Str());
        cloud->Ready = true;
        previous = Platform::SavedGamesPlatform::SetCurrent(cloud);
        controller = Engine::SceneObject::Create("CloudLoader")->AddComponent<CloudLoaderController>();
    }
    ~CloudLoaderTest() override { Platform::SavedGamesPlatform::SetCurrent(previous); }

    void OnDevice(int slot) { ASSERT_TRUE(Engine::Files::WriteAllText(temp.Str() + "/" + SlotFile(slot), "db")); }

    std::shared_ptr<Platform::ScriptedSavedGames> cloud = std::make_shared<Platform::ScriptedSavedGames>();
    std::shared_ptr<Platform::ISavedGamesClient> previous;
    CloudLoaderController* controller = nullptr;
};

}  // namespace

TEST_F(CloudLoaderTest, DescribesTheFourSlotsByTheirDatabaseFiles) {
    OnDevice(1);
    OnDevice(3);
    EXPECT_FALSE(controller->IsDone()) << "not started";
    controller->Initialize();
    const auto& slots = controller->SaveMetaData();
    ASSERT_EQ(slots.size(), 4u);
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(slots[i].Id, i + 1);
        ASSERT_EQ(slots[i].Files.size(), 1u);
        EXPECT_EQ(slots[i].Files[0].Name, SlotFile(i + 1));
        EXPECT_EQ(slots[i].Files[0].Path, temp.Str() + "/" + SlotFile(i + 1));
        EXPECT_EQ(slots[i].HaveToLoad, i == 1 || i == 3) << i;
    }
    EXPECT_EQ(cloud->LoadRequests, (std::vector<std::string>{SlotFile(2), SlotFile(4)}));
    EXPECT_TRUE(controller->IsDone()) << "nothing stored: answered at once";
    EXPECT_TRUE(controller->FetchedData().empty()) << "copies of no bytes are not offered";
}

TEST_F(CloudLoaderTest, EverySlotOnTheDeviceAsksNothing) {
    for (int slot = 1; slot <= 4; ++slot) OnDevice(slot);
    controller->Initialize();
    EXPECT_TRUE(cloud->LoadRequests.empty());
    EXPECT_TRUE(controller->IsDone());
}

TEST_F(CloudLoaderTest, NotSignedInOnlyLogsAndIsDoneAtOnce) {
    cloud->Ready = false;
    OnDevice(1);
    controller->Initialize();
    EXPECT_EQ(log.Count("[CloudSavesController] CloudBehaviour Not Initialized"), 3);
    EXPECT_TRUE(cloud->LoadRequests.empty());
    EXPECT_TRUE(controller->IsDone());
}

TEST_F(CloudLoaderTest, IsDoneWaitsForASlowFetch) {
    cloud->AnswerAtOnce = false;
    cloud->Stored[SlotFile(2)] = {1, 2, 3};
    cloud->FailToOpen = {SlotFile(3)};
    controller->Initialize();
    EXPECT_EQ(log.Count("[CloudSavesLoader] Load Cloud Data"), 4);
    for (int i = 0; i < 5; ++i) {
        Frame();
        EXPECT_FALSE(controller->IsDone());
    }
    EXPECT_EQ(cloud->CompleteLoads(3), 3);  // slots 1 to 3
    EXPECT_FALSE(controller->IsDone());
    EXPECT_EQ(controller->OpenRequests(), 1);
    cloud->CompleteLoads();
    EXPECT_TRUE(controller->IsDone());
    ASSERT_EQ(controller->FetchedData().size(), 1u);
    EXPECT_EQ(controller->FetchedData().at(SlotFile(2)), (Platform::SavedGameBytes{1, 2, 3}));
    // Nothing is written to the device here.
    EXPECT_FALSE(Engine::Files::Exists(temp.Str() + "/" + SlotFile(2)));
}

TEST_F(CloudLoaderTest, AnAnswerAfterTheOperationIsGoneIsDropped) {
    cloud->AnswerAtOnce = false;
    cloud->Stored[SlotFile(1)] = {7};
    controller->Initialize();
    runtime->DestroyImmediate(controller->Owner());
    EXPECT_EQ(cloud->CompleteLoads(), 4);
}
