// When the chat may connect: the radio, the version check and a configuration that comes late.
#include "ChatWorld.h"

using namespace ChatTests;

namespace {
// Checks the conditions the chat needs before it creates a client: a placed radio, a configuration
// and an app version no lower than the configured minimum. The application version is set before
// the manager is made, because the manager takes it into its user data. A refused attempt is read
// from the log and from the missing client, as the calls report no result of their own.
class ChatConnecting : public ChatWorld {};
}  // namespace

TEST(ChatVersions, ComparePartByPartWithAMissingPartLower) {
    struct Case {
        const char* a;
        const char* b;
        int sign;
    };
    // Parts compare as numbers, so 10 is above 9, and a part that is absent ranks below a 0: 1.2
    // is lower than 1.2.0.
    const Case cases[] = {
        {"1.9", "1.10", -1},     {"1.10", "1.9", 1}, {"1.2", "1.2.0", -1},
        {"1.2.0.0", "1.2.0", 1}, {"2.0", "2.0", 0},  {"0.9.9.9", "1.0", -1},
    };
    for (const auto& c : cases) {
        int r = ChatConnection::CompareVersion(c.a, c.b);
        // Only the sign of the result is compared, so its size is free.
        EXPECT_EQ((r > 0) - (r < 0), c.sign) << c.a << " vs " << c.b;
    }
    // Two to four plain numbers are accepted; one part, five parts, a sign, a gap or a trailing
    // space throws.
    for (const char* bad : {"x.y", "1", "1.2.3.4.5", "1..2", "-1.0", "1.0 ", ""})
        EXPECT_THROW(ChatConnection::CompareVersion(bad, "1.0"), std::invalid_argument) << bad;
}

TEST_F(ChatConnecting, TheVersionCheckDecidesWhetherTheChatConnects) {
    struct Case {
        const char* version;
        const char* minimum;
        bool connects;
        const char* logged;  // the exception's text, when it does not connect
    };
    const Case cases[] = {
        {"1.9", "1.10", false, "[PhotonConnection] Cant connect 1.9 1.10 Check New Version On Store"},
        {"1.9", "1.9", true, nullptr},
        {"1.2", "1.2.0", false, "[PhotonConnection] Cant connect 1.2 1.2.0 Check New Version On Store"},
        {"1.0", "x.y", false, "'x.y'"},
    };
    PlaceRadio();
    int user = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.version) + " against " + c.minimum);
        // Otherwise the "Connecting" line of the second case would still be found in the later
        // ones.
        log.Clear();
        Platform::SetApplicationVersion(c.version);
        // A new user for each case, so a client made earlier cannot answer for this one.
        auto* m = Chat("User" + std::to_string(++user));
        EXPECT_EQ(m->Connection->DefaultUserData.AppVersion, c.version);
        Wrappers::RemoteConfig::ChatConfig config;
        config.MinimumAppVersion = c.minimum;
        m->Connection->ConnectWithConfig(config);
        EXPECT_EQ(log.Has("Connecting as: True"), c.connects) << log.Dump();
        if (c.logged) {
            // The refusal ends up in the log as an exception and does not leave ConnectWithConfig.
            // A malformed minimum also prevents the connection.
            EXPECT_TRUE(log.Has(Engine::LogLevel::Exception, c.logged)) << log.Dump();
        }
        EXPECT_EQ(m->Chat->HasClient(), c.connects);
    }
}

TEST_F(ChatConnecting, WithoutARadioTheAttemptLogsThatDataIsNotReady) {
    // The configuration is available from the start, so only the radio can be what is missing.
    sdk->SetDefaults({{"photon_chat_config_2", R"({"MinimumAppVersion":"1.0","Bans":[]})"}});
    auto* m = Chat("Ana");
    m->Connection->AttemptConnect();
    EXPECT_TRUE(log.Has(Engine::LogLevel::Error, "[PhotonConnection] Cant connect! Data not ready"));
    EXPECT_FALSE(m->Chat->HasClient());
    PlaceRadio();
    EXPECT_TRUE(ChatConnection::IsObjectPlaced());
    // A refused attempt does not block later ones: the same manager connects once the radio
    // stands.
    m->Connection->AttemptConnect();
    EXPECT_TRUE(log.Has("Connecting as: True Ana")) << log.Dump();
    EXPECT_TRUE(Connected(m));
}

TEST_F(ChatConnecting, AConfigurationArrivingOnTheFetchWorkerConnectsOnTheMainThread) {
    PlaceRadio();
    auto* m = Chat("Ana");
    m->Connection->AttemptConnect();
    EXPECT_TRUE(log.Has(Engine::LogLevel::Error, "[PhotonConnection] Config not received!"));
    m->Connection->AttemptConnect();  // a second attempt waits on the same arrival
    // The value has to be in place before Initialize, which starts the fetch that delivers it.
    sdk->SetRemoteValue("photon_chat_config_2", R"({"MinimumAppVersion":"1.0","Bans":[]})");
    auto* manager =
        Engine::SceneObject::Create("RemoteConfig")->AddComponent<Wrappers::RemoteConfig::RemoteConfigManager>();
    manager->Initialize();
    ASSERT_TRUE(sdk->WaitFetches(std::chrono::seconds(30))) << "the fetch did not report";
    // Delivered on the worker: nothing connected before the main thread's next frame.
    EXPECT_FALSE(m->Chat->HasClient());
    // The configuration has already arrived, so what held the connection back is the thread and
    // not the data.
    ASSERT_TRUE(m->Connection->Config()) << "the receiver has no configuration";
    Frame();
    // Two attempts were waiting, yet the arrival makes one connection.
    EXPECT_EQ(log.Count("Connecting as: True Ana"), 1) << log.Dump();
    EXPECT_TRUE(Connected(m));
}

TEST_F(ChatConnecting, DebugConfigWritesATemplateOfTheRemoteValue) {
    Platform::SetApplicationVersion("2.3.1");
    auto* m = Chat("Ana");
    m->Connection->DebugConfig();
    // The template takes the running app's version as the minimum and starts with an empty ban
    // list.
    EXPECT_TRUE(log.Has(R"([PhotonConnection] ChatConfig {"MinimumAppVersion":"2.3.1","Bans":[]})")) << log.Dump();
}
