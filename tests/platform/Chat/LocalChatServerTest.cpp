// The loopback chat server with real clients on an ephemeral port.
#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include "RecordingChatListener.h"
#include "platform/Chat/LocalChatServer.h"

using namespace Platform::Chat;
using ChatTests::TestChatUser;

namespace {

// Starts a real server for each test and points the clients' address, which is static in
// ChatClient, at it. A test can point the clients elsewhere through FakeServer while the real
// server goes on running.
class ChatServer : public ::testing::Test {
protected:
    // The fatal ASSERT macros cannot be used in a constructor, so the result is also kept in
    // `started`, and tests that need this server assert it first. Port 0 lets the system pick a
    // free port, so the address is read only after Start.
    ChatServer() {
        std::string error;
        started = server.Start(0, &error);
        EXPECT_TRUE(started) << error;
        ChatClient::SetServerAddress(server.Address());
    }
    // The body runs before `server` is destroyed, so the shared address is replaced while the
    // server still exists.
    ~ChatServer() override { ChatClient::SetServerAddress(""); }

    // A raw connection that writes `text` as it is.
    static int Raw(std::uint16_t port) {
        int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_in sa{};
        sa.sin_family = AF_INET;
        sa.sin_port = htons(port);
        sa.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        // ASSERT needs a function returning void, so a failed connect is recorded and the
        // descriptor is returned all the same.
        EXPECT_EQ(::connect(fd, reinterpret_cast<sockaddr*>(&sa), sizeof sa), 0);
        return fd;
    }
    // A listening socket on an ephemeral loopback port that clients are pointed at; -1 on failure.
    static int FakeServer() {
        // The port stays zero from `sa{}`, so bind picks a free one. The caller owns the returned
        // descriptor and closes it.
        int listener = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_in sa{};
        sa.sin_family = AF_INET;
        sa.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t len = sizeof sa;
        // The order matters: getsockname can report the chosen port only once bind has set it, and
        // it writes that port back into `sa` for the address below. The first failing call skips
        // the rest.
        if (::bind(listener, reinterpret_cast<sockaddr*>(&sa), sizeof sa) != 0 || ::listen(listener, 1) != 0 ||
            ::getsockname(listener, reinterpret_cast<sockaddr*>(&sa), &len) != 0) {
            ::close(listener);
            return -1;
        }
        // Overrides the address the fixture's constructor set, so clients made after this call
        // connect to the fake one. The port comes back in network byte order, hence ntohs.
        ChatClient::SetServerAddress("127.0.0.1:" + std::to_string(ntohs(sa.sin_port)));
        return listener;
    }
    static void Write(int fd, const std::string& text) {
        // MSG_NOSIGNAL turns a write to a closed connection into a failed check instead of a
        // SIGPIPE that would end the whole test program. A short write fails the check too.
        EXPECT_EQ(::send(fd, text.data(), text.size(), MSG_NOSIGNAL), static_cast<ssize_t>(text.size()));
    }

    LocalChatServer server;
    bool started = false;
};

// True when the channel got a message whose text is exactly `text`. MessageText is tested before
// it is dereferenced, so messages that carry no text are skipped.
bool HasText(const std::vector<std::pair<std::string, ChatMessage>>& ms, const std::string& channel,
             const std::string& text) {
    for (const auto& [c, m] : ms)
        if (c == channel && MessageText(m) && *MessageText(m) == text) return true;
    return false;
}

}  // namespace

