/*
 * Follows remote config values from a scripted backend through RemoteConfigManager to its
 * listeners, and checks how AppBackendService decides whether the backend counts as connected.
 * Listeners get a value at creation if there is one, and later reports arrive on the fetch's
 * worker thread, which is why the recording helpers lock. The manager's events, its changed flag
 * and the connection flag are static, so both fixtures put back what they touch. Within a test the
 * order matters: scripted values and the connection are set first, then the listener is created,
 * then the fetch runs.
 */
#include <gtest/gtest.h>

#include <condition_variable>
#include <mutex>
#include <thread>

#include "Architecture/Core/Controller/ControllersManager.h"
#include "Architecture/Providers/Settings/SettingsCollection.h"
#include "Services/ConcreteServices/AppBackend/AppBackendService.h"
#include "Services/Core/ServicesManager.h"
#include "ServicesTestSupport.h"
#include "Wrappers/RemoteConfig/ChatConfigReceiver.h"
#include "Wrappers/RemoteConfig/JsonRemoteConfigListener.h"
#include "Wrappers/RemoteConfig/RemoteConfigManager.h"
#include "Wrappers/RemoteConfig/RemoteConfigMonoListener.h"
#include "Wrappers/RemoteConfig/RemoteConfigReaction.h"
#include "engine/tasks/MainThread.h"
#include "platform/RemoteConfig/ScriptedRemoteConfig.h"
#include "support/EngineFixture.h"

using namespace Wrappers::RemoteConfig;
using Platform::ConfigValue;
using Platform::ConfigValueSource;
using Platform::ScriptedRemoteConfig;
using Services::ConcreteServices::AppBackend::AppBackendService;

namespace {
// Upper limit for every wait on another thread here, so a report that never comes ends in a failed
// check and not in a hung run.
constexpr auto Bounded = std::chrono::seconds(5);

// Records what reaches it, from any thread.
class RecordingListener : public RemoteConfigListener {
public:
    // Listen may deliver a value before it returns. It is called in this body because by then the
    // members exist and the virtual ProcessData resolves to this class.
    explicit RecordingListener(std::string key, std::function<void()> during = nullptr)
        : RemoteConfigListener(std::move(key)), during_(std::move(during)) {
        Listen();
    }
    // Unsubscribes while the members and this ProcessData still exist. Left to a base destructor,
    // it would come after values_ and mutex_ were gone, with a worker report possibly on its way.
    ~RecordingListener() override { StopListening(); }
    // Returns a copy made under the lock, so a test can walk the values while a worker adds more.
    std::vector<ConfigValue> Values() const {
        std::lock_guard lock(mutex_);
        return values_;
    }

protected:
    void ProcessData(const ConfigValue& value) override {
        // The callback runs before the lock is taken: it may block for seconds, and Values must
        // stay callable from the test's thread meanwhile.
        if (during_) during_();
        std::lock_guard lock(mutex_);
        values_.push_back(value);
    }

private:
    std::function<void()> during_;
    mutable std::mutex mutex_;
    std::vector<ConfigValue> values_;
};

// A two-way handshake between a worker and the test. The worker announces itself and parks in
// ArriveAndWait; the test waits for that with WaitReached, does its work, and lets the worker go
// with Release. Both flags are guarded by the mutex and checked as wait conditions, so it does not
// matter which side comes first.
struct Latch {
    std::mutex mutex;
    std::condition_variable cv;
    bool reached = false, released = false;
    void ArriveAndWait() {
        std::unique_lock lock(mutex);
        reached = true;
        cv.notify_all();
        // The wait result is dropped on purpose: after the time limit the worker simply goes on,
        // and the test's own checks have to show the failure.
        cv.wait_for(lock, Bounded, [this] { return released; });
    }
    // Returns false when nobody arrived within the limit, so the caller can assert on it.
    bool WaitReached() {
        std::unique_lock lock(mutex);
        return cv.wait_for(lock, Bounded, [this] { return reached; });
    }
    void Release() {
        std::lock_guard lock(mutex);
        released = true;
        cv.notify_all();
    }
};

struct ConfigRecord {
    int Level = 0;
    std::string Name;
};
}  // namespace

ENGINE_TYPE(ConfigRecord, "RemoteConfigTests.ConfigRecord")
    .Field("Level", &ConfigRecord::Level)
    .Field("Name", &ConfigRecord::Name);

