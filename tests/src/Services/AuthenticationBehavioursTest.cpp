/*
 * Checks the set of sign-in back-ends, how settings pick one of them, and how the simulated one
 * behaves over time. The first tests build all back-ends through Fabric and address them by index,
 * so they depend on the order that the first test pins down. The choice tests compare
 * AuthenticationManager::CreateBehaviour with the answers of the single back-ends. The timed tests
 * step frames by hand and compare one event list, so no real time passes in waiting.
 */
#include <gtest/gtest.h>

#include <optional>
#include <typeinfo>

#include "Services/ConcreteServices/Native/Authentication/AuthenticationManager.h"
#include "Services/ConcreteServices/Native/Authentication/ErrorCodes.h"
#include "Services/Core/Fabric.h"
#include "support/EngineFixture.h"

using namespace Services::Core;
using namespace Services::ConcreteServices::Native::Authentication;

namespace {
// Rethrowing is the way to read what an exception_ptr holds. The pointer must not be null, and an
// exception not derived from std::exception would pass through to the caller.
std::string Message(const std::exception_ptr& error) {
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        return e.what();
    }
}
// With no type the entry carries no AuthenticationSettings at all, which is a different refusal
// from settings that name another back-end.
ServiceSettings Entry(std::optional<AuthenticationType> type) {
    ServiceSettings entry("Services.ConcreteServices.Native.Authentication.AuthenticationManager", true);
    if (type) {
        auto settings = std::make_shared<AuthenticationSettings>();
        settings->AuthenticationType = *type;
        entry.AddSetting(settings);
    }
    return entry;
}
// Compares the exact dynamic type, so a class derived from T does not count, as it would with a
// dynamic cast. The null test comes first because typeid on a dereferenced null pointer throws.
template <class T>
bool Is(const std::shared_ptr<AbstractAuthenticationBehaviour>& b) {
    return b && typeid(*b) == typeid(T);
}
}  // namespace

class AuthenticationBehavioursTest : public Testing::EngineFixture {};

// Order is behaviour here: where two back-ends accept the same settings, the earlier one is
// chosen. The later tests also use these positions, 3 for the dummy for instance. The size is
// asserted first so that no index below runs past the end.
TEST_F(AuthenticationBehavioursTest, EveryBackEndIsBuiltInDeclarationOrder) {
    auto all = Fabric::CreateAllInherited<AbstractAuthenticationBehaviour>();
    ASSERT_EQ(all.size(), 6u);
    EXPECT_TRUE(Is<AndroidAppBackendAuthenticationBehaviour>(all[0]));
    EXPECT_TRUE(Is<AndroidNativeKitAuthenticationBehaviour>(all[1]));
    EXPECT_TRUE(Is<AppleAppBackendAuthenticationBehaviour>(all[2]));
    EXPECT_TRUE(Is<DummyBehaviour>(all[3]));
    EXPECT_TRUE(Is<GameServiceAuthenticationBehaviour>(all[4]));
    EXPECT_TRUE(Is<IPhoneNativeKitAuthenticationBehaviour>(all[5]));
}

