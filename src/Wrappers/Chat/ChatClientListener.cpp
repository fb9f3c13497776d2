/*
 * Passes each client callback on to the part of the chat that handles it, reached through Manager.
 * Messages and subscriptions go to the chat controller, status changes to the friends, and a new
 * connection to both. Nothing is stored or queued here: a callback that finds its target missing
 * is dropped. Debug output and state changes go to the log and need no manager.
 */
#include "Wrappers/Chat/ChatClientListener.h"

#include "Wrappers/Chat/ChatController.h"
#include "Wrappers/Chat/ChatFriends.h"
#include "Wrappers/Chat/ChatManager.h"
#include "engine/log/Debug.h"

namespace Wrappers::Chat {

void ChatClientListener::DebugReturn(Platform::Chat::DebugLevel level, const std::string& message) {
    switch (level) {
        case Platform::Chat::DebugLevel::Warning: Engine::Debug::LogWarning(message, this); break;
        case Platform::Chat::DebugLevel::Error: Engine::Debug::LogError(message, this); break;
        // Levels other than warning and error are logged as plain messages.
        default: Engine::Debug::Log(message, this); break;
    }
}

// The chat hears of the connection before the friends do. Each is checked separately, so a missing
// one does not keep the news from the other.
void ChatClientListener::OnConnected() {
    auto* manager = Manager.Get();
    if (!manager) return;
    if (auto* chat = manager->Chat.Get()) chat->OnConnected();
    if (auto* friends = manager->Friends.Get()) friends->OnConnected();
}

void ChatClientListener::OnChatStateChange(Platform::Chat::ChatState state) {
    Engine::Debug::Log("[PhotonConnection]  OnChatStateChange " + Engine::TypeRegistry::EnumName(state), this);
}

void ChatClientListener::OnGetMessages(const std::string& channelName, const std::vector<std::string>& senders,
                                       const std::vector<Platform::Chat::ChatMessage>& messages) {
    if (auto* chat = Manager ? Manager->Chat.Get() : nullptr) chat->OnGetMessages(channelName, senders, messages);
}

void ChatClientListener::OnPrivateMessage(const std::string& sender, const Platform::Chat::ChatMessage& message,
                                          const std::string& channelName) {
    if (auto* chat = Manager ? Manager->Chat.Get() : nullptr) chat->OnPrivateMessage(sender, message, channelName);
}

void ChatClientListener::OnSubscribed(const std::vector<std::string>& channels, const std::vector<bool>& results) {
    // The two lists are passed on unchanged, so the chat controller receives the results in the
    // order the client gave them.
    if (auto* chat = Manager ? Manager->Chat.Get() : nullptr) chat->OnSubscribed(channels, results);
}

void ChatClientListener::OnStatusUpdate(const std::string& user, int status, bool gotMessage,
                                        const Platform::Chat::ChatMessage& message) {
    // The friends get the raw status number together with gotMessage, which they need to judge the
    // message argument.
    if (auto* friends = Manager ? Manager->Friends.Get() : nullptr)
        friends->OnStatusUpdate(user, status, gotMessage, message);
}

}  // namespace Wrappers::Chat
