/*
 * Starts the services over a stored sign-in choice and checks what the cloud service makes of it,
 * with the saved-games platform replaced by a scripted client. Boot comes before any cloud call,
 * since it runs the start-up and fetches the service whose behaviour the tests use. Loads and
 * saves go from that behaviour to the scripted client, which records its calls, holds the stored
 * bytes and fails where told. Tests about work in progress hold its replies back and release them
 * by hand.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Packages/Cloud/CloudServicesManager.h"
#include "Packages/Cloud/GameServiceCloudBehaviour.h"
#include "platform/SavedGames/ScriptedSavedGames.h"
#include "src/Services/AuthenticationTestSupport.h"

using namespace ServicesTests;
using Packages::Cloud::CloudResultData;
using Packages::Cloud::CloudServicesManager;
using Services::Core::ServiceState;

namespace {

using Calls = std::vector<std::string>;

class CloudServiceTest : public AuthenticationFixture {
protected:
    // Everything is set before Boot calls Start, so the start-up sees the added service and the
    // scripted client. The insert at begin() + 1 needs a list with at least one entry.
    CloudServiceTest() {
        // The cloud service right after the sign-in service, as the game lists it.
        auto& list = settings.MutableServiceSettings();
        list.insert(list.begin() + 1, ServiceSettings("Packages.Cloud.CloudServicesManager", true));
        // The former client is kept for the destructor to put back; the current client is static
        // state that would otherwise reach later tests.
        previousCloud = Platform::SavedGamesPlatform::SetCurrent(saved);
        backend->AnswerAtOnce = true;
    }
    ~CloudServiceTest() override { Platform::SavedGamesPlatform::SetCurrent(previousCloud); }

    // Runs the start-up over the stored choice until the final service reported.
    void Boot(AuthenticationState stored) {
        Start(stored);
        cloud = manager->GetService<CloudServicesManager>();
        ASSERT_TRUE(cloud);
        // Ends on the first event, within 60 frames. A count left from an earlier boot would skip
        // the loop, so it must be zero on entry.
        for (int i = 0; i < 60 && sink.initializedEvents == 0; ++i) Frames(1);
        ASSERT_EQ(sink.initializedEvents, 1) << "the start-up did not finish";
    }
    // One load; the answer when there was one.
    std::optional<CloudResultData> Load(const std::string& key) {
        // Stays empty when the callback is not called, which differs from an answer with IsSuccess
        // false. The callback writes to this local, so Load needs a client that answers before
        // LoadData returns.
        std::optional<CloudResultData> answer;
        cloud->Behaviour()->LoadData(key, [&](CloudResultData r) { answer = std::move(r); });
        return answer;
    }

    std::shared_ptr<Platform::ScriptedSavedGames> saved = std::make_shared<Platform::ScriptedSavedGames>();
    std::shared_ptr<Platform::ISavedGamesClient> previousCloud;
    std::shared_ptr<CloudServicesManager> cloud;
};

}  // namespace

TEST_F(CloudServiceTest, InitializeDecidesOnceBySignIn) {
    struct Case {
        AuthenticationState stored;
        ServiceState state;
        bool ready;
    };
    for (const Case& c : {Case{AuthenticationState::Incognito, ServiceState::Failed, false},
                          Case{AuthenticationState::Authorized, ServiceState::Success, true}}) {
        SCOPED_TRACE(static_cast<int>(c.stored));
        // Both cases share one fixture: the old manager goes first, and the event count returns to
        // 0 so that Boot waits for the new start-up.
        manager.reset();
        sink.initializedEvents = 0;
        Boot(c.stored);
        EXPECT_FALSE(cloud->IsNecessary());
        EXPECT_EQ(cloud->State(), c.state) << "an incognito start-up goes on without the cloud";
        ASSERT_TRUE(std::dynamic_pointer_cast<Packages::Cloud::GameServiceCloudBehaviour>(cloud->Behaviour()));
        EXPECT_EQ(cloud->Behaviour()->IsReady(), c.ready);
        EXPECT_FALSE(cloud->Behaviour()->IsLoading());
    }
}

TEST_F(CloudServiceTest, LoadListsOpensThenReadsAndAnswersWithTheRequestedName) {
    Boot(AuthenticationState::Authorized);
    saved->Stored["1X.db"] = {7, 8, 9};
    auto answer = Load("1X.db");
    EXPECT_EQ(saved->Calls, (Calls{"list network", "open 1X.db network last-known-good", "read 1X.db"}));
    ASSERT_TRUE(answer);
    EXPECT_EQ(answer->Name, "1X.db");
    EXPECT_TRUE(answer->IsSuccess);
    EXPECT_EQ(answer->Data, (std::vector<std::uint8_t>{7, 8, 9}));
}

TEST_F(CloudServiceTest, EveryLoadEndsWithTheAnswerItCanGive) {
    Boot(AuthenticationState::Authorized);
    struct Case {
        const char* what;
        bool stored, failList, failOpen, failRead;
        bool answered, success;
    };
    // An empty saved game still answers, with IsSuccess false, while a failed open or read calls
    // nothing back. A failed list does not change the result.
    const Case cases[] = {
        {"content", true, false, false, false, true, true},
        {"an empty saved game", false, false, false, false, true, false},
        {"a failed list still opens", true, true, false, false, true, true},
        {"a failed open", true, false, true, false, false, false},
        {"a failed read", true, false, false, true, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        saved->Stored.clear();
        if (c.stored) saved->Stored["2X.db"] = {1};
        saved->FailToList = c.failList;
        saved->FailToOpen = c.failOpen ? std::set<std::string>{"2X.db"} : std::set<std::string>{};
        saved->FailToRead = c.failRead ? std::set<std::string>{"2X.db"} : std::set<std::string>{};
        auto answer = Load("2X.db");
        EXPECT_EQ(answer.has_value(), c.answered);
        if (answer) {
            EXPECT_EQ(answer->Name, "2X.db");
            EXPECT_EQ(answer->IsSuccess, c.success);
        }
        EXPECT_FALSE(cloud->Behaviour()->IsLoading()) << "the request did not end";
    }
}

TEST_F(CloudServiceTest, TwoLoadsInFlightKeepLoadingUntilBothEnd) {
    Boot(AuthenticationState::Authorized);
    saved->AnswerAtOnce = false;
    saved->Stored["1X.db"] = {1};
    saved->FailToRead = {"3X.db"};
    int answers = 0;
    cloud->Behaviour()->LoadData("1X.db", [&](CloudResultData) { ++answers; });
    cloud->Behaviour()->LoadData("3X.db", [&](CloudResultData) { ++answers; });
    // Replies one at a time, oldest first: both chains interleave.
    int replies = 0;
    while (saved->PendingCount() > 0) {
        // Each load takes three replies (list, open, read), six in all. Oldest first, the read of
        // 1X.db is the fifth and that of 3X.db the sixth, so after five replies one load has ended
        // and the state must still be loading; a flag cleared by the first end would fail here.
        EXPECT_TRUE(cloud->Behaviour()->IsLoading()) << "after " << replies << " replies";
        replies += saved->CompleteReplies(1);
    }
    EXPECT_EQ(replies, 6);
    EXPECT_FALSE(cloud->Behaviour()->IsLoading());
    EXPECT_EQ(answers, 1) << "the failed read gives no answer";
}

TEST_F(CloudServiceTest, SaveOpensThenCommitsWithoutMetadataAndIsNoLoad) {
    Boot(AuthenticationState::Authorized);
    saved->AnswerAtOnce = false;
    cloud->Behaviour()->SaveData("4X.db", {5, 6});
    // The open is still unanswered here, so this shows that a pending save does not count as
    // loading.
    EXPECT_FALSE(cloud->Behaviour()->IsLoading());
    saved->CompleteReplies();
    EXPECT_EQ(saved->Calls, (Calls{"open 4X.db network last-known-good", "commit 4X.db 2 bytes"}));
    EXPECT_EQ(saved->Stored["4X.db"], (std::vector<std::uint8_t>{5, 6}));

    saved->Calls.clear();
    saved->FailToOpen = {"4X.db"};
    cloud->Behaviour()->SaveData("4X.db", {9});
    saved->CompleteReplies();
    EXPECT_EQ(saved->Calls, (Calls{"open 4X.db network last-known-good"})) << "a failed open commits nothing";
    EXPECT_EQ(saved->Stored["4X.db"], (std::vector<std::uint8_t>{5, 6}));
}