// Follows one channel from joining to history. Ana's subscription is confirmed before Bob
// subscribes, so his joining must reach her as news and not as part of her own reply.
TEST_F(ChatServer, SubscribersSeeEachOthersMessagesAndTheHistoryKeepsTheLastHundred) {
    ASSERT_TRUE(started);
    TestChatUser ana, bob;
    ASSERT_TRUE(ana.SignIn("Ana"));
    ASSERT_TRUE(bob.SignIn("Bob"));
    ASSERT_TRUE(ana.client.Subscribe({"global"}, 0, true));
    ASSERT_TRUE(ana.Pump([&] { return !ana.listener.subscribed.empty(); }));
    ASSERT_TRUE(bob.client.Subscribe({"global"}, 0, true));
    ASSERT_TRUE(bob.Pump([&] { return !bob.listener.subscribed.empty(); }));
    EXPECT_EQ(bob.client.TryGetChannel("global", false)->Subscribers, (std::set<std::string>{"Ana", "Bob"}));
    ASSERT_TRUE(ana.Pump([&] { return ana.client.TryGetChannel("global")->Subscribers.size() == 2; }))
        << "Ana never heard of Bob joining";

    for (int i = 1; i <= 105; ++i) ASSERT_TRUE(ana.client.PublishMessage("global", "m" + std::to_string(i)));
    // m105 was published last, so waiting for it alone lets the count below cover the whole run.
    ASSERT_TRUE(bob.Pump([&] { return HasText(bob.listener.messages, "global", "m105"); }));
    ASSERT_TRUE(ana.Pump([&] { return HasText(ana.listener.messages, "global", "m105"); })) << "no echo to the sender";
    // Both numbers are 105: a subscriber who was there from the start keeps every message, and the
    // history limit does not trim its copy.
    EXPECT_EQ(bob.client.TryGetChannel("global")->Messages.size(), 105u);
    EXPECT_EQ(bob.client.TryGetChannel("global")->LastMsgId, 105);

    TestChatUser late;
    ASSERT_TRUE(late.SignIn("Late"));
    // Asks for 500 old messages, more than the server keeps, and passes false for the subscriber
    // list.
    ASSERT_TRUE(late.client.Subscribe({"global"}, 500, false));
    ASSERT_TRUE(late.Pump([&] { return HasText(late.listener.messages, "global", "m105"); }));
    auto channel = late.client.TryGetChannel("global");
    ASSERT_EQ(channel->Messages.size(), LocalChatServer::HistoryLength);
    // With 105 messages published and the last hundred kept, m1 to m5 are gone and m6 is the
    // oldest.
    EXPECT_EQ(*MessageText(channel->Messages.front()), "m6");
    EXPECT_TRUE(channel->Subscribers.empty()) << "subscribers were not asked for";
}

// Uses private notes to oneself as round trips: once such a note is back, the lines its sender
// wrote before it have been handled.
TEST_F(ChatServer, PrivateMessagesAndStatusesReachTheirUsersOnly) {
    ASSERT_TRUE(started);
    TestChatUser ana, bob, carl;
    ASSERT_TRUE(ana.SignIn("Ana"));
    ASSERT_TRUE(bob.SignIn("Bob"));
    ASSERT_TRUE(carl.SignIn("Carl"));
    ASSERT_TRUE(bob.client.AddFriends({"Ana"}));
    // Bob's friend request is served before Ana's status: Bob's private note to himself comes back first.
    ASSERT_TRUE(bob.client.SendPrivateMessage("Bob", "sync"));
    ASSERT_TRUE(bob.Pump([&] { return !bob.listener.privates.empty(); }));

    ASSERT_TRUE(ana.client.SendPrivateMessage("Bob", "psst"));
    ASSERT_TRUE(ana.client.SetOnlineStatus(3, std::vector<std::string>{"i am state 0", "80"}));
    // The size is 2 because Bob's own "sync" came first. It arrived once, not once as an echo and
    // again as a delivery, so Ana's message sits at index 1.
    ASSERT_TRUE(bob.Pump([&] { return bob.listener.privates.size() == 2 && !bob.listener.statuses.empty(); }));
    EXPECT_EQ(bob.listener.privates[1].sender, "Ana");
    // The private channel is named from the reader's side, own name first: Bob sees "Bob:Ana"
    // while Ana's echo below is under "Ana:Bob".
    EXPECT_EQ(bob.listener.privates[1].channel, "Bob:Ana");
    EXPECT_EQ(*MessageText(bob.client.TryGetChannel("Bob:Ana", true)->Messages.back()), "psst");
    ASSERT_TRUE(ana.Pump([&] { return !ana.listener.privates.empty(); })) << "no echo to the sender";
    EXPECT_EQ(ana.listener.privates[0].channel, "Ana:Bob");
    EXPECT_EQ(bob.listener.statuses[0].user, "Ana");
    EXPECT_EQ(bob.listener.statuses[0].status, 3);
    EXPECT_EQ(bob.listener.statuses[0].message, (ChatMessage{std::vector<std::string>{"i am state 0", "80"}}));

    // Carl lists nobody: after his own round trip nothing of Ana's reached him.
    ASSERT_TRUE(carl.client.SendPrivateMessage("Carl", "sync"));
    ASSERT_TRUE(carl.Pump([&] { return !carl.listener.privates.empty(); }));
    EXPECT_TRUE(carl.listener.statuses.empty());
    // The one entry is Carl's own "sync".
    EXPECT_EQ(carl.listener.privates.size(), 1u);

    // A friend added later hears the status at once; a user who leaves reads as offline.
    ASSERT_TRUE(carl.client.AddFriends({"Ana"}));
    ASSERT_TRUE(carl.Pump([&] { return !carl.listener.statuses.empty(); }));
    // Ana set status 3 before Carl added her and has not set it again, so the server must have
    // kept it to hand to him.
    EXPECT_EQ(carl.listener.statuses[0].status, 3);
    ana.client.Disconnect();
    ASSERT_TRUE(bob.Pump([&] { return bob.listener.statuses.size() == 2; }));
    // Status 0 is what friends see for a user who has gone. It follows the 3 already at index 0.
    EXPECT_EQ(bob.listener.statuses[1].status, 0);
}