class RemoteConfigTest : public Testing::EngineFixture {
protected:
    RemoteConfigTest() {
        Engine::MainThread::Record();
        // The current backend is process-wide, so the earlier one is kept for the destructor to
        // put back.
        previous = Platform::RemoteConfigPlatform::SetCurrent(sdk);
        AppBackendService::SetIsConnected(true);
        // Static flag: a change left over from an earlier test would otherwise carry into this
        // one.
        RemoteConfigManager::_isChanged = false;
    }
    // The order matters. A held fetch is released and waited for first, because its worker still
    // uses the backend and the static events. Only then are the flags and handlers cleared, the
    // runtime with its components dropped, and the earlier backend restored.
    ~RemoteConfigTest() override {
        sdk->HoldFetch(false);
        EXPECT_TRUE(sdk->WaitFetches(Bounded));
        AppBackendService::SetIsConnected(false);
        RemoteConfigManager::_isChanged = false;
        // A test's own handlers go with it, also when it stopped early.
        RemoteConfigManager::OnDataUpdatedAsync.Clear();
        RemoteConfigManager::OnDataUpdated.Clear();
        runtime.reset();
        Platform::RemoteConfigPlatform::SetCurrent(previous);
    }
    RemoteConfigManager* Manager() {
        return Engine::SceneObject::Create("RemoteConfig")->AddComponent<RemoteConfigManager>();
    }
    // Starts a fetch and blocks until the worker has reported. A failed ASSERT leaves only this
    // helper, so the calling test still runs on after a timeout.
    void Fetch(RemoteConfigManager* manager) {
        manager->Initialize();
        ASSERT_TRUE(sdk->WaitFetches(Bounded)) << "the fetch did not report";
    }

    std::shared_ptr<ScriptedRemoteConfig> sdk = std::make_shared<ScriptedRemoteConfig>();
    std::shared_ptr<Platform::IRemoteConfigBackend> previous;
};

TEST_F(RemoteConfigTest, ValuesAtCreationFollowTheServiceAndTheKey) {
    struct Case {
        const char* name;
        bool connected;
        std::string key;
        std::vector<std::pair<std::string, std::string>> extraDefaults;
        std::vector<std::string> expected;  // texts received, all with source Default
    };
    const Case cases[] = {
        {"default false before any fetch", true, "advertise_enabled", {}, {"false"}},
        {"no default and no remote value", true, "nobody_sets_this", {}, {}},
        {"service unavailable", false, "advertise_enabled", {}, {}},
        {"the banner list's default", true, "banner_config", {}, {"{}"}},
    };
    Manager();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Set before the listener is created, because the listener reads its value during
        // construction and would otherwise see the previous case's connection.
        AppBackendService::SetIsConnected(c.connected);
        RecordingListener listener(c.key);
        auto values = listener.Values();
        ASSERT_EQ(values.size(), c.expected.size());
        for (std::size_t i = 0; i < values.size(); ++i) {
            EXPECT_EQ(values[i].StringValue(), c.expected[i]);
            EXPECT_EQ(values[i].Source, ConfigValueSource::Default);
        }
        // A direct read without a connection does not fail either: it gives empty data marked
        // Static, which tells it apart from a configured default.
        if (!c.connected) {
            EXPECT_TRUE(RemoteConfigManager::GetValue(c.key).Data.empty());
            EXPECT_EQ(RemoteConfigManager::GetValue(c.key).Source, ConfigValueSource::Static);
        }
    }
    AppBackendService::SetIsConnected(true);
    EXPECT_FALSE(RemoteConfigManager::GetValue("advertise_enabled").BooleanValue());
}