TEST_F(AuthenticationBehavioursTest, SettingsChooseTheFirstAcceptingBackEnd) {
    // One row per kind of settings. For AppBackend, positions 0 and 2 both accept and 0 is
    // expected to win; for NativeKit, 1 and 5 accept and 1 wins; for GameService only 4 accepts.
    struct Case {
        std::optional<AuthenticationType> type;
        const char* chosen;  // class name, or null
        // What each back-end in declaration order answers: empty when it accepts.
        std::vector<std::string> refusals;
    };
    const std::string d = "Disabled", none = "Can't find AuthenticationSettings", dummy = "";
    const Case cases[] = {
        {AuthenticationType::GameService, "GameServiceAuthenticationBehaviour", {d, d, d, dummy, "", d}},
        {AuthenticationType::AppBackend, "AndroidAppBackendAuthenticationBehaviour", {"", d, "", dummy, d, d}},
        {AuthenticationType::NativeKit, "AndroidNativeKitAuthenticationBehaviour", {d, "", d, dummy, d, ""}},
        {std::nullopt, nullptr, {none, none, none, dummy, none, none}},
    };
    for (const auto& c : cases) {
        // Adds the row's name to each failure message, since all rows run through the same lines.
        SCOPED_TRACE(c.chosen ? c.chosen : "no entry");
        ServiceSettings entry = Entry(c.type);
        auto chosen = AuthenticationManager::CreateBehaviour(&entry);
        // Without settings no back-end is chosen. The dummy does not step in as a fallback,
        // because it refuses here too.
        if (!c.chosen) {
            EXPECT_EQ(chosen, nullptr);
        } else {
            ASSERT_NE(chosen, nullptr);
            // The text of type_info::name is up to the compiler and may carry extra characters
            // around the class name, hence a search and not an equality test.
            EXPECT_NE(std::string(typeid(*chosen).name()).find(c.chosen), std::string::npos);
        }
        auto all = Fabric::CreateAllInherited<AbstractAuthenticationBehaviour>();
        for (std::size_t i = 0; i < all.size(); ++i) {
            // The list starts with an old error to show that IsEnoughSettings clears it:
            // acceptance must leave it empty, and a refusal must leave exactly one entry, its own.
            std::vector<std::exception_ptr> errors{std::make_exception_ptr(std::runtime_error("stale"))};
            const bool accepted = all[i]->IsEnoughSettings(&entry, &errors);
            // InjectSettings has to give the same answer as the check, or a back-end could be
            // picked and then not take its settings.
            EXPECT_EQ(all[i]->InjectSettings(&entry), accepted) << i;
            if (c.refusals[i].empty()) {
                if (i == 3) {
                    EXPECT_FALSE(accepted);  // the dummy never accepts (and leaves the list alone)
                } else {
                    EXPECT_TRUE(accepted) << i;
                    EXPECT_TRUE(errors.empty()) << i;  // the list was cleared
                }
            } else {
                EXPECT_FALSE(accepted) << i;
                ASSERT_EQ(errors.size(), 1u) << i;
                EXPECT_EQ(Message(errors[0]), c.refusals[i]) << i;
            }
        }
    }
}

TEST_F(AuthenticationBehavioursTest, EmptyShellsDoNothingAndOnlyTheFirstReportsFlagChanges) {
    auto all = Fabric::CreateAllInherited<AbstractAuthenticationBehaviour>();
    // Positions 3 and 4, the dummy and the game service, have real behaviour and are left out.
    for (std::size_t i : {0u, 1u, 2u, 5u}) {
        auto& shell = *all[i];
        std::vector<bool> results, loading;
        shell.OnConnectResult.Add([&](bool v) { results.push_back(v); });
        shell.OnConnecting.Add([&](bool v) { loading.push_back(v); });
        auto init = shell.Initialize();
        // Initialisation must be complete without a single frame, and its result is read only
        // after that is certain.
        ASSERT_TRUE(init.IsDone());
        EXPECT_FALSE(init.Result()) << i;
        // For the first shell the exact lists further down also prove that Connect and Disconnect
        // raise nothing.
        shell.Connect();
        shell.Disconnect();
        EXPECT_FALSE(shell.IsConnected());
        shell.SetIsConnected(true);
        // The repeated true must stay silent: the first shell reports {true}, not {true, true}.
        shell.SetIsConnected(true);
        shell.SetIsLoading(true);
        shell.SetIsLoading(false);
        EXPECT_TRUE(shell.IsConnected());
        if (i == 0) {
            EXPECT_EQ(results, (std::vector<bool>{true})) << "raised only on a change";
            EXPECT_EQ(loading, (std::vector<bool>{true, false}));
        } else {
            // These shells still store the flag, as IsConnected shows, but tell no listener.
            EXPECT_TRUE(results.empty()) << i;
            EXPECT_TRUE(loading.empty()) << i;
        }
    }
}

TEST(AuthenticationErrorCodesTest, KnownCodesHaveMessagesOthersAreEmpty) {
    const std::pair<int, const char*> cases[] = {
        {ErrorCodes::INITIALIZATION_CODE, "Has error in initialization flow"},
        {ErrorCodes::NOT_IMPLEMENTED_CODE, "Not implemented"},
        {99999997, "Not authenticated"},
        {999999997, ""},
        {7, ""},
        {0, ""},
    };
    // The codes 99999997 and 999999997 differ by a single nine, so the pair shows that the whole
    // number has to match.
    for (auto& [code, message] : cases) EXPECT_EQ(ErrorCodes::GetErrorMessage(code), message) << code;
}