// Covers refusals at sign-in, which end the connection, and refusals of single lines afterwards,
// which leave it open.
TEST_F(ChatServer, BadLinesAndATakenUserIdAreRefusedAndTheServerGoesOn) {
    ASSERT_TRUE(started);
    TestChatUser ana, impostor;
    ASSERT_TRUE(ana.SignIn("Ana"));
    // SignIn comes back false as soon as the refusal disconnects the client, because its wait also
    // ends on a disconnect.
    EXPECT_FALSE(impostor.SignIn("Ana"));
    EXPECT_EQ(impostor.client.State(), ChatState::Disconnected);
    ASSERT_FALSE(impostor.listener.debug.empty());
    EXPECT_NE(impostor.listener.debug.back().find("connected already"), std::string::npos)
        << impostor.listener.debug.back();
    // The refused sign-in must neither replace Ana nor add a second entry.
    EXPECT_EQ(server.Users(), (std::vector<std::string>{"Ana"}));

    // A signed-in raw client sends what the game's client never would.
    int fd = Raw(server.Port());
    // Escapes are not read inside a raw literal, so the newline that ends the line is a separate
    // ordinary literal joined to it.
    Write(fd, R"({"op":"auth","user":"Raw","app":"a","version":"1"})"
              "\n");
    // One byte over the limit. The server has to skip to the newline and pick up cleanly at the
    // next line.
    Write(fd, std::string(MaxLineBytes + 1, 'x') + "\n");
    Write(fd, R"({"op":"publish","channel":"global","message":")" + std::string(501, 'y') + "\"}\n");
    // The colon is what parts the two names in a private channel such as "Bob:Ana"; here it stands
    // in an ordinary channel name.
    Write(fd, R"({"op":"subscribe","channels":["bad:name"],"history":0})"
              "\n");
    Write(fd, R"({"op":"private","to":"Ana","message":"still here"})"
              "\n");
    // This valid line was written last on the same connection, so its arrival means the three bad
    // ones before it were already dealt with and the count below is settled.
    ASSERT_TRUE(ana.Pump([&] { return !ana.listener.privates.empty(); })) << "the raw client was cut off";
    EXPECT_EQ(*MessageText(ana.listener.privates[0].message), "still here");
    EXPECT_EQ(server.RefusedLines(), 4);  // the impostor's sign-in and three lines
    ::close(fd);

    // A sign-in under a bad name is refused and closed.
    int bad = Raw(server.Port());
    Write(bad, R"({"op":"auth","user":"a:b","app":"a","version":"1"})"
               "\n");
    // One byte is held back for the terminator, so at most 255 are read. The loop ends when the
    // server closes the connection, which is how the test sees the closing as well as the text.
    char buffer[256];
    ssize_t n = 0, total = 0;
    while ((n = ::recv(bad, buffer + total, sizeof buffer - 1 - static_cast<std::size_t>(total), 0)) > 0) total += n;
    buffer[total] = 0;
    EXPECT_NE(std::string(buffer).find("refused"), std::string::npos) << buffer;
    ::close(bad);
}