TEST_F(RemoteConfigTest, ChatAndJsonDocumentsReadOrRaiseNothing) {
    struct Case {
        const char* text;
        bool raised;
        std::string version;
        std::size_t bans;
    };
    // An empty object is a valid document whose fields keep their defaults. Broken text, null, an
    // array, a field of the wrong type and empty text leave no config at all, not a partly filled
    // one.
    const Case cases[] = {
        {"{}", true, "", 0},        {R"({"MinimumAppVersion":"0.1.0","Bans":["a","b"]})", true, "0.1.0", 2},
        {"not json", false, "", 0}, {"null", false, "", 0},
        {"[1,2]", false, "", 0},    {R"({"MinimumAppVersion":5})", false, "", 0},
        {"", false, "", 0},
    };
    Manager();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        sdk->SetDefaults({{"photon_chat_config_2", c.text}});
        ChatConfigReceiver chat(ChatConfigReceiver::DefaultKey);  // reads the value at creation
        EXPECT_EQ(chat.Config().has_value(), c.raised);
        if (c.raised) {
            EXPECT_EQ(chat.Config()->MinimumAppVersion, c.version);
            EXPECT_EQ(chat.Config()->Bans.size(), c.bans);
        }
    }
    // Raised through the fetch; a bad value afterwards keeps the last good one.
    sdk->SetDefaults({{"photon_chat_config_2", "{}"}});
    ChatConfigReceiver chat(ChatConfigReceiver::DefaultKey);
    // Atomic because the handler is called from the fetch's worker while the count is read here.
    std::atomic<int> received{0};
    chat.OnConfigReceived.Add([&](const ChatConfig&) { ++received; });
    // The remote value is set after the receiver has read the default, so the one counted event
    // comes from the fetch and not from creation.
    sdk->SetRemoteValue("photon_chat_config_2", R"({"MinimumAppVersion":"1.2.3","Bans":[]})");
    auto* manager = Engine::SceneObject::Create("M")->AddComponent<RemoteConfigManager>();
    Fetch(manager);
    EXPECT_EQ(received, 1);
    EXPECT_EQ(chat.Config()->MinimumAppVersion, "1.2.3");
    sdk->SetRemoteValue("photon_chat_config_2", "{broken");
    Fetch(manager);
    EXPECT_EQ(received, 1);
    EXPECT_EQ(chat.Config()->MinimumAppVersion, "1.2.3");

    sdk->SetDefaults({{"record", R"({"Level":3,"Name":"x"})"}});
    JsonRemoteConfigListener<ConfigRecord> json("record");
    ASSERT_TRUE(json.Data());
    EXPECT_EQ(json.Data()->Level, 3);
    // Level is an int, so a text value does not fit and the whole record is refused.
    EXPECT_FALSE(JsonRemoteConfigListener<ConfigRecord>::Parse("{\"Level\":\"high\"}"));
}

TEST_F(RemoteConfigTest, FetchReportsOnItsWorkerAndThenOnceOnTheMainThread) {
    auto* manager = Manager();
    sdk->SetRemoteValue("advertise_enabled", "true");
    // The asynchronous event is raised on the worker, so the list it fills needs a lock on both
    // sides.
    std::mutex mutex;
    std::vector<std::pair<std::string, std::thread::id>> async;
    RemoteConfigManager::OnDataUpdatedAsync.Add([&](const std::string& key, const ConfigValue&) {
        std::lock_guard lock(mutex);
        async.emplace_back(key, std::this_thread::get_id());
    });
    std::vector<std::string> updated;
    auto token = RemoteConfigManager::OnDataUpdated.Add(
        [&](const std::string& key, const ConfigValue&) { updated.push_back(key); });
    RecordingListener listener("advertise_enabled");
    Fetch(manager);
    EXPECT_TRUE(log.Has("RemoteConfigManager Initialize DefaultCacheExpiration 0"));
    EXPECT_TRUE(log.Has("[RemoteConfigManager] OnConfigReceived True"));
    // One fetch used one worker; its id is compared below with the thread seen by each
    // asynchronous report.
    ASSERT_EQ(sdk->WorkerIds().size(), 1u);
    {
        std::lock_guard lock(mutex);
        ASSERT_EQ(async.size(), 2u);  // every key, in the service's order
        EXPECT_EQ(async[0].first, "advertise_enabled");
        EXPECT_EQ(async[1].first, "banner_config");
        for (auto& [key, thread] : async) EXPECT_EQ(thread, sdk->WorkerIds()[0]);
        EXPECT_NE(sdk->WorkerIds()[0], std::this_thread::get_id());
    }
    auto values = listener.Values();
    // The first value is the default read at creation, the second is the fetched one.
    ASSERT_EQ(values.size(), 2u);
    EXPECT_EQ(values[1].Source, ConfigValueSource::Remote);
    EXPECT_TRUE(values[1].BooleanValue());

    // Besides checking the source, this is a read on the main thread after the fetch, done before
    // the list of main-thread reports is checked. banner_config has no remote value here, so it
    // stays Default.
    EXPECT_TRUE(RemoteConfigManager::GetValue("banner_config").Source == ConfigValueSource::Default);
    EXPECT_EQ(updated, (std::vector<std::string>{"advertise_enabled", "banner_config"}));
    // A second read must not repeat the reports: the list stays at two keys.
    RemoteConfigManager::GetValue("banner_config");
    EXPECT_EQ(updated.size(), 2u);  // reported once
    // The handler refers to the local list, so it is removed before that list goes out of scope.
    RemoteConfigManager::OnDataUpdated.Remove(token);
}

