#pragma once
// Owns the chat client: creates it on first use, pumps it every frame (its callbacks arrive there, on
// the main thread), disconnects it when destroyed or on quit (the disconnect sends what is queued first). Keeps one
// channel controller per channel name, the current channel and the channel events.
//
// - OnConnected: one channel to join is subscribed asking for its subscriber list, several without
//   options; the public channels get controllers; the own status becomes 2 (online).
// - Setting Channel: none and the current one are ignored; the previous channel's local messages go;
//   a public channel gets the local message "Users in the chanel : " + its subscriber count; then
//   OnChanelUpdated.
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Wrappers/Chat/ChatUserData.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/events/Event.h"
#include "platform/Chat/ChatClient.h"

namespace Wrappers::Chat {

class ChatManager;
class ChatClientListener;
class ChatChannelController;
class ChanelData;

class ChatController : public Engine::Component {
public:
    // Scene data.
    Engine::Ref<ChatManager> Manager;
    Engine::Ref<ChatClientListener> Listener;
    std::int32_t HistoryLengthToFetch = 0;
    std::vector<std::string> ChannelsToJoinOnConnect;

    std::map<std::string, std::shared_ptr<ChatChannelController>> Channels;

    Engine::Event<std::shared_ptr<ChatChannelController>> OnChanelCreated;
    Engine::Event<std::shared_ptr<ChatChannelController>> OnChanelUpdated;

    ChatController();
    ChatController(const ChatController& other);
    ~ChatController() override;

    // Created on first use, reporting to Listener.
    Platform::Chat::ChatClient& ChatClient();
    bool HasClient() const { return _chatClient != nullptr; }
    // The client's state as the session left it: at the quit, before the disconnect the quit makes
    // (what a summary reports); until then the current one.
    Platform::Chat::ChatState SessionState() const;

    void Connect(const ChatUserData& data);

    std::shared_ptr<ChatChannelController> CreateChannel(const std::shared_ptr<ChanelData>& channel);
    std::shared_ptr<ChatChannelController> GetChannel(const ChanelData& channel) const;
    void AddChanel(const std::string& channelName, std::shared_ptr<ChatChannelController> chanel);
    void CreatePublic(const std::vector<std::string>& channelName);
    std::shared_ptr<ChatChannelController> GlobalChannel() const;

    std::shared_ptr<ChatChannelController> Channel() const { return _channel; }
    void SetChannel(std::shared_ptr<ChatChannelController> value);
    void ShowChannel(std::shared_ptr<ChatChannelController> channel) {
        if (channel) SetChannel(std::move(channel));
    }

    // The client's callbacks (through ChatClientListener).
    void OnConnected();
    void OnGetMessages(const std::string& channelName, const std::vector<std::string>& senders,
                       const std::vector<Platform::Chat::ChatMessage>& messages);
    void OnPrivateMessage(const std::string& sender, const Platform::Chat::ChatMessage& message,
                          const std::string& channelName);
    void OnSubscribed(const std::vector<std::string>& channels, const std::vector<bool>& results);

    void OnFrame() override;
    void OnDestroyed() override;
    void OnApplicationQuit() override;

private:
    class ListenerBridge;
    std::shared_ptr<ChatChannelController> _channel;
    std::vector<std::string> order_;  // channel names in registration order
    std::unique_ptr<ListenerBridge> bridge_;
    std::unique_ptr<Platform::Chat::ChatClient> _chatClient;
    std::optional<Platform::Chat::ChatState> stateAtQuit_;
};

}  // namespace Wrappers::Chat
