// The whole start-up from "FirstScene" to the menu, and Play from the menu to "GameScene".
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "AppRoot/ApplicationManager.h"
#include "Architecture/Core/Controller/ControllersManager.h"
#include "AssetsManagement/UI/UpdateDataUIController.h"
#include "CodeLinked/ApplicationLoaders/MainMenuUIController.h"
#include "CodeLinked/ApplicationLoaders/PrivacyPolicyUIController.h"
#include "CodeLinked/ApplicationLoaders/ProjectManager.h"
#include "CodeLinked/ApplicationLoaders/ServerChooseUIController.h"
#include "CodeLinked/ApplicationLoaders/ServerManager.h"
#include "CodeLinked/Optimization/FramesCounterUIController.h"
#include "CodeLinked/Optimization/PostProcessManager.h"
#include "CodeLinked/Optimization/ResolutionManager.h"
#include "CommonCode/Portable/UI/Buttons/GameButton.h"
#include "CommonCode/Portable/UI/UISlot/TextUIModule.h"
#include "Game/Core/SaveSystems/SaveController.h"
#include "Packages/Ads/AdvertiseCaller.h"
#include "Services/ConcreteServices/Advertisement/AdvertisementManager.h"
#include "Services/Core/ServicesManager.h"
#include "Services/ConcreteServices/Advertisement/DummyAdvertiseBehaviour.h"
#include "Packages/Cloud/CloudLoaderController.h"
#include "Packages/Cloud/CloudLoaderUIController.h"
#include "SceneFlowContent.h"
#include "Services/ConcreteServices/Internet/CheckInternetController.h"
#include "StartUpSceneContent.h"
#include "platform/Analytics/CustomAnalyticsRecorder.h"
#include "Wrappers/Login/LoginUIController.h"
#include "engine/bundles/BundleRequest.h"
#include "engine/core/Runtime.h"
#include "engine/device/SystemInfo.h"
#include "engine/io/App.h"
#include "engine/io/Paths.h"
#include "engine/prefs/Prefs.h"
#include "engine/render/RenderPipeline.h"
#include "engine/resources/Resources.h"
#include "engine/scenes/SceneManager.h"
#include "engine/web/FakeTransport.h"
#include "platform/SavedGames/ScriptedSavedGames.h"
#include "platform/Storage/ScriptedFreeSpaceProbe.h"
#include "support/StartUpFixture.h"

using namespace CodeLinked::ApplicationLoaders;
using Patterns::SaveSystems::SaveController;

namespace {
// The ads back-end without an SDK, counting its requests.
class CountingAds : public Services::ConcreteServices::Advertisement::DummyAdvertiseBehaviour {
public:
    // The counter is held by reference, so the variable behind it must outlive the requests made
    // through this object.
    explicit CountingAds(int& count) : count_(count) {}
    Engine::Task<Services::Core::Callback<Services::ConcreteServices::Advertisement::AdsData>> Request(
        std::string placementId) override {
        // Counting comes before the hand-over, so a request is counted whatever the base class
        // answers. The reply itself is the base class's own.
        ++count_;
        return DummyAdvertiseBehaviour::Request(std::move(placementId));
    }

private:
    int& count_;
};
}  // namespace

namespace {
// The inner quotes belong to the reply body, which makes it a JSON string and not bare text.
constexpr const char* kDate = "\"2024-05-01T12:00:00.0000000Z\"";

// Searches the current runtime at the moment of the call. An object that belongs to a scene has to
// be looked up after that scene has loaded, as the test does for the menu once MenuScene is there.
template <class T>
T* Find() {
    return Engine::Runtime::Current().FindObjectOfType<T>();
}
}  // namespace

