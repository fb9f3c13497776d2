// Two players over a loopback chat server: the built game as Ana, a test client as Bob. Bob sits in
// "global", answers "hi Ana" to "hello" and lists its sender as a friend. Ana builds a radio, opens the
// chat tab, talks, whispers and sets her status just before she quits; a second run on the same data
// folder connects at once. The game's chat id is its player's name ("Survivor_" and the player id here),
// not the sign-in account, so Bob learns it from her greeting.
#include <atomic>
#include <fstream>
#include <string>
#include <thread>

#include <gtest/gtest.h>

#include "../../platform/Chat/RecordingChatListener.h"
#include "SessionVerbs.h"
#include "platform/Chat/LocalChatServer.h"
#include "support/EngineFixture.h"
#include "support/GameProcess.h"

namespace {

using Output = Testing::GameProcess::Output;
using Platform::Chat::ChatMessage;
using Platform::Chat::MessageText;

constexpr const char* kIntoTheGame =
    "choose sign-in\nchoose slot 1\naccept privacy\nclick Canvas/Menu/Play\nwait until scene GameScene\n"
    "play intro\nwait until player\n";

class ChatRun : public ::testing::Test {
protected:
    // The server and Bob in "global". Bob learns Ana's chat id from her "hello", lists her as a friend
    // and answers; his friend request is served before his answer, so before any status she sets later.
    void StartBob() {
        std::string error;
        ASSERT_TRUE(server.Start(0, &error)) << error;
        Platform::Chat::ChatClient::SetServerAddress(server.Address());
        ASSERT_TRUE(bob.SignIn("Bob"));
        ASSERT_TRUE(bob.client.Subscribe({"global"}, 0, true));
        ASSERT_TRUE(bob.Pump([&] { return !bob.listener.subscribed.empty(); }));
        bob.listener.onMessage = [this](const std::string& channel, const std::string& sender, const ChatMessage& m) {
            if (channel != "global" || sender == "Bob" || !MessageText(m) || *MessageText(m) != "hello") return;
            ana = sender;
            bob.client.AddFriends({sender});
            bob.client.PublishMessage("global", "hi Ana");
        };
    }
    void TearDown() override { Platform::Chat::ChatClient::SetServerAddress(""); }

    // Runs the game while Bob's client is pumped on a thread of its own; Bob's records are read after
    // the thread has ended.
    Output Play(const std::string& name, const std::string& script) {
        std::ofstream(File(name)) << script;
        std::atomic<bool> done{false};
        std::thread pump([&] {
            while (!done) {
                bob.client.Service();
                std::this_thread::sleep_for(std::chrono::milliseconds(2));
            }
        });
        Output out = game.Run({"--data-dir", (temp.Path() / "data").string(), "--seed", "3", "--account", "Ana",
                               "--chat-server", server.Address(), "--script", File(name)});
        done = true;
        pump.join();
        return out;
    }
    std::string File(const std::string& name) const { return (temp.Path() / name).string(); }
    static void ExpectCleanLog(const Output& run) {
        EXPECT_EQ(run.err.find("[error]"), std::string::npos) << run.err;
        EXPECT_EQ(run.err.find("[exception]"), std::string::npos) << run.err;
    }

    Platform::Chat::LocalChatServer server;
    ChatTests::TestChatUser bob;
    std::string ana;  // Ana's chat id, as Bob heard it
    Testing::TempDir temp;
    Testing::GameProcess game{ISLES_EXECUTABLE, temp.Str()};
};

}  // namespace

