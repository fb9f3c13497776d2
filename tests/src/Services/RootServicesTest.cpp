// The services manager as the game's root builds it: over the root's bus, settings collection and
// controller registry, with records in the preference store.
#include <gtest/gtest.h>

#include "AppRoot/ApplicationManager.h"
#include "Architecture/Providers/Settings/SettingsCollection.h"
#include "Services/Core/FinallyInitializedService.h"
#include "Services/Core/ServicesManager.h"
#include "ServicesTestSupport.h"
#include "engine/core/SceneObject.h"
#include "engine/prefs/Prefs.h"
#include "support/EngineFixture.h"

using namespace Services::Core;

namespace RootServicesTests {

struct VisitRecord {
    int visits = 0;
};

// Waits a frame, counts a visit in its record and succeeds.
class VisitingService : public AbstractService {
public:
    bool IsNecessary() const override { return true; }
    // Loads the record when the service is injected, before Initialize runs, so Initialize can use
    // it without a null check. The visit is counted on the object obtained here.
    void Inject(ServicesManager& manager, Architecture::EventManager::EventManager&) override {
        record = manager.Deserialize<VisitRecord>();
    }
    // The state changes to Initialization before the first wait, so observers see it during the
    // frame in which the service is suspended. The visit is counted only after that frame.
    Engine::Task<bool> Initialize() override {
        SetState(ServiceState::Initialization);
        co_await Engine::NextFrame{};
        ++record->visits;
        SetState(ServiceState::Success);
        co_return true;
    }
    std::shared_ptr<VisitRecord> record;
};
// A type of its own, so that the list can hold a second service with the same behaviour. It
// inherits Inject as well and so reads the same stored record.
class OtherVisitingService : public VisitingService {};

}  // namespace RootServicesTests

using namespace RootServicesTests;

ENGINE_TYPE_AS(RST_VisitRecord, VisitRecord, "RootServicesTests.VisitRecord").Field("visits", &VisitRecord::visits);
ENGINE_TYPE_AS(RST_VisitingService, VisitingService, "RootServicesTests.VisitingService").Base<AbstractService>();
ENGINE_TYPE_AS(RST_OtherVisitingService, OtherVisitingService, "RootServicesTests.OtherVisitingService")
    .Base<VisitingService>();

class RootServicesTest : public Testing::EngineFixture {
protected:
    RootServicesTest() {
        // Setting a store hands back the one in use, which the destructor restores so that records
        // written here do not reach other tests.
        previousPrefs = Engine::Prefs::SetStore(nullptr);  // a fresh in-memory store
        auto services = std::make_shared<ServicesSettings>();
        services->Add(ServiceSettings("RootServicesTests.VisitingService", true));
        services->Add(ServiceSettings("OtherVisitingService", true));  // the simple name resolves too
        // Listed after the two visiting services; the expected order in the first test relies on
        // it coming last.
        services->Add(ServiceSettings("Services.Core.FinallyInitializedService", true));
        collection->SettingsList().push_back(services);
    }
    ~RootServicesTest() override { Engine::Prefs::SetStore(previousPrefs); }

    // Creates the root inside a batch. Without it the component's hooks would run during
    // AddComponent, before SettingsCollection is assigned. The batch ends on return, so callers
    // can ask for the services manager at once.
    AppRoot::ApplicationManager* Boot() {
        Engine::Runtime::Batch batch(*runtime);  // hooks run once the builder has set the fields
        auto* root = Engine::SceneObject::Create("Root")->AddComponent<AppRoot::ApplicationManager>();
        root->SettingsCollection = collection;
        return root;
    }

    std::shared_ptr<Game::GameSetups::SettingsCollection> collection =
        std::make_shared<Game::GameSetups::SettingsCollection>();
    std::shared_ptr<Engine::PrefsStore> previousPrefs;
};

TEST_F(RootServicesTest, RootBuiltManagerRunsItsServicesAndAnnouncesTheEndOnTheBus) {
    // Stored before Boot, because the services read the record while the manager is being built.
    Engine::Prefs::SetString("RootServicesTests.VisitRecord", "{\"visits\":4}");
    auto* root = Boot();
    ServicesManager* manager = root->ServicesManager();
    ASSERT_NE(manager, nullptr);
    EXPECT_EQ(&manager->EventManager(), root->EventManager());
    EXPECT_EQ(ServicesManager::CurrentInstance(), manager);
    ASSERT_EQ(manager->Services().size(), 3u);
    EXPECT_TRUE(log.Has(Engine::LogLevel::Error, "Not Service Controllers Setup"));  // no candidates asset

    // The start-up sequencer subscribes after the root's creation; the run has not finished yet.
    auto recorder = ServicesTests::BusRecorder::On(*root->EventManager());
    EXPECT_FALSE(manager->Run().IsDone());
    // The services run one after the other and each visiting one waits a frame, so a single frame
    // would not be enough.
    Frames(3);
    EXPECT_TRUE(manager->Run().IsDone());
    EXPECT_EQ(recorder->initializedEvents, 1);
    // The list opens with VisitingService already at 2, because its first check was raised before
    // the recorder subscribed.
    EXPECT_EQ(recorder->order,
              (std::vector<std::string>{"check:VisitingService:2", "check:OtherVisitingService:1",
                                        "check:OtherVisitingService:2", "check:FinallyInitializedService:1",
                                        "initialized", "check:FinallyInitializedService:2"}));
    EXPECT_EQ(ServicesManager::ServiceInitializationData(), (ServicesInitializationData{3, 3, 3}));
    // Each service read the stored record and it was written back after the steps.
    EXPECT_EQ(Engine::Prefs::GetString("RootServicesTests.VisitRecord"), "{\"visits\":5}");
}

TEST_F(RootServicesTest, ADamagedStoredRecordIsLoggedAndTheServiceStartsFromADefaultOne) {
    // The JSON is cut off after the colon, so it cannot be parsed.
    Engine::Prefs::SetString("RootServicesTests.VisitRecord", "{\"visits\":");
    auto* root = Boot();
    ServicesManager* manager = root->ServicesManager();
    ASSERT_NE(manager, nullptr);
    // Checked before any frame is pumped: the record is read while the manager is built, not
    // during the later run.
    EXPECT_TRUE(log.Has(Engine::LogLevel::Error,
                        "[ServicesManager] Stored record RootServicesTests.VisitRecord is unreadable"));
    Frames(3);
    EXPECT_TRUE(manager->Run().IsDone());
    // Counting starts from the default 0, so one visit gives 1, and the write-back replaces the
    // damaged text.
    EXPECT_EQ(Engine::Prefs::GetString("RootServicesTests.VisitRecord"), "{\"visits\":1}");
}
