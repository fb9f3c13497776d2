/*
 * Tests saved games kept as files in a folder under the fixture's temporary directory. Every call
 * answers through a callback that runs only when the test pumps the instance, so the helpers start
 * a request, pump until the reply is in and hand it back as a plain value. The sign-in backend is
 * global and is swapped for a scripted one for the length of each test, because reading and
 * writing depend on being signed in. The cases cover the round trip to disk, refused names, the
 * size limit and the signed-out state.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/SavedGames/LocalSavedGames.h"
#include "platform/SignIn/ScriptedSignInBackend.h"
#include "support/EngineFixture.h"

using Platform::LocalSavedGames;
using Platform::SavedGameBytes;
using Platform::SavedGameConflict;
using Platform::SavedGameMetadata;
using Platform::SavedGameSource;
using Platform::SavedGameStatus;

namespace {

class LocalSavedGamesTest : public Testing::EngineFixture {
protected:
    LocalSavedGamesTest() {
        // Has to be set before Authenticate, so that the sign-in is answered inside the call and
        // each test starts signed in.
        signIn->AnswerAtOnce = true;
        previous = Platform::SignInPlatform::SetCurrent(signIn);
        signIn->Authenticate([](bool) {});
    }
    ~LocalSavedGamesTest() override { Platform::SignInPlatform::SetCurrent(previous); }

    // Pumps until the reply came (replies take two pumps); fails past a bound.
    void PumpUntil(LocalSavedGames& games, const std::function<bool()>& done) {
        // `done` is checked before each pump, so no pump runs once the reply is in. The assertion
        // leaves only this helper, not the test, which is why the callers below still handle a
        // reply that never came.
        for (int i = 0; i < 4 && !done(); ++i) games.Pump();
        ASSERT_TRUE(done()) << "no reply after 4 pumps";
    }
    // Opens by name and waits for the answer. Without a reply it returns default metadata and
    // leaves `status` as it was.
    SavedGameMetadata Open(LocalSavedGames& games, const std::string& name, SavedGameStatus* status = nullptr) {
        std::optional<std::pair<SavedGameStatus, SavedGameMetadata>> reply;
        games.OpenWithAutomaticConflictResolution(name, SavedGameSource::NetworkOnly, SavedGameConflict::LastKnownGood,
                                                  [&](SavedGameStatus s, SavedGameMetadata m) {
                                                      reply = {s, m};
                                                  });
        PumpUntil(games, [&] { return reply.has_value(); });
        if (status && reply) *status = reply->first;
        return reply ? reply->second : SavedGameMetadata{};
    }
    std::pair<SavedGameStatus, SavedGameBytes> Read(LocalSavedGames& games, const SavedGameMetadata& game) {
        std::optional<std::pair<SavedGameStatus, SavedGameBytes>> reply;
        games.ReadBinaryData(game, [&](SavedGameStatus s, SavedGameBytes b) { reply = {s, std::move(b)}; });
        PumpUntil(games, [&] { return reply.has_value(); });
        // A missing reply reads as Failed, so it cannot pass for an empty saved game.
        return reply.value_or(std::pair{SavedGameStatus::Failed, SavedGameBytes{}});
    }

    std::shared_ptr<Platform::ScriptedSignInBackend> signIn = std::make_shared<Platform::ScriptedSignInBackend>();
    std::shared_ptr<Platform::ISignInBackend> previous;
    // Only a path: the fixture does not create the folder, and the signed-out test relies on that.
    std::string folder = temp.Str() + "/cloud";
};

}  // namespace

TEST_F(LocalSavedGamesTest, ACommitIsInTheFolderAtOnceAndReadsBackInANewInstance) {
    // The zero and the values above 127 would show a loss if the data were handled as text
    // somewhere.
    const SavedGameBytes bytes = {0, 1, 2, 250, 255};
    {
        LocalSavedGames games(folder);
        const auto game = Open(games, "1Slot.db");
        ASSERT_TRUE(game.IsOpen);
        std::optional<SavedGameStatus> committed;
        games.CommitUpdate(game, {}, bytes, [&](SavedGameStatus s, SavedGameMetadata) { committed = s; });
        EXPECT_TRUE(std::filesystem::exists(folder + "/1Slot.db")) << "written inside the call";
        games.Pump();
        // The file is there already, but the callback takes two pumps: nothing after the first,
        // Success after the second.
        EXPECT_FALSE(committed) << "the reply comes in a later frame";
        games.Pump();
        EXPECT_EQ(committed, SavedGameStatus::Success);
        // No temporary file may be left beside the saved game once the commit is done.
        EXPECT_FALSE(std::filesystem::exists(folder + "/1Slot.db.tmp"));
    }
    // The first instance is gone by now, so whatever this one finds must come from the folder.
    LocalSavedGames again(folder);
    std::vector<std::string> listed;
    again.FetchAllSavedGames(SavedGameSource::NetworkOnly, [&](SavedGameStatus, std::vector<SavedGameMetadata> all) {
        for (const auto& g : all) listed.push_back(g.Name);
    });
    PumpUntil(again, [&] { return !listed.empty(); });
    EXPECT_EQ(listed, (std::vector<std::string>{"1Slot.db"}));
    auto [status, read] = Read(again, Open(again, "1Slot.db"));
    EXPECT_EQ(status, SavedGameStatus::Success);
    EXPECT_EQ(read, bytes);
    auto [missingStatus, missing] = Read(again, Open(again, "2Slot.db"));
    EXPECT_EQ(missingStatus, SavedGameStatus::Success) << "a saved game never committed is empty";
    EXPECT_TRUE(missing.empty());
}

TEST_F(LocalSavedGamesTest, NamesThatAreNoPlainFileNameAreRefused) {
    LocalSavedGames games(folder);
    const std::string longest(LocalSavedGames::MaxNameLength, 'a');
    struct Case {
        std::string name;
        bool refused;
    };
    // Eight names are refused and two accepted. The pair built on `longest` pins the limit:
    // exactly MaxNameLength characters pass, one more does not.
    const Case cases[] = {
        {"", true},     {"..", true},   {".", true},           {"../1Slot.db", true}, {"sub/1Slot.db", true},
        {"a\\b", true}, {"a\nb", true}, {longest + "a", true}, {longest, false},      {"1Slot.db", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SavedGameStatus status = SavedGameStatus::Success;
        auto game = Open(games, c.name, &status);
        EXPECT_EQ(status, c.refused ? SavedGameStatus::BadInput : SavedGameStatus::Success);
        // A commit through made-up metadata is refused the same way.
        game.Name = c.name;
        // The metadata is forced open under the name being tried, so the commit has to check the
        // name itself and cannot lean on Open having done it.
        game.IsOpen = true;
        std::optional<SavedGameStatus> committed;
        games.CommitUpdate(game, {}, {1}, [&](SavedGameStatus s, SavedGameMetadata) { committed = s; });
        PumpUntil(games, [&] { return committed.has_value(); });
        EXPECT_EQ(committed, c.refused ? SavedGameStatus::BadInput : SavedGameStatus::Success);
    }
    // Eight refused names, each logged once by the open and once by the commit, make 16.
    EXPECT_EQ(log.Count(Engine::LogLevel::Error, "[LocalSavedGames]"), 16);
    // This is where "../1Slot.db" would land, one level above the folder.
    EXPECT_FALSE(std::filesystem::exists(temp.Str() + "/1Slot.db")) << "nothing escaped the folder";
}

TEST_F(LocalSavedGamesTest, AnEntryAboveTheLimitIsRefusedUnread) {
    std::filesystem::create_directories(folder);
    { std::ofstream big(folder + "/big.db", std::ios::binary); }
    // Grows the empty file to one byte over the limit without writing any data, so the test stays
    // quick however large the limit is.
    std::filesystem::resize_file(folder + "/big.db", LocalSavedGames::MaxEntryBytes + 1);  // sparse
    LocalSavedGames games(folder);
    auto [status, bytes] = Read(games, Open(games, "big.db"));
    EXPECT_EQ(status, SavedGameStatus::BadInput);
    EXPECT_TRUE(bytes.empty());
    EXPECT_TRUE(log.Has(Engine::LogLevel::Error, "big.db"));
}

TEST_F(LocalSavedGamesTest, SignedOutNothingIsReadOrWritten) {
    LocalSavedGames games(folder);
    EXPECT_TRUE(games.IsReady());
    // The same instance goes from ready to not ready, so the sign-in state is looked up at each
    // call and not kept from construction.
    signIn->SignOut();
    EXPECT_FALSE(games.IsReady());
    // Starts as Success, so the check below passes only if the reply really set it.
    SavedGameStatus status = SavedGameStatus::Success;
    auto game = Open(games, "1Slot.db", &status);
    EXPECT_EQ(status, SavedGameStatus::NotSignedIn);
    EXPECT_FALSE(game.IsOpen);
    // Forced open, so that the refusal of the commit comes from being signed out and not from the
    // game being closed.
    game.IsOpen = true;
    std::optional<SavedGameStatus> committed;
    games.CommitUpdate(game, {}, {1}, [&](SavedGameStatus s, SavedGameMetadata) { committed = s; });
    PumpUntil(games, [&] { return committed.has_value(); });
    EXPECT_EQ(committed, SavedGameStatus::NotSignedIn);
    // Not even the folder may be created while signed out.
    EXPECT_FALSE(std::filesystem::exists(folder));
}