// Plays the server by hand, so the fixture's own server is not used and `started` is not checked.
TEST_F(ChatServer, TheClientDropsBadServerLinesWithAWarningAndGoesOn) {
    // A fake server that writes what a sound one never would.
    int listener = FakeServer();
    ASSERT_GE(listener, 0);

    TestChatUser me;
    // Connect has to return before the sign-in is answered, since the same thread only accepts and
    // replies further down.
    ASSERT_TRUE(me.client.Connect("a", "1.0", "me"));
    int fd = ::accept(listener, nullptr, nullptr);
    ASSERT_GE(fd, 0);
    // One write carries five lines: the sign-in reply, an over-long line, a message of 501
    // characters, a bad sender name and a good message. The good one comes last, so once it
    // arrives the others have been read.
    Write(fd, "{\"op\":\"authed\"}\n" + std::string(MaxLineBytes + 1, 'z') + "\n" +
                  R"({"op":"private","from":"x","to":"me","message":")" + std::string(501, 'q') + "\"}\n" +
                  R"({"op":"private","from":"bad name:","to":"me","message":"hi"})" + "\n" +
                  R"({"op":"private","from":"bob","to":"me","message":"fine"})" + "\n");
    ASSERT_TRUE(me.Pump([&] { return !me.listener.privates.empty(); }));
    EXPECT_EQ(me.listener.privates.size(), 1u);
    EXPECT_EQ(me.listener.privates[0].sender, "bob");
    int warnings = 0;
    // The recorder stores "level: text", so a warning starts with "2: ". Each match adds one to
    // the sum.
    for (const auto& d : me.listener.debug) warnings += d.rfind("2: ", 0) == 0;
    // One warning for each of the three bad lines, and none for the sign-in reply or the good
    // message.
    EXPECT_EQ(warnings, 3) << ::testing::PrintToString(me.listener.debug);
    EXPECT_TRUE(me.client.CanChat());
    ::close(fd);
    // The accepted socket is closed first, so Disconnect does not face a peer that keeps the
    // connection open.
    me.client.Disconnect();
    ::close(listener);
}

// Repeats the send and disconnect five times, since a loss here would depend on timing and might
// not show in a single round.
TEST_F(ChatServer, WhatIsSentJustBeforeADisconnectReachesItsUsers) {
    ASSERT_TRUE(started);
    TestChatUser bob;
    ASSERT_TRUE(bob.SignIn("Bob"));
    ASSERT_TRUE(bob.client.AddFriends({"Ana"}));
    ASSERT_TRUE(bob.client.SendPrivateMessage("Bob", "sync"));
    ASSERT_TRUE(bob.Pump([&] { return !bob.listener.privates.empty(); }));
    // Each round Ana sends and disconnects at once; once Disconnect returns the server has read her
    // lines and let her go, so she can sign in again straight away.
    for (int round = 1; round <= 5; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        // The text differs in each round, so what Bob kept from earlier rounds cannot satisfy the
        // wait.
        const std::string text = "psst " + std::to_string(round);
        TestChatUser ana;
        ASSERT_TRUE(ana.SignIn("Ana"));
        ASSERT_TRUE(ana.client.SendPrivateMessage("Bob", text));
        // The rounds use statuses 3 to 7, all different and none equal to the 0 that marks Ana as
        // offline.
        ASSERT_TRUE(ana.client.SetOnlineStatus(round + 2, std::vector<std::string>{text}));
        ana.client.Disconnect();
        EXPECT_EQ(ana.client.State(), ChatState::Disconnected);
        // Matches only at the start of the entry, where the recorder puts the level; "1: " is an
        // error.
        for (const auto& d : ana.listener.debug) EXPECT_NE(d.rfind("1: ", 0), 0u) << d;  // no error
        bool got = false, status = false;
        // Each check scans Bob's whole lists again and `|=` keeps what was found, so the message
        // and the status may come in either order. On failure the two flags name what is missing.
        ASSERT_TRUE(bob.Pump([&] {
            for (const auto& p : bob.listener.privates) got |= p.sender == "Ana" && *MessageText(p.message) == text;
            for (const auto& s : bob.listener.statuses) status |= s.user == "Ana" && s.status == round + 2;
            return got && status;
        })) << "lost at the disconnect: "
            << (got ? "" : "the private message ") << (status ? "" : "the status");
    }
}

TEST_F(ChatServer, ADisconnectFromAServerThatNeverClosesEndsBoundedWithAnError) {
    // A server that takes the connection and never answers or closes.
    int listener = FakeServer();
    ASSERT_GE(listener, 0);

    TestChatUser me;
    // The connection is never accepted here. The system completes it in the listen queue, which is
    // enough for Connect to succeed.
    ASSERT_TRUE(me.client.Connect("a", "1.0", "me"));
    // The listener stays open across this call, so no close ever arrives. That the call returns at
    // all shows the wait has a bound.
    me.client.Disconnect();
    EXPECT_EQ(me.client.State(), ChatState::Disconnected);
    ASSERT_FALSE(me.listener.debug.empty());
    EXPECT_NE(me.listener.debug.back().find("1: [ChatClient] Disconnect: the server did not close the connection"),
              std::string::npos)
        << me.listener.debug.back();
    ::close(listener);
}
