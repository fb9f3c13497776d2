// The notification service over its settings: start-up through a services manager, the stand-by
// answers before and without settings, and a failing back-end.
#include <gtest/gtest.h>

#include <memory>

#include "Services/ConcreteServices/Notifications/AndroidNotificationsBehaviour.h"
#include "Services/ConcreteServices/Notifications/NotificationChannelConfig.h"
#include "Services/ConcreteServices/Notifications/NotificationService.h"
#include "Services/Core/ServicesManager.h"
#include "platform/Notifications/NotificationCenter.h"
#include "src/Services/ServicesTestSupport.h"
#include "support/EngineFixture.h"

using namespace Services::ConcreteServices;
using Services::Core::ServiceState;

namespace {
// Runs the notification service both through a real ServicesManager and on its own, and checks
// which back-end answers its calls. Start builds a services list with one entry, lets the manager
// bring it up over a few frames and returns the service. Until a service has started with a usable
// back-end, a stand-by answers: sends give -1 and channels are not kept. A back-end that throws
// during start-up makes the service fail but is not replaced.
struct NoControllers : Services::Core::AbstractServiceControllersSettings {
    std::vector<const Engine::TypeInfo*> ServiceControllerTypes() const override { return {}; }
};

class ThrowingBackend : public DummyNotificationService {
public:
    // Throws from the call itself instead of returning a failed task, so the service has to guard
    // the call as well as the result.
    Engine::Task<void> Initialize() override { throw std::runtime_error("no notification manager"); }
};

class NotificationServiceTest : public Testing::EngineFixture {
protected:
    NotificationServiceTest() : center(std::make_shared<Platform::NotificationCenter>()) {}

    // Runs the start-up of a services list holding the notification service and answers it.
    std::shared_ptr<NotificationService> Start(std::shared_ptr<NotificationServiceSettings> settings) {
        Services::Core::ServiceSettings entry("Services.ConcreteServices.NotificationService", true);
        // With null settings the entry is still added, so the service is created and then fails
        // for lack of settings.
        if (settings) entry.AddSetting(settings);
        harness.settings.Add(std::move(entry));
        // Gives the collection a controllers list that is empty, so no controllers take part in
        // the start-up.
        harness.collection->SettingsList().push_back(std::make_shared<NoControllers>());
        // The entry and the collection must be complete before this point, since the manager works
        // from them.
        manager = std::make_unique<Services::Core::ServicesManager>(
            *harness.bus, harness.collection.get(), harness.controllers,
            std::make_shared<ServicesTests::MemorySerializer>());
        // Start-up is spread over frames, and without them the returned service would not have
        // reached its final state.
        Frames(3);
        return manager->GetService<NotificationService>();
    }

    static NotificationParams Reminder() {
        NotificationParams n;
        n.Title = "Daily reward!";
        n.FireTime = Engine::DateTime::Now().AddSeconds(60);
        return n;
    }

    std::shared_ptr<Platform::NotificationCenter> center;
    ServicesTests::ServicesHarness harness;
    // Declared after harness so that it is destroyed first, while the bus and the controllers it
    // was given still exist.
    std::unique_ptr<Services::Core::ServicesManager> manager;
};
}  // namespace

TEST_F(NotificationServiceTest, StartsWithTheBackEndOfItsSettings) {
    auto backend = std::make_shared<AndroidNotificationsBehaviour>(center);
    auto service = Start(std::make_shared<NotificationServiceSettings>(backend));
    ASSERT_NE(service, nullptr);
    EXPECT_EQ(service->State(), ServiceState::Success);
    EXPECT_FALSE(service->IsNecessary());
    EXPECT_EQ(service->Backend(), backend);
    service->Create("General", NotificationChannelConfig("General"));
    EXPECT_TRUE(service->HasChannel("General"));
    const int id = service->Send("General", Reminder());
    EXPECT_EQ(center->Status(id), Platform::NotificationStatus::Scheduled);
    // Resending under an existing id keeps that id, so one Remove is enough to leave nothing
    // pending.
    EXPECT_EQ(service->Resend(id, "General", Reminder()), id);
    service->Remove(id);
    EXPECT_TRUE(center->Pending().empty());
    service->RemoveChannel("General");
    EXPECT_FALSE(service->HasChannel("General"));
}

TEST_F(NotificationServiceTest, WithoutSettingsItFailsAndSendsAnswerMinusOne) {
    auto service = Start(nullptr);
    ASSERT_NE(service, nullptr);
    EXPECT_EQ(service->State(), ServiceState::Failed);
    // -1 stands for "not scheduled", so a caller can go on without checking the state of the
    // service first.
    EXPECT_EQ(service->Send("General", Reminder()), -1);
    EXPECT_FALSE(service->HasChannel("General"));
    EXPECT_EQ(log.Failures(), 0);  // failing without settings logs nothing
}

TEST_F(NotificationServiceTest, BeforeInitializationAndWithoutBackEndTheStandByAnswers) {
    NotificationService service;
    service.SetSettings(
        std::make_shared<NotificationServiceSettings>(std::make_shared<AndroidNotificationsBehaviour>(center)));
    // Settings alone are not enough: until Initialize has run, the Android back-end is not used
    // and the send answers -1.
    EXPECT_EQ(service.Send("General", Reminder()), -1);
    service.Create("General", NotificationChannelConfig("General"));
    // The channel created just before was handed to the stand-by, which does not remember it.
    EXPECT_FALSE(service.HasChannel("General"));

    NotificationService empty;
    // The settings object exists but holds no back-end, and Initialize treats that as a failure.
    empty.SetSettings(std::make_shared<NotificationServiceSettings>());
    EXPECT_FALSE(empty.Initialize().Result());
    EXPECT_EQ(empty.State(), ServiceState::Failed);
}

TEST_F(NotificationServiceTest, ABackEndThatThrowsIsLoggedAndStaysInUse) {
    auto backend = std::make_shared<ThrowingBackend>();
    NotificationService service;
    service.SetSettings(std::make_shared<NotificationServiceSettings>(backend));
    // The exception does not reach the caller. It is logged and turned into a false result and the
    // Failed state.
    EXPECT_FALSE(service.Initialize().Result());
    EXPECT_EQ(service.State(), ServiceState::Failed);
    EXPECT_TRUE(log.Has(Engine::LogLevel::Exception, "no notification manager"));
    // Unlike a service that has not started, this one keeps the back-end from its settings, so
    // later calls go to it and not to the stand-by.
    EXPECT_EQ(service.Backend(), backend);
}
