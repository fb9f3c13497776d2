/*
 * Turns the chat client's callbacks into plain lists and counters that a test can check after the
 * fact. TestChatUser ties one such recorder to one client: its Pump services the client until a
 * condition over the recorded data holds, and SignIn is built on Pump. Lists and counters only
 * grow, so a condition on them stays true once met, and a test that needs a fresh start makes a
 * new user.
 */
#pragma once
// A chat client listener that records what reaches it, and a client driven by a test ("Bob").
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/Chat/ChatClient.h"
#include "support/ThreadWaits.h"

namespace ChatTests {

struct RecordingChatListener : Platform::Chat::IChatClientListener {
    struct Private {
        std::string sender, channel;
        Platform::Chat::ChatMessage message;
    };
    struct Status {
        std::string user;
        int status = 0;
        bool gotMessage = false;
        Platform::Chat::ChatMessage message;
    };
    std::vector<std::string> debug;  // "level: text"
    int connected = 0, disconnected = 0;
    std::vector<std::pair<std::string, Platform::Chat::ChatMessage>> messages;  // channel, message
    std::vector<Private> privates;
    std::vector<Status> statuses;
    // One flat list over all replies. The per-channel results are not kept, so a name here means a
    // reply came, not that it was a success.
    std::vector<std::string> subscribed;
    // Called for each message of a channel: channel, sender, message.
    std::function<void(const std::string&, const std::string&, const Platform::Chat::ChatMessage&)> onMessage;

    void DebugReturn(Platform::Chat::DebugLevel level, const std::string& m) override {
        // The level is stored as its number, and tests match on that prefix: "1: " for errors, "2:
        // " for warnings.
        debug.push_back(std::to_string(static_cast<int>(level)) + ": " + m);
    }
    void OnDisconnected() override { ++disconnected; }
    void OnConnected() override { ++connected; }
    void OnChatStateChange(Platform::Chat::ChatState) override {}
    void OnGetMessages(const std::string& channel, const std::vector<std::string>& senders,
                       const std::vector<Platform::Chat::ChatMessage>& ms) override {
        // Senders run parallel to the messages. Should there be fewer of them, the hook gets an
        // empty name instead of a read past the end.
        for (std::size_t i = 0; i < ms.size(); ++i) {
            messages.emplace_back(channel, ms[i]);
            // Called after the message is stored, so the hook already finds it in `messages`.
            if (onMessage) onMessage(channel, i < senders.size() ? senders[i] : std::string(), ms[i]);
        }
    }
    void OnPrivateMessage(const std::string& sender, const Platform::Chat::ChatMessage& m,
                          const std::string& channel) override {
        privates.push_back({sender, channel, m});
    }
    void OnSubscribed(const std::vector<std::string>& channels, const std::vector<bool>&) override {
        subscribed.insert(subscribed.end(), channels.begin(), channels.end());
    }
    void OnUnsubscribed(const std::vector<std::string>&) override {}
    void OnStatusUpdate(const std::string& user, int status, bool got, const Platform::Chat::ChatMessage& m) override {
        statuses.push_back({user, status, got, m});
    }
    void OnUserSubscribed(const std::string&, const std::string&) override {}
    void OnUserUnsubscribed(const std::string&, const std::string&) override {}
};

// A client with its recorder; Pump() delivers its callbacks.
struct TestChatUser {
    RecordingChatListener listener;
    // Declared after `listener`, whose address it takes, so it is built after the recorder and
    // destroyed before it.
    Platform::Chat::ChatClient client{&listener};

    bool Pump(const std::function<bool()>& until) {
        return Testing::WaitFor(until, [this] {
            client.Service();
            std::this_thread::yield();
        });
    }
    // Connects as `user`; true when the server took the sign-in.
    bool SignIn(const std::string& user) {
        // The wait also ends on a disconnect, so a refusal is reported without waiting out the
        // time limit, and the last CanChat tells the two endings apart. `disconnected` is never
        // reset, so use a new TestChatUser for a new sign-in after a disconnect.
        return client.Connect("test-app", "1.0", user) &&
               Pump([this] { return client.CanChat() || listener.disconnected; }) && client.CanChat();
    }
};

}  // namespace ChatTests
