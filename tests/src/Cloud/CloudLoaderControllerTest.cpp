/*
 * Follows the start-up's cloud loading from the fetch to the player's choice, over a device folder
 * and a scripted FakeCloud. Initializing the controller asks for a copy of each slot that has no
 * file on the device; a usable copy opens the panel and keeps IsDone false. Ok writes the waiting
 * copy into the data folder, cancel writes nothing, and both end the wait. In the other direction,
 * a database commit uploads the current slot. A cloud that is not ready is asked for nothing and
 * sent nothing.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <set>
#include <string>

#include "CloudTestSupport.h"
#include "Game/Core/DataBase/DataBaseManager.h"
#include "Game/Core/SaveSystems/SaveController.h"
#include "Packages/Cloud/CloudLoaderController.h"
#include "Packages/Cloud/CloudLoaderUIController.h"
#include "StartUpSceneContent.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneObject.h"
#include "engine/io/Files.h"
#include "engine/io/Paths.h"
#include "support/EngineFixture.h"

using namespace CloudTests;
using Game::DataBase::DataBaseManager;
using Packages::Cloud::CloudLoader;
using Packages::Cloud::CloudLoaderController;
using Packages::Cloud::CloudLoaderUIController;
using Patterns::SaveSystems::SaveController;

namespace {

std::string SlotFile(int slot) { return DataBaseManager::GetGameDataBaseName(slot); }

// One start-up over a device folder: the operation, its panel and a scripted cloud.
class CloudLoaderTest : public Testing::EngineFixture {
protected:
    CloudLoaderTest() { UseDevice("device"); }
    ~CloudLoaderTest() override {
        // The runtime owns the controller and panel, so the plain pointers in this fixture are not
        // deleted separately. It goes before the static save id and data folder are reset.
        runtime.reset();
        SaveController::SetGlobalSaveId(SaveController::NoSaveId);
        Engine::Paths::Reset();
    }

    // Has to run before Start, since the files in the persistent folder decide which slots are
    // asked for. A test may call it again to get an empty device.
    void UseDevice(const std::string& name) {
        device = temp.Str() + "/" + name;
        EXPECT_TRUE(Engine::Files::CreateDirectory(device));
        Engine::Paths::SetPersistentFolder(device);
    }
    // A new start: a fresh operation and panel over the same cloud.
    void Start() {
        // The previous operation is destroyed at once, so that it cannot react to commits or
        // answers alongside the new one. A test that destroys the controller itself must set the
        // pointer to null, or this line would use a dead object.
        if (controller) runtime->DestroyImmediate(controller->Owner());
        if (panel) runtime->DestroyImmediate(panel->Owner());
        auto* canvas = Engine::SceneObject::Create("StartUpCanvas");
        controller = Engine::SceneObject::Create("CloudLoader")->AddComponent<CloudLoaderController>();
        controller->SetBehaviour(cloud);
        // The panel is built before Initialize, because the cloud can answer during that call and
        // the offer would then come before there was a panel to show it.
        panel = Content::Scenes::StartUpSceneContent::CloudLoaderPanel(canvas, controller);
        controller->Initialize();
    }
    void OnDevice(int slot, const Bytes& bytes) {
        ASSERT_TRUE(Engine::Files::WriteAllBytes(device + "/" + SlotFile(slot), bytes));
    }
    // A file that cannot be read gives empty bytes, the same as an empty file. Comparisons
    // therefore need a non-empty expected value or a separate check that the file exists.
    Bytes DeviceFile(int slot) { return Engine::Files::ReadAllBytes(device + "/" + SlotFile(slot)).value_or(Bytes{}); }
    std::set<std::string> DeviceFiles() {
        std::set<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(device)) names.insert(entry.path().filename());
        return names;
    }
    bool PanelShown() const { return panel->IsActive(); }
    void Press(Engine::Ref<Patterns::Portable::UI::UISlot::SimpleUISlot>& slot) {
        // Stops a test from clicking a button the player could not see. The ASSERT leaves only
        // Press, so the calling test goes on to its next line.
        ASSERT_TRUE(slot && slot->Owner()->ActiveInHierarchy()) << "the button is not shown";
        slot->ButtonModule()->Click();
    }

    std::string device;
    std::shared_ptr<FakeCloud> cloud = std::make_shared<FakeCloud>();
    CloudLoaderController* controller = nullptr;
    CloudLoaderUIController* panel = nullptr;
    Bytes good = SlotBytes(temp.Str() + "/good.db");
};

}  // namespace

// A slot is asked for only when its file is absent, and the panel opens only if at least one
// answer is usable. On a first launch all four are requested in order and slot 4's copy alone is
// enough for an offer. Empty and damaged copies give none.
TEST_F(CloudLoaderTest, TheOfferFollowsTheCopiesOfMissingSlots) {
    struct Case {
        const char* what;
        std::set<int> onDevice;
        std::map<int, Bytes> copies;
        std::vector<std::string> loads;
        bool offered;
    };
    const Case cases[] = {
        {"every slot on the device", {1, 2, 3, 4}, {{2, good}}, {}, false},
        {"slot 2 missing with a copy", {1, 3, 4}, {{2, good}}, {SlotFile(2)}, true},
        {"a copy of no bytes", {1, 3, 4}, {{2, {}}}, {SlotFile(2)}, false},
        {"a damaged copy", {1, 3, 4}, {{2, Bytes(good.begin(), good.begin() + 100)}}, {SlotFile(2)}, false},
        {"a first launch", {}, {{4, good}}, {SlotFile(1), SlotFile(2), SlotFile(3), SlotFile(4)}, true},
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case has its own folder, so the files of one case cannot fill the slots of the
        // next.
        UseDevice("case" + std::to_string(++n));
        for (int slot : c.onDevice) OnDevice(slot, good);
        // The cloud is shared by all cases, so both its copies and its record of requests are
        // cleared.
        cloud->stored.clear();
        cloud->loads.clear();
        for (const auto& [slot, bytes] : c.copies) cloud->stored[SlotFile(slot)] = bytes;
        Start();
        EXPECT_EQ(cloud->loads, c.loads);
        EXPECT_EQ(PanelShown(), c.offered);
        EXPECT_EQ(controller->IsDone(), !c.offered) << "the start-up waits exactly while a copy is offered";
        // Fetched bytes are held in memory until the player accepts, so the folder holds just the
        // files the case put there.
        EXPECT_EQ(DeviceFiles().size(), c.onDevice.size()) << "a fetch writes nothing";
    }
    // The log runs over all five cases, so a single error also shows that the copy of no bytes is
    // passed over without one.
    EXPECT_EQ(log.Count(Engine::LogLevel::Error, ""), 1) << "only the damaged copy is an error";
    EXPECT_TRUE(log.Has(Engine::LogLevel::Error, "The cloud copy " + SlotFile(2)));
}

TEST_F(CloudLoaderTest, LoadWritesTheCopyIntoTheDataFolder) {
    for (int slot : {1, 3, 4}) OnDevice(slot, good);
    cloud->stored[SlotFile(2)] = good;
    Start();
    ASSERT_TRUE(PanelShown());
    Press(panel->buttonOk);
    // Byte for byte the copy from the cloud: nothing is converted on the way to the device.
    EXPECT_EQ(DeviceFile(2), good);
    EXPECT_FALSE(PanelShown());
    EXPECT_TRUE(controller->IsDone());
    // Three files were there before and slot 2 makes the fourth.
    EXPECT_EQ(DeviceFiles().size(), 4u) << "no temporary file is left";
    EXPECT_TRUE(log.Has("RetrieveAccess"));
    EXPECT_TRUE(log.Has("[CloudSavesLoader] Write data: " + SlotFile(2) + " " + std::to_string(good.size()) + " " +
                        device + "/" + SlotFile(2)));
    EXPECT_TRUE(log.Has("[CloudSavesLoader] Fetched data written. " + SlotFile(2) + " " + std::to_string(good.size())));
    EXPECT_TRUE(log.Has("RestoreAccess"));
}

TEST_F(CloudLoaderTest, CancelLeavesTheDeviceAndTheOfferReturnsAtTheNextStart) {
    for (int slot : {1, 3, 4}) OnDevice(slot, good);
    cloud->stored[SlotFile(2)] = good;
    Start();
    Press(panel->buttonCancel);
    EXPECT_FALSE(PanelShown());
    EXPECT_TRUE(controller->IsDone());
    EXPECT_EQ(DeviceFiles().size(), 3u);
    // The refusal is not remembered. Slot 2 still has no file, so the next start asks for it again
    // and shows the panel once more.
    cloud->loads.clear();
    Start();
    EXPECT_EQ(cloud->loads, (std::vector<std::string>{SlotFile(2)}));
    EXPECT_TRUE(PanelShown());
}

TEST_F(CloudLoaderTest, TheStartUpWaitsForOpenLoadsAndDropsAnswersAfterTheOperationIsGone) {
    // While hold is set, requests stay open until Answer is called, which lets the test look at
    // the state in between.
    cloud->hold = true;
    cloud->stored[SlotFile(2)] = good;
    // One slot fails to read, one has a good copy and the other two have none, so the four answers
    // differ. The failure must not keep the offer for slot 2 from appearing.
    cloud->unreadable = {SlotFile(3)};
    Start();
    EXPECT_EQ(log.Count("[CloudSavesLoader] Load Cloud Data"), 4);
    EXPECT_FALSE(controller->IsDone());
    cloud->Answer();
    EXPECT_FALSE(controller->IsDone()) << "slot 2's copy waits for the player";
    EXPECT_TRUE(PanelShown());

    cloud->loads.clear();
    Start();
    // Destroyed while the four requests of this second start are still open, since hold is still
    // set.
    runtime->DestroyImmediate(controller->Owner());
    controller = nullptr;
    cloud->Answer();  // must not reach the destroyed operation
    EXPECT_EQ(cloud->loads.size(), 4u);
}

TEST_F(CloudLoaderTest, NotSignedInAsksNothingAndUploadsNothing) {
    cloud->ready = false;
    OnDevice(1, good);
    Start();
    // Slots 2, 3 and 4 have no file, so three requests are turned down with one message each. The
    // commit further down adds the fourth.
    EXPECT_EQ(log.Count("[CloudSavesController] CloudBehaviour Not Initialized"), 3);
    EXPECT_TRUE(cloud->loads.empty());
    EXPECT_TRUE(controller->IsDone());
    SaveController::SetGlobalSaveId(1);
    // Raising the event by hand stands in for a commit, so no database has to be opened.
    DataBaseManager::OnDatabaseCommitted().Raise();
    EXPECT_TRUE(cloud->saves.empty());
    EXPECT_EQ(log.Count("[CloudSavesController] CloudBehaviour Not Initialized"), 4);
}

TEST_F(CloudLoaderTest, ACommitUploadsTheCurrentSlotOnly) {
    for (int slot = 1; slot <= 4; ++slot)
        OnDevice(slot, SlotBytes(temp.Str() + "/s.db", "slot" + std::to_string(slot)));
    Start();
    SaveController::SetGlobalSaveId(3);
    DataBaseManager::OnDatabaseCommitted().Raise();
    ASSERT_EQ(cloud->saves.size(), 1u);
    // All four slots have files, but only the one matching the global save id is sent.
    EXPECT_EQ(cloud->saves[0].first, SlotFile(3));
    EXPECT_EQ(cloud->saves[0].second, DeviceFile(3)) << "without an open connection the file is read";
    EXPECT_TRUE(
        log.Has("[CloudSavesLoader] -> SaveGameFiles " + SlotFile(3) + " " + std::to_string(DeviceFile(3).size())));

    controller->Owner()->SetActive(false);  // uploads only while enabled
    DataBaseManager::OnDatabaseCommitted().Raise();
    // Still the one save from before, so the commit raised while the controller's object was
    // inactive did not upload.
    EXPECT_EQ(cloud->saves.size(), 1u);
}

// Keys become file names below the data folder, so WriteData accepts only names it knows.
// "../escape.db" would end up in temp, one level above the device folder, which is why that place
// is checked as well.
TEST_F(CloudLoaderTest, WriteDataRefusesAnEmptyKeyAndAnUnknownName) {
    Start();
    controller->Loader()->WriteData("", good);
    EXPECT_TRUE(log.Has(Engine::LogLevel::Error, "[CloudSavesLoader] Key cant be null"));
    controller->Loader()->WriteData("../escape.db", good);
    EXPECT_TRUE(log.Has(Engine::LogLevel::Error, "../escape.db"));
    EXPECT_TRUE(DeviceFiles().empty());
    EXPECT_FALSE(Engine::Files::Exists(temp.Str() + "/escape.db"));
}
