/*
 * Builds the chat client on demand and turns its callbacks into channel controllers and events. A
 * callback leaves the client inside Service, passes through the bridge to the listener component,
 * and from there reaches the handlers here. OnConnected subscribes and registers the public
 * channels, so that OnSubscribed can find them by name and make one current. Channels and order_
 * grow together in AddChanel: the map serves lookups, the vector keeps the order of registration.
 */
#include "Wrappers/Chat/ChatController.h"

#include "Wrappers/Chat/ChanelData.h"
#include "Wrappers/Chat/ChatChannelController.h"
#include "Wrappers/Chat/ChatClientListener.h"
#include "engine/log/Debug.h"

namespace Wrappers::Chat {

// The client reports to this bridge, which looks the listener component up at each call: the
// component may go before the client does.
class ChatController::ListenerBridge : public Platform::Chat::IChatClientListener {
public:
    explicit ListenerBridge(ChatController* owner) : owner_(owner) {}
    // Resolves both references afresh and gives null when either the controller or its listener is
    // gone; each callback below then drops the report.
    Platform::Chat::IChatClientListener* Target() const {
        auto* owner = owner_.Get();
        return owner ? owner->Listener.Get() : nullptr;
    }
    void DebugReturn(Platform::Chat::DebugLevel level, const std::string& message) override {
        if (auto* t = Target()) t->DebugReturn(level, message);
    }
    void OnDisconnected() override {
        if (auto* t = Target()) t->OnDisconnected();
    }
    void OnConnected() override {
        if (auto* t = Target()) t->OnConnected();
    }
    void OnChatStateChange(Platform::Chat::ChatState state) override {
        if (auto* t = Target()) t->OnChatStateChange(state);
    }
    void OnGetMessages(const std::string& channelName, const std::vector<std::string>& senders,
                       const std::vector<Platform::Chat::ChatMessage>& messages) override {
        if (auto* t = Target()) t->OnGetMessages(channelName, senders, messages);
    }
    void OnPrivateMessage(const std::string& sender, const Platform::Chat::ChatMessage& message,
                          const std::string& channelName) override {
        if (auto* t = Target()) t->OnPrivateMessage(sender, message, channelName);
    }
    void OnSubscribed(const std::vector<std::string>& channels, const std::vector<bool>& results) override {
        if (auto* t = Target()) t->OnSubscribed(channels, results);
    }
    void OnUnsubscribed(const std::vector<std::string>& channels) override {
        if (auto* t = Target()) t->OnUnsubscribed(channels);
    }
    void OnStatusUpdate(const std::string& user, int status, bool gotMessage,
                        const Platform::Chat::ChatMessage& message) override {
        if (auto* t = Target()) t->OnStatusUpdate(user, status, gotMessage, message);
    }
    void OnUserSubscribed(const std::string& channel, const std::string& user) override {
        if (auto* t = Target()) t->OnUserSubscribed(channel, user);
    }
    void OnUserUnsubscribed(const std::string& channel, const std::string& user) override {
        if (auto* t = Target()) t->OnUserUnsubscribed(channel, user);
    }

private:
    Engine::Ref<ChatController> owner_;
};

// Copies the scene data only. The copy starts without client, bridge, channels, current channel or
// event listeners, so two controllers never share one connection.
ChatController::ChatController(const ChatController& other)
    : Engine::Component(other),
      Manager(other.Manager),
      Listener(other.Listener),
      HistoryLengthToFetch(other.HistoryLengthToFetch),
      ChannelsToJoinOnConnect(other.ChannelsToJoinOnConnect) {}

ChatController::ChatController() = default;
// Defined here because unique_ptr needs the complete ListenerBridge type to delete it. Members are
// destroyed in reverse order of declaration, so the client goes before the bridge it was given a
// raw pointer to.
ChatController::~ChatController() = default;

Platform::Chat::ChatClient& ChatController::ChatClient() {
    if (!_chatClient) {
        // The bridge must exist first, since the client is constructed with its address.
        bridge_ = std::make_unique<ListenerBridge>(this);
        _chatClient = std::make_unique<Platform::Chat::ChatClient>(bridge_.get());
    }
    return *_chatClient;
}

void ChatController::Connect(const ChatUserData& data) {
    auto& client = ChatClient();
    // A client that can already chat keeps its session; the new user data is then ignored.
    if (client.CanChat()) return;
    client.UseBackgroundWorkerForSending = true;
    bool result = client.Connect(data.AppId(), data.AppVersion, data.UserName);
    Engine::Debug::Log(std::string("Connecting as: ") + (result ? "True" : "False") + " " + data.UserName, this);
}

void ChatController::OnFrame() {
    // Tests the member instead of calling ChatClient(), which would create a client merely to poll
    // it. The shutdown methods do the same.
    if (_chatClient) _chatClient->Service();
}

void ChatController::OnDestroyed() {
    if (_chatClient) _chatClient->Disconnect();
}

void ChatController::OnApplicationQuit() {
    if (!_chatClient) return;
    // Must be read before Disconnect, which would otherwise replace the state that SessionState is
    // to report.
    stateAtQuit_ = _chatClient->State();
    _chatClient->Disconnect();  // sends what the player sent before it closes
}

Platform::Chat::ChatState ChatController::SessionState() const {
    if (stateAtQuit_) return *stateAtQuit_;
    return _chatClient ? _chatClient->State() : Platform::Chat::ChatState::Uninitialized;
}

// Idempotent per name: asking twice for "World" returns the first controller and discards the
// second ChanelData. Null input gives null.
std::shared_ptr<ChatChannelController> ChatController::CreateChannel(const std::shared_ptr<ChanelData>& channel) {
    if (!channel) return nullptr;
    if (auto existing = GetChannel(*channel)) return existing;
    auto controller = std::make_shared<ChatChannelController>();
    // Data and Chat are filled in before registration, so whoever finds the controller through
    // Channels gets a complete one.
    controller->Data = channel;
    controller->Chat = this;
    AddChanel(channel->Name(), controller);
    return controller;
}

std::shared_ptr<ChatChannelController> ChatController::GetChannel(const ChanelData& channel) const {
    auto it = Channels.find(channel.Name());
    return it == Channels.end() ? nullptr : it->second;
}

void ChatController::AddChanel(const std::string& channelName, std::shared_ptr<ChatChannelController> chanel) {
    // emplace leaves an existing entry untouched and reports false, so a duplicate neither
    // replaces the controller nor puts its name into order_ twice.
    if (!Channels.emplace(channelName, std::move(chanel)).second) {
        Engine::Debug::LogError("[ChatController] A channel named " + channelName + " exists already", this);
        return;
    }
    order_.push_back(channelName);
}

void ChatController::CreatePublic(const std::vector<std::string>& channelName) {
    // The false marks the channel as not private. Names registered at an earlier connection keep
    // their controllers.
    for (const auto& name : channelName) CreateChannel(std::make_shared<ChanelData>(name, false));
}

std::shared_ptr<ChatChannelController> ChatController::GlobalChannel() const {
    // Walks order_ because the map sorts by name: with "World" registered before "Alpha", this
    // yields "World", while the map would offer "Alpha" first. Channels is public, so each name is
    // looked up again before use.
    for (const auto& name : order_) {
        auto it = Channels.find(name);
        if (it != Channels.end() && it->second && !it->second->IsPrivate()) return it->second;
    }
    return nullptr;
}

void ChatController::SetChannel(std::shared_ptr<ChatChannelController> value) {
    if (!value || value == _channel) return;
    if (_channel) _channel->ClearSystem();
    // Assigned before the local message and the event, so a handler that reads Channel() already
    // sees the new channel.
    _channel = value;
    if (!value->IsPrivate()) {
        // Stays 0 when the client has no channel object to ask.
        std::size_t count = 0;
        if (auto channel = value->AdvancedChannel()) count = channel->Subscribers.size();
        value->SendLocalMessage("Users in the chanel : " + std::to_string(count));
    }
    OnChanelUpdated.Raise(value);
}

void ChatController::OnConnected() {
    auto& client = ChatClient();
    // With an empty list neither branch runs, but the online status is still set below.
    if (ChannelsToJoinOnConnect.size() == 1)
        client.Subscribe(ChannelsToJoinOnConnect, HistoryLengthToFetch, true);
    else if (ChannelsToJoinOnConnect.size() > 1)
        client.Subscribe(ChannelsToJoinOnConnect, HistoryLengthToFetch, false);
    CreatePublic(ChannelsToJoinOnConnect);
    client.SetOnlineStatus(2);
}

void ChatController::OnGetMessages(const std::string& channelName, const std::vector<std::string>&,
                                   const std::vector<Platform::Chat::ChatMessage>&) {
    // Messages are not stored here; the event only tells listeners to read the channel again. A
    // name without a controller is ignored.
    auto it = Channels.find(channelName);
    if (it != Channels.end()) OnChanelUpdated.Raise(it->second);
}

void ChatController::OnPrivateMessage(const std::string&, const Platform::Chat::ChatMessage& message,
                                      const std::string& channelName) {
    Engine::Debug::Log("OnPrivateMessage channelName " + channelName, this);
    // Serves first as the lookup key, then, if nothing is found, as the data of the new private
    // channel.
    auto data = std::make_shared<ChanelData>(channelName, true);
    auto controller = GetChannel(*data);
    if (!controller) {
        controller = CreateChannel(data);
        // The first message of a conversation raises OnChanelCreated and then OnChanelUpdated;
        // later ones raise only the update.
        OnChanelCreated.Raise(controller);
    }
    if (auto* bytes = std::get_if<Platform::Chat::ChatBytes>(&message))
        Engine::Debug::Log("Message with byte[].Length: " + std::to_string(bytes->size()), this);
    OnChanelUpdated.Raise(controller);
}

void ChatController::OnSubscribed(const std::vector<std::string>& channels, const std::vector<bool>& results) {
    // Pairs each channel with its result and stops at the shorter list.
    for (std::size_t i = 0; i < channels.size() && i < results.size(); ++i) {
        if (!results[i]) continue;
        auto it = Channels.find(channels[i]);
        std::shared_ptr<ChatChannelController> controller = it == Channels.end() ? nullptr : it->second;
        OnChanelCreated.Raise(controller);
        // Only the first successful channel becomes current: for "A" refused and "B" accepted that
        // is "B". After a reconnect the earlier choice stays.
        if (!_channel && controller) SetChannel(controller);
    }
}

}  // namespace Wrappers::Chat