// The base is Testing::StartUpFixture, not the StartUpTest::StartUpFixture that the sequencer
// tests use. This class adds what a run over the real scene content changes for the whole process:
// data folder, application version, bundle cache and device profile.
class FirstSceneTest : public Testing::StartUpFixture {
protected:
    FirstSceneTest() {
        savedData = Engine::Paths::DataFolder();
        // The bundle cache is static, so it is emptied here and again in the destructor. A bundle
        // loaded by one test then cannot decide how the next one loads its content.
        Engine::BundleRequest::ClearCache();
        previousVersion = Engine::App::Version();
        // The version must not be below the minimum in the reply set next: 1.2.3 against 1.0.0.
        Engine::App::SetVersion("1.2.3");
        fake->Set(Content::Scenes::StartUpSceneContent::VersionListUrl,
                  Engine::FakeReply::Ok(R"({"items":[{"key":"minversionandroid","value":"1.0.0"}]})"));
    }
    // Puts the global state back after the test body, even when an ASSERT has left the body early.
    // The device profile is reset here too, although only one of the tests sets it.
    ~FirstSceneTest() override {
        Engine::App::SetVersion(previousVersion);
        Engine::BundleRequest::ClearCache();
        Engine::Paths::SetDataFolder(savedData);
        Engine::SystemInfo::ResetProfile();
    }

    std::string savedData, previousVersion;
};