// The simulated sign-in, on the test clock.
class DummyBehaviourTest : public Testing::EngineFixture {
protected:
    // Both events write into one list, so a test can check their order relative to each other and
    // not just their values.
    void SetUp() override {
        dummy = std::make_shared<DummyBehaviour>();
        dummy->OnConnecting.Add([this](bool v) { events.push_back(v ? "connecting" : "not connecting"); });
        dummy->OnConnectResult.Add([this](bool v) { events.push_back(v ? "signed in" : "signed out"); });
    }
    // Steps frames of 0.1 s. Adding 0.5 before the cast rounds to the nearest count, so a product
    // just under a whole number does not lose a frame: 2 s gives 20 frames, 9.5 s gives 95.
    void Seconds(double s) { Frames(static_cast<int>(s * 10 + 0.5), 0.1f); }
    std::shared_ptr<DummyBehaviour> dummy;
    std::vector<std::string> events;
};

TEST_F(DummyBehaviourTest, ConnectSignsInAfterTenSecondsAndIgnoresASecondConnect) {
    auto init = dummy->Initialize();
    ASSERT_TRUE(init.IsDone());
    EXPECT_TRUE(init.Result());
    dummy->Connect();
    EXPECT_TRUE(dummy->IsLoading());
    dummy->Connect();  // loading: ignored
    EXPECT_EQ(events, (std::vector<std::string>{"connecting"}));
    // Less than the 10 s wait alone, so the sign-in can't be complete whatever the poll adds. The
    // 2 s below bring the total to 11.5 s, past the longest case of 1 s poll plus 10 s wait.
    Seconds(9.5);
    EXPECT_TRUE(dummy->IsLoading());
    EXPECT_EQ(events.size(), 1u);
    Seconds(2);  // the loop polls once a second, then waits 10 s
    EXPECT_EQ(events, (std::vector<std::string>{"connecting", "not connecting", "signed in"}));
    EXPECT_TRUE(dummy->IsConnected());
    EXPECT_FALSE(dummy->IsLoading());
    // The loop goes on: a second sign-in completes as well.
    dummy->Connect();
    // Connecting again drops the signed-in state at once, before the new wait has run.
    EXPECT_FALSE(dummy->IsConnected());
    Seconds(12);
    EXPECT_EQ(events.back(), "signed in");
    // The second round adds three events, as many as the first.
    EXPECT_EQ(events.size(), 6u);
}

TEST_F(DummyBehaviourTest, DisconnectDuringTheWaitReportsFalseAndNothingComesLater) {
    dummy->Connect();
    Seconds(3);
    dummy->Disconnect();
    // The disconnect raises the result event but no "not connecting", although loading had begun.
    EXPECT_EQ(events, (std::vector<std::string>{"connecting", "signed out"}));
    // 18 s after Connect, well past the 11 s at which the sign-in would have arrived.
    Seconds(15);
    EXPECT_EQ(events.size(), 2u);
    EXPECT_FALSE(dummy->IsConnected());
}

TEST_F(DummyBehaviourTest, ADroppedDummysLoopEnds) {
    dummy->Connect();
    Seconds(2);
    std::weak_ptr<DummyBehaviour> weak = dummy;
    dummy.reset();  // dropped mid-wait, as an unchosen back-end is
    // Expires only if no other shared_ptr exists, so this proves that the waiting loop does not
    // keep the object alive.
    EXPECT_TRUE(weak.expired());
    Seconds(15);  // the loop finds its handle empty and ends (sanitizer builds catch a touch)
    EXPECT_EQ(events, (std::vector<std::string>{"connecting"}));
    // A back-end built by the service's choice and dropped at once as well.
    ServiceSettings entry("x", true);
    auto settings = std::make_shared<AuthenticationSettings>();
    entry.AddSetting(settings);
    // The returned pointer is a temporary and is released at the end of each statement, before any
    // frame runs. The frames after it give whatever was started a chance to run without its owner.
    for (int i = 0; i < 3; ++i) EXPECT_TRUE(AuthenticationManager::CreateBehaviour(&entry));
    Seconds(3);
}
