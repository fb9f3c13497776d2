// The older scene-based path: the manager installs the stand-by back-end, so the scheduler's daily
// reminder never reaches the device.
#include <gtest/gtest.h>

#include "AppRoot/ApplicationManager.h"
#include "Architecture/EventManager/EventManager.h"
#include "Architecture/Providers/Settings/SettingsCollection.h"
#include "Services/ConcreteServices/LocalNotifications/LoadSceneAfterChoose.h"
#include "Services/ConcreteServices/LocalNotifications/LocalNotificationManager.h"
#include "Services/ConcreteServices/LocalNotifications/LocalNotificationScheduler.h"
#include "engine/core/SceneObject.h"
#include "Services/Core/ServicesManager.h"
#include "Services/Core/ServicesSettings.h"
#include "platform/Notifications/NotificationCenter.h"
#include "support/EngineFixture.h"

using namespace Services::ConcreteServices;

namespace {
// Checks the scene components of the older notification path and the listener that waits for the
// services to start. LocalNotificationManager puts a back-end into the static Behaviour, and
// LocalNotificationScheduler works through it. Both Behaviour and the default notification center
// outlive a test, so the fixture clears the first and swaps the second on the way in and out.
// LoadSceneAfterChoose is tested through the number of subscribers on the root's event bus.
class LocalNotifications : public Testing::EngineFixture {
protected:
    LocalNotifications()
        : previous(Platform::NotificationCenter::SetDefault(std::make_shared<Platform::NotificationCenter>())) {
        LocalNotificationManager::Behaviour.reset();
    }
    ~LocalNotifications() override {
        LocalNotificationManager::Behaviour.reset();
        Platform::NotificationCenter::SetDefault(previous);
    }
    std::shared_ptr<Platform::NotificationCenter> previous;
};
}  // namespace

TEST_F(LocalNotifications, SchedulerWithoutManagerOrWithTheDummySchedulesNothing) {
    // The scheduler runs before a manager exists. It has to cope with a null Behaviour and must
    // not create one.
    Engine::SceneObject::Create("Early")->AddComponent<LocalNotificationScheduler>();
    Frame();
    EXPECT_EQ(LocalNotificationManager::Behaviour, nullptr);

    Engine::SceneObject::Create("Manager")->AddComponent<LocalNotificationManager>();
    // The back-end is in place as soon as the component is added, without waiting for a frame.
    ASSERT_NE(dynamic_cast<DummyNotificationBehaviour*>(LocalNotificationManager::Behaviour.get()), nullptr);
    // This copy keeps the first back-end alive, so the second cannot get the same address and make
    // the comparison below meaningless.
    auto first = LocalNotificationManager::Behaviour;
    Engine::SceneObject::Create("Manager2")->AddComponent<LocalNotificationManager>();
    // A second manager replaces the back-end instead of keeping the existing one.
    EXPECT_NE(LocalNotificationManager::Behaviour, first);
    for (int i = 0; i < 3; ++i) Engine::SceneObject::Create("Scheduler")->AddComponent<LocalNotificationScheduler>();
    Frames(2);
    EXPECT_TRUE(Platform::NotificationCenter::Default()->Pending().empty());
    EXPECT_EQ(log.Failures(), 0);
}

TEST_F(LocalNotifications, LoadSceneAfterChooseWaitsOnTheRootsBusUntilItIsGone) {
    // Without a root there is no bus to wait on, so the component only logs a warning.
    Engine::SceneObject::Create("Orphan")->AddComponent<LoadSceneAfterChoose>();  // no root yet
    EXPECT_TRUE(log.Has(Engine::LogLevel::Warning, "[LoadSceneAfterChoose] No services manager"));

    auto services = std::make_shared<Services::Core::ServicesSettings>();
    services->Add(Services::Core::ServiceSettings("Services.Core.FinallyInitializedService", true));
    auto collection = std::make_shared<Game::GameSetups::SettingsCollection>();
    collection->SettingsList().push_back(services);
    AppRoot::ApplicationManager* root = nullptr;
    {
        Engine::Runtime::Batch batch(*runtime);
        root = Engine::SceneObject::Create("Root")->AddComponent<AppRoot::ApplicationManager>();
        root->SettingsCollection = collection;
    }
    auto& bus = root->ServicesManager()->EventManager();
    // The root and its services manager share one bus, so it does not matter through which of them
    // a listener subscribes.
    EXPECT_EQ(&bus, root->EventManager());
    // The root's own parts may already listen, so the test compares against this count rather than
    // zero.
    const int before = bus.SubscribedCount<Services::Core::ServicesInitializedEvent>();
    auto* waiting = Engine::SceneObject::Create("Start")->AddComponent<LoadSceneAfterChoose>();
    EXPECT_EQ(bus.SubscribedCount<Services::Core::ServicesInitializedEvent>(), before + 1);
    bus.PushEvent<Services::Core::ServicesInitializedEvent>();
    // Destroying the object must remove its subscription, otherwise the next event would call into
    // a destroyed component.
    runtime->DestroyImmediate(waiting->Owner());
    EXPECT_EQ(bus.SubscribedCount<Services::Core::ServicesInitializedEvent>(), before);
    bus.PushEvent<Services::Core::ServicesInitializedEvent>();
    EXPECT_EQ(log.Count(Engine::LogLevel::Exception), 0);
}