TEST_F(ChatRun, TheRadioIsCraftedAndBuiltByHandAndTheChatWaitsForItsPanel) {
    std::string error;
    ASSERT_TRUE(server.Start(0, &error)) << error;
    const Output plain = Play("plain.script", std::string(kIntoTheGame) + "quit\n");
    ASSERT_EQ(plain.code, 0) << plain.out << plain.err;
    ExpectCleanLog(plain);
    EXPECT_NE(plain.out.find("  chat: not connected (no RadioTable)\n"), std::string::npos) << plain.out;

    std::string build = kIntoTheGame;
    for (int i = 0; i < 6; ++i) build += "gather FiberPlant\n";
    build += "gather LooseStones\n";
    for (int i = 0; i < 3; ++i) build += "gather Driftwood\n";
    build +=
        "craft Rope x2\nwait until crafted\n"
        "craft RadioTable\nwait until crafted\n"
        "build RadioTable at 2 8\n"
        "save\nquit\n";
    const Output built = Play("build.script", build);
    ASSERT_EQ(built.code, 0) << built.out << built.err;
    ExpectCleanLog(built);
    // Built, but the chat connects only when its panel is shown.
    EXPECT_NE(built.out.find("  chat: not connected (Uninitialized)\n"), std::string::npos) << built.out;
    EXPECT_TRUE(server.Users().empty());
}

TEST_F(ChatRun, AnaTalksToBobThroughTheServerAndTheRadioStaysBuilt) {
    if (!AppHost::FindSessionVerb("tab")) GTEST_SKIP() << "the player canvas's tabs (the verb \"tab\") are not here";
    StartBob();
    if (HasFatalFailure()) return;
    std::string first = kIntoTheGame;
    for (int i = 0; i < 6; ++i) first += "gather FiberPlant\n";
    first += "gather LooseStones\n";
    for (int i = 0; i < 3; ++i) first += "gather Driftwood\n";
    first +=
        "craft Rope x2\nwait until crafted\n"
        "craft RadioTable\nwait until crafted\n"
        "build RadioTable at 2 8\n"
        "open Inventory\n"
        "tab Chat\n"
        "wait until chat Users in the chanel : 2\n"
        "chat hello\n"
        "wait until chat hi Ana\n"
        "save\n"
        // Sent in the last frames before the quit: the quit must not drop them.
        "chat \\msg Bob psst\n"
        "chat \\state 3 80\n"
        "quit\n";
    const Output one = Play("first.script", first);
    ASSERT_EQ(one.code, 0) << one.out << one.err;
    ExpectCleanLog(one);
    ASSERT_FALSE(ana.empty()) << "Bob never heard Ana's hello";
    // The summary tells the chat as the session left it, before the quit closed the connection.
    EXPECT_NE(one.out.find("  chat: connected as " + ana + " to " + server.Address() +
                           "; channel global, 2 subscribers; sent 2, received 1;"),
              std::string::npos)
        << one.out;

    // The game has closed its connection after the server read everything; what the server passed on
    // may still be on its way to Bob.
    auto heard = [&](bool& hello, bool& psst, bool& status) {
        hello = psst = status = false;
        for (const auto& [channel, m] : bob.listener.messages)
            hello |= channel == "global" && MessageText(m) && *MessageText(m) == "hello";
        for (const auto& p : bob.listener.privates)
            psst |= p.sender == ana && p.channel == "Bob:" + ana && MessageText(p.message) &&
                    *MessageText(p.message) == "psst";
        for (const auto& s : bob.listener.statuses)
            status |= s.user == ana && s.status == 3 &&
                      s.message == ChatMessage{std::vector<std::string>{"i am state 0", "80"}};
    };
    bool hello = false, psst = false, status = false;
    bob.Pump([&] {
        heard(hello, psst, status);
        return hello && psst && status;
    });
    EXPECT_TRUE(hello);
    EXPECT_TRUE(psst) << "the private message sent before the quit did not reach Bob";
    EXPECT_TRUE(status) << "Ana's status set before the quit did not reach her friend";

    const Output two =
        Play("second.script",
             std::string(kIntoTheGame) + "open Inventory\ntab Chat\nwait until chat Users in the chanel : 2\nquit\n");
    ASSERT_EQ(two.code, 0) << two.out << two.err;
    ExpectCleanLog(two);
    EXPECT_NE(
        two.out.find("  chat: connected as " + ana + " to " + server.Address() + "; channel global, 2 subscribers"),
        std::string::npos)
        << two.out;
}
