#pragma once
// The hosted chat client: connects to a chat server over TCP (loopback addresses only), keeps the
// public and private channels with their messages, and reports through an IChatClientListener.
//
// - Connect starts the client's own worker thread, which connects, authenticates and then does all
//   socket reading and writing; requests are queued to it. Every callback is queued by the worker and
//   delivered only inside Service(), on the thread that pumps the client; channels change there too.
// - Every wait of the worker is bounded (connect, write) and ends in a logged failure and a
//   disconnection. Lines from the server are outside input (ChatWire): bad ones are dropped with a
//   warning through DebugReturn and the session goes on.
// - Private channel names are the own user id, a colon and the other user's id.
// - Disconnect (and the destructor) first writes every queued request and waits, bounded, until the
//   server has closed its side: a message sent just before quitting is not lost.
// - The listener must outlive the client; the destructor stops the worker.
#include <atomic>
#include <cstdint>
#include <deque>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "platform/Chat/ChatTypes.h"
#include "platform/Chat/ChatWire.h"
#include "platform/Chat/IChatClientListener.h"

namespace Platform::Chat {

// "host:port" with a loopback IPv4 host ("127.x.y.z" or "localhost") and a port 1..65535.
struct ChatAddress {
    std::string host;
    std::uint16_t port = 0;
    static std::optional<ChatAddress> Parse(const std::string& text);
    std::string ToString() const { return host + ":" + std::to_string(port); }
};

class ChatClient {
public:
    // The server every client connects to (set once by the app or a test); empty: none.
    static void SetServerAddress(std::string address);
    static std::string ServerAddress();

    explicit ChatClient(IChatClientListener* listener);
    ~ChatClient();
    ChatClient(const ChatClient&) = delete;
    ChatClient& operator=(const ChatClient&) = delete;

    // Kept for the owner's sake: the client always sends on its worker.
    bool UseBackgroundWorkerForSending = false;

    // Starts connecting; false (with a DebugReturn error) when a connection is running or starting,
    // the user id is no sound name or no server address is set.
    bool Connect(const std::string& appId, const std::string& appVersion, const std::string& userId);
    // Delivers the queued callbacks.
    void Service();
    // Sends what was queued, closes the connection once the server has read it (bounded) and stops the
    // worker; a send or close that fails is reported through DebugReturn as an error before it returns.
    // No other callback follows.
    void Disconnect();

    ChatState State() const { return state_; }
    bool CanChat() const { return state_ == ChatState::ConnectedToFrontEnd; }
    const std::string& UserId() const { return userId_; }
    const std::string& AppId() const { return appId_; }

    // Requests; false (and nothing sent) while the client cannot chat.
    bool Subscribe(const std::vector<std::string>& channels, int messagesFromHistory = 0,
                   bool publishSubscribers = false);
    bool Unsubscribe(const std::vector<std::string>& channels);
    bool PublishMessage(const std::string& channelName, const ChatMessage& message);
    bool SendPrivateMessage(const std::string& target, const ChatMessage& message);
    bool SetOnlineStatus(int status);
    bool SetOnlineStatus(int status, const ChatMessage& message);
    bool AddFriends(const std::vector<std::string>& friends);
    bool RemoveFriends(const std::vector<std::string>& friends);

    // Channels in the order they were first subscribed or opened.
    const std::vector<std::shared_ptr<ChatChannel>>& PublicChannels() const { return public_; }
    const std::vector<std::shared_ptr<ChatChannel>>& PrivateChannels() const { return private_; }
    std::shared_ptr<ChatChannel> TryGetChannel(const std::string& name, bool isPrivate) const;
    // Public first, then private.
    std::shared_ptr<ChatChannel> TryGetChannel(const std::string& name) const;
    // Forgets a private conversation (nothing is sent); false when there is none.
    bool RemovePrivateChannel(const std::string& name);
    std::string PrivateChannelName(const std::string& user) const { return userId_ + ":" + user; }

    // Messages sent (published or private) and received from other users since creation.
    int SentCount() const { return sent_; }
    int ReceivedCount() const { return received_; }
    // The address of the current or last connection.
    const std::string& Address() const { return address_; }

private:
    struct Inbound {
        enum class Kind { Transport, Event, Warning, Lost } kind;
        ChatEvent event;
        std::string text;
    };
    void Run(ChatAddress address);
    bool Send(const ChatRequest& request);
    void Push(Inbound item);
    void SetState(ChatState state);
    void Apply(const ChatEvent& event);
    // flush: the worker writes what is queued and closes after the server; else it stops at once.
    void StopWorker(bool flush);

    IChatClientListener* listener_;
    ChatState state_ = ChatState::Uninitialized;
    std::string userId_, appId_, appVersion_, address_;
    std::vector<std::shared_ptr<ChatChannel>> public_, private_;
    int sent_ = 0, received_ = 0;

    std::thread worker_;
    std::atomic<bool> stop_{false};
    std::atomic<bool> closing_{false};
    std::string closeProblem_;  // under mutex_: why the last flushing close was not clean
    int wake_[2] = {-1, -1};
    std::mutex mutex_;
    std::deque<Inbound> inbound_;
    std::deque<std::string> outbound_;
};

}  // namespace Platform::Chat