// Walks the gates in order: storage, content, sign-in and internet, slot, consent. At the storage,
// internet, slot and consent gates it first lets frames pass to show that the run really waits,
// then does the one thing that opens the gate.
TEST_F(FirstSceneTest, StartUpPassesEveryGateAfterItsRetryAndPlayOpensTheGame) {
    Engine::DeviceProfile device;  // a middle device: post-processing and automatic resolution off
    device.graphicsDeviceType = Engine::GraphicsDeviceType::OpenGLES3;
    device.systemMemorySize = 2048;
    Engine::SystemInfo::SetProfile(device);
    // The gate needs 1048576 bytes, so 1048575 is the largest value that still holds the run.
    probe->SetFreeBytes(1048575);  // one byte short of the storage gate
    // The queued reply is used up first and the standing one set below answers from then on. The
    // first time check therefore fails and the retry succeeds.
    fake->Queue(Content::Scenes::StartUpSceneContent::TimeUrl,
                Engine::FakeReply::NetworkError("Cannot connect to destination host"));
    fake->Set(Content::Scenes::StartUpSceneContent::TimeUrl, Engine::FakeReply::Ok(kDate));
    ASSERT_TRUE(scenes->LoadScene("FirstScene"));
    Frame();
    auto* pm = Find<ProjectManager>();
    ASSERT_NE(pm, nullptr);
    int completed = 0;
    // Added before the first gate opens, so a completion that came too early or twice would show
    // in the count.
    pm->OnComplete.AddListener([&] { ++completed; });

    // Storage: the warning stays until there is space.
    for (int i = 0; i < 20; ++i) Frame(0.05f);
    // Twenty frames of 0.05 make one second, and the second step has still not been logged.
    EXPECT_FALSE(log.Has("[PM] 2  _connectController"));
    EXPECT_EQ(pm->_errorCanvas->Title(), "Disk Space");
    // Exactly 1 MB is enough: the limit itself passes.
    probe->SetFreeBytes(1048576);

    // Content from the packaged assets, then the sign-in gate waits for the player.
    ASSERT_TRUE(RunUntil([&] { return log.Has("[PM] 2  _connectController"); }));
    auto* login = Find<Wrappers::Login::LoginUIController>();
    ASSERT_TRUE(login->_panel->ActiveSelf());

    // The internet gate failed its first check: it waits for the player's retry.
    auto* root = AppRoot::ApplicationManager::Instance();
    auto* internet =
        root->ControllersManager()->GetController<Services::ConcreteServices::Internet::CheckInternetController>();
    ASSERT_NE(internet, nullptr);
    // Five simulated seconds go by without a retry. The services stay uninitialized, which shows
    // that the failed check does not repeat itself into a success.
    for (int i = 0; i < 100; ++i) Frame(0.05f);
    EXPECT_FALSE(pm->IsServicesInitialized);
    internet->Retry();

    // The retry and this click are both needed, because the run gets to the slot step only with
    // the services ready and the player signed in.
    login->_incognitoButton->Click();
    ASSERT_TRUE(RunUntil([&] { return log.Has("[PM] 4 ServerManager"); }));
    EXPECT_FALSE(login->_panel->ActiveSelf());

    // The slot chooser: four servers with their names; slot 3 chosen.
    auto* chooser = Find<ServerChooseUIController>();
    // The handlers count from 0 and the slots from 1, so handlers[2] is slot 3.
    ASSERT_EQ(chooser->handlers.size(), 4u);
    EXPECT_TRUE(chooser->IsActive());
    auto* third =
        chooser->handlers[2]->Owner()->GetComponentInChildren<Patterns::Portable::UI::Buttons::GameButton>(true);
    // The state marks the chosen slot. Slot 1 is chosen at first, and the click below moves the
    // choice to slot 3.
    EXPECT_FALSE(third->GetState());
    EXPECT_TRUE(chooser->handlers[0]
                    ->Owner()
                    ->GetComponentInChildren<Patterns::Portable::UI::Buttons::GameButton>(true)
                    ->GetState());
    EXPECT_EQ(chooser->handlers[2]
                  ->Owner()
                  ->GetComponentInChildren<Patterns::Portable::UI::UISlot::TextUIModule>(true)
                  ->Owner()
                  ->GetComponent<Engine::Text>()
                  ->GetText(),
              "RU SERVER");
    for (int i = 0; i < 10; ++i) Frame(0.05f);
    EXPECT_FALSE(log.Has("[PM] 4 _privacyController"));
    // Choosing a slot only stores the preference. The server manager stays uninitialized until the
    // connect button commits the choice.
    third->button->Click();
    EXPECT_TRUE(third->GetState());
    EXPECT_EQ(Engine::Prefs::GetInt("DEFAULT_SERVER"), 3);
    EXPECT_FALSE(ServerManager::IsInited());
    // No frame runs between this click and the checks after it, so the save id, the server manager
    // and the panel must all change within the click.
    chooser->connectButton->Click();
    EXPECT_EQ(SaveController::GlobalSaveId(), 3);
    EXPECT_TRUE(ServerManager::IsInited());
    EXPECT_FALSE(chooser->IsActive());

    // Privacy: asked once, stored on closing.
    ASSERT_TRUE(RunUntil([&] { return log.Has("[PM] 4 _privacyController"); }));
    auto* privacy = Find<PrivacyPolicyUIController>();
    ASSERT_TRUE(privacy->IsActive());
    // Half a second with the panel open must not complete the start-up.
    for (int i = 0; i < 10; ++i) Frame(0.05f);
    EXPECT_EQ(completed, 0);
    privacy->CloseButton->Click();
    EXPECT_EQ(Engine::Prefs::GetString("PRIVACY_POLICY"), "y");

    ASSERT_TRUE(RunUntil([&] { return Loaded("MenuScene"); }));
    EXPECT_EQ(completed, 1);

    auto* menu = Find<MainMenuUIController>();
    ASSERT_NE(menu, nullptr);
    int ads = 0;
    // The engine's analytics records every event whatever the app back-end's connection.
    auto engineAnalytics = std::make_shared<Platform::CustomAnalyticsRecorder>();
    // The recorder has to be in place before Play is pressed, or the event of that click would go
    // to the previous one. SetCurrent hands back the recorder it replaces, which is put back once
    // the events are counted.
    auto previousAnalytics = Platform::CustomAnalyticsRecorder::SetCurrent(engineAnalytics);
    // Counts the ads the menu asks the ads service for.
    auto counting = std::make_shared<CountingAds>(ads);
    // The counting back-end is installed before the click, so that a request made by Play reaches
    // the counter.
    if (auto* root = AppRoot::ApplicationManager::Instance(); root && root->ServicesManager())
        if (auto service =
                root->ServicesManager()->GetService<Services::ConcreteServices::Advertisement::AdvertisementManager>())
            service->SetBehaviour(counting);
    menu->_play->Click();
    // Waits for both halves of the change, since the game scene may be loaded while the menu is
    // still there.
    ASSERT_TRUE(RunUntil([&] { return Loaded("GameScene") && !Loaded("MenuScene"); }));
    int screens = 0;
    // Adds 1 for an event that matches in full: name "Screen" with the single parameter Menu =
    // "Play". The size is tested before the first parameter is read, so an event without
    // parameters is skipped and not indexed.
    for (const auto& e : engineAnalytics->Events())
        screens += e.name == "Screen" && e.parameters.size() == 1 && e.parameters[0].first == "Menu" &&
                   std::get<std::string>(e.parameters[0].second) == "Play";
    Platform::CustomAnalyticsRecorder::SetCurrent(previousAnalytics);
    EXPECT_EQ(screens, 1);
    EXPECT_EQ(ads, 0);  // a new slot: no advertisement

    // The game scene follows the settings the first scene applied; the label shows the frame rate.
    Frames(3);
    auto* effects = Find<CodeLinked::Optimization::PostProcessManager>();
    ASSERT_NE(effects, nullptr);
    // Off because of the device profile set at the top of the test, which has 2048 MB of memory.
    EXPECT_FALSE(effects->_globalGameEffects->Enabled());
    EXPECT_FALSE(Find<CodeLinked::Optimization::ResolutionManager>()->IsEnabled());
    EXPECT_EQ(Engine::RenderPipeline::QualityLevel(), 2);
    // rfind with position 0 can match only at the start, so a result of 0 means that the label
    // begins with "FPS ".
    EXPECT_EQ(Find<CodeLinked::Optimization::FramesCounterUIController>()->display->GetText().rfind("FPS ", 0), 0u);
}

