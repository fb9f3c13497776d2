#pragma once
// What the chat client reports. Every call reaches the listener inside ChatClient::Service(), on the
// thread that pumps the client (the main thread).
#include <string>
#include <vector>

#include "platform/Chat/ChatTypes.h"

namespace Platform::Chat {

enum class DebugLevel : std::int32_t { Error = 1, Warning = 2, Info = 3 };

class IChatClientListener {
public:
    virtual ~IChatClientListener() = default;
    virtual void DebugReturn(DebugLevel level, const std::string& message) = 0;
    virtual void OnDisconnected() = 0;
    virtual void OnConnected() = 0;
    virtual void OnChatStateChange(ChatState state) = 0;
    virtual void OnGetMessages(const std::string& channelName, const std::vector<std::string>& senders,
                               const std::vector<ChatMessage>& messages) = 0;
    virtual void OnPrivateMessage(const std::string& sender, const ChatMessage& message,
                                  const std::string& channelName) = 0;
    virtual void OnSubscribed(const std::vector<std::string>& channels, const std::vector<bool>& results) = 0;
    virtual void OnUnsubscribed(const std::vector<std::string>& channels) = 0;
    // `message` is meaningful only when `gotMessage`.
    virtual void OnStatusUpdate(const std::string& user, int status, bool gotMessage, const ChatMessage& message) = 0;
    virtual void OnUserSubscribed(const std::string& channel, const std::string& user) = 0;
    virtual void OnUserUnsubscribed(const std::string& channel, const std::string& user) = 0;
};

}  // namespace Platform::Chat
