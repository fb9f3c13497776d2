// The older scene-based path: the manager installs the stand-by back-end, so the scheduler's daily
// reminder never reaches the device.
#include <gtest/gtest.h>

#include "Services/ConcreteServices/LocalNotifications/LocalNotificationManager.h"
#include "Services/ConcreteServices/LocalNotifications/LocalNotificationScheduler.h"
#include "engine/core/SceneObject.h"
#include "platform/Notifications/NotificationCenter.h"
#include "support/EngineFixture.h"

using namespace Services::ConcreteServices;

namespace {
class LocalNotifications : public Testing::EngineFixture {
protected:
    LocalNotifications() : previous(Platform::NotificationCenter::SetDefault(std::make_shared<Platform::NotificationCenter>())) {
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
    Engine::SceneObject::Create("Early")->AddComponent<LocalNotificationScheduler>();
    Frame();
    EXPECT_EQ(LocalNotificationManager::Behaviour, nullptr);

    Engine::SceneObject::Create("Manager")->AddComponent<LocalNotificationManager>();
    ASSERT_NE(dynamic_cast<DummyNotificationBehaviour*>(LocalNotificationManager::Behaviour.get()), nullptr);
    auto first = LocalNotificationManager::Behaviour;
    Engine::SceneObject::Create("Manager2")->AddComponent<LocalNotificationManager>();
    EXPECT_NE(LocalNotificationManager::Behaviour, first);
    for (int i = 0; i < 3; ++i) Engine::SceneObject::Create("Scheduler")->AddComponent<LocalNotificationScheduler>();
    Frames(2);
    EXPECT_TRUE(Platform::NotificationCenter::Default()->Pending().empty());
    EXPECT_EQ(log.Failures(), 0);
}