// The cloud is ready and holds a save, yet an incognito player must cause no call to it. The cloud
// operation still has to report itself done, because the run waits for it before the slot step.
TEST_F(FirstSceneTest, AnIncognitoStartUpAsksTheCloudNothingAndPassesItsOperation) {
    // 1 << 30 bytes is 1024 times the limit, so the storage gate opens at once.
    probe->SetFreeBytes(1 << 30);
    fake->Set(Content::Scenes::StartUpSceneContent::TimeUrl, Engine::FakeReply::Ok(kDate));
    auto cloud = std::make_shared<Platform::ScriptedSavedGames>();
    cloud->Ready = true;  // the cloud service follows the sign-in service, not the platform's state
    // With an entry to fetch, the empty call list checked below means that nobody asked, not that
    // there was nothing to get.
    cloud->Stored["2VirerovOvozOzorizuz.db"] = {1, 2, 3};
    const auto previousCloud = Platform::SavedGamesPlatform::SetCurrent(cloud);

    ASSERT_TRUE(scenes->LoadScene("FirstScene"));
    Frame();
    // No internet retry is needed in this test, since the time request succeeds from the start.
    Find<Wrappers::Login::LoginUIController>()->_incognitoButton->Click();
    ASSERT_TRUE(RunUntil([&] { return log.Has("[PM] 4 ServerManager"); }));
    // One message for each of the four slots.
    EXPECT_EQ(log.Count("[CloudSavesController] CloudBehaviour Not Initialized"), 4)
        << "every slot is missing on a first launch";
    EXPECT_TRUE(cloud->Calls.empty());
    auto* operation = Find<Packages::Cloud::CloudLoaderController>();
    ASSERT_NE(operation, nullptr);
    EXPECT_TRUE(operation->IsDone());
    EXPECT_FALSE(Find<Packages::Cloud::CloudLoaderUIController>()->IsActive());

    EXPECT_TRUE(FirstSlotToTheMenu());
    Platform::SavedGamesPlatform::SetCurrent(previousCloud);
}