TEST_F(RemoteConfigTest, FailedOrCancelledFetchReportsTheValuesItHas) {
    for (auto outcome : {Platform::FetchStatus::Failure, Platform::FetchStatus::Canceled}) {
        auto* manager = Manager();
        sdk->SetRemoteValue("advertise_enabled", "true");
        sdk->SetFetchOutcome(outcome);
        RecordingListener listener("advertise_enabled");
        Fetch(manager);
        auto values = listener.Values();
        // One value from creation and one from the fetch. The second is reported although the
        // fetch failed, but it still carries the default, because the remote text was not taken
        // over.
        ASSERT_EQ(values.size(), 2u);
        EXPECT_EQ(values[1].Source, ConfigValueSource::Default);  // nothing activated
    }
}

TEST_F(RemoteConfigTest, OversizedValueIsIgnored) {
    Manager();
    // One byte over the limit: 256 KiB is 262,144 bytes, so this text has 262,145.
    sdk->SetDefaults({{"huge", std::string(RemoteConfigManager::MaxValueBytes + 1, 'x')}});
    RecordingListener listener("huge");
    EXPECT_TRUE(listener.Values().empty());
    EXPECT_TRUE(log.Has(Engine::LogLevel::Error, "larger than 256 KiB"));
    std::string error;
    // The scripted backend applies its own limit when loading JSON and reports it through the
    // error text, where the manager writes to the log.
    EXPECT_FALSE(sdk->LoadRemoteValues(
        "{\"huge\":\"" + std::string(ScriptedRemoteConfig::MaxValueBytes + 1, 'x') + "\"}", &error));
    EXPECT_NE(error.find("larger than 256 KiB"), std::string::npos);
}

TEST_F(RemoteConfigTest, ListenerDestroyedDuringAWorkerReportIsNotCalledAfterwards) {
    auto* manager = Manager();
    Latch latch;
    // The first subscriber holds the report on the worker.
    RecordingListener holder("advertise_enabled", [&] {
        // The listener also gets a value at creation, on the main thread. Without this check the
        // constructor would park on the latch until the time limit, with nobody there to release
        // it.
        if (!Engine::MainThread::IsMainThread()) latch.ArriveAndWait();
    });
    // Created after the holder, so that the report is stopped at the holder before it gets to this
    // one.
    auto late = std::make_unique<RecordingListener>("advertise_enabled");
    manager->Initialize();
    ASSERT_TRUE(latch.WaitReached()) << "the report did not reach the first listener";
    // The worker stays parked until the Release below, so a destructor that waited for the running
    // report would stall here until the latch timed out.
    late.reset();  // on the main thread, while the worker is inside the report
    latch.Release();
    ASSERT_TRUE(sdk->WaitFetches(Bounded));
    // The holder still gets its creation value and the fetched one, so losing a listener in
    // mid-report does not cut the report short for the others.
    EXPECT_EQ(holder.Values().size(), 2u);
}

TEST_F(RemoteConfigTest, SceneListenersLogTheSwitchAndTheReactionReadsOnce) {
    Manager();
    auto* object = Engine::SceneObject::Create("RemoteConfigListeners");
    auto* listener = object->AddComponent<RemoteConfigMonoListener>();
    listener->Key = "advertise_enabled";
    auto* reaction = object->AddComponent<RemoteConfigReaction>();
    reaction->Key = "advertise_enabled";
    Frames(2);
    EXPECT_FALSE(log.Has("[RemoteConfig] ProcessData"));  // the reaction's own step does nothing
    // Called directly with a made-up remote value, so the log lines checked next need no fetch.
    listener->ProcessData("advertise_enabled", ConfigValue::FromText("true", ConfigValueSource::Remote));
    EXPECT_TRUE(log.Has("[RemoteConfig] ProcessData  advertise_enabled"));
    EXPECT_TRUE(log.Has(Engine::LogLevel::Warning, "[RemoteConfig] Action advertise_enabledTrue"));
    // A report for another key is ignored: the component compares it with its own Key before it
    // logs.
    listener->ProcessData("other", ConfigValue::FromText("true", ConfigValueSource::Remote));
    EXPECT_FALSE(log.Has("ProcessData  other"));
    object->SetActive(false);  // disabled: no more reports reach it
    // A count of zero also shows that the reaction on the same object holds no subscription.
    EXPECT_EQ(RemoteConfigManager::OnDataUpdatedAsync.Count(), 0u);
}

