/*
 * Declares the component that stands between the chat client and the game's chat objects, and
 * decides which callbacks have an effect. Those with an empty body are accepted and ignored.
 */
#pragma once
// Receives the chat client's callbacks and forwards them to the chat controller and the friends.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "platform/Chat/IChatClientListener.h"

namespace Wrappers::Chat {

class ChatManager;

class ChatClientListener : public Engine::Component, public Platform::Chat::IChatClientListener {
public:
    // While this is unset, messages, subscriptions, status changes and the connection notice are
    // dropped; logging still works.
    Engine::Ref<ChatManager> Manager;

    void DebugReturn(Platform::Chat::DebugLevel level, const std::string& message) override;
    // Losing the connection is not passed on, so neither the chat nor the friends learn of it from
    // here.
    void OnDisconnected() override {}
    void OnConnected() override;
    void OnChatStateChange(Platform::Chat::ChatState state) override;
    void OnGetMessages(const std::string& channelName, const std::vector<std::string>& senders,
                       const std::vector<Platform::Chat::ChatMessage>& messages) override;
    void OnPrivateMessage(const std::string& sender, const Platform::Chat::ChatMessage& message,
                          const std::string& channelName) override;
    void OnSubscribed(const std::vector<std::string>& channels, const std::vector<bool>& results) override;
    // Leaving a channel triggers nothing here, unlike OnSubscribed, which reaches the chat
    // controller.
    void OnUnsubscribed(const std::vector<std::string>&) override {}
    void OnStatusUpdate(const std::string& user, int status, bool gotMessage,
                        const Platform::Chat::ChatMessage& message) override;
    void OnUserSubscribed(const std::string&, const std::string&) override {}
    void OnUserUnsubscribed(const std::string&, const std::string&) override {}
};

}  // namespace Wrappers::Chat
