#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "AppRoot/ApplicationManager.h"
#include "Architecture/Core/Controller/ControllersManager.h"
#include "Architecture/Core/Model/ModelManager.h"
#include "Architecture/EventManager/EventManager.h"
#include "Architecture/Providers/ResourcesProvider/ResourcesManager.h"
#include "Architecture/Providers/Settings/SettingsCollection.h"
#include "Services/Core/ServicesManagerAccess.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneObject.h"
#include "support/EngineFixture.h"

using AppRoot::ApplicationManager;
using Architecture::Core::AbstractArchitectureManager;

namespace Architecture::Common {
class SerializerManager;
}

namespace RootTest {

std::vector<std::string>* g_log = nullptr;

// A root whose seams record what they do; the driver it builds is a stand-in handle.
class TestRoot : public ApplicationManager {
public:
    std::vector<std::weak_ptr<void>> built;
    std::vector<std::shared_ptr<void>> tokens;

protected:
    void CreateEnvironment() override { g_log->push_back("environment"); }
    void CreateManagers() override { g_log->push_back("managers"); }
    void CreateServices() override {
        ApplicationManager::CreateServices();
        g_log->push_back("services");
    }
    std::shared_ptr<Architecture::Common::SerializerManager> BuildSerializerManager() override {
        auto token = std::make_shared<int>(static_cast<int>(built.size()));
        built.push_back(token);
        // never dereferenced: the test only follows which handle the root keeps
        return std::shared_ptr<Architecture::Common::SerializerManager>(
            token, reinterpret_cast<Architecture::Common::SerializerManager*>(token.get()));
    }
};

// An ordinary component: its creation hook looks at the root.
struct Probe : Engine::Component {
    void OnCreate() override {
        auto* root = ApplicationManager::Instance();
        bool ready = root && root->ResourcesManager() && root->EventManager() && root->ModelManager() &&
                     root->ControllersManager();
        g_log->push_back(std::string("probe:") + (ready ? "ready" : "missing"));
    }
};
struct EarlyProbe : Probe {
    static constexpr int ExecutionOrder = -155;
};

}  // namespace RootTest

using namespace RootTest;

class RootFixture : public Testing::EngineFixture {
protected:
    std::vector<std::string> calls;
    RootFixture() { g_log = &calls; }
    ~RootFixture() override { g_log = nullptr; }

    TestRoot* MakeRoot(const std::string& name = "Root") {
        auto* obj = Engine::SceneObject::Create(name);
        auto* root = obj->AddComponent<TestRoot>();
        return root;
    }
};

TEST_F(RootFixture, RegistriesAndStepsComeBeforeEveryOtherCreationHook) {
    {
        Engine::Runtime::Batch batch(*runtime);
        Engine::SceneObject::Create("A")->AddComponent<Probe>();
        Engine::SceneObject::Create("B")->AddComponent<EarlyProbe>();
        auto* obj = Engine::SceneObject::Create("Root");
        auto* root = obj->AddComponent<TestRoot>();
        root->SettingsCollection = std::make_shared<Game::GameSetups::SettingsCollection>();
    }
    EXPECT_EQ(calls, (std::vector<std::string>{"environment", "services", "managers", "probe:ready", "probe:ready"}));
    auto* root = ApplicationManager::Instance();
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(AbstractArchitectureManager::Instance(), root);
    EXPECT_TRUE(root->Owner()->KeepAcrossLoads());
    EXPECT_EQ(root->SerializerManager(), nullptr);
    EXPECT_NE(root->ServicesManager(), nullptr);
    // the settings collection is the first registered collection
    ASSERT_EQ(root->ResourcesManager()->Collections().size(), 1u);
    EXPECT_TRUE(log.Has(Engine::LogLevel::Info, "Add Collection SettingsCollection"));
}

TEST_F(RootFixture, EachEventSerializerCreatedLeavesOneDriverTheLatest) {
    TestRoot* root = MakeRoot();
    EXPECT_EQ(root->SerializerManager(), nullptr);
    root->EventManager()->PushEvent(AppRoot::EventSerializerCreated{});
    root->EventManager()->PushEvent<AppRoot::EventSerializerCreated>();
    ASSERT_EQ(root->built.size(), 2u);
    EXPECT_TRUE(root->built[0].expired()) << "the first driver is released";
    EXPECT_EQ(static_cast<void*>(root->SerializerManager()), root->built[1].lock().get());
    EXPECT_EQ(log.Count(Engine::LogLevel::Info, "Create Serialized"), 2);
}

TEST_F(RootFixture, DisabledRootIgnoresTheMessageAndResubscribesWhenEnabled) {
    TestRoot* root = MakeRoot();
    root->SetEnabled(false);
    root->EventManager()->PushEvent(AppRoot::EventSerializerCreated{});
    EXPECT_TRUE(root->built.empty());
    EXPECT_NO_THROW(root->SetEnabled(true));
    root->SetEnabled(false);
    EXPECT_NO_THROW(root->SetEnabled(true));
    root->EventManager()->PushEvent(AppRoot::EventSerializerCreated{});
    EXPECT_EQ(root->built.size(), 1u);
    EXPECT_EQ(root->EventManager()->SubscribedCount<AppRoot::EventSerializerCreated>(), 1);
}

TEST_F(RootFixture, SecondRootReplacesTheInstancesWithFreshRegistries) {
    TestRoot* first = MakeRoot("First");
    auto* firstBus = first->EventManager();
    TestRoot* second = MakeRoot("Second");
    EXPECT_EQ(ApplicationManager::Instance(), second);
    EXPECT_EQ(AbstractArchitectureManager::Instance(), second);
    EXPECT_NE(second->EventManager(), firstBus);
    EXPECT_EQ(first->EventManager(), firstBus);
    EXPECT_NE(second->ModelManager(), first->ModelManager());
}

TEST_F(RootFixture, TheServicesAccessPointAnswersTheCurrentRootsManager) {
    EXPECT_EQ(Services::Core::CurrentServicesManager(), nullptr) << "no root yet";
    auto make = [&](const std::string& name) {
        Engine::Runtime::Batch batch(*runtime);
        auto* root = Engine::SceneObject::Create(name)->AddComponent<TestRoot>();
        root->SettingsCollection = std::make_shared<Game::GameSetups::SettingsCollection>();
        return root;
    };
    TestRoot* first = make("First");
    ASSERT_NE(first->ServicesManager(), nullptr);
    EXPECT_EQ(Services::Core::CurrentServicesManager(), first->ServicesManager());
    TestRoot* second = make("Second");
    EXPECT_EQ(Services::Core::CurrentServicesManager(), second->ServicesManager());
    runtime->DestroyImmediate(second->Owner());
    EXPECT_EQ(Services::Core::CurrentServicesManager(), nullptr) << "the current root is gone";
}