class AppBackendServiceTest : public Testing::EngineFixture {
protected:
    AppBackendServiceTest() {
        Engine::MainThread::Record();
        previous = Platform::RemoteConfigPlatform::SetCurrent(sdk);
        AppBackendService::SetIsConnected(false);
        collection->SettingsList().push_back(settings);
        settings->Add(Services::Core::ServiceSettings("Services.ConcreteServices.AppBackend.AppBackendService", true));
        settings->Add(Services::Core::ServiceSettings("Services.Core.FinallyInitializedService", true));
        // OnConnected is static and the handler captures this fixture, so the token is kept for
        // removal in the destructor.
        token = AppBackendService::OnConnected.Add([this] { ++connected; });
    }
    // The handler goes first, since it refers to this object. The manager goes before the earlier
    // backend is restored, so its services never meet a backend they were not started with.
    ~AppBackendServiceTest() override {
        AppBackendService::OnConnected.Remove(token);
        manager.reset();
        AppBackendService::SetIsConnected(false);
        Platform::RemoteConfigPlatform::SetCurrent(previous);
    }
    // Not part of the constructor, because the scripted check has to be chosen before the manager
    // starts its services.
    void Start() {
        manager = std::make_unique<Services::Core::ServicesManager>(*bus, collection.get(), controllers, serializer);
    }

    std::shared_ptr<ScriptedRemoteConfig> sdk = std::make_shared<ScriptedRemoteConfig>();
    std::shared_ptr<Platform::IRemoteConfigBackend> previous;
    // Declared ahead of controllers and recorder, which are built from it: members are initialized
    // in declaration order.
    std::shared_ptr<Architecture::EventManager::EventManager> bus =
        std::make_shared<Architecture::EventManager::EventManager>();
    Architecture::Core::Controller::ControllersManager controllers{nullptr, bus};
    std::shared_ptr<Game::GameSetups::SettingsCollection> collection =
        std::make_shared<Game::GameSetups::SettingsCollection>();
    std::shared_ptr<Services::Core::ServicesSettings> settings = std::make_shared<Services::Core::ServicesSettings>();
    std::shared_ptr<ServicesTests::MemorySerializer> serializer = std::make_shared<ServicesTests::MemorySerializer>();
    std::shared_ptr<ServicesTests::BusRecorder> recorder = ServicesTests::BusRecorder::On(*bus);
    std::unique_ptr<Services::Core::ServicesManager> manager;
    Engine::EventToken token;
    int connected = 0;
};

TEST_F(AppBackendServiceTest, CheckDecidesTheConnectionAndTheStartUpGoesOn) {
    struct Case {
        ScriptedRemoteConfig::Check check;
        bool isConnected;
        int onConnected;
        Services::Core::ServiceState state;
    };
    using S = Services::Core::ServiceState;
    // An unavailable backend is a normal outcome: the service ends in Success, only without a
    // connection. Just the throwing check ends in Failed, and in all three cases the start-up
    // still announces its end.
    const Case cases[] = {
        {ScriptedRemoteConfig::Check::Available, true, 1, S::Success},
        {ScriptedRemoteConfig::Check::Unavailable, false, 0, S::Success},
        {ScriptedRemoteConfig::Check::Throw, false, 0, S::Failed},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.check));
        connected = 0;
        recorder->initializedEvents = 0;
        // The flag is static, so the first case's connection would still be set when the second
        // one starts.
        AppBackendService::SetIsConnected(false);
        sdk->SetCheck(c.check);
        Start();
        Frames(5);
        auto service = manager->GetService<AppBackendService>();
        ASSERT_TRUE(service);
        EXPECT_FALSE(service->IsNecessary());
        EXPECT_EQ(AppBackendService::IsConnected(), c.isConnected);
        EXPECT_EQ(connected, c.onConnected);
        EXPECT_EQ(service->State(), c.state);
        EXPECT_EQ(recorder->initializedEvents, 1);  // the start-up went on
        Frames(5);
        EXPECT_EQ(connected, c.onConnected);  // once
        // Ends this case's manager and services before the next case builds its own.
        manager.reset();
    }
}
